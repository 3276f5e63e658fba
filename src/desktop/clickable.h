#pragma once

class QWidget;

// Whether a pupil's click could reach the control now: it is shown, enabled, the topmost control at
// its middle, not covered by a panel, and its window is not blocked by a modal box. Keyboard shortcuts and
// screen readers act on a control only then, so no way in reaches what the mouse cannot.
bool canBeClicked(const QWidget *control);
