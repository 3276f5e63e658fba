/*
 * Looks up the main window's controls by name and type and keeps the pointers for the rest of the
 * run, so that other code need not search again. Two helpers work on any widget: one names it for
 * an error text, the other tells whether it belongs to a text field.
 */
#include "controls.h"

#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QPlainTextEdit>
#include <QTimer>

// The members are const pointers and lists, set here once and never rebound, so the window must
// already have its controls and must outlive this object's use. ovalButtons holds every oval
// button below the window at any depth, so the ones also looked up by name appear in it again.
Controls::Controls(const FormFixture &f)
    : window(f.window()), Timer1(f.control<QTimer>("Timer1")), Timer2(f.control<QTimer>("Timer2")),
      ovalButtons(f.window()->findChildren<TOvalButton *>()), Panel2(f.control<TPanel>("Panel2")),
      Label4(f.control<TLabel>("Label4")), Label5(f.control<TLabel>("Label5")),
      EErgebnis(f.control<TEdit>("EErgebnis")), OvalButtonOk(f.control<TOvalButton>("OvalButtonOk")),
      Label6(f.control<TLabel>("Label6")), Panel3(f.control<TPanel>("Panel3")),
      OvalButtonNaechsteAufgabe(f.control<TOvalButton>("OvalButtonNaechsteAufgabe")),
      OvalButtonPfd1(f.control<TOvalButton>("OvalButtonPfd1")),
      OvalButtonPfd2(f.control<TOvalButton>("OvalButtonPfd2")),
      Panel1(f.control<TPanel>("Panel1")), skierPictures{f.control<TImage>("ImageOben"),
                                                         f.control<TImage>("ImageStart"),
                                                         f.control<TImage>("ImageLinks"),
                                                         f.control<TImage>("ImageRechts"),
                                                         f.control<TImage>("ImagePokal")},
      LTafelAufgabe(f.controls<TLabel>("LTafelAufgabe")),
      LTafelErgebnis(f.controls<TLabel>("LTafelErgebnis")), Ppfd(f.control<TPanel>("Ppfd")),
      Lpfd1(f.control<TLabel>("Lpfd1")), Lpfd2(f.control<TLabel>("Lpfd2")),
      LZeile(f.controls<TLabel>("LZeile")), Epfd(f.control<TEdit>("Epfd")),
      OvalButtonPruefen(f.control<TOvalButton>("OvalButtonPruefen")),
      OvalButtonWeiter(f.control<TOvalButton>("OvalButtonWeiter")),
      OvalButtonFertig(f.control<TOvalButton>("OvalButtonFertig")), Irichtig(f.control<TImage>("Irichtig")),
      Ifalsch(f.control<TImage>("Ifalsch")), PTab(f.control<TPanel>("PTab")),
      LTab1(f.control<TLabel>("LTab1")), LTab2(f.control<TLabel>("LTab2")), STab1(f.control<TShape>("STab1")),
      Stab2(f.control<TShape>("Stab2")), ETab(f.control<TEdit>("ETab")),
      OvalButtonTabPruefen(f.control<TOvalButton>("OvalButtonTabPruefen")),
      ITabRichtig(f.control<TImage>("ITabRichtig")), ITabFalsch(f.control<TImage>("ITabFalsch")),
      Memo1(f.control<TMemo>("Memo1")), PFaktor{f.controls<TPanel>("PFaktor[0]"),
                                                f.controls<TPanel>("PFaktor[1]")},
      SPunkt{f.controls<TShape>("SPunkt[0]"), f.controls<TShape>("SPunkt[1]")}
{
}

QString nameOf(const QWidget *w)
{
    // Null reads as "the window"; a widget without an object name gives its class name, such as
    // "TPanel".
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : QStringLiteral("the window");
}

bool isTextWidget(const QWidget *w)
{
    // The parents are searched too, because a plain text edit's mouse target is its viewport, a
    // child widget: from the viewport of a TMemo the second step finds the QPlainTextEdit. Null
    // skips the loop and gives false.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            return true;
    }
    return false;
}
