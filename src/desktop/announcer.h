#pragma once

#include <QWidget>

// Speaks short messages through screen readers without moving the keyboard focus.
//
// Qt 6.4 has no announcement event, so a message is carried by an invisible object of the window with
// the accessible role of a notification: it takes the message as its name and is shown. The
// accessibility bridge reports that as AT-SPI object:state-changed:showing of a notification, which
// screen readers read aloud at once (Orca speaks its name; the carriers lie in a status bar). Messages
// given within one turn of the event loop are spoken together, and before a control that takes the
// focus after them in that turn.
void announce(QWidget *window, const QString &text);

// The carrier of one message. A screen reader reads the name when it gets round to the event, which
// may be after later messages, so the carriers take turns: the previous one is hidden but keeps its
// message until its turn comes again, many messages later.
class Announcement : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcement(QWidget *parent);
};
