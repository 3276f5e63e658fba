#pragma once

#include <QColor>
#include <QEvent>
#include <array>
#include <optional>

// The colours of the high-contrast look: one ground behind every text, one ink for texts, borders and
// the focus, and an ink for each of the two numbers that keeps them apart.
struct ContrastColors
{
    QColor ground;
    QColor ink;
    std::array<QColor, 2> numbers;

    bool operator==(const ContrastColors &) const = default;
};

// Black on white, or white on black where dark.
ContrastColors builtInContrastColors(bool dark);
// The desktop's own ground and ink, with the numbers' inks that stand out on that ground.
ContrastColors contrastColorsOn(const QColor &ground, const QColor &ink);

// The look every control paints in: the designed colours, or the high-contrast look. Controls keep their
// designed colours and ask here what to paint for them, so that the designed look stays as it is.
namespace look {
bool highContrast();
// The high-contrast colours; only while highContrast().
const ContrastColors &contrastColors();
// Switches the whole program to the high-contrast look in these colours, or back to the designed look
// with nullopt. Qt's own parts (message boxes, selections) follow through the application's palette.
void setHighContrast(const std::optional<ContrastColors> &colors);
// Sent to every widget after a switch: a control whose palette holds its colours sets them anew.
QEvent::Type changeEvent();

// What a control paints for a designed text colour: the numbers' blue and red become their inks,
// every other text the ink.
QColor text(const QColor &designed);
// What a control paints for a designed surface colour: light surfaces become the ground, the numbers'
// colours their inks, dark ones (lines, poles, outlines) the ink.
QColor surface(const QColor &designed);
// The line that marks the texts and tiles of a number without colour in the high-contrast look: solid
// for the first number, dashed for the second; Qt::NoPen for any other designed text colour.
Qt::PenStyle numberLine(const QColor &designedText);
} // namespace look
