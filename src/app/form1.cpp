#include "app/form1.h"

#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "info/forminfo.h"
#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/formwindow.h"
#include "widgets/strtoint.h"
#include "widgets/tovalbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

TForm1::TForm1(Environment environment, QWidget *parent)
    : QWidget(parent, kFormWindowFlags), env(std::move(environment))
{
    setUpFormWindow(this, QStringLiteral("Form1"));

    buildWindowButtons();
    buildSlalomBoard();
    buildWorkspacePanel();
    buildTablePanel();
    buildTaskPanel();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildWindowButtons()
{
    OvalButtonPfd1 = createOvalButton(this, QStringLiteral("OvalButtonPfd1"), {320, 282, 369, 33}, {},
                                      FontStyle::Bold, QStringLiteral(":/pictures/glyph_dots_blue.svg"), 10);
    OvalButtonPfd1->hide();
    OvalButtonPfd2 = createOvalButton(this, QStringLiteral("OvalButtonPfd2"), {320, 346, 369, 33}, {},
                                      FontStyle::Bold, QStringLiteral(":/pictures/glyph_dots_red.svg"), 10);
    OvalButtonPfd2->hide();
    OvalButtonEnde = createOvalButton(this, QStringLiteral("OvalButtonEnde"), {520, 537, 209, 33},
                                      QStringLiteral("Programm beenden"), FontStyle::Regular,
                                      QStringLiteral(":/pictures/glyph_door.svg"), 4);
    OvalButtonNaechsteAufgabe = createOvalButton(
        this, QStringLiteral("OvalButtonNaechsteAufgabe"), {488, 116, 241, 33},
        QStringLiteral("Nächste Aufgabe"), FontStyle::Bold, QStringLiteral(":/pictures/glyph_hand.svg"), 4);
    OvalButtonInfo =
        createOvalButton(this, QStringLiteral("OvalButtonInfo"), {279, 537, 114, 33}, QStringLiteral("Info"),
                         FontStyle::Regular, QStringLiteral(":/pictures/glyph_cross.svg"), 10);

    connect(OvalButtonEnde, &TOvalButton::clicked, this, &TForm1::OvalButtonEndeClick);
    connect(OvalButtonInfo, &TOvalButton::clicked, this, &TForm1::OvalButtonInfoClick);
}

void TForm1::FormCreate()
{
    setWindowTitle(
        QString::fromStdString(Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey)));
    // The random source was seeded from the clock when the environment was made.
    Geloest = 0;
    Sekunden = 0;
    AufgabenNr = 0;
    createGates();
    createWorkspaceLabels();
    createTaskListLabels();
    createTilesAndDots();
    Aufgabe();
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    if (Geloest == 10) {
        CanClose = true;
        return;
    }
    CanClose = env.askYesNo(this, QStringLiteral("Warnung"), QStringLiteral("Programm beenden?"));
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
    if (FormInfo)
        FormInfo->close();
}

void TForm1::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TForm1::OvalButtonEndeClick()
{
    close();
}

void TForm1::OvalButtonInfoClick()
{
    if (!FormInfo) {
        m_madeInfoWindow = std::make_unique<TFormInfo>();
        FormInfo = m_madeInfoWindow.get();
    }
    FormInfo->show();
    FormInfo->raise();
    FormInfo->activateWindow();
}

std::optional<std::int32_t> TForm1::readWholeNumber(const QString &text)
{
    const std::optional<std::int32_t> value = StrToInt(text);
    if (!value)
        reportNotAWholeNumber(text);
    return value;
}

void TForm1::reportNotAWholeNumber(const QString &text)
{
    env.message(this, QApplication::applicationName(),
                QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text), MessageIcon::Error);
}
