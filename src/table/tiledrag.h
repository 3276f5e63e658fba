#pragma once

#include "factorize/productcheck.h"

#include <QObject>
#include <QPoint>
#include <array>

class QKeyEvent;
class QWidget;
class RunModel;
class TPanel;

// Number k as a screen reader names it in the table: "der ersten Zahl", "der zweiten Zahl".
QString ofNumber(int k);

// The tiles of the prime factor table as the pupil moves them: a press picks a tile up, the mouse
// carries it at the point where it was grabbed, the release of the same button puts it down. For
// pupils who cannot drag, the keys of a focused tile take the same steps of the run. The run keeps
// which tile is held and where; this keeps only how it is held.
class TileDrag : public QObject
{
    Q_OBJECT

  public:
    using Tiles = std::array<std::array<TPanel *, kMaxFaktoren>, 2>;

    // Follows the tiles' mouse and keys; `table` is the panel they lie in.
    TileDrag(RunModel &run, const Tiles &tiles, QWidget *table);

    // Puts a held tile back where it was picked up: its release will never come (a modal box or
    // another window took the mouse), or the keyboard's focus left it.
    void cancel();

  private:
    void NewMouseDown(int k, int i, Qt::MouseButton button, QPoint at);
    void NewMouseMove(int k, int i, QPoint at);
    void NewMouseUp(int k, int i, Qt::MouseButton button);
    // Keys of a tile while the tiles can move: they pick it up, move it and put it down.
    void tileKeyPress(int k, int i, QKeyEvent *key);
    bool takeKey(int k, int i, const QKeyEvent &key);
    bool holds(int k, int i) const;
    // The held tile moves by `delta`; false where tile i of number k is not the held one.
    bool moveBy(int k, int i, QPoint delta);
    void say(const QString &text) const;
    // The column the tile stands in at its target row's height: the factor of the other number in its
    // target row over or under it, said so that a pupil who cannot see the table can line the factors up.
    QString column(int k, int i) const;
    // Says the held tile's column when a move by key has changed it.
    void sayNewColumn(int k, int i);

    RunModel &m_run;
    const Tiles &m_tiles;
    QWidget *m_table;
    // Where the held tile was grabbed, in its own coordinates, and the button that holds it: presses and
    // releases of other buttons are ignored until that one is released.
    QPoint m_grab;
    Qt::MouseButton m_button = Qt::NoButton;
    // The held tile was picked up with the keyboard; the mouse takes precedence over it.
    bool m_byKeyboard = false;
    // The column said last for the tile held by keyboard.
    QString m_saidColumn;
};
