#include "dialogs.h"

#include "formwindow.h"
#include "widgets/look.h"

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
// The text as a box shows it. A word too long for a line gets a break opportunity (a zero-width space)
// after every character, so that it wraps within the box instead of running past its edge; a word too
// long for a few lines (a long paste quoted in an error) is shortened to its beginning and end around
// "…", so that the box never outgrows the window. The whole text stays where it was typed.
QString shownInBox(const QString &text)
{
    constexpr qsizetype kLongestUnbrokenWord = 24;
    constexpr qsizetype kLongestWord = 3 * kLongestUnbrokenWord;
    QString result;
    qsizetype wordStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text.at(at).isSpace())
            continue;
        QString word = text.mid(wordStart, at - wordStart);
        if (word.size() > kLongestWord) {
            qsizetype head = kLongestWord / 2 - 1, tail = kLongestWord / 2 - 1;
            if (word.at(head - 1).isHighSurrogate())
                --head;
            if (word.at(word.size() - tail).isLowSurrogate())
                --tail;
            word = word.left(head) + QChar(0x2026) + word.right(tail);
        }
        if (word.size() <= kLongestUnbrokenWord) {
            result += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                result += word.at(i);
                if (i + 1 < word.size() && !word.at(i).isHighSurrogate())
                    result += QChar(0x200B);
            }
        }
        if (at < text.size())
            result += text.at(at);
        wordStart = at + 1;
    }
    return result;
}

// Shows the box and returns; `closed` runs when the pupil has closed it, and the box goes.
void openModal(QMessageBox *box, std::function<void()> closed)
{
    // The box's colours come from the application's palette; Qt's styles draw its buttons' borders
    // too faint for the high-contrast look, so these are drawn in the ink, and the one with the focus
    // inverted, as a tile with the focus is.
    if (look::highContrast()) {
        const ContrastColors &colors = look::contrastColors();
        box->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 2px solid %1; "
                                          "padding: 3px 12px; min-width: 60px; }"
                                          "QPushButton:focus { color: %2; background: %1; }")
                               .arg(colors.ink.name(), colors.ground.name()));
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    box->show();
}
} // namespace

void showMessageBox(QWidget *parent, const QString &caption, const QString &text, MessageIcon icon,
                    std::function<void()> closed)
{
    auto *box = new QMessageBox(toQt(icon), caption, shownInBox(text), QMessageBox::NoButton, parent);
    QPushButton *ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    openModal(box, std::move(closed));
}

void askYesNo(QWidget *parent, const QString &caption, const QString &text,
              std::function<void(bool yes)> answered)
{
    auto *box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    box->adjustSize();
    centreOnScreen(box);
    openModal(box, [box, yes, answered = std::move(answered)] { answered(box->clickedButton() == yes); });
}
