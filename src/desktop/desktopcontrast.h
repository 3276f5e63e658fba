#pragma once

#include "widgets/look.h"

#include <optional>

// The desktop's high-contrast setting, nullopt where it asks for none or cannot be read: Windows'
// high-contrast mode in its system colours; GNOME's high-contrast setting, a GTK theme named for high
// contrast (in the environment's GTK_THEME or GNOME's settings) and KDE's high-contrast colour
// scheme in its colours. An inverse or dark high-contrast theme gets white on black. GNOME's settings
// are read in a GNOME session only. In the browser: the page's address (?hoher-kontrast), or the
// browser's request for more contrast or forced colours.
std::optional<ContrastColors> desktopContrast();
