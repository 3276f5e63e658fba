#pragma once

#include <QWidget>

// The window that explains the method. It is created once, hidden, and closing it only hides it.
class TFormInfo : public QWidget
{
    Q_OBJECT

public:
    explicit TFormInfo(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_centred = false;
};
