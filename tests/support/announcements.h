#pragma once

#include <QStringList>

// Records what screen readers are asked to speak: the name of every notification object the moment it
// is shown. (Without a platform accessibility bridge, as off screen, Qt passes no accessibility events
// on, so the showing is watched at the widget that the bridge would report.)
void recordAnnouncements();
// What was announced since recording began or was last cleared.
QStringList &announcements();
