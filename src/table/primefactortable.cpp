#include "table/primefactortable.h"

#include "desktop/announcer.h"
#include "desktop/environment.h"
#include "run/runmodel.h"
#include "table/reveal.h"
#include "table/tabletiles.h"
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
// A loaded tile's dot stands 1 pixel after the tile before it.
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
    m_numberLabels[0] =
        createLabel(this, QStringLiteral("LTab1"), {8, revealFirstLabelTop(kRevealSteps), 57, 25}, 19,
                    FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, colorFromBgr(Bgr::clBlue));
    m_numberLabels[1] =
        createLabel(this, QStringLiteral("LTab2"), {8, revealSecondLabelTop(kRevealSteps), 57, 25}, 19,
                    FontStyle::Regular, Qt::AlignRight | Qt::AlignTop, colorFromBgr(Bgr::clRed));
    for (TLabel *label : m_numberLabels)
        label->hide();
    m_targetFrames[0] =
        createShape(this, QStringLiteral("STab1"), {72, 125, 369, 32}, Qt::white, Qt::black, false);
    m_targetFrames[1] =
        createShape(this, QStringLiteral("Stab2"), {72, 160, 369, 32}, Qt::white, Qt::black, false);
    m_checkLine = createShape(this, QStringLiteral("Stab3"), {4, 200, 441, 3}, Qt::black, Qt::black, false);
    m_checkKind = createLabel(this, QStringLiteral("LTab3"), {8, 214, 57, 25}, 19, FontStyle::Bold,
                              Qt::AlignHCenter | Qt::AlignTop, Qt::black, panelColor);

    m_checkEntry = createEntry(this, QStringLiteral("ETab"), {72, 211, 369, 32},
                               QStringLiteral("Primfaktordarstellung des Ergebnisses eingeben"),
                               [this](QChar &key) { ETabKeyPress(key); });

    m_checkButton = createOvalButton(this, QStringLiteral("OvalButtonTabPruefen"), {280, 260, 121, 33},
                                     QStringLiteral("Prüfen"), FontStyle::Bold,
                                     QStringLiteral(":/pictures/glyph_question_disc.svg"), 5);
    connect(m_checkButton, &TOvalButton::clicked, this, &PrimeFactorTable::OvalButtonTabPruefenClick);

    const CheckMarks marks = createCheckMarks(this, {412, 258, 30, 30}, QStringLiteral("PpruefTab"),
                                              QStringLiteral("ITabFalsch"), QStringLiteral("ITabRichtig"));
    m_checkMarks = marks.panel;
    m_wrongMark = marks.wrong;
    m_rightMark = marks.right;

    m_helpLine = createHelpLine(this, QStringLiteral("PtabHelp"), {5, 312, 438, 20});

    m_hintArrow =
        createPicture(this, QStringLiteral("IPfeil"), {200, 72}, QStringLiteral(":/pictures/arrow_down.svg"),
                      QStringLiteral("Pfeil nach unten zu den Zielzeilen"), false);

    m_hintText = new TMemo(this);
    m_hintText->setObjectName(QStringLiteral("Memo1"));
    m_hintText->setGeometry(232, 64, 73, 104);
    m_hintText->setColors(panelColor, colorFromBgr(Bgr::hintGreen));
    m_hintText->setFont(uiFont(11));
    // A hint, not an entry: Tab passes it by and typing never changes it. A screen reader reads the
    // sentence whole, as the lines break it only for the eye.
    m_hintText->setFocusPolicy(Qt::NoFocus);
    m_hintText->setAccessibleName(QStringLiteral("Die einzelnen Primfaktoren können mit der linken Maustaste "
                                                 "angeklickt und nach Unten geschoben werden. ") +
                                  kTileKeys);
    m_hintText->setLines({QStringLiteral("Die einzelnen"), QStringLiteral("Primfaktoren"),
                          QStringLiteral("können mit der"), QStringLiteral("linken Maus-"),
                          QStringLiteral("taste ange-"), QStringLiteral("klickt und nach"),
                          QStringLiteral("Unten gescho-"), QStringLiteral("ben werden.")});
    m_hintText->hide();

    m_revealTimer = new QTimer(this);
    m_revealTimer->setObjectName(QStringLiteral("Timer1"));
    m_revealTimer->setInterval(kRevealTick);
    connect(m_revealTimer, &QTimer::timeout, this, &PrimeFactorTable::Timer1Timer);
    connect(&m_run, &RunModel::factorizationLoaded, this, &PrimeFactorTable::loadFactorization);
    connect(&m_run, &RunModel::revealStarted, this, &PrimeFactorTable::openTable);
    // The tiles and dots lie above every other control of the table.
    createTilesAndDots();
    m_drag = new TileDrag(m_run, m_tiles, this);
    connect(&m_run, &RunModel::tilePickedUp, this, &PrimeFactorTable::showPickedUp);
    connect(&m_run, &RunModel::tileMoved, this, &PrimeFactorTable::showMoved);
    connect(&m_run, &RunModel::tilePutDown, this, &PrimeFactorTable::showPutDown);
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
            tile->setMovable(true);
            tile->hide();
            m_tiles[k][i] = tile;

            auto *dot = new TShape(this, TShape::Kind::Circle);
            dot->setObjectName(QStringLiteral("SPunkt[%1][%2]").arg(QString::number(k), QString::number(i)));
            dot->setGeometry(0, kSourceDotTop[k], 4, 4);
            dot->setPenColor(color);
            dot->setBrushColor(color);
            dot->hide();
            m_dots[k][i] = dot;
        }
    }
    // Tab goes from the table's entry through the tiles, the first number's row before the second's and
    // each from left to right as it was loaded, and on to the answer entry, which follows the table.
    // Qt puts only controls that take the focus in order.
    setTilesFocusable(true);
    QWidget *previous = m_checkEntry;
    for (const auto &row : m_tiles) {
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
    return {{m_checkButton, QKeySequence(QStringLiteral("Alt+P"))}};
}

QList<SpokenResult> PrimeFactorTable::spokenResults() const
{
    const QString loaded = QStringLiteral("Primfaktoren von %1 in der Tabelle");
    return {{m_wrongMark, QStringLiteral("Primfaktordarstellung falsch")},
            {m_rightMark, QStringLiteral("Primfaktordarstellung richtig")},
            {m_numberLabels[0], loaded},
            {m_numberLabels[1], loaded}};
}

void PrimeFactorTable::resetForTask()
{
    setTilesFocusable(false);
    m_checkKind->setText(m_run.kind() + u':');
    // The reveal of an earlier table must not run on into this task.
    m_revealTimer->stop();
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxFaktoren; ++i) {
            m_tiles[k][i]->hide();
            m_tiles[k][i]->move(kFirstTileLeft, sourceRowTop(k));
            m_dots[k][i]->move(m_dots[k][i]->x(), kSourceDotTop[k]);
            m_dots[k][i]->hide();
        }
    }
    hide();
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_targetFrames[0], m_targetFrames[1], m_checkLine, m_checkEntry, m_checkButton, m_checkMarks,
             m_helpLine, m_numberLabels[0], m_numberLabels[1], m_checkKind, m_hintArrow, m_hintText})
        control->hide();
    m_checkEntry->clear();
    m_numberLabels[1]->move(m_numberLabels[1]->x(), kCollapsedLabelTop[1]);
    m_numberLabels[0]->move(m_numberLabels[0]->x(), kCollapsedLabelTop[0]);
    resize(width(), revealPanelHeight(0));
}

void PrimeFactorTable::closeForSolvedTask()
{
    m_revealTimer->stop();
    hide();
}

void PrimeFactorTable::setTilesFocusable(bool focusable)
{
    // Tab reaches the tiles only while they can be sorted; a click never gives them the focus, so the
    // mouse path looks as it always did.
    for (const auto &row : m_tiles) {
        for (TPanel *tile : row)
            tile->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    }
}

void PrimeFactorTable::nameTile(int k, int i)
{
    TPanel *tile = m_tiles[k][i];
    // Colour alone tells the numbers apart, and place alone the rows and the tiles of one factor; a
    // screen reader says all three. A tile keeps its place in the source row, and takes its place in
    // the target row from left to right.
    const std::optional<int> targetPlace = m_run.tiles().targetRowPlace(k, i);
    const bool targetRow = targetPlace.has_value();
    const int place = targetRow ? *targetPlace + 1 : i + 1;
    tile->setAccessibleName(
        QStringLiteral("Primfaktor %1 %2, %3 Reihe, Stelle %4")
            .arg(tile->text(), ofNumber(k), targetRow ? QStringLiteral("untere") : QStringLiteral("obere"))
            .arg(place));
}

void PrimeFactorTable::loadFactorization(int k)
{
    const QList<std::int32_t> &factors = m_run.factors(k);
    show();
    TLabel *numberLabel = m_numberLabels[k];
    numberLabel->setText(m_run.factorizationStart(k));
    numberLabel->show();

    // The tiles stand in a row with gaps, each gap holding a dot just after the tile before it.
    for (int i = 0; i < m_run.tiles().count(k); ++i) {
        TPanel *tile = m_tiles[k][i];
        tile->setText(QString::number(factors[i]));
        nameTile(k, i);
        tile->setGeometry(m_run.tiles().tile(k, i));
        if (i > 0) {
            const int previousEdge = m_run.tiles().tile(k, i - 1).right() + 1;
            m_dots[k][i]->move(previousEdge + kLoadedDotOffset, m_dots[k][i]->y());
            m_dots[k][i]->show();
        }
        tile->show();
    }
    // Said after "Primfaktoren von … in der Tabelle": the other number's key, until both are in.
    if (!m_run.tableStage().isLoaded(1 - k))
        announce(window(), QStringLiteral("Weiter mit Alt+%1").arg(2 - k));
}

void PrimeFactorTable::openTable()
{
    m_hintArrow->move(m_run.tiles().rightEdge() + kArrowAfterTiles, m_hintArrow->y());
    m_hintText->move(m_hintArrow->x() + kHintAfterArrow, m_hintText->y());
    window()->repaint();
    m_environment.pause(kPauseBeforeOpening);
    for (int k = 0; k < 2; ++k) {
        for (TShape *dot : m_dots[k]) {
            dot->move(dot->x(), kTargetDotTop[k]);
            dot->hide();
        }
    }
    m_revealTimer->start();
    setTilesFocusable(true);
    setHelp(m_helpLine,
            QStringLiteral(
                " Klicke die einzelnen Faktoren mit der Maus an und ziehe sie zum Sortieren nach unten."),
            kTileKeys);
    m_rightMark->hide();
    m_wrongMark->hide();
}

void PrimeFactorTable::Timer1Timer()
{
    if (m_run.revealTick() == RunModel::Step::Refused)
        return;
    const int t = m_run.tableStage().revealStep();
    resize(width(), revealPanelHeight(t));
    m_numberLabels[1]->move(m_numberLabels[1]->x(), revealSecondLabelTop(t));
    m_numberLabels[0]->move(m_numberLabels[0]->x(), revealFirstLabelTop(t));
    if (t < kRevealSteps)
        return;
    m_revealTimer->stop();
    repaint();
    m_environment.pause(kPauseAfterReveal);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_checkLine, m_checkEntry, m_checkButton, m_checkMarks, m_helpLine, m_numberLabels[0],
             m_numberLabels[1], m_checkKind, m_hintArrow, m_hintText})
        control->show();
    // The table's entry is the pupil's next place to type, unless the pupil has already put the focus
    // on a control, such as the answer entry or a tile. (While no control has it, the window may hold it.)
    const QWidget *focused = window()->focusWidget();
    if (!focused || focused == window())
        m_checkEntry->setFocus();
}

void PrimeFactorTable::cancelDrag()
{
    m_drag->cancel();
}

void PrimeFactorTable::showPickedUp(int k)
{
    m_hintArrow->hide();
    m_hintText->hide();
    m_targetFrames[k]->show();
}

void PrimeFactorTable::showMoved(int k, int i)
{
    m_tiles[k][i]->move(m_run.tiles().tile(k, i).topLeft());
}

void PrimeFactorTable::showPutDown(int k)
{
    m_targetFrames[k]->hide();
    const TableTiles &tiles = m_run.tiles();
    for (int i = 0; i < tiles.count(k); ++i)
        showMoved(k, i);
    // The dot at position c of the target row fills the gap left of its tile.
    const std::vector<RowTile> &row = tiles.targetRow(k).tiles();
    for (std::size_t c = 1; c < row.size(); ++c) {
        TShape *dot = m_dots[k][c];
        dot->move(row[c].left - kTileGap, dot->y());
        dot->show();
    }
    // A tile put into the target row moves the places of those right of it.
    for (int i = 0; i < tiles.count(k); ++i)
        nameTile(k, i);
}
