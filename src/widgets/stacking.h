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

// Marks the control's layer and puts it on top of that layer among its siblings.
void placeOnTop(QWidget *control, Layer layer);
// Puts an already placed control on top of its layer again.
void bringToFront(QWidget *control);
