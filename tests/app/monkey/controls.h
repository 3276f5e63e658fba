#pragma once

#include <QList>
#include <QString>

class FormFixture;
class QTimer;
class QWidget;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TOvalButton;
class TPanel;
class TShape;

// The table's rows: the tops of the tiles in the source and target rows of each number, the right end
// of a target row and the gap between the tiles in it.
constexpr int kSourceTop[2] = {45, 77};
constexpr int kTargetTop[2] = {126, 161};
constexpr int kRowRight = 445;
constexpr int kTileGap = 4;

// The controls of the main window the monkey works with, found by layout name once per run.
struct Controls
{
    explicit Controls(const FormFixture &window);

    QWidget *const window;
    QTimer *const Timer1;
    QTimer *const Timer2;
    const QList<TOvalButton *> ovalButtons;

    TPanel *const Panel2;
    TLabel *const Label4;
    TLabel *const Label5;
    TEdit *const EErgebnis;
    TOvalButton *const OvalButtonOk;
    TLabel *const Label6;
    TPanel *const Panel3;
    TOvalButton *const OvalButtonNaechsteAufgabe;
    TOvalButton *const OvalButtonPfd1;
    TOvalButton *const OvalButtonPfd2;

    TPanel *const Panel1;
    const QList<TImage *> skierPictures; // in the order of SkierPicture
    const QList<TLabel *> LTafelAufgabe;
    const QList<TLabel *> LTafelErgebnis;

    TPanel *const Ppfd;
    TLabel *const Lpfd1;
    TLabel *const Lpfd2;
    const QList<TLabel *> LZeile;
    TEdit *const Epfd;
    TOvalButton *const OvalButtonPruefen;
    TOvalButton *const OvalButtonWeiter;
    TOvalButton *const OvalButtonFertig;
    TImage *const Irichtig;
    TImage *const Ifalsch;

    TPanel *const PTab;
    TLabel *const LTab1;
    TLabel *const LTab2;
    TShape *const STab1;
    TShape *const Stab2;
    TEdit *const ETab;
    TOvalButton *const OvalButtonTabPruefen;
    TImage *const ITabRichtig;
    TImage *const ITabFalsch;
    TMemo *const Memo1;
    const QList<TPanel *> PFaktor[2];
    const QList<TShape *> SPunkt[2];
};

// A control's layout name, or its class when it has none.
QString nameOf(const QWidget *w);
// Whether the control is a text field or lies in one.
bool isTextWidget(const QWidget *w);
