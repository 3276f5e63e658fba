/*
 * Draws the slalom board as a panel of its own that follows a RunModel. The constructor creates
 * the course, the pictures and the clock, then the gates and the task list, and finally connects
 * to the model's two signals. When a task is posed, its text is written into labels that are still
 * hidden; when it is solved, those labels appear, the skier moves and the board's spoken name
 * changes. The count of solved tasks is read from the model each time and not kept here. Only the
 * elapsed seconds are state of the board itself.
 */
#include "slalom/slalomboard.h"

#include "desktop/accessibility.h"
#include "desktop/buttonshortcuts.h"
#include "run/runmodel.h"
#include "slalom/skierpose.h"
#include "widgets/builders.h"
#include "widgets/layoutcolors.h"
#include "widgets/stacking.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tleddisplay.h"
#include "widgets/tshape.h"

#include <QTimer>

namespace {
// Gates and task lines are both placed from these two values, so a change of the pitch moves them
// together. The skier's steps in skierPose have their own constants and would have to be changed
// as well.
constexpr int kGateRows = 8;
constexpr int kGateRowPitch = 60;

TLabel *boardCaption(QWidget *parent, const QString &name, QRect geometry, const QString &text,
                     const QColor &background)
{
    TLabel *label = createLabel(parent, name, geometry, 16, FontStyle::Bold, Qt::AlignHCenter | Qt::AlignTop,
                                colorFromBgr(Bgr::clGreen), background);
    label->setText(text);
    // "Start", "Ziel" and the clock's unit only show what the board's name and the clock say.
    hideFromScreenReaders(label);
    return label;
}
} // namespace

// The model is held by reference, so it has to outlive the board.
SlalomBoard::SlalomBoard(const RunModel &run, QWidget *parent) : TPanel(parent), m_run(run)
{
    setObjectName(QStringLiteral("Panel1"));
    setGeometry(12, 8, 254, 561);
    setColor(colorFromBgr(Bgr::panel));
    setAccessibleName(slalomProgress(0));

    // A default QColor is invalid and serves as the missing outline of the two lines.
    const QColor noOutline;
    const QColor finishLine = colorFromBgr(Bgr::darkGreen);
    createShape(this, QStringLiteral("Shape1"), {0, 0, 254, 561}, Qt::white);
    createShape(this, QStringLiteral("Shape2"), {4, 88, 249, 4}, finishLine, noOutline);
    m_leftTurn = createPicture(this, QStringLiteral("ImageLinks"), {36, 32},
                               QStringLiteral(":/pictures/skier_left.svg"),
                               QStringLiteral("Skifahrer im Schwung nach links"), false);
    m_rightTurn = createPicture(this, QStringLiteral("ImageRechts"), {120, 92},
                                QStringLiteral(":/pictures/skier_right.svg"),
                                QStringLiteral("Skifahrer im Schwung nach rechts"), false);
    m_waiting = createPicture(this, QStringLiteral("ImageOben"), {56, 1},
                              QStringLiteral(":/pictures/skier_waiting.svg"),
                              QStringLiteral("Skifahrer wartet am Start"));
    createShape(this, QStringLiteral("Shape3"), {4, 552, 249, 4}, finishLine, noOutline);
    const QColor panelColor = colorFromBgr(Bgr::panel);
    boardCaption(this, QStringLiteral("Label1"), {168, 64, 49, 20}, QStringLiteral("Start"), panelColor);
    boardCaption(this, QStringLiteral("Label2"), {36, 528, 49, 20}, QStringLiteral("Ziel"), panelColor);
    m_trophy =
        createPicture(this, QStringLiteral("ImagePokal"), {16, 136}, QStringLiteral(":/pictures/trophy.svg"),
                      QStringLiteral("Pokal: alle zehn Aufgaben gelöst"), false);

    m_clock = new TLEDDisplay(this);
    m_clock->setObjectName(QStringLiteral("LEDDisplay1"));
    m_clock->setGeometry(197, 8, 40, 17);

    // boardCaption centres its text; the unit is set back to the left so that it stays close to
    // the clock, which ends at x = 237.
    boardCaption(this, QStringLiteral("Label3"), {238, 6, 10, 20}, QStringLiteral("s"), Qt::white)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_starting = createPicture(this, QStringLiteral("ImageStart"), {36, 16},
                               QStringLiteral(":/pictures/skier_start.svg"),
                               QStringLiteral("Skifahrer startet"), false);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer2"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &SlalomBoard::Timer2Timer);
    // Counting begins with construction and does not wait for a task.
    m_clockTimer->start();

    createGates();
    createTaskListLabels();

    // The board's name says how far the skier has come; the skier's pictures only show it.
    for (TImage *skier : {m_leftTurn, m_rightTurn, m_waiting, m_starting})
        hideFromScreenReaders(skier);

    // The list entry gets its text only through this signal, so the board must exist before the
    // first task is posed.
    connect(&m_run, &RunModel::taskPosed, this, &SlalomBoard::setTaskListEntry);
    connect(&m_run, &RunModel::taskSolved, this, &SlalomBoard::AufgabeRichtig);
}

void SlalomBoard::createGates()
{
    // Two gates per row give 16 entries, reserved at once to avoid reallocation.
    m_gates.reserve(2 * kGateRows);
    for (int i = 0; i < kGateRows / 2; ++i) {
        // One pass covers two rows, hence the double pitch. For i = 3 the blue row is at 70 + 360
        // = 430 and the red row at 490, the last of the eight.
        const int blueTop = 70 + 2 * kGateRowPitch * i;
        const int redTop = blueTop + kGateRowPitch;
        m_gates.emplace_back(this, 5, blueTop, false);
        m_gates.emplace_back(this, 130, blueTop, false);
        m_gates.emplace_back(this, 92, redTop, true);
        m_gates.emplace_back(this, 217, redTop, true);
    }
    // The names follow the order of creation: Tore[0] and Tore[1] are the top blue row, Tore[2]
    // and Tore[3] the red row below it.
    for (std::size_t i = 0; i < m_gates.size(); ++i) {
        const QString gate = QStringLiteral("Tore[%1].").arg(i);
        m_gates[i].StangeLinks->setObjectName(gate + QStringLiteral("StangeLinks"));
        m_gates[i].StangeRechts->setObjectName(gate + QStringLiteral("StangeRechts"));
        m_gates[i].Fahne->setObjectName(gate + QStringLiteral("Fahne"));
    }
}

void SlalomBoard::createTaskListLabels()
{
    const auto taskListLabel = [this](const QString &name) {
        TLabel *label = createLabel(this, name, {0, 0, 93, 13}, 11, FontStyle::Regular,
                                    Qt::AlignHCenter | Qt::AlignTop, colorFromBgr(Bgr::clGreen), Qt::white);
        label->hide();
        return label;
    };
    for (unsigned entry = 0; entry < kTasksPerRun; ++entry) {
        m_taskListTasks[entry] = taskListLabel(QStringLiteral("LTafelAufgabe[%1]").arg(entry));
        m_taskListResults[entry] = taskListLabel(QStringLiteral("LTafelErgebnis[%1]").arg(entry));
        // The first two tasks stand in one wide line each at the top of the field; the others in two
        // lines in the gap of the gate row the skier has just left.
        if (entry < 2) {
            m_taskListTasks[entry]->setGeometry(18, entry == 0 ? 1 : 39, 130, 13);
            // The result of these two is written into the task line, so this label stays empty. At
            // x = 300 it lies outside the 254 pixel wide board, and AufgabeRichtig can show it
            // like the others without a special case.
            m_taskListResults[entry]->move(300, 0);
        } else {
            // Even entries fall on blue rows and odd ones on red rows. The free space between the
            // gates runs from 37 to 130 in a blue row and from 124 to 217 in a red one, exactly
            // the label's 93 pixels.
            const int left = entry % 2 == 0 ? 37 : 124;
            // Entry 2 belongs to the top row at 70, entry 9 to the row at 70 + 60 * 7 = 490, where
            // its lines stand at 512 and 525.
            const int rowTop = 70 + kGateRowPitch * int(entry - 2);
            m_taskListTasks[entry]->move(left, rowTop + 22);
            m_taskListResults[entry]->move(left, rowTop + 35);
        }
    }
}

void SlalomBoard::setTaskListEntry()
{
    // Task numbers count from 1 and the arrays from 0. The number must lie between 1 and
    // kTasksPerRun, since the array access is not checked.
    const int n = m_run.taskStage().taskNumber();
    const int entry = n - 1;
    const QString task = m_run.taskText();
    const QString result = QStringLiteral("= %1").arg(m_run.task().Ergebnis);
    // The same split as entry < 2 in createTaskListLabels; the two conditions have to change
    // together.
    if (n <= 2) {
        m_taskListTasks[entry]->setText(task + u' ' + result);
        return;
    }
    m_taskListTasks[entry]->setText(task);
    m_taskListResults[entry]->setText(result);
}

QString SlalomBoard::slalomProgress(int solved)
{
    return QStringLiteral("Slalom: Aufgabe %1 von %2 geschafft").arg(solved).arg(kTasksPerRun);
}

// The skier moves one gate row down per solved task; the left and right turn pictures take turns.
void SlalomBoard::AufgabeRichtig()
{
    // The model must have counted the task before it sends taskSolved: the count is used as solved
    // - 1, so 0 would point before the arrays.
    const int solved = m_run.solvedCount();
    showSkier();
    m_taskListTasks[solved - 1]->show();
    m_taskListResults[solved - 1]->show();
    setAccessibleName(slalomProgress(solved));
    // Stopping the timer freezes m_Sekunden, which trophyText then reports as the time of the run.
    if (solved == kTasksPerRun)
        m_clockTimer->stop();
}

QString SlalomBoard::trophyText() const
{
    // The chained arg calls fill the lowest remaining marker, so the seconds go to %1 and the key
    // name to %2. quitKeys() has to return at least one key.
    return QStringLiteral("Pokal: alle zehn Aufgaben gelöst, in %1 Sekunden. Programm beenden mit %2")
        .arg(m_Sekunden)
        .arg(germanKeyName(quitKeys().constFirst()));
}

void SlalomBoard::showSkier()
{
    const SkierPose pose = skierPose(m_run.solvedCount());
    // This table has one image for each value of SkierPicture. A new value needs a row here, or
    // the loop would hide the others and show nothing for it.
    const std::pair<SkierPicture, TImage *> pictures[] = {
        {SkierPicture::Waiting, m_waiting},   {SkierPicture::Starting, m_starting},
        {SkierPicture::LeftTurn, m_leftTurn}, {SkierPicture::RightTurn, m_rightTurn},
        {SkierPicture::Trophy, m_trophy},
    };
    for (const auto &[picture, image] : pictures) {
        if (picture != pose.picture) {
            image->hide();
            continue;
        }
        // Only the top comes from the pose; the x set in the constructor stays. With four solved
        // tasks the left turn moves to 52 + 120 * 2 / 2 = 172.
        image->move(image->x(), pose.top);
        // The trophy covers the middle of the course, gates and task lines included.
        if (picture == SkierPicture::Trophy)
            bringToFront(image);
        image->show();
    }
}

void SlalomBoard::Timer2Timer()
{
    // The count goes on past what the display can show, so trophyText still gives the full number.
    ++m_Sekunden;
    // The display itself holds at its largest four-digit value.
    m_clock->setValue(int(m_Sekunden));
}
