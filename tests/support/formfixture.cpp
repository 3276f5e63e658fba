/*
 * Builds a real main window on a test environment and answers questions about its state by asking
 * the RunModel found inside it. The constructor prepares the process once, makes and shows the
 * window, then hands it to Pupil, whose input functions need it. The readers keep no copy of their
 * own, so each call reflects the run at that moment.
 */
#include "support/formfixture.h"

#include "app/form1.h"
#include "desktop/accessibility.h"
#include "desktop/germantexts.h"
#include "info/forminfo.h"
#include "run/runmodel.h"
#include "widgets/fonts.h"

#include <QApplication>

// Pupil starts without a window because the form can only be made once the log is filled;
// setWindow supplies it below.
FormFixture::FormFixture(QList<int> scriptedRandom) : Pupil(nullptr), log(std::make_shared<EnvironmentLog>())
{
    // A static initialiser runs once per process, so later fixtures reuse the fonts, texts and
    // accessibility set up before the first form.
    static const bool fontsLoaded = [] {
        loadBundledFonts();
        installGermanQtTexts();
        installAccessibility();
        return true;
    }();
    Q_UNUSED(fontsLoaded);
    log->scriptedRandom = std::move(scriptedRandom);
    // Taken before the form exists, so an info window belonging to another living fixture is not
    // mistaken for this one's.
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    m_form = std::make_unique<TForm1>(testEnvironment(log));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *info = qobject_cast<TFormInfo *>(window); info && !windowsBefore.contains(window))
            m_infoWindow = info;
    }
    setWindow(m_form.get());
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qWarning("main window not active");
}

// Defaulted here, where TForm1 is complete, as unique_ptr needs that to delete it. The form goes
// before this fixture's hold on the log, which is declared earlier.
FormFixture::~FormFixture() = default;

QString FormFixture::screen() const
{
    return Pupil::screen() + QStringLiteral("solved %1, posed %2").arg(solvedCount()).arg(taskNumber());
}

TaskStage::Stage FormFixture::taskStage() const
{
    return run()->taskStage().stage();
}

bool FormFixture::workspaceOpen() const
{
    return run()->workspaceStage().isOpen();
}

bool FormFixture::rowAccepted() const
{
    return run()->workspaceStage().rowAccepted();
}

TableStage::Stage FormFixture::tableStage() const
{
    return run()->tableStage().stage();
}

bool FormFixture::numberLoaded(int k) const
{
    return run()->tableStage().isLoaded(k);
}

Task FormFixture::task() const
{
    return run()->task();
}

int FormFixture::taskNumber() const
{
    return run()->taskStage().taskNumber();
}

unsigned FormFixture::solvedCount() const
{
    return unsigned(run()->solvedCount());
}

int FormFixture::openNumber() const
{
    return run()->workspaceStage().number();
}

int FormFixture::row() const
{
    return run()->workspaceStage().row();
}

QList<int> FormFixture::factors(int k) const
{
    const QList<std::int32_t> &factors = run()->factors(k);
    return QList<int>(factors.begin(), factors.end());
}

QStringList FormFixture::workspaceRows() const
{
    return run()->workspaceRows();
}

bool FormFixture::tableActive() const
{
    return run()->tilesCanMove();
}

int FormFixture::revealStep() const
{
    return run()->tableStage().revealStep();
}

int FormFixture::rightEdge() const
{
    return run()->tiles().rightEdge();
}

// Places come in tile index order, so entry i belongs to tile i.
QList<QRect> FormFixture::tilePlaces(int k) const
{
    QList<QRect> places;
    for (int i = 0; i < run()->tiles().count(k); ++i)
        places << run()->tiles().tile(k, i);
    return places;
}

QList<int> FormFixture::targetRow(int k) const
{
    QList<int> indices;
    for (const RowTile &tile : run()->tiles().targetRow(k).tiles())
        indices << tile.index;
    return indices;
}

bool FormFixture::tileHeld() const
{
    return run()->tiles().held().has_value();
}

void FormFixture::progressStep() const
{
    (void)run()->poseTask();
    (void)run()->takeAnswer(run()->task().Ergebnis);
}

// Searches the form's child objects, so the model must stay a descendant of the form; the readers
// use the result unchecked.
RunModel *FormFixture::run() const
{
    return m_form->findChild<RunModel *>();
}
