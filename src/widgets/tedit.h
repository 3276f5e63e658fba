#pragma once

#include <QLineEdit>
#include <functional>

// A single-line entry whose typed characters first pass a filter. The filter receives each typed
// character and may replace it or discard it (set it to the null character). Keys that type no
// character (Delete, arrows) and text pasted into the entry do not pass the filter.
class TEdit : public QLineEdit
{
    Q_OBJECT

  public:
    using KeyFilter = std::function<void(QChar &key)>;

    explicit TEdit(QWidget *parent);

    void setKeyFilter(KeyFilter filter) { m_filter = std::move(filter); }
    void setColor(const QColor &color);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    KeyFilter m_filter;
};
