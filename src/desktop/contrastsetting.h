#pragma once

#include "widgets/look.h"

#include <QStringList>
#include <optional>

// The option and the environment variable with which a teacher chooses the look at start (in a
// desktop shortcut, say): the option and ZERLIX_HOHER_KONTRAST=1 ask for the high-contrast look,
// ZERLIX_HOHER_KONTRAST=0 keeps the designed look whatever the desktop asks.
inline constexpr char kHighContrastOption[] = "--hoher-kontrast";
inline constexpr char kHighContrastVariable[] = "ZERLIX_HOHER_KONTRAST";

// The high-contrast colours asked for by the program's arguments, the environment or the desktop
// (see desktopContrast), nullopt for the designed look. Where the desktop names its colours, they are used.
std::optional<ContrastColors> requestedContrast(const QStringList &arguments);

// Puts the program into the look the application's arguments, the environment and the desktop ask for,
// and again whenever the platform reports that the desktop's theme changed. Needs the QApplication.
void followRequestedContrast();
