#pragma once

#include "desktop/environment.h"

#include <QList>

// The program's environment as a benchmark needs it: random numbers from a fixed seed after the
// scripted ones, pauses that return at once (so the clock measures work, not waiting), and modal
// boxes that end the benchmark, since a pupil working correctly never sees one.
Environment benchEnvironment(QList<int> scriptedRandom = {}, quint32 seed = 20261216);
