#pragma once

#include <QPlainTextEdit>

// A borderless multi-line text box in its panel's colour; its text stays editable.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit TMemo(QWidget *parent);

    void setColors(const QColor &background, const QColor &text);
    void setLines(const QStringList &lines);
};
