#include "app/form1.h"

#include "app/credits.h"
#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "factorize/factorizeworkspace.h"
#include "info/forminfo.h"
#include "slalom/slalomboard.h"
#include "table/primefactortable.h"
#include "task/answerline.h"
#include "widgets/announcer.h"
#include "widgets/formwindow.h"
#include "widgets/tovalbutton.h"

#include <QCloseEvent>

TForm1::TForm1(Environment environment, QWidget *parent)
    : TForm(QStringLiteral("Form1"), parent), m_environment(std::move(environment))
{

    m_OvalButtonPfd1 =
        createOvalButton(this, QStringLiteral("OvalButtonPfd1"), {320, 282, 369, 33}, {}, FontStyle::Bold,
                         QStringLiteral(":/pictures/glyph_dots_blue.svg"), 10);
    m_OvalButtonPfd1->hide();
    m_OvalButtonPfd2 = createOvalButton(this, QStringLiteral("OvalButtonPfd2"), {320, 346, 369, 33}, {},
                                        FontStyle::Bold, QStringLiteral(":/pictures/glyph_dots_red.svg"), 10);
    m_OvalButtonPfd2->hide();
    m_OvalButtonEnde = createOvalButton(this, QStringLiteral("OvalButtonEnde"), {520, 537, 209, 33},
                                        QStringLiteral("Programm beenden"), FontStyle::Regular,
                                        QStringLiteral(":/pictures/glyph_door.svg"), 4);
    m_OvalButtonNaechsteAufgabe = createOvalButton(
        this, QStringLiteral("OvalButtonNaechsteAufgabe"), {488, 116, 241, 33},
        QStringLiteral("Nächste Aufgabe"), FontStyle::Bold, QStringLiteral(":/pictures/glyph_hand.svg"), 4);
    m_OvalButtonInfo =
        createOvalButton(this, QStringLiteral("OvalButtonInfo"), {279, 537, 114, 33}, QStringLiteral("Info"),
                         FontStyle::Regular, QStringLiteral(":/pictures/glyph_cross.svg"), 10);

    // The panels in their designed order, which is also their stacking order.
    m_board = new SlalomBoard(this);
    m_workspace = new FactorizeWorkspace(m_task, m_environment, this);
    m_table = new PrimeFactorTable(m_task, m_environment, this);
    m_answerLine = new AnswerLine(m_task, m_environment, this);

    connect(m_OvalButtonEnde, &TOvalButton::clicked, this, &TForm1::OvalButtonEndeClick);
    connect(m_OvalButtonInfo, &TOvalButton::clicked, this, &TForm1::OvalButtonInfoClick);
    connect(m_OvalButtonNaechsteAufgabe, &TOvalButton::clicked, this,
            &TForm1::OvalButtonNaechsteAufgabeClick);
    connect(m_OvalButtonPfd1, &TOvalButton::clicked, this, &TForm1::OvalButtonPfd1Click);
    connect(m_OvalButtonPfd2, &TOvalButton::clicked, this, &TForm1::OvalButtonPfd2Click);
    // Direct connections: each step completes before the handler that caused it returns, also while a
    // modal box lets timer ticks in.
    connect(m_workspace, &FactorizeWorkspace::factorizationFinished, this, &TForm1::handOverFactorization,
            Qt::DirectConnection);
    connect(m_table, &PrimeFactorTable::answerFound, m_answerLine, &AnswerLine::enterAnswer,
            Qt::DirectConnection);
    connect(m_answerLine, &AnswerLine::answerAccepted, this, &TForm1::closeSolvedTask, Qt::DirectConnection);

    FormCreate();
    installButtonShortcuts(this,
                           QList<ButtonShortcut>{
                               {m_OvalButtonNaechsteAufgabe, QKeySequence(QStringLiteral("Alt+N"))},
                               {m_OvalButtonPfd1, QKeySequence(QStringLiteral("Alt+1"))},
                               {m_OvalButtonPfd2, QKeySequence(QStringLiteral("Alt+2"))},
                               {m_OvalButtonInfo, QKeySequence(QStringLiteral("F1"))},
                               {m_OvalButtonEnde, QKeySequence(QStringLiteral("Ctrl+Q"))},
                           } + m_answerLine->buttonShortcuts() +
                               m_workspace->buttonShortcuts() + m_table->buttonShortcuts());
    installSpokenResults(this, m_workspace->spokenResults() + m_table->spokenResults() +
                                   m_answerLine->spokenResults());

    // The info window is made right after the main window, as start-up makes it, and stays hidden
    // until "Info"; it goes with the main window.
    auto *info = new TFormInfo(unscrambledCredits());
    m_madeInfoWindow.reset(info);
    m_FormInfo = info;
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    setWindowTitle(
        QString::fromStdString(Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey)));
    // The random source was seeded from the clock when the environment was made; the board starts with
    // no task solved and its clock at zero, the answer line with no task posed.
    m_board->createGates();
    m_workspace->createWorkspaceLabels();
    m_board->createTaskListLabels();
    m_table->createTilesAndDots();
    Aufgabe();
}

void TForm1::Aufgabe()
{
    // A task is posed at start-up and after each right answer, ten in a run.
    if (!m_answerLine->stage().canPose())
        return;
    m_task = drawTask(m_environment.random);
    m_answerLine->openTask();
    const int n = aufgabenNr();
    const QString kind = m_task.IstGgT ? QStringLiteral("ggT") : QStringLiteral("kgV");

    const QString pfdCaption = QStringLiteral("Primfaktordarstellung der Zahl ");
    m_OvalButtonPfd1->setText(pfdCaption + QString::number(m_task.Zahlen[0]));
    m_OvalButtonPfd2->setText(pfdCaption + QString::number(m_task.Zahlen[1]));
    m_OvalButtonPfd1->show();
    m_OvalButtonPfd2->show();

    // Every aid back to its start.
    m_table->resetForTask();
    m_OvalButtonNaechsteAufgabe->hide();
    m_workspace->forgetFactors();

    m_board->setTaskListEntry(
        n, QStringLiteral("%1(%2;%3)").arg(kind).arg(m_task.Zahlen[0]).arg(m_task.Zahlen[1]),
        m_task.Ergebnis);
}

void TForm1::OvalButtonNaechsteAufgabeClick()
{
    Aufgabe();
}

void TForm1::OvalButtonPfd1Click()
{
    openWorkspace(0);
}

void TForm1::OvalButtonPfd2Click()
{
    openWorkspace(1);
}

int TForm1::aufgabenNr() const
{
    return m_answerLine->stage().taskNumber();
}

void TForm1::openWorkspace(int k)
{
    // A number's workspace opens while its task is open, its factors are not yet in the table, and no
    // workspace lies over its button.
    if (!m_answerLine->stage().takesAnswer() || m_workspace->stage().isOpen() || m_table->stage().isLoaded(k))
        return;
    // No tile follows the mouse while a number is being factorized.
    m_table->deactivate();
    m_workspace->Primfaktordarstellung(k);
}

void TForm1::handOverFactorization(int k, const QList<std::int32_t> &factors)
{
    if (!m_table->loadFactorization(k, factors))
        return;
    // A loaded number cannot be opened again in this task.
    (k == 0 ? m_OvalButtonPfd1 : m_OvalButtonPfd2)->hide();
    m_workspace->close();
    if (m_table->stage().bothLoaded())
        m_table->openTable();
}

void TForm1::closeSolvedTask()
{
    // The next task is offered until the tenth is solved.
    m_OvalButtonNaechsteAufgabe->setVisible(m_answerLine->stage().stage() == TaskStage::Stage::Solved);
    m_table->closeForSolvedTask();
    m_workspace->close();
    m_OvalButtonPfd1->hide();
    m_OvalButtonPfd2->hide();
    m_board->AufgabeRichtig();
    if (m_answerLine->stage().stage() == TaskStage::Stage::Solved)
        announce(this, QStringLiteral("Weiter mit Alt+N"));
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    if (m_board->geloest() == unsigned(kTasksPerRun)) {
        CanClose = true;
        return;
    }
    CanClose = m_environment.askYesNo(this, QStringLiteral("Warnung"), QStringLiteral("Programm beenden?"));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // The info window goes with the main window.
    m_FormInfo->close();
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
    m_FormInfo->setWindowState(m_FormInfo->windowState() & ~Qt::WindowMinimized);
    m_FormInfo->show();
    m_FormInfo->raise();
    m_FormInfo->activateWindow();
}
