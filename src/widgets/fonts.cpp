#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace {
const QString kFamily = QStringLiteral("Liberation Sans");
// The designed boxes were measured with a slightly narrower face; condensing by 4 % lets the
// longest texts fit their boxes at their pixel heights.
constexpr int kStretch = 96;
} // namespace

void loadBundledFonts()
{
    for (const QString &face : {QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
                                QStringLiteral(":/fonts/LiberationSans-Bold.ttf")}) {
        // The build stores the faces uncompressed, so they are read where they lie in the program file
        // instead of being copied into memory.
        const QResource resource(face);
        Q_ASSERT(resource.compressionAlgorithm() == QResource::NoCompression);
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    }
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
