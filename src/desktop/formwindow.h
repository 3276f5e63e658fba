#pragma once

#include <QWidget>

// A window of the program: fixed designed client size, the panel colour, the program's font and icon,
// a title bar with system menu, minimise, maximise and close. It is centred on its screen when it is
// first shown and reopens wherever it was left.
class TForm : public QWidget
{
    Q_OBJECT

  public:
    static constexpr QSize kDesignedSize{736, 573};

    explicit TForm(const QString &name, QWidget *parent = nullptr);

    // Places the window before the window system has it, so that the position is the frame's.
    void setVisible(bool visible) override;

  protected:
    bool event(QEvent *event) override;

  private:
    // The panel colour as the look paints it.
    void applyColors();

    bool m_placed = false;
};

// Moves a top-level window, frame included, to the centre of its screen's available area. Along a
// side where it is larger than that area it starts at the area's edge, so its title bar stays on it.
void centreOnScreen(QWidget *window);
