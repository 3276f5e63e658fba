/*
 * Shows modal message boxes whose buttons carry fixed captions; exec blocks until the user
 * answers, so both functions can keep the box on the stack.
 */
#include "dialogs.h"

#include "formwindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void showMessageBox(QWidget *parent, const QString &caption, const QString &text, MessageIcon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape or closing the box counts as this button.
    box.setEscapeButton(ok);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // Sizes the box to its content first, because centring works from the current frame size.
    box.adjustSize();
    centreOnScreen(&box);
    box.exec();
    // Escape and closing select "Nein", so both return false.
    return box.clickedButton() == yes;
}
