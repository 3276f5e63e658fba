#include "fonts.h"

#include <QFontDatabase>

namespace {
const QString kFamily = QStringLiteral("Liberation Sans");
// The designed boxes were measured with a slightly narrower face; condensing by 4 % lets the
// longest texts fit their boxes at their pixel heights.
constexpr int kStretch = 96;
} // namespace

void loadBundledFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

QFont uiFont(int pixelHeight, FontStyle style)
{
    QFont font(kFamily);
    font.setPixelSize(pixelHeight);
    font.setStretch(kStretch);
    font.setBold(int(style) & int(FontStyle::Bold));
    font.setUnderline(int(style) & int(FontStyle::Underline));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int pixelsForPoints(int points)
{
    return (points * 96 + 36) / 72;
}
