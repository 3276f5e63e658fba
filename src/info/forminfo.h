#pragma once

#include "desktop/formwindow.h"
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

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    // Puts the credit lines into the footer.
    void FormCreate(const InfoCredits &credits);
    void OvalButtonFertigClick();

    // Defined in forminfo_layout.cpp.
    void buildIntroductionPanel();
    void buildStepsPanel();
    void buildFooter();
    // Names each text box for screen readers by what it explains, and says the keys beside the mouse.
    void nameTexts();

    // Steps 1 and 2.
    TPanel *m_Panel1;
    TMemo *m_Memo1;
    TMemo *m_Memo2;
    TMemo *m_Memo3;
    TImage *m_Image1;
    TMemo *m_Memo4;
    TMemo *m_Memo5;
    TImage *m_Image2;
    // Steps 2 (continued) to 4.
    TPanel *m_Panel2;
    TMemo *m_Memo6;
    TImage *m_Image3;
    TMemo *m_Memo7;
    TMemo *m_Memo8;
    TImage *m_Image4;
    TMemo *m_Memo9;
    TImage *m_Image5;
    TMemo *m_Memo10;
    TMemo *m_Memo11;
    TImage *m_Image6;
    TLabel *m_Label1;
    TImage *m_Image7;

    TOvalButton *m_OvalButtonFertig;
    // Footer with the credit lines.
    TPanel *m_Panel7;
    TAPHeadLabel *m_APHeadLabel3;
    TAPHeadLabel *m_APHeadLabel4;
    TAPHeadLabel *m_APHeadLabel5;
};
