#pragma once

#include <QFont>

// Every text of the program uses one bundled face, so the pixel layout looks the same on every system.
enum class FontStyle
{
    Regular = 0,
    Bold = 1,
    Underline = 2,
    BoldUnderline = 3
};

void loadBundledFonts();
QFont uiFont(int pixelHeight, FontStyle style = FontStyle::Regular);
// A point size as the layout gives it, at the layout's 96 pixels per inch.
int pixelsForPoints(int points);
