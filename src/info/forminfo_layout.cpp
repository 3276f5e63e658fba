/*
 * Lays out the help window at fixed pixel positions: two panels of text and pictures side by side,
 * with the close button and the credit footer below. Small helpers create panels, text boxes and
 * credit lines with a shared look, and the build methods store the boxes that are needed later.
 * Each widget is created with a parent, and its position counts from that parent's corner. The
 * final naming step reads the stored pointers, so it has to run after both panels are built.
 */
#include "info/forminfo.h"

#include "desktop/accessibility.h"
#include "info/releasedate.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/layoutcolors.h"
#include "widgets/tapheadlabel.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {
// The parent owns the panel and deletes it, so callers keep the pointer only to place children on
// it.
TPanel *stepPanel(QWidget *parent, const char *name, QRect geometry)
{
    auto *panel = new TPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setColor(colorFromBgr(Bgr::panel));
    panel->setBevels(Bevel::Raised, Bevel::Lowered);
    return panel;
}

TMemo *memo(QWidget *parent, const char *name, QRect geometry, const QStringList &lines,
            FontStyle style = FontStyle::Regular, QColor textColor = Qt::black)
{
    auto *box = new TMemo(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFont(uiFont(11, style));
    // The box takes the colour of the panel behind it, so the text seems to stand directly on the
    // panel.
    box->setColors(colorFromBgr(Bgr::panel), textColor);
    box->setLines(lines);
    return box;
}

// The layout's face has 3-pixel blanks, so a gap of blanks was as wide as the box laid over it. The
// bundled face's blanks are narrower; spacing them out keeps the box off the word after the gap.
void spanGap(TMemo *memo, int line, int blanks, int width)
{
    QTextCursor gap(memo->document()->findBlockByNumber(line));
    // KeepAnchor turns the move into a selection of exactly the blanks; the words after them keep
    // their normal spacing.
    gap.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, blanks);
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // Letter spacing is added to a character's own width, so the blank's width is subtracted from
    // the share it has to fill. For a 97-pixel box and 32 blanks the share is 97.5 / 32, about
    // 3.05 pixels; a blank 2.5 pixels wide would get about 0.55 more. The font must already be set
    // on the box, since the blank is measured with it.
    spaced.setFontLetterSpacing((width + 0.5) / blanks - QFontMetricsF(memo->font()).horizontalAdvance(u' '));
    // Merging changes the spacing alone and leaves the other character formats of the selection as
    // they are.
    gap.mergeCharFormat(spaced);
    // The format change counts as an edit in the document's undo history; clearing the history
    // keeps an undo from closing the gap again.
    memo->document()->clearUndoRedoStacks();
}

TAPHeadLabel *creditLine(QWidget *parent, const char *name, const QString &placeholder, FontStyle style,
                         QColor color)
{
    auto *label = new TAPHeadLabel(placeholder, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(uiFont(11, style));
    // The palette is a copy, so it has to be set on the label again after the change.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    // The sub-caption is plain, whatever the caption's style.
    label->setSubCaptionFont(uiFont(9));
    label->setSubCaptionColor(color);
    return label;
}
} // namespace

void TFormInfo::buildIntroductionPanel()
{
    // The panel ends at 8 + 357 = 365, 7 pixels before the second panel at 372, and at 8 + 521 =
    // 529, 7 pixels above the footer at 536. A change of size has to keep these gaps.
    TPanel *introduction = stepPanel(this, "Panel1", {8, 8, 357, 521});
    // The fifth line leaves a gap of blanks that m_tableWord fills with its word in white.
    m_introduction = memo(
        introduction, "Memo1", {8, 8, 345, 113},
        {QStringLiteral("Mit diesem Programm kann das Ermitteln des größten gemeinsamen "),
         QStringLiteral("Teilers (ggT) und des kleinsten gemeinsamen Vielfachen (kgV) von zwei "),
         QStringLiteral("Zahlen geübt werden. Als Hilfsmittel können die Primfaktordarstellungen "),
         QStringLiteral("beider Zahlen erstellt und die Primfaktoren dann in der sogenannten"),
         QString(32, u' ') + QStringLiteral("sortiert und untereinander geschrieben werden. "), QString(),
         QStringLiteral("Das Ergebnis einer Aufgabe kann entweder sofort in das Eingabefeld "),
         QStringLiteral("oben eingegeben werden oder man führt die folgenden Schritte durch:")});
    // Shares the introduction's left edge at 8, so it starts over the first blank of the gap.
    // Being created after the introduction, it is stacked above it; in the opposite order the
    // introduction would cover it.
    m_tableWord = memo(introduction, "Memo2", {8, 60, 97, 17}, {QStringLiteral("Primfaktorentabelle")},
                       FontStyle::Regular, Qt::white);
    m_step1Heading = memo(introduction, "Memo3", {8, 120, 273, 17},
                          {QStringLiteral("1. Erstellen der Primfaktordarstellungen")}, FontStyle::Bold);
    spanGap(m_introduction, 4, 32, m_tableWord->width());
    // Screen readers read the word within its sentence.
    m_introduction->setGapWord(m_tableWord->toPlainText());
    hideFromScreenReaders(m_tableWord);
    createPicture(introduction, QStringLiteral("Image1"), {24, 138},
                  QStringLiteral(":/pictures/info_workspace.svg"),
                  QStringLiteral("Bild: Primfaktordarstellung der Zahl 72 in drei Zeilen"));
    // The box reaches down to 280 + 81 = 361, 5 pixels into the next heading at 356. Its last line
    // is left empty, and the heading, created later, lies on top, so no words are covered.
    m_step1Text = memo(
        introduction, "Memo4", {8, 280, 345, 81},
        {QStringLiteral("Nach Drücken eines der ovalen Knöpfe erscheint das dargestellte Feld "),
         QStringLiteral("zur Primfaktordarstellung einer Zahl. Diese kann in mehreren Schritten "),
         QStringLiteral("durchgeführt werden, indem man die Zahl als beliebiges Produkt schreibt "),
         QStringLiteral("und die einzelnen Faktoren anschließend weiter zerlegt."),
         QStringLiteral("Sind alle Faktoren Primzahlen, so drückt man den Knopf \"fertig\"."), QString()});
    // Only the heading and the picture of step 2 stand on this panel; its explanation opens the
    // second one.
    m_step2Heading = memo(introduction, "Memo5", {8, 356, 273, 17},
                          {QStringLiteral("2. Sortieren der Primfaktorentabelle")}, FontStyle::Bold);
    createPicture(introduction, QStringLiteral("Image2"), {24, 374},
                  QStringLiteral(":/pictures/info_table.svg"),
                  QStringLiteral("Bild: unsortierte Primfaktorentabelle für 72 und 60"));
}

void TFormInfo::buildStepsPanel()
{
    // The pictures and their descriptions carry one example through all steps: 72 = 2*2*2*3*3 and
    // 60 = 2*2*3*5. They share 2*2*3 = 12, the ggT, and 2*2*2*3*3*5 = 360 is the kgV. Other
    // numbers would have to be changed in both panels together.
    TPanel *steps = stepPanel(this, "Panel2", {372, 8, 357, 477});
    m_step2Text =
        memo(steps, "Memo6", {8, 8, 345, 57},
             {QStringLiteral("Durch Anklicken der einzelnen Primfaktoren und Ziehen mit der Maus "),
              QStringLiteral("können die Primfaktoren neu geordnet werden. Dabei ist es besonders "),
              QStringLiteral("hilfreich, wenn nur gleiche Primzahlen untereinander stehen."),
              QStringLiteral("Eine mögliche Sortierung könnte folgendermaßen aussehen:")});
    createPicture(steps, QStringLiteral("Image3"), {24, 68}, QStringLiteral(":/pictures/info_sorted.svg"),
                  QStringLiteral("Bild: sortierte Primfaktoren von 72 und 60"));
    m_step3Heading =
        memo(steps, "Memo7", {8, 134, 329, 17},
             {QStringLiteral("3. Ermitteln der Primfaktordarstellung des ggT (bzw. kgV)")}, FontStyle::Bold);
    // Ends at 152 + 41 = 193, which leaves 7 pixels above the picture at 200; a further line of
    // text would need the picture and everything below it moved down.
    m_ggtText =
        memo(steps, "Memo8", {8, 152, 345, 41},
             {QStringLiteral("Die Primfaktordarstellung des ggT besteht aus den Primfaktoren, die bei "),
              QStringLiteral("beiden Zahlen vorkommen. Diese Primfaktordarstellung kann unter der "),
              QStringLiteral("Tabelle eingegeben und geprüft werden. Z.B.:")});
    createPicture(steps, QStringLiteral("Image4"), {24, 200}, QStringLiteral(":/pictures/info_ggt_check.svg"),
                  QStringLiteral("Bild: Primfaktordarstellung des ggT 2*2*3 unter der Tabelle"));
    m_kgvText =
        memo(steps, "Memo9", {8, 274, 345, 29},
             {QStringLiteral("Die Primfaktordarstellung des kgV besteht aus den Primfaktoren, die bei "),
              QStringLiteral("einer der beiden Zahlen vorkommen. Z.B.:")});
    createPicture(steps, QStringLiteral("Image5"), {24, 310}, QStringLiteral(":/pictures/info_kgv_check.svg"),
                  QStringLiteral("Bild: Primfaktordarstellung des kgV 2*2*2*3*3*5"));
    m_step4Heading = memo(steps, "Memo10", {8, 356, 329, 17}, {QStringLiteral("4. Eingeben des Ergebnisses")},
                          FontStyle::Bold);
    // This column is only 137 pixels wide and ends at 145, just left of the answer pictures at
    // 152. The words are therefore broken by hand with hyphens, and a new wording or width means
    // setting the breaks anew.
    m_step4Text =
        memo(steps, "Memo11", {8, 376, 137, 97},
             {QStringLiteral("Zum Schluss muss noch das "), QStringLiteral("Endergebnis in das Eingabe-"),
              QStringLiteral("feld oben eingetragen wer-"), QStringLiteral("den. Bei einfachen Aufga-"),
              QStringLiteral("ben kann dies schon zu "), QStringLiteral("einem früheren Zeitpunkt "),
              QStringLiteral("erfolgen.")});
    createPicture(steps, QStringLiteral("Image6"), {152, 378},
                  QStringLiteral(":/pictures/info_answer_ggt.svg"),
                  QStringLiteral("Bild: Ergebnis ggT(72;60) = 12"));
    // Stands between the two answer pictures: it starts at 413, below the top of the upper one at
    // 378, and ends at 426, above the lower one at 430.
    auto *orLabel = new TLabel(steps);
    orLabel->setObjectName(QStringLiteral("Label1"));
    orLabel->setGeometry(232, 413, 22, 13);
    orLabel->setText(QStringLiteral("bzw."));
    createPicture(steps, QStringLiteral("Image7"), {152, 430},
                  QStringLiteral(":/pictures/info_answer_kgv.svg"),
                  QStringLiteral("Bild: Ergebnis kgV(72;60) = 360"));
}

void TFormInfo::buildFooter()
{
    // The right edge, 488 + 241 = 729, is also that of the second panel (372 + 357) and of the
    // footer (8 + 721).
    m_closeButton = createOvalButton(this, QStringLiteral("OvalButtonFertig"), {488, 494, 241, 33},
                                     QStringLiteral("Fenster schließen"), FontStyle::Bold,
                                     QStringLiteral(":/pictures/glyph_wave.svg"), 10);
    connect(m_closeButton, &TOvalButton::clicked, this, &TFormInfo::OvalButtonFertigClick);

    auto *footer = new TPanel(this);
    footer->setObjectName(QStringLiteral("Panel7"));
    footer->setGeometry(8, 536, 721, 30);
    footer->setColor(colorFromBgr(Bgr::panel));

    // The creation handler replaces the placeholder captions and places the lines.
    m_authorLine = creditLine(footer, "APHeadLabel3", QStringLiteral("Name ?"), FontStyle::Bold, Qt::white);
    // Set here for good: FormCreate later changes the line's caption, place and colours but not
    // its sub-caption.
    m_authorLine->setSubCaption(QString::fromLatin1(kReleaseDate));
    m_schoolLine =
        creditLine(footer, "APHeadLabel4", QStringLiteral("Schule ?"), FontStyle::Regular, Qt::black);
    m_schoolLine->setSubCaption(QStringLiteral("erstellt mit C++ und Qt"));
    // Created last so that it is stacked above the author line, which FormCreate stretches over
    // nearly the whole footer at the same height.
    m_contactLine = creditLine(footer, "APHeadLabel5", QStringLiteral("email?"), FontStyle::Bold,
                               colorFromBgr(Bgr::clAqua));
    m_contactLine->setAlignment(Qt::AlignCenter);
    m_contactLine->setSubCaptionMargin(0);
}

void TFormInfo::nameTexts()
{
    // Pairs each text box with what a screen reader says of it. The box holding
    // "Primfaktorentabelle" is left out, since it is hidden from screen readers.
    struct Named
    {
        TMemo *memo;
        QString name;
        QString keys;
    };
    // Copies the member pointers at this moment, so a box built later would be named through an
    // unset pointer.
    const Named texts[] = {
        {m_introduction, QStringLiteral("Einführung"), {}},
        {m_step1Heading, QStringLiteral("Schritt 1: Erstellen der Primfaktordarstellungen"), {}},
        {m_step1Text, QStringLiteral("Erklärung zu Schritt 1"),
         QStringLiteral("Mit der Tastatur: Alt+1 und Alt+2 öffnen das Feld, Enter prüft eine Zeile, Alt+W "
                        "zerlegt weiter, Alt+F für fertig.")},
        {m_step2Heading, QStringLiteral("Schritt 2: Sortieren der Primfaktorentabelle"), {}},
        {m_step2Text, QStringLiteral("Erklärung zu Schritt 2"),
         QStringLiteral(
             "Mit der Tastatur: Tab zum Primfaktor, Leertaste nimmt ihn auf, Pfeil nach unten bringt "
             "ihn in die untere Reihe, Pfeile nach links und rechts verschieben ihn, Leertaste legt "
             "ihn ab.")},
        {m_step3Heading,
         QStringLiteral("Schritt 3: Ermitteln der Primfaktordarstellung des ggT (bzw. kgV)"),
         {}},
        {m_ggtText, QStringLiteral("Erklärung zu Schritt 3: der ggT"),
         QStringLiteral("Mit der Tastatur: Enter prüft die Eingabe unter der Tabelle.")},
        {m_kgvText, QStringLiteral("Erklärung zu Schritt 3: das kgV"), {}},
        {m_step4Heading, QStringLiteral("Schritt 4: Eingeben des Ergebnisses"), {}},
        {m_step4Text, QStringLiteral("Erklärung zu Schritt 4"),
         QStringLiteral("Mit der Tastatur: Enter prüft das Ergebnis, Alt+N stellt die nächste Aufgabe.")},
    };
    for (const Named &text : texts) {
        text.memo->setAccessibleName(text.name);
        // A box without keys gets an empty description.
        text.memo->setAccessibleDescription(text.keys);
    }
}
