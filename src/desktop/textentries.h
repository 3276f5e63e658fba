#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QTimer>

class QLineEdit;

// The entries that can take text right now, those of the active window while no box blocks it, with
// where they lie on the screen and what they hold; and edits of their text as an input method makes
// them. A browser page lays an input element of its own over each, because a tablet's browser opens
// its on-screen keyboard only for an element of the page a finger has tapped.
class TextEntries : public QObject
{
    Q_OBJECT

  public:
    struct Entry
    {
        QString name;
        QRect place; // the part of the entry that shows, in screen coordinates
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionLength = 0;
        bool focused = false;

        bool operator==(const Entry &) const = default;
    };

    explicit TextEntries(QObject *parent = nullptr);
    ~TextEntries() override;

    QList<Entry> entries() const;

    // The entry of that name takes the focus, with the text cursor at its end if it did not have it.
    // Refused (false) when no such entry can take text now.
    bool focus(const QString &name);
    // Replaces `length` characters from `from` of the entry's text by `inserted`, committed as an input
    // method commits typed text, so that it passes the entry's filter like every typed character.
    bool edit(const QString &name, int from, int length, const QString &inserted);

  signals:
    // Sent once after any number of changes to the entries or their places, when events are next
    // processed; and at once after every focus or edit, changed or not.
    void changed();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QList<QLineEdit *> takingText() const;
    static QList<Entry> describe(const QList<QLineEdit *> &takingText);
    QLineEdit *entry(const QString &name) const;
    void watch(QLineEdit *entry);
    void report(bool evenIfUnchanged);

    QTimer m_pending;
    QSet<QLineEdit *> m_watched;
    QList<Entry> m_reported;
};
