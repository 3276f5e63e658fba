/*
 * Builds the task panel and switches it between an open and a solved task as the run's signals
 * arrive. Enter, the OK button and enterAnswer all lead to PruefeErg, which reads the entry and
 * hands the number to the run. The run judges the number; the panel turns to the result only when
 * taskSolved comes back.
 */
#include "task/answerline.h"

#include "desktop/announcer.h"
#include "desktop/environment.h"
#include "desktop/wholenumber.h"
#include "run/runmodel.h"
#include "widgets/builders.h"
#include "widgets/keyfilter.h"
#include "widgets/layoutcolors.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"

AnswerLine::AnswerLine(RunModel &run, const Environment &environment, QWidget *parent)
    : TPanel(parent), m_run(run), m_environment(environment)
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    setObjectName(QStringLiteral("Panel2"));
    setGeometry(280, 8, 449, 81);
    setColor(panelColor);
    setBevels(Bevel::Lowered, Bevel::Raised);
    setAccessibleName(QStringLiteral("Aufgabe"));

    m_heading = createLabel(this, QStringLiteral("Label4"), {8, 8, 433, 25}, 16, FontStyle::BoldUnderline,
                            Qt::AlignHCenter | Qt::AlignTop, Qt::white, panelColor);
    m_taskLine = createLabel(this, QStringLiteral("Label5"), {8, 40, 169, 24}, 19, FontStyle::Bold,
                             Qt::AlignRight | Qt::AlignTop, QColor(), panelColor);

    m_answerEntry = createEntry(this, QStringLiteral("EErgebnis"), {184, 37, 153, 32},
                                QStringLiteral("Ergebnis"), [this](QChar &key) { EErgebnisKeyPress(key); });
    m_answerEntry->hide();

    m_okButton =
        createOvalButton(this, QStringLiteral("OvalButtonOk"), {352, 35, 89, 37}, QStringLiteral("OK"),
                         FontStyle::Bold, QStringLiteral(":/pictures/glyph_exclamation.svg"), 10);
    connect(m_okButton, &TOvalButton::clicked, this, &AnswerLine::OvalButtonOkClick);

    // The result takes the entry's place, both starting at 184, so openTask and showResult must
    // show one and hide the other.
    m_result = createLabel(this, QStringLiteral("Label6"), {184, 40, 169, 24}, 19, FontStyle::Bold,
                           Qt::AlignLeft | Qt::AlignTop, QColor(), panelColor);

    // The tick's frame, 356 to 386 across, lies within the OK button's 352 to 441, so these two
    // are swapped as well. It starts just right of the result label, which ends at 353.
    m_resultTick = new TPanel(this);
    m_resultTick->setObjectName(QStringLiteral("Panel3"));
    m_resultTick->setGeometry(356, 38, 30, 30);
    m_resultTick->setColor(panelColor);
    m_resultTick->setBevels(Bevel::None, Bevel::Lowered);
    createPicture(m_resultTick, QStringLiteral("Image2"), {2, 2}, QStringLiteral(":/pictures/tick.svg"),
                  QStringLiteral("richtig"));

    // The entry stays hidden until taskPosed arrives, so the panel has to be built before the run
    // poses its first task: a signal sent earlier would not reach it.
    connect(&m_run, &RunModel::taskPosed, this, &AnswerLine::openTask);
    connect(&m_run, &RunModel::taskSolved, this, &AnswerLine::showResult);
}

void AnswerLine::openTask()
{
    const int n = m_run.taskStage().taskNumber();
    const QString task = m_run.taskText();
    const QString heading = QStringLiteral("Aufgabe %1:").arg(n);
    m_taskLine->setText(task + QStringLiteral(" ="));
    m_heading->setText(heading);
    // showResult only hides the entry, so the last answer would still stand in it here.
    m_answerEntry->clear();
    // The name carries the task, so that a screen reader reaching the entry can tell what is to be
    // worked out. It is set before the entry takes the focus below.
    m_answerEntry->setAccessibleName(QStringLiteral("Ergebnis von ") + task);
    m_resultTick->hide();
    m_okButton->show();
    m_result->hide();
    // Shown before the focus is set, because a hidden widget cannot take the keyboard focus.
    m_answerEntry->show();
    // The pupil's next step is the answer, whether it is typed at once or after the aids.
    m_answerEntry->setFocus();
    // The first task is read with the window as it opens. Later the entry, which keeps its place and
    // screen readers' attention, takes the focus again and is not read anew: the task is spoken.
    if (n > 1)
        announce(window(), heading + u' ' + task);
}

QList<ButtonShortcut> AnswerLine::buttonShortcuts() const
{
    return {{m_okButton, QKeySequence(QStringLiteral("Alt+O"))}};
}

QList<SpokenResult> AnswerLine::spokenResults() const
{
    return {{m_resultTick, QStringLiteral("Ergebnis richtig")}};
}

// The stage is asked before the text is written, so a solved task's entry is left alone. PruefeErg
// asks again because Enter and the button reach it directly.
void AnswerLine::enterAnswer(int value)
{
    if (!m_run.taskStage().takesAnswer())
        return;
    m_answerEntry->setText(QString::number(value));
    PruefeErg();
}

void AnswerLine::EErgebnisKeyPress(QChar &Key)
{
    if (filterTypedCharacter(Key, {}) == TypedCharacter::Enter)
        PruefeErg();
}

void AnswerLine::OvalButtonOkClick()
{
    PruefeErg();
}

// Checks the entry's text in steps, each of which can end the check quietly: no open task, an
// empty entry, or no readable whole number. Only a number that passes them all reaches the run.
// After a wrong answer the entry keeps its text and stays open, so the pupil can correct it and
// try again.
void AnswerLine::PruefeErg()
{
    if (!m_run.taskStage().takesAnswer())
        return;
    const QString text = m_answerEntry->text();
    if (text.isEmpty())
        return;
    const std::optional<std::int32_t> value = readWholeNumber(m_environment, window(), text);
    if (!value)
        return;
    // A right answer solves the task, and the run's signal shows the result.
    if (m_run.takeAnswer(*value) == RunModel::Answer::Wrong)
        m_environment.message(window(), QStringLiteral("Fehler"),
                              QStringLiteral("Das Ergebnis ist leider falsch!"), MessageIcon::None, {});
}

void AnswerLine::showResult()
{
    m_resultTick->show();
    m_okButton->hide();
    m_answerEntry->hide();
    // The number is taken from the run's task, not from the typed text.
    m_result->setText(QString::number(m_run.task().Ergebnis));
    m_result->show();
}
