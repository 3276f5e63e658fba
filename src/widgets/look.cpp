#include "look.h"

#include "layoutcolors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
std::optional<ContrastColors> s_highContrast;
// The application's palette before the high-contrast look replaced it, given back when it ends.
QPalette s_designedPalette;

// The numbers' inks keep at least 8:1 against white or black, and blue stays blue and red stays red.
constexpr std::array<QRgb, 2> kNumbersOnLight = {0x0000C0, 0xA00000};
constexpr std::array<QRgb, 2> kNumbersOnDark = {0x80C0FF, 0xFF8080};

// Which number a designed colour stands for: the first is blue (navy in the gates' flags), the second red.
std::optional<int> numberOf(const QColor &designed)
{
    const QRgb rgb = designed.rgb() & RGB_MASK;
    if (rgb == (colorFromBgr(Bgr::clBlue).rgb() & RGB_MASK) ||
        rgb == (colorFromBgr(Bgr::clNavy).rgb() & RGB_MASK))
        return 0;
    if (rgb == (colorFromBgr(Bgr::clRed).rgb() & RGB_MASK))
        return 1;
    return std::nullopt;
}

QPalette contrastPalette(const ContrastColors &colors)
{
    QPalette palette(colors.ink, colors.ground);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::Light,
              QPalette::Midlight, QPalette::HighlightedText, QPalette::ToolTipBase})
            palette.setColor(group, role, colors.ground);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::Mid,
              QPalette::Dark, QPalette::Shadow, QPalette::Highlight, QPalette::ToolTipText,
              QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
            palette.setColor(group, role, colors.ink);
    }
    return palette;
}
} // namespace

ContrastColors builtInContrastColors(bool dark)
{
    return dark ? contrastColorsOn(Qt::black, Qt::white) : contrastColorsOn(Qt::white, Qt::black);
}

ContrastColors contrastColorsOn(const QColor &ground, const QColor &ink)
{
    // Below this lightness black gives less contrast than white.
    constexpr float kMidLightness = 0.5f;
    const auto &numbers = ground.lightnessF() > kMidLightness ? kNumbersOnLight : kNumbersOnDark;
    return {ground, ink, {QColor::fromRgb(numbers[0]), QColor::fromRgb(numbers[1])}};
}

namespace look {
bool highContrast()
{
    return s_highContrast.has_value();
}

const ContrastColors &contrastColors()
{
    return *s_highContrast;
}

QEvent::Type changeEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void setHighContrast(const std::optional<ContrastColors> &colors)
{
    if (colors == s_highContrast)
        return;
    if (!s_highContrast)
        s_designedPalette = QApplication::palette();
    s_highContrast = colors;
    QApplication::setPalette(colors ? contrastPalette(*colors) : s_designedPalette);
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent changed(changeEvent());
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}

QColor text(const QColor &designed)
{
    if (!s_highContrast)
        return designed;
    const std::optional<int> number = numberOf(designed);
    return number ? s_highContrast->numbers[std::size_t(*number)] : s_highContrast->ink;
}

QColor surface(const QColor &designed)
{
    if (!s_highContrast || !designed.isValid())
        return designed;
    // Between the lightest of the designed lines (grey) and the darkest of its surfaces (silver).
    constexpr float kLightSurface = 0.6f;
    if (const std::optional<int> number = numberOf(designed))
        return s_highContrast->numbers[std::size_t(*number)];
    return designed.lightnessF() > kLightSurface ? s_highContrast->ground : s_highContrast->ink;
}

Qt::PenStyle numberLine(const QColor &designedText)
{
    if (!s_highContrast)
        return Qt::NoPen;
    const std::optional<int> number = numberOf(designedText);
    if (!number)
        return Qt::NoPen;
    return *number == 0 ? Qt::SolidLine : Qt::DashLine;
}
} // namespace look
