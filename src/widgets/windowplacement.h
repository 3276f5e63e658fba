#pragma once

class QWidget;

// Moves a top-level window, frame included, to the centre of its screen's available area.
void centreOnScreen(QWidget *window);
