#include "factorize/factorizeworkspace.h"

#include "desktop/announcer.h"
#include "desktop/environment.h"
#include "desktop/wholenumber.h"
#include "factorize/workspacestage.h"
#include "run/runmodel.h"
#include "widgets/builders.h"
#include "widgets/checkmarks.h"
#include "widgets/keyfilter.h"
#include "widgets/layoutcolors.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"

namespace {
// Five rows, 32 pixels apart; the entry of a row stands at its top, its accepted text and its "="
// 3 pixels lower, its marks 1 pixel lower, and the buttons under it 45 pixels below the entry.
constexpr int kRowPitch = 32;
constexpr int kEntryTop = 45;
constexpr int kRowTextTop = kEntryTop + 3;
constexpr int kMarksTop = kEntryTop + 1;
constexpr int kMarksLeft = 413;
constexpr int kButtonsBelowEntry = 45;
constexpr int kMarksAfterText = 10;

int entryTop(int row)
{
    return kEntryTop + kRowPitch * row;
}
} // namespace

FactorizeWorkspace::FactorizeWorkspace(RunModel &run, const Environment &environment, QWidget *parent)
    : TPanel(parent), m_run(run), m_environment(environment)
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    setObjectName(QStringLiteral("Ppfd"));
    setGeometry(280, 240, 449, 289);
    setColor(panelColor);
    // Which number the workspace is for is spoken as it opens; screen readers that read the panel and
    // its heading as the focus comes in say only what it is, so that the number is not said twice.
    setAccessibleName(QStringLiteral("Primfaktordarstellung"));
    hide();

    m_heading = createLabel(this, QStringLiteral("Lpfd1"), {8, 8, 433, 25}, 16, FontStyle::BoldUnderline,
                            Qt::AlignHCenter | Qt::AlignTop, QColor());
    m_heading->setAccessibleName(accessibleName());
    m_numberLabel = createLabel(this, QStringLiteral("Lpfd2"), {8, kRowTextTop, 57, 25}, 19,
                                FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, Qt::black, panelColor);

    m_rowEntry = createEntry(this, QStringLiteral("Epfd"), {72, kEntryTop, 337, 32},
                             QStringLiteral("Zerlegung als Produkt eingeben"),
                             [this](QChar &key) { EpfdKeyPress(key); });

    m_checkButton = createOvalButton(this, QStringLiteral("OvalButtonPruefen"), {288, 88, 121, 33},
                                     QStringLiteral("Prüfen"), FontStyle::Bold,
                                     QStringLiteral(":/pictures/glyph_question.svg"), 5);
    m_refineButton = createOvalButton(this, QStringLiteral("OvalButtonWeiter"), {72, 218, 193, 33},
                                      QStringLiteral("weiter zerlegen"), FontStyle::Bold);
    m_refineButton->hide();
    m_finishButton = createOvalButton(this, QStringLiteral("OvalButtonFertig"), {288, 218, 121, 33},
                                      QStringLiteral("fertig"), FontStyle::Bold);
    m_finishButton->hide();

    m_helpLine = createHelpLine(this, QStringLiteral("PpfdHelp"), {5, 264, 438, 20});

    const CheckMarks marks = createCheckMarks(this, {kMarksLeft, kMarksTop, 30, 30}, QStringLiteral("Ppruef"),
                                              QStringLiteral("Ifalsch"), QStringLiteral("Irichtig"));
    m_marks = marks.panel;
    m_wrongMark = marks.wrong;
    m_rightMark = marks.right;

    // The rows' labels are made last, above the designed controls.
    const QFont rowFont = uiFont(pixelsForPoints(14));
    for (int i = 1; i <= kLastWorkspaceRow; ++i) {
        m_equalsSigns[i] =
            createLabel(this, QStringLiteral("LGleich[%1]").arg(i), {8, kRowTextTop + kRowPitch * i, 57, 17},
                        pixelsForPoints(14), FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, QColor());
        m_equalsSigns[i]->setText(QStringLiteral("="));
    }
    for (int i = 0; i <= kLastWorkspaceRow; ++i) {
        auto *label = new TLabel(this);
        label->setObjectName(QStringLiteral("LZeile[%1]").arg(i));
        label->move(74, kRowTextTop + kRowPitch * i);
        label->setFont(rowFont);
        label->setAutoSize(true);
        label->setText(QStringLiteral("Zeile%1").arg(i));
        m_rowTexts[i] = label;
    }

    connect(m_checkButton, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonPruefenClick);
    connect(m_refineButton, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonWeiterClick);
    connect(m_finishButton, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonFertigClick);

    // A right answer closes the workspace as well as "fertig".
    connect(&m_run, &RunModel::workspaceClosed, this, &FactorizeWorkspace::hide);
}

QList<ButtonShortcut> FactorizeWorkspace::buttonShortcuts() const
{
    return {{m_checkButton, QKeySequence(QStringLiteral("Alt+P"))},
            {m_refineButton, QKeySequence(QStringLiteral("Alt+W"))},
            {m_finishButton, QKeySequence(QStringLiteral("Alt+F"))}};
}

QList<SpokenResult> FactorizeWorkspace::spokenResults() const
{
    return {{m_wrongMark, QStringLiteral("Zeile falsch")}, {m_rightMark, QStringLiteral("Zeile richtig")}};
}

void FactorizeWorkspace::open(int k)
{
    if (m_run.openWorkspace(k) == RunModel::Step::Taken)
        Primfaktordarstellung();
}

void FactorizeWorkspace::Primfaktordarstellung()
{
    const int k = m_run.workspaceStage().number();
    show();
    m_heading->setText(m_run.factorizationHeading(k) + u':');
    m_numberLabel->setText(m_run.factorizationStart(k));
    m_heading->setTextColor(colorFromBgr(k == 0 ? Bgr::clBlue : Bgr::clRed));
    for (int i = 1; i <= kLastWorkspaceRow; ++i)
        m_equalsSigns[i]->hide();
    for (TLabel *row : m_rowTexts)
        row->hide();
    m_rowEntry->clear();
    m_refineButton->hide();
    m_finishButton->hide();
    m_checkButton->show();
    EingabePfd();
}

void FactorizeWorkspace::EingabePfd()
{
    const int r = m_run.workspaceStage().row();
    m_rowEntry->show();
    m_rowEntry->move(m_rowEntry->x(), entryTop(r));
    m_marks->move(kMarksLeft, kMarksTop + kRowPitch * r);
    m_checkButton->show();
    m_checkButton->move(m_checkButton->x(), m_rowEntry->y() + kButtonsBelowEntry);
    m_rightMark->hide();
    m_wrongMark->hide();
    setHelp(m_helpLine,
            r == 0 ? QStringLiteral(" Zerlege die Zahl in beliebige Faktoren.    "
                                    "Verwende * als Multiplikationszeichen.")
                   : QStringLiteral(" Zerlege die Faktoren, die keine Primzahlen sind, weiter in Faktoren."),
            QStringLiteral("Mit der Tastatur: Enter prüft die Zeile."));
    // The entry moves from row to row and from number to number, and screen readers do not read it
    // anew: which row, and in the first row which number, it now takes is spoken, before the entry.
    const QString row = QStringLiteral("Zeile %1").arg(r + 1);
    announce(window(),
             r == 0 ? m_run.factorizationHeading(m_run.workspaceStage().number()) + QStringLiteral(", ") + row
                    : row);
    m_rowEntry->setFocus();
}

void FactorizeWorkspace::EpfdKeyPress(QChar &Key)
{
    m_wrongMark->hide();
    if (filterTypedCharacter(Key, {.plusBecomesStar = true}) == TypedCharacter::Enter)
        PruefePfd();
}

void FactorizeWorkspace::PruefePfd()
{
    // Only the row being entered is checked; an accepted row waits for "weiter zerlegen" or "fertig".
    const RunModel::RowCheck check = m_run.checkRow(m_rowEntry->text());
    using Outcome = RunModel::RowCheck::Outcome;
    switch (check.outcome) {
    case Outcome::Refused:
        return;
    case Outcome::Accepted:
        showAcceptedRow();
        return;
    case Outcome::Empty:
        EingabePfd();
        return;
    case Outcome::Wrong:
    case Outcome::Unreadable:
        break;
    }
    m_rightMark->hide();
    m_wrongMark->hide();
    m_rowEntry->showCheckedText(check.trimmedText);
    if (check.outcome == Outcome::Unreadable)
        reportNotAWholeNumber(m_environment, window(), check.unreadablePiece);
    else
        m_wrongMark->show();
}

void FactorizeWorkspace::showAcceptedRow()
{
    TLabel *row = m_rowTexts[m_run.workspaceStage().row()];
    const int buttonsTop = m_rowEntry->y() + kButtonsBelowEntry;
    m_wrongMark->hide();
    m_rightMark->show();
    m_rowEntry->showCheckedText(m_run.workspaceRows().back());
    m_rowEntry->hide();
    row->setText(m_run.workspaceRows().back());
    row->show();
    m_checkButton->hide();
    m_refineButton->show();
    m_refineButton->move(m_refineButton->x(), buttonsTop);
    m_finishButton->show();
    m_finishButton->move(m_finishButton->x(), buttonsTop);
    m_marks->move(row->x() + row->width() + kMarksAfterText, m_marks->y());
    setHelp(m_helpLine,
            QStringLiteral(" Wenn alle Faktoren Primzahlen sind, wähle \"fertig\", ansonsten musst Du "
                           "\"weiter zerlegen\"."),
            QStringLiteral("Mit der Tastatur: Alt+F für fertig, Alt+W für weiter zerlegen."));
    // Said after "Zeile richtig": the focus has nowhere to wait for the choice.
    announce(window(), QStringLiteral("Weiter zerlegen mit Alt+W, fertig mit Alt+F"));
}

void FactorizeWorkspace::OvalButtonPruefenClick()
{
    PruefePfd();
}

void FactorizeWorkspace::OvalButtonWeiterClick()
{
    if (m_run.nextRow() != WorkspaceStage::NextRow::Refused)
        showNextRow();
}

void FactorizeWorkspace::showNextRow()
{
    // The rows above the entry show the accepted rows; once all rows are in use they have scrolled up
    // by one, and the entry stays on the last row.
    const QStringList &rows = m_run.workspaceRows();
    for (int i = 0; i < rows.size(); ++i)
        m_rowTexts[i]->setText(rows[i]);
    m_equalsSigns[m_run.workspaceStage().row()]->show();
    m_refineButton->hide();
    m_finishButton->hide();
    m_rowEntry->clear();
    EingabePfd();
}

void FactorizeWorkspace::OvalButtonFertigClick()
{
    // Loaded factors close the workspace through the run; a factor that is not prime is reported, and
    // the pupil goes on as after "weiter zerlegen".
    if (m_run.finishFactorization() != RunModel::Finish::NotPrime)
        return;
    tellFactorsNotPrime();
}

void FactorizeWorkspace::tellFactorsNotPrime()
{
    // The next row appears once the box is closed, if the run still has the row open then.
    m_environment.message(window(), QStringLiteral("Fehlerhafte Primfaktordarstellung"),
                          QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!"),
                          MessageIcon::None, [this] {
                              if (m_run.workspaceStage().canCheckRow())
                                  showNextRow();
                          });
}
