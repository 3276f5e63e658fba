#pragma once

#include "widgets/formwindow.h"
#include <QString>

#include <QWidget>

class TAPHeadLabel;
class TImage;
class TLabel;
class TMemo;
class TOvalButton;
class TPanel;

// The three credit lines of the footer, readable.
struct InfoCredits
{
    QString author;
    QString school;
    QString contact;
};

// The window that explains the method. It is created once, hidden, and closing it only hides it.
class TFormInfo : public TForm
{
    Q_OBJECT

  public:
    explicit TFormInfo(const InfoCredits &credits, QWidget *parent = nullptr);

    // Puts the credit lines into the footer.
    void FormCreate(const InfoCredits &credits);
    void OvalButtonFertigClick();

    // Steps 1 and 2.
    TPanel *Panel1;
    TMemo *Memo1;
    TMemo *Memo2;
    TMemo *Memo3;
    TImage *Image1;
    TMemo *Memo4;
    TMemo *Memo5;
    TImage *Image2;
    // Steps 2 (continued) to 4.
    TPanel *Panel2;
    TMemo *Memo6;
    TImage *Image3;
    TMemo *Memo7;
    TMemo *Memo8;
    TImage *Image4;
    TMemo *Memo9;
    TImage *Image5;
    TMemo *Memo10;
    TMemo *Memo11;
    TImage *Image6;
    TLabel *Label1;
    TImage *Image7;

    TOvalButton *OvalButtonFertig;
    // Footer with the credit lines.
    TPanel *Panel7;
    TAPHeadLabel *APHeadLabel3;
    TAPHeadLabel *APHeadLabel4;
    TAPHeadLabel *APHeadLabel5;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    // Defined in forminfo_layout.cpp.
    void buildIntroductionPanel();
    void buildStepsPanel();
    void buildFooter();
};
