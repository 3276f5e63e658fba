#pragma once

#include "desktop/formwindow.h"
#include <QString>

#include <QWidget>

class TAPHeadLabel;
class TMemo;
class TOvalButton;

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

    // The introduction and steps 1 and 2; step 2's word "Primfaktorentabelle" is a box of its own
    // laid into a gap of the introduction.
    TMemo *m_introduction;
    TMemo *m_tableWord;
    TMemo *m_step1Heading;
    TMemo *m_step1Text;
    TMemo *m_step2Heading;
    // Steps 2 (continued) to 4.
    TMemo *m_step2Text;
    TMemo *m_step3Heading;
    TMemo *m_ggtText;
    TMemo *m_kgvText;
    TMemo *m_step4Heading;
    TMemo *m_step4Text;

    TOvalButton *m_closeButton;
    // The credit lines of the footer.
    TAPHeadLabel *m_authorLine;
    TAPHeadLabel *m_schoolLine;
    TAPHeadLabel *m_contactLine;
};
