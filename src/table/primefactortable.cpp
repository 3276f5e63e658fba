#include "table/primefactortable.h"

#include "desktop/environment.h"
#include "run/runmodel.h"
#include "table/reveal.h"
#include "table/tileorder.h"
#include "widgets/builders.h"
#include "widgets/checkmarks.h"
#include "widgets/layoutcolors.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tshape.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

namespace {
// Per number (0 blue, 1 red): the tops of its source row's dots, of its target row's dots,
// and of its number label beside the collapsed table.
constexpr int kSourceDotTop[2] = {58, 90};
constexpr int kTargetDotTop[2] = {138, 173};
constexpr int kCollapsedLabelTop[2] = {48, 80};
constexpr int kFirstTileLeft = 70;
constexpr int kTileHeight = 30;
// A loaded tile is 10 pixels wide per digit plus 4; loaded tiles stand 6 pixels apart with their dot
// 1 pixel after the tile before it.
constexpr int kTileWidthPerDigit = 10;
constexpr int kTileWidthExtra = 4;
constexpr int kLoadedTileGap = 6;
constexpr int kLoadedDotOffset = 1;
// The hint arrow stands 10 pixels after the farther end of the source rows, its text 32 pixels after
// the arrow's left.
constexpr int kArrowAfterTiles = 10;
constexpr int kHintAfterArrow = 32;
// The tiles just loaded stay a moment on screen before the table opens, and again before the check
// controls appear at the end of the reveal.
constexpr int kPauseBeforeOpening = 1000;
constexpr int kPauseAfterReveal = 500;
constexpr int kRevealTick = 20;
// How the tiles are sorted without a mouse, said with the hints that tell the mouse's way.
const QString kTileKeys = QStringLiteral("Mit der Tastatur: Tab zum Primfaktor, Leertaste, Pfeil nach unten, "
                                         "Pfeile nach links und rechts, Leertaste.");
} // namespace

PrimeFactorTable::PrimeFactorTable(RunModel &run, const Environment &environment, QWidget *parent)
    : TPanel(parent), m_run(run), m_environment(environment)
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    setObjectName(QStringLiteral("PTab"));
    setGeometry(280, 104, 449, revealPanelHeight(kRevealSteps));
    setColor(panelColor);
    setAccessibleName(QStringLiteral("Primfaktorentabelle"));
    hide();

    createLabel(this, QStringLiteral("LTabUeb"), {8, 8, 433, 25}, 16, FontStyle::BoldUnderline,
                Qt::AlignHCenter | Qt::AlignTop, Qt::black)
        ->setText(QStringLiteral("Primfaktorentabelle"));
    m_LTab1 = createLabel(this, QStringLiteral("LTab1"), {8, revealFirstLabelTop(kRevealSteps), 57, 25}, 19,
                          FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, colorFromBgr(Bgr::clBlue));
    m_LTab1->hide();
    m_LTab2 = createLabel(this, QStringLiteral("LTab2"), {8, revealSecondLabelTop(kRevealSteps), 57, 25}, 19,
                          FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, colorFromBgr(Bgr::clRed));
    m_LTab2->hide();
    m_STab1 = createShape(this, QStringLiteral("STab1"), {72, 125, 369, 32}, Qt::white, Qt::black, false);
    m_Stab2 = createShape(this, QStringLiteral("Stab2"), {72, 160, 369, 32}, Qt::white, Qt::black, false);
    m_Stab3 = createShape(this, QStringLiteral("Stab3"), {4, 200, 441, 3}, Qt::black, Qt::black, false);
    m_LTab3 = createLabel(this, QStringLiteral("LTab3"), {8, 214, 57, 25}, 19, FontStyle::Bold,
                          Qt::AlignHCenter | Qt::AlignTop, Qt::black, panelColor);

    m_ETab = createEntry(this, QStringLiteral("ETab"), {72, 211, 369, 32},
                         QStringLiteral("Primfaktordarstellung des Ergebnisses eingeben"),
                         [this](QChar &key) { ETabKeyPress(key); });

    m_OvalButtonTabPruefen = createOvalButton(this, QStringLiteral("OvalButtonTabPruefen"),
                                              {280, 260, 121, 33}, QStringLiteral("Prüfen"), FontStyle::Bold,
                                              QStringLiteral(":/pictures/glyph_question_disc.svg"), 5);
    connect(m_OvalButtonTabPruefen, &TOvalButton::clicked, this,
            &PrimeFactorTable::OvalButtonTabPruefenClick);

    const CheckMarks marks = createCheckMarks(this, {412, 258, 30, 30}, QStringLiteral("PpruefTab"),
                                              QStringLiteral("ITabFalsch"), QStringLiteral("ITabRichtig"));
    m_PpruefTab = marks.panel;
    m_ITabFalsch = marks.wrong;
    m_ITabRichtig = marks.right;

    m_PtabHelp = createHelpLine(this, QStringLiteral("PtabHelp"), {5, 312, 438, 20});

    m_IPfeil =
        createPicture(this, QStringLiteral("IPfeil"), {200, 72}, QStringLiteral(":/pictures/arrow_down.svg"),
                      QStringLiteral("Pfeil nach unten zu den Zielzeilen"), false);

    m_Memo1 = new TMemo(this);
    m_Memo1->setObjectName(QStringLiteral("Memo1"));
    m_Memo1->setGeometry(232, 64, 73, 104);
    m_Memo1->setColors(panelColor, colorFromBgr(Bgr::hintGreen));
    m_Memo1->setFont(uiFont(11));
    // A hint, not an entry: Tab passes it by and typing never changes it. A screen reader reads the
    // sentence whole, as the lines break it only for the eye.
    m_Memo1->setFocusPolicy(Qt::NoFocus);
    m_Memo1->setAccessibleName(QStringLiteral("Die einzelnen Primfaktoren können mit der linken Maustaste "
                                              "angeklickt und nach Unten geschoben werden. ") +
                               kTileKeys);
    m_Memo1->setLines({QStringLiteral("Die einzelnen"), QStringLiteral("Primfaktoren"),
                       QStringLiteral("können mit der"), QStringLiteral("linken Maus-"),
                       QStringLiteral("taste ange-"), QStringLiteral("klickt und nach"),
                       QStringLiteral("Unten gescho-"), QStringLiteral("ben werden.")});
    m_Memo1->hide();

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(kRevealTick);
    connect(m_Timer1, &QTimer::timeout, this, &PrimeFactorTable::Timer1Timer);
    // A tile picked up with the keyboard is put back when the focus leaves it before it is put down.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old == m_DragTile)
            cancelDrag();
    });
    connect(&m_run, &RunModel::factorizationLoaded, this, &PrimeFactorTable::loadFactorization);
    connect(&m_run, &RunModel::revealStarted, this, &PrimeFactorTable::openTable);
}

void PrimeFactorTable::createTilesAndDots()
{
    // One font serves all tiles.
    const QFont tileFont = uiFont(pixelsForPoints(14));
    for (int k = 0; k < 2; ++k) {
        const QColor color = colorFromBgr(k == 0 ? Bgr::clBlue : Bgr::clRed);
        for (int i = 0; i < kMaxFaktoren; ++i) {
            auto *tile = new TPanel(this);
            tile->setObjectName(
                QStringLiteral("PFaktor[%1][%2]").arg(QString::number(k), QString::number(i)));
            tile->setFont(tileFont);
            tile->setTextColor(color);
            tile->setGeometry(kFirstTileLeft, sourceRowTop(k), tile->width(), kTileHeight);
            tile->setBevels(Bevel::Lowered, Bevel::Raised);
            tile->setColor(colorFromBgr(Bgr::clSilver));
            tile->hide();
            // A tile follows the mouse only between its press and release, which switch its move handler.
            tile->onMouseDown = [this](TPanel *sender, Qt::MouseButton button, int x, int y) {
                NewMouseDown(sender, button, x, y);
            };
            tile->onMouseUp = [this](TPanel *sender, Qt::MouseButton button, int x, int y) {
                NewMouseUp(sender, button, x, y);
            };
            tile->onKeyPress = [this](TPanel *sender, const QKeyEvent &key) {
                return tileKeyPress(sender, key);
            };
            m_PFaktor[k][i] = tile;

            auto *dot = new TShape(this, TShape::Kind::Circle);
            dot->setObjectName(QStringLiteral("SPunkt[%1][%2]").arg(QString::number(k), QString::number(i)));
            dot->setGeometry(0, kSourceDotTop[k], 4, 4);
            dot->setPenColor(color);
            dot->setBrushColor(color);
            dot->hide();
            m_SPunkt[k][i] = dot;
        }
    }
    // Tab goes from the table's entry through the tiles, the first number's row before the second's and
    // each from left to right as it was loaded, and on to the answer entry, which follows the table.
    // Qt puts only controls that take the focus in order.
    setTilesFocusable(true);
    QWidget *previous = m_ETab;
    for (const auto &row : m_PFaktor) {
        for (TPanel *tile : row) {
            QWidget::setTabOrder(previous, tile);
            previous = tile;
        }
    }
    setTilesFocusable(false);
}

QList<ButtonShortcut> PrimeFactorTable::buttonShortcuts() const
{
    // The same key as the workspace's check: the two never show at once.
    return {{m_OvalButtonTabPruefen, QKeySequence(QStringLiteral("Alt+P"))}};
}

QList<SpokenResult> PrimeFactorTable::spokenResults() const
{
    const QString loaded = QStringLiteral("Primfaktoren von %1 in der Tabelle");
    return {{m_ITabFalsch, QStringLiteral("Primfaktordarstellung falsch")},
            {m_ITabRichtig, QStringLiteral("Primfaktordarstellung richtig")},
            {m_LTab1, loaded},
            {m_LTab2, loaded}};
}

void PrimeFactorTable::resetForTask()
{
    setTilesFocusable(false);
    m_LTab3->setText(m_run.kind() + u':');
    // The reveal of an earlier table must not run on into this task.
    m_Timer1->stop();
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxFaktoren; ++i) {
            m_PFaktor[k][i]->hide();
            m_PFaktor[k][i]->move(kFirstTileLeft, sourceRowTop(k));
            m_SPunkt[k][i]->move(m_SPunkt[k][i]->x(), kSourceDotTop[k]);
            m_SPunkt[k][i]->hide();
        }
    }
    hide();
    for (QWidget *control : std::initializer_list<QWidget *>{m_STab1, m_Stab2, m_Stab3, m_ETab,
                                                             m_OvalButtonTabPruefen, m_PpruefTab, m_PtabHelp,
                                                             m_LTab1, m_LTab2, m_LTab3, m_IPfeil, m_Memo1})
        control->hide();
    m_ETab->clear();
    m_LTab2->move(m_LTab2->x(), kCollapsedLabelTop[1]);
    m_LTab1->move(m_LTab1->x(), kCollapsedLabelTop[0]);
    resize(width(), revealPanelHeight(0));
    m_RechterRand = 0;
}

void PrimeFactorTable::closeForSolvedTask()
{
    cancelDrag();
    m_Timer1->stop();
    hide();
}

void PrimeFactorTable::setTilesFocusable(bool focusable)
{
    // Tab reaches the tiles only while they can be sorted; a click never gives them the focus, so the
    // mouse path looks as it always did.
    for (const auto &row : m_PFaktor) {
        for (TPanel *tile : row)
            tile->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool PrimeFactorTable::inTargetRow(int k, int i) const
{
    return m_PFaktor[k][i]->y() == targetRowTop(k);
}

void PrimeFactorTable::nameTile(int k, int i)
{
    TPanel *tile = m_PFaktor[k][i];
    // Colour alone tells the numbers apart, and place alone the rows and the tiles of one factor; a
    // screen reader says all three. A tile keeps its place in the source row, and takes its place in
    // the target row from left to right.
    const bool targetRow = inTargetRow(k, i);
    const int place = targetRow ? int(zielFolge(k).indexOf(i)) + 1 : i + 1;
    tile->setAccessibleName(QStringLiteral("Primfaktor %1 der %2 Zahl, %3 Reihe, Stelle %4")
                                .arg(tile->text(),
                                     k == 0 ? QStringLiteral("ersten") : QStringLiteral("zweiten"),
                                     targetRow ? QStringLiteral("untere") : QStringLiteral("obere"))
                                .arg(place));
}

void PrimeFactorTable::loadFactorization(int k)
{
    const QList<std::int32_t> &factors = m_run.factors(k);
    show();
    TLabel *numberLabel = k == 0 ? m_LTab1 : m_LTab2;
    numberLabel->setText(QString::number(m_run.task().Zahlen[k]) + QStringLiteral(" ="));
    numberLabel->show();

    // The tiles stand in a row with gaps, each gap holding a dot just after the tile before it.
    const int m = int(factors.size());
    for (int i = 0; i < m; ++i) {
        TPanel *tile = m_PFaktor[k][i];
        tile->setText(QString::number(factors[i]));
        nameTile(k, i);
        tile->resize(kTileWidthPerDigit * int(tile->text().size()) + kTileWidthExtra, tile->height());
        if (i > 0) {
            const TPanel *previous = m_PFaktor[k][i - 1];
            const int previousEdge = previous->x() + previous->width();
            m_SPunkt[k][i]->move(previousEdge + kLoadedDotOffset, m_SPunkt[k][i]->y());
            m_SPunkt[k][i]->show();
            tile->move(previousEdge + kLoadedTileGap, tile->y());
        }
        tile->show();
    }
    const TPanel *last = m_PFaktor[k][m - 1];
    m_RechterRand = std::max(m_RechterRand, last->x() + last->width());
}

void PrimeFactorTable::openTable()
{
    m_IPfeil->move(m_RechterRand + kArrowAfterTiles, m_IPfeil->y());
    m_Memo1->move(m_IPfeil->x() + kHintAfterArrow, m_Memo1->y());
    window()->repaint();
    m_environment.pause(kPauseBeforeOpening);
    for (int k = 0; k < 2; ++k) {
        for (TShape *dot : m_SPunkt[k]) {
            dot->move(dot->x(), kTargetDotTop[k]);
            dot->hide();
        }
    }
    m_Timer1->start();
    m_ZielFolge = {};
    setTilesFocusable(true);
    setHelp(m_PtabHelp,
            QStringLiteral(
                " Klicke die einzelnen Faktoren mit der Maus an und ziehe sie zum Sortieren nach unten."),
            kTileKeys);
    m_ITabRichtig->hide();
    m_ITabFalsch->hide();
}

void PrimeFactorTable::Timer1Timer()
{
    if (m_run.revealTick() == RunModel::Step::Refused)
        return;
    const int t = m_run.tableStage().revealStep();
    resize(width(), revealPanelHeight(t));
    m_LTab2->move(m_LTab2->x(), revealSecondLabelTop(t));
    m_LTab1->move(m_LTab1->x(), revealFirstLabelTop(t));
    if (t < kRevealSteps)
        return;
    m_Timer1->stop();
    repaint();
    m_environment.pause(kPauseAfterReveal);
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_Stab3, m_ETab, m_OvalButtonTabPruefen, m_PpruefTab, m_PtabHelp,
                                          m_LTab1, m_LTab2, m_LTab3, m_IPfeil, m_Memo1})
        control->show();
    // The table's entry is the pupil's next place to type, unless the pupil has already put the focus
    // on a control, such as the answer entry or a tile. (While no control has it, the window may hold it.)
    const QWidget *focused = window()->focusWidget();
    if (!focused || focused == window())
        m_ETab->setFocus();
}

QList<int> PrimeFactorTable::zielFolge(int k) const
{
    QList<int> indices;
    for (const RowTile &tile : m_ZielFolge[k].tiles())
        indices << tile.index;
    return indices;
}
