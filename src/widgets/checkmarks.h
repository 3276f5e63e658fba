#pragma once

#include <QRect>
#include <QString>

class QWidget;
class TImage;
class TPanel;

// The small framed square beside a check, holding its wrong mark (a red hand-written f) and its right
// mark (a green tick), both hidden until a check shows one.
struct CheckMarks
{
    TPanel *panel;
    TImage *wrong;
    TImage *right;
};

CheckMarks createCheckMarks(QWidget *parent, const QRect &geometry, const QString &panelName,
                            const QString &wrongName, const QString &rightName);
