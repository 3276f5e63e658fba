#pragma once

#include "app/environment.h"
#include "slalom/ttor.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class TEdit;
class TImage;
class TLabel;
class TLEDDisplay;
class TMemo;
class TOvalButton;
class TPanel;
class TShape;

// How many factors a row of the workspace, and so a row of the prime factor table, can hold.
constexpr int kMaxFaktoren = 101;

// The main window. It owns every control; the task state lives here and is shared by the methods of
// all subsystems, which are spread over the source folders named in the section comments.
class TForm1 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm1(Environment environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // app/form1.cpp
    // "Info" shows this window instead of the one the main window makes on the first "Info".
    void setInfoWindow(QWidget *infoWindow) { FormInfo = infoWindow; }
    void FormCreate();
    void FormCloseQuery(bool &CanClose);
    void OvalButtonEndeClick();
    void OvalButtonInfoClick();
    // Reads a typed number; a text that is none gets the program's general error report.
    std::optional<std::int32_t> readWholeNumber(const QString &text);
    void reportNotAWholeNumber(const QString &text);

    // task/form1_task.cpp
    void Aufgabe();
    void EErgebnisKeyPress(QChar &Key);
    void OvalButtonOkClick();
    void PruefeErg();
    void OvalButtonNaechsteAufgabeClick();

    // factorize/form1_rows.cpp
    void OvalButtonPfd1Click();
    void OvalButtonPfd2Click();
    void Primfaktordarstellung();
    void EingabePfd();
    void EpfdKeyPress(QChar &Key);
    void PruefePfd();
    void OvalButtonPruefenClick();
    void OvalButtonWeiterClick();

    // factorize/form1_complete.cpp
    void OvalButtonFertigClick();

    // table/form1_reveal.cpp
    void Timer1Timer();

    // table/form1_check.cpp
    void ETabKeyPress(QChar &Key);
    void OvalButtonTabPruefenClick();
    void PruefeTab();

    // table/form1_drag.cpp
    void NewMouseDown(QObject *Sender, Qt::MouseButton Button, int X, int Y);
    void NewMouseMove(QObject *Sender, int X, int Y);
    void NewMouseMoveNix(QObject *Sender, int X, int Y);
    void NewMouseUp(QObject *Sender, Qt::MouseButton Button, int X, int Y);

    // slalom/form1_slalom.cpp
    void AufgabeRichtig();
    // What a screen reader says of the slalom board.
    static QString slalomProgress(unsigned solved);
    void Timer2Timer();

    // Task state
    std::array<int, 2> Zahlen{};
    bool IstGgT = true;
    int Ergebnis = 0;
    int AufgabenNr = 0;
    unsigned Geloest = 0;
    unsigned Sekunden = 0;

    // Workspace state
    int AktZahl = 0;
    int PfdZeile = 0;
    std::array<std::array<std::int32_t, kMaxFaktoren>, 2> Faktoren{};
    std::array<int, 2> FaktorAnzahl{};

    // Table state
    int RechterRand = 0;
    bool TabelleAktiv = false;
    int AnimSchritt = 0;
    std::array<int, 2> ZielAnzahl{};
    std::array<std::array<int, kMaxFaktoren>, 2> ZielFolge{};
    int DragX = 0;
    int DragY = 0;
    int DragTop = 0;
    int DragLeft = 0;
    bool InZielReihe = false;
    // The button whose press started the drag under way; presses and releases of other buttons are
    // ignored until it is released. NoButton while no tile is dragged.
    Qt::MouseButton DragButton = Qt::NoButton;

    // Window-level controls
    TOvalButton *OvalButtonPfd1;
    TOvalButton *OvalButtonPfd2;
    TOvalButton *OvalButtonEnde;
    TOvalButton *OvalButtonNaechsteAufgabe;
    TOvalButton *OvalButtonInfo;
    QTimer *Timer1;
    QTimer *Timer2;

    // Task panel
    TPanel *Panel2;
    TLabel *Label4;
    TLabel *Label5;
    TEdit *EErgebnis;
    TOvalButton *OvalButtonOk;
    TLabel *Label6;
    TPanel *Panel3;
    TImage *Image2;

    // Slalom board
    TPanel *Panel1;
    TShape *Shape1;
    TShape *Shape2;
    TImage *ImageLinks;
    TImage *ImageRechts;
    TImage *ImageOben;
    TShape *Shape3;
    TLabel *Label1;
    TLabel *Label2;
    TImage *ImagePokal;
    TLEDDisplay *LEDDisplay1;
    TLabel *Label3;
    TImage *ImageStart;
    std::vector<TTor> Tore;
    std::array<TLabel *, 10> LTafelAufgabe{};
    std::array<TLabel *, 10> LTafelErgebnis{};

    // Factorization workspace
    TPanel *Ppfd;
    TLabel *Lpfd1;
    TLabel *Lpfd2;
    TEdit *Epfd;
    TOvalButton *OvalButtonPruefen;
    TOvalButton *OvalButtonWeiter;
    TOvalButton *OvalButtonFertig;
    TPanel *PpfdHelp;
    TPanel *Ppruef;
    TImage *Ifalsch;
    TImage *Irichtig;
    std::array<TLabel *, 5> LGleich{}; // rows 1 to 4
    std::array<TLabel *, 5> LZeile{};

    // Prime factor table
    TPanel *PTab;
    TLabel *LTabUeb;
    TLabel *LTab1;
    TLabel *LTab2;
    TShape *STab1;
    TShape *Stab2;
    TShape *Stab3;
    TLabel *LTab3;
    TEdit *ETab;
    TOvalButton *OvalButtonTabPruefen;
    TPanel *PpruefTab;
    TImage *ITabFalsch;
    TImage *ITabRichtig;
    TPanel *PtabHelp;
    TImage *IPfeil;
    TMemo *Memo1;
    std::array<std::array<TPanel *, kMaxFaktoren>, 2> PFaktor{};
    std::array<std::array<TShape *, kMaxFaktoren>, 2> SPunkt{};

  protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    // Designed controls, built before the creation handler runs, each in its subsystem's folder.
    void buildWindowButtons();  // app/form1.cpp
    void buildTaskPanel();      // task/form1_task_layout.cpp
    void buildSlalomBoard();    // slalom/form1_slalom_layout.cpp
    void buildWorkspacePanel(); // factorize/form1_rows_layout.cpp
    void buildTablePanel();     // table/form1_table_layout.cpp
    // Run-time controls, created by the creation handler in this order.
    void createGates();           // slalom/form1_slalom_layout.cpp
    void createWorkspaceLabels(); // factorize/form1_rows_layout.cpp
    void createTaskListLabels();  // slalom/form1_slalom_layout.cpp
    void createTilesAndDots();    // table/form1_table_layout.cpp

    Environment env;
    QWidget *FormInfo = nullptr;
    // Made on the first "Info" rather than at start-up, which it would slow down.
    std::unique_ptr<QWidget> m_madeInfoWindow;
    bool m_centred = false;
};
