#pragma once

class QWidget;

// Controls that paint on their parent's surface (labels, shapes, pictures, oval buttons) always lie
// beneath the parent's panels, entries and memos; within each of the two layers a newer control lies
// above older ones. A visible panel therefore hides, and takes the clicks of, an oval button under it.
enum class Layer
{
    Surface,
    Windowed
};

// Puts a new control on top of its layer among its siblings. Each control class calls it from its
// constructor, and the layer holds for every control of that class and of the classes derived from it.
// The siblings of such controls are ordered only by these two functions, which keep the layers apart.
void placeOnTop(QWidget *control, Layer layer);
// Puts an already placed control on top of its layer again.
void bringToFront(QWidget *control);
