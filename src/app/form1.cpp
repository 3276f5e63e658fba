#include "app/form1.h"

#include "app/credits.h"
#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "desktop/announcer.h"
#include "desktop/buttonshortcuts.h"
#include "desktop/formwindow.h"
#include "factorize/factorizeworkspace.h"
#include "info/forminfo.h"
#include "run/runmodel.h"
#include "slalom/slalomboard.h"
#include "table/primefactortable.h"
#include "task/answerline.h"
#include "widgets/tovalbutton.h"

#include <QCloseEvent>

TForm1::TForm1(Environment environment, QWidget *parent)
    : TForm(QStringLiteral("Form1"), parent), m_environment(std::move(environment))
{
    for (int k = 0; k < 2; ++k) {
        m_workspaceButtons[k] = createOvalButton(this, QStringLiteral("OvalButtonPfd%1").arg(k + 1),
                                                 {320, 282 + 64 * k, 369, 33}, {}, FontStyle::Bold,
                                                 k == 0 ? QStringLiteral(":/pictures/glyph_dots_blue.svg")
                                                        : QStringLiteral(":/pictures/glyph_dots_red.svg"),
                                                 10);
        m_workspaceButtons[k]->hide();
    }
    m_quitButton = createOvalButton(this, QStringLiteral("OvalButtonEnde"), {520, 537, 209, 33},
                                    QStringLiteral("Programm beenden"), FontStyle::Regular,
                                    QStringLiteral(":/pictures/glyph_door.svg"), 4);
    m_nextTaskButton = createOvalButton(this, QStringLiteral("OvalButtonNaechsteAufgabe"),
                                        {488, 116, 241, 33}, QStringLiteral("Nächste Aufgabe"),
                                        FontStyle::Bold, QStringLiteral(":/pictures/glyph_hand.svg"), 4);
    m_infoButton =
        createOvalButton(this, QStringLiteral("OvalButtonInfo"), {279, 537, 114, 33}, QStringLiteral("Info"),
                         FontStyle::Regular, QStringLiteral(":/pictures/glyph_cross.svg"), 10);

    m_run = new RunModel(m_environment.random, this);
    // The panels in their designed order, which is also their stacking order.
    m_board = new SlalomBoard(*m_run, this);
    m_workspace = new FactorizeWorkspace(*m_run, m_environment, this);
    m_table = new PrimeFactorTable(*m_run, m_environment, this);
    m_answerLine = new AnswerLine(*m_run, m_environment, this);

    connect(m_quitButton, &TOvalButton::clicked, this, &TForm1::OvalButtonEndeClick);
    connect(m_infoButton, &TOvalButton::clicked, this, &TForm1::OvalButtonInfoClick);
    connect(m_nextTaskButton, &TOvalButton::clicked, this, &TForm1::OvalButtonNaechsteAufgabeClick);
    connect(m_workspaceButtons[0], &TOvalButton::clicked, this, &TForm1::OvalButtonPfd1Click);
    connect(m_workspaceButtons[1], &TOvalButton::clicked, this, &TForm1::OvalButtonPfd2Click);
    // Direct connections: each step completes before the handler that caused it returns, also while a
    // modal box lets timer ticks in.
    connect(m_run, &RunModel::factorizationLoaded, this, &TForm1::showWorkspaceButtons, Qt::DirectConnection);
    connect(m_table, &PrimeFactorTable::answerFound, m_answerLine, &AnswerLine::enterAnswer,
            Qt::DirectConnection);
    connect(m_run, &RunModel::taskSolved, this, &TForm1::closeSolvedTask, Qt::DirectConnection);

    FormCreate();
    QList<ButtonShortcut> shortcuts{
        {m_nextTaskButton, QKeySequence(QStringLiteral("Alt+N"))},
        {m_workspaceButtons[0], QKeySequence(QStringLiteral("Alt+1"))},
        {m_workspaceButtons[1], QKeySequence(QStringLiteral("Alt+2"))},
        {m_infoButton, QKeySequence(QStringLiteral("F1"))},
    };
    for (const QKeySequence &key : quitKeys())
        shortcuts << ButtonShortcut{m_quitButton, key};
    installButtonShortcuts(this, shortcuts + m_answerLine->buttonShortcuts() +
                                     m_workspace->buttonShortcuts() + m_table->buttonShortcuts());
    installSpokenResults(this, m_workspace->spokenResults() + m_table->spokenResults() +
                                   m_answerLine->spokenResults());

    // The info window is made right after the main window, as start-up makes it, and stays hidden
    // until "Info".
    m_infoWindow = std::make_unique<TFormInfo>(unscrambledCredits());
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    setWindowTitle(
        QString::fromStdString(Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey)));
    // The random source was seeded from the clock when the environment was made; the board starts with
    // no task solved and its clock at zero, the answer line with no task posed.
    Aufgabe();
}

void TForm1::Aufgabe()
{
    // A task is posed at start-up and after each right answer, ten in a run. The board and the answer
    // line follow the run; the window puts its own aids back to their start.
    if (m_run->poseTask() == RunModel::Step::Taken)
        resetAidsForTask();
}

void TForm1::resetAidsForTask()
{
    for (int k = 0; k < 2; ++k)
        m_workspaceButtons[k]->setText(m_run->factorizationHeading(k));
    m_table->resetForTask();
    showWorkspaceButtons();
    m_nextTaskButton->hide();
}

void TForm1::showWorkspaceButtons()
{
    const bool open = m_run->taskStage().takesAnswer();
    for (int k = 0; k < 2; ++k)
        m_workspaceButtons[k]->setVisible(open && !m_run->tableStage().isLoaded(k));
}

void TForm1::OvalButtonNaechsteAufgabeClick()
{
    Aufgabe();
}

void TForm1::OvalButtonPfd1Click()
{
    m_workspace->open(0);
}

void TForm1::OvalButtonPfd2Click()
{
    m_workspace->open(1);
}

void TForm1::closeSolvedTask()
{
    // The next task is offered until the tenth is solved.
    m_nextTaskButton->setVisible(m_run->taskStage().canPose());
    m_table->closeForSolvedTask();
    showWorkspaceButtons();
    // Said after the result: how the run goes on, or how it ended.
    announce(this, m_run->taskStage().canPose() ? QStringLiteral("Weiter mit Alt+N") : m_board->trophyText());
}

bool TForm1::closingMustAsk() const
{
    return m_run->closingMustAsk() && !m_closingAgreed;
}

bool TForm1::FormCloseQuery()
{
    if (!closingMustAsk())
        return true;
    // The question returns at once: "Ja" closes the window again, after this close has been refused.
    m_environment.askYesNo(this, QStringLiteral("Warnung"), QStringLiteral("Programm beenden?"),
                           [this](bool yes) {
                               if (!yes)
                                   return;
                               m_closingAgreed = true;
                               QMetaObject::invokeMethod(
                                   this, [this] { close(); }, Qt::QueuedConnection);
                           });
    return false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The info window goes with the main window.
    m_infoWindow->close();
}

bool TForm1::event(QEvent *event)
{
    // A modal box or another window takes the mouse: the held tile will not see its release.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        m_table->cancelDrag();
    // Coming to the front with no control to type in, the window keeps the focus itself. Qt would hand
    // it to the first entry in Tab order, which the pupil's step may not be about: a message box of the
    // workspace closes before the workspace gives its next row the focus.
    if (event->type() == QEvent::WindowActivate && (!focusWidget() || !focusWidget()->isVisible()))
        setFocus(Qt::ActiveWindowFocusReason);
    return TForm::event(event);
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Qt hands the focus on when the focused control is hidden. No entry may take it that way: keys
    // then go nowhere until the pupil clicks an entry or the program gives one the focus.
    QWidget *focused = focusWidget();
    if (focused && !focused->isVisible()) {
        focused->clearFocus();
        return true;
    }
    return TForm::focusNextPrevChild(next);
}

void TForm1::OvalButtonEndeClick()
{
    close();
}

void TForm1::OvalButtonInfoClick()
{
    m_infoWindow->setWindowState(m_infoWindow->windowState() & ~Qt::WindowMinimized);
    m_infoWindow->show();
    m_infoWindow->raise();
    m_infoWindow->activateWindow();
}
