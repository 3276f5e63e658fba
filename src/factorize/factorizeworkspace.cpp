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

    m_Lpfd1 = createLabel(this, QStringLiteral("Lpfd1"), {8, 8, 433, 25}, 16, FontStyle::BoldUnderline,
                          Qt::AlignHCenter | Qt::AlignTop, QColor());
    m_Lpfd1->setAccessibleName(accessibleName());
    m_Lpfd2 = createLabel(this, QStringLiteral("Lpfd2"), {8, kRowTextTop, 57, 25}, 19, FontStyle::Regular,
                          Qt::AlignRight | Qt::AlignTop, Qt::black, panelColor);

    m_Epfd = createEntry(this, QStringLiteral("Epfd"), {72, kEntryTop, 337, 32},
                         QStringLiteral("Zerlegung als Produkt eingeben"),
                         [this](QChar &key) { EpfdKeyPress(key); });

    m_OvalButtonPruefen = createOvalButton(this, QStringLiteral("OvalButtonPruefen"), {288, 88, 121, 33},
                                           QStringLiteral("Prüfen"), FontStyle::Bold,
                                           QStringLiteral(":/pictures/glyph_question.svg"), 5);
    m_OvalButtonWeiter = createOvalButton(this, QStringLiteral("OvalButtonWeiter"), {72, 218, 193, 33},
                                          QStringLiteral("weiter zerlegen"), FontStyle::Bold);
    m_OvalButtonWeiter->hide();
    m_OvalButtonFertig = createOvalButton(this, QStringLiteral("OvalButtonFertig"), {288, 218, 121, 33},
                                          QStringLiteral("fertig"), FontStyle::Bold);
    m_OvalButtonFertig->hide();

    m_PpfdHelp = createHelpLine(this, QStringLiteral("PpfdHelp"), {5, 264, 438, 20});

    const CheckMarks marks = createCheckMarks(this, {kMarksLeft, kMarksTop, 30, 30}, QStringLiteral("Ppruef"),
                                              QStringLiteral("Ifalsch"), QStringLiteral("Irichtig"));
    m_Ppruef = marks.panel;
    m_Ifalsch = marks.wrong;
    m_Irichtig = marks.right;

    connect(m_OvalButtonPruefen, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonPruefenClick);
    connect(m_OvalButtonWeiter, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonWeiterClick);
    connect(m_OvalButtonFertig, &TOvalButton::clicked, this, &FactorizeWorkspace::OvalButtonFertigClick);

    connect(&m_run, &RunModel::workspaceOpened, this, &FactorizeWorkspace::Primfaktordarstellung);
    connect(&m_run, &RunModel::rowAccepted, this, &FactorizeWorkspace::showAcceptedRow);
    connect(&m_run, &RunModel::rowOpened, this, &FactorizeWorkspace::showNextRow);
    connect(&m_run, &RunModel::factorsNotPrime, this, &FactorizeWorkspace::tellFactorsNotPrime);
    connect(&m_run, &RunModel::workspaceClosed, this, &FactorizeWorkspace::hide);
}

void FactorizeWorkspace::createWorkspaceLabels()
{
    const QFont rowFont = uiFont(pixelsForPoints(14));
    for (int i = 1; i <= kLastWorkspaceRow; ++i) {
        m_LGleich[i] =
            createLabel(this, QStringLiteral("LGleich[%1]").arg(i), {8, kRowTextTop + kRowPitch * i, 57, 17},
                        pixelsForPoints(14), FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, QColor());
        m_LGleich[i]->setText(QStringLiteral("="));
    }
    for (int i = 0; i <= kLastWorkspaceRow; ++i) {
        auto *label = new TLabel(this);
        label->setObjectName(QStringLiteral("LZeile[%1]").arg(i));
        label->move(74, kRowTextTop + kRowPitch * i);
        label->setFont(rowFont);
        label->setAutoSize(true);
        label->setText(QStringLiteral("Zeile%1").arg(i));
        m_LZeile[i] = label;
    }
}

QList<ButtonShortcut> FactorizeWorkspace::buttonShortcuts() const
{
    return {{m_OvalButtonPruefen, QKeySequence(QStringLiteral("Alt+P"))},
            {m_OvalButtonWeiter, QKeySequence(QStringLiteral("Alt+W"))},
            {m_OvalButtonFertig, QKeySequence(QStringLiteral("Alt+F"))}};
}

QList<SpokenResult> FactorizeWorkspace::spokenResults() const
{
    return {{m_Ifalsch, QStringLiteral("Zeile falsch")}, {m_Irichtig, QStringLiteral("Zeile richtig")}};
}

void FactorizeWorkspace::Primfaktordarstellung()
{
    const int k = m_run.workspaceStage().number();
    const QString number = QString::number(m_run.task().Zahlen[k]);
    const QString heading = QStringLiteral("Primfaktordarstellung der Zahl ") + number;
    show();
    m_Lpfd1->setText(heading + u':');
    m_Lpfd2->setText(number + QStringLiteral(" ="));
    m_Lpfd1->setTextColor(colorFromBgr(k == 0 ? Bgr::clBlue : Bgr::clRed));
    for (int i = 1; i <= kLastWorkspaceRow; ++i)
        m_LGleich[i]->hide();
    for (TLabel *row : m_LZeile)
        row->hide();
    m_Epfd->clear();
    m_OvalButtonWeiter->hide();
    m_OvalButtonFertig->hide();
    m_OvalButtonPruefen->show();
    EingabePfd();
}

void FactorizeWorkspace::EingabePfd()
{
    const int r = m_run.workspaceStage().row();
    m_Epfd->show();
    m_Epfd->move(m_Epfd->x(), entryTop(r));
    m_Ppruef->move(kMarksLeft, kMarksTop + kRowPitch * r);
    m_OvalButtonPruefen->show();
    m_OvalButtonPruefen->move(m_OvalButtonPruefen->x(), m_Epfd->y() + kButtonsBelowEntry);
    m_Irichtig->hide();
    m_Ifalsch->hide();
    setHelp(m_PpfdHelp,
            r == 0 ? QStringLiteral(" Zerlege die Zahl in beliebige Faktoren.    "
                                    "Verwende * als Multiplikationszeichen.")
                   : QStringLiteral(" Zerlege die Faktoren, die keine Primzahlen sind, weiter in Faktoren."),
            QStringLiteral("Mit der Tastatur: Enter prüft die Zeile."));
    m_Epfd->setFocus();
    // The entry moves from row to row and from number to number, and screen readers do not read it
    // anew: which row, and in the first row which number, it now takes is spoken.
    const QString row = QStringLiteral("Zeile %1").arg(r + 1);
    announce(window(),
             r == 0 ? QStringLiteral("Primfaktordarstellung der Zahl %1, %2")
                          .arg(QString::number(m_run.task().Zahlen[m_run.workspaceStage().number()]), row)
                    : row);
}

void FactorizeWorkspace::EpfdKeyPress(QChar &Key)
{
    m_Ifalsch->hide();
    if (filterTypedCharacter(Key, {.plusBecomesStar = true}) == TypedCharacter::Enter)
        PruefePfd();
}

void FactorizeWorkspace::PruefePfd()
{
    // Only the row being entered is checked; an accepted row waits for "weiter zerlegen" or "fertig".
    const RunModel::RowCheck check = m_run.checkRow(m_Epfd->text());
    using Outcome = RunModel::RowCheck::Outcome;
    switch (check.outcome) {
    case Outcome::Refused:
    case Outcome::Accepted: // shown as the run says so
        return;
    case Outcome::Empty:
        EingabePfd();
        return;
    case Outcome::Wrong:
    case Outcome::Unreadable:
        break;
    }
    m_Irichtig->hide();
    m_Ifalsch->hide();
    m_Epfd->setText(check.trimmedText);
    if (check.outcome == Outcome::Unreadable)
        reportNotAWholeNumber(m_environment, window(), check.unreadablePiece);
    else
        m_Ifalsch->show();
}

void FactorizeWorkspace::showAcceptedRow()
{
    TLabel *row = m_LZeile[m_run.workspaceStage().row()];
    const int buttonsTop = m_Epfd->y() + kButtonsBelowEntry;
    m_Ifalsch->hide();
    m_Irichtig->show();
    m_Epfd->setText(m_run.workspaceRows().back());
    m_Epfd->hide();
    row->setText(m_run.workspaceRows().back());
    row->show();
    m_OvalButtonPruefen->hide();
    m_OvalButtonWeiter->show();
    m_OvalButtonWeiter->move(m_OvalButtonWeiter->x(), buttonsTop);
    m_OvalButtonFertig->show();
    m_OvalButtonFertig->move(m_OvalButtonFertig->x(), buttonsTop);
    m_Ppruef->move(row->x() + row->width() + kMarksAfterText, m_Ppruef->y());
    setHelp(m_PpfdHelp,
            QStringLiteral(" Wenn alle Faktoren Primzahlen sind, wähle \"fertig\", ansonsten musst Du "
                           "\"weiter zerlegen\"."),
            QStringLiteral("Mit der Tastatur: Alt+F für fertig, Alt+W für weiter zerlegen."));
}

void FactorizeWorkspace::OvalButtonPruefenClick()
{
    PruefePfd();
}

void FactorizeWorkspace::OvalButtonWeiterClick()
{
    (void)m_run.nextRow();
}

void FactorizeWorkspace::showNextRow()
{
    // The rows above the entry show the accepted rows; once all rows are in use they have scrolled up
    // by one, and the entry stays on the last row.
    const QStringList &rows = m_run.workspaceRows();
    for (int i = 0; i < rows.size(); ++i)
        m_LZeile[i]->setText(rows[i]);
    m_LGleich[m_run.workspaceStage().row()]->show();
    m_OvalButtonWeiter->hide();
    m_OvalButtonFertig->hide();
    m_Epfd->clear();
    EingabePfd();
}

void FactorizeWorkspace::OvalButtonFertigClick()
{
    (void)m_run.finishFactorization();
}

void FactorizeWorkspace::tellFactorsNotPrime()
{
    m_environment.message(window(), QStringLiteral("Fehlerhafte Primfaktordarstellung"),
                          QStringLiteral("Mindestens einer der Faktoren ist keine Primzahl!"),
                          MessageIcon::None);
}
