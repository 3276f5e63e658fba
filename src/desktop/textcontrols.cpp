/*
 * Answers a screen reader's questions about the text, cursor and selection of an entry or a text
 * box. TextControl cuts the pieces out of whatever content() returns and derives the selection
 * count from selectedSpan(), while the two subclasses supply both for their widget. EntryControl
 * works on the entry's text directly and passes edits on to commitEdit. TextBoxControl builds a
 * ReadingText for each question and converts offsets with it in both directions, so a caller sees
 * reading offsets and the widget sees layout positions.
 */
#include "textcontrols.h"

#include "clickable.h"
#include "entryedit.h"
#include "readingtext.h"
#include "textpieces.h"
#include "widgets/tmemo.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBlock>
#include <algorithm>

namespace {
// The text interface shared by entries and text boxes, over the text a screen reader is given.
class TextControl : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    using QAccessibleWidget::QAccessibleWidget;
    using QAccessibleWidget::text;

    // The result is an untyped pointer, so the cast to the wanted base must happen here: each base
    // class lies at its own address within the object.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = content();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        // A negative end means the end of the text: for "Hallo", offsets 2 and -1 give "llo". An
        // end before the start is raised to the start and gives an empty text.
        const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }

    int characterCount() const override { return int(content().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                         int *endOffset) const override
    {
        const QString all = content();
        // The offset goes in unclamped, because pieceAt brings it into the range from 0 to the
        // text's length itself.
        return piece(all, pieceAt(all, offset, kind), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                             int *endOffset) const override
    {
        const QString all = content();
        return piece(all, pieceBefore(all, offset, kind), startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                            int *endOffset) const override
    {
        const QString all = content();
        return piece(all, pieceAfter(all, offset, kind), startOffset, endOffset);
    }

    // The whole text is one run in the control's one font and colour.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // There is one selection at most, so adding one replaces the selection that was there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        // Setting the cursor, even to the place it reports, drops the selection, as neither
        // subclass keeps an anchor when it does so.
        if (selectionIndex == 0)
            setCursorPosition(cursorPosition());
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The offsets stay 0 and 0 for any index but 0 and when nothing is selected.
        if (selectionIndex == 0 && selectionCount() == 1)
            selectedSpan(startOffset, endOffset);
    }

    int selectionCount() const override
    {
        // Both start at 0 so that an empty span counts as no selection.
        int start = 0;
        int end = 0;
        selectedSpan(&start, &end);
        return start < end ? 1 : 0;
    }

  protected:
    // The offsets of every method refer to this text, so selectedSpan must answer in the same
    // measure.
    virtual QString content() const = 0;
    virtual void selectedSpan(int *startOffset, int *endOffset) const = 0;

  private:
    // Hands out the span's ends along with its characters, so that text and offsets cannot
    // disagree.
    static QString piece(const QString &all, TextSpan span, int *startOffset, int *endOffset)
    {
        *startOffset = span.start;
        *endOffset = span.end;
        return all.mid(span.start, span.end - span.start);
    }
};

// An entry whose offsets are those of the line edit itself. It adds the editing interface to the
// text interface.
class EntryControl : public TextControl, public QAccessibleEditableTextInterface
{
  public:
    explicit EntryControl(QLineEdit *entry) : TextControl(entry, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only this class offers editing; the text interface and the rest are left to the base
        // classes.
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return TextControl::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the entry's real text, while the other kinds, such as the name, come from
        // the widget's usual accessibility data.
        if (t == QAccessible::Value)
            return entry()->text();
        return QAccessibleWidget::text(t);
    }
    using TextControl::text;

    void setText(QAccessible::Text t, const QString &text) override
    {
        // Setting the value replaces the whole text and so meets the same conditions as a partial
        // edit.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Read afresh at each call, so a change of the read-only property shows at the next
        // question.
        s.readOnly = entry()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    int cursorPosition() const override { return entry()->cursorPosition(); }
    void setCursorPosition(int position) override { entry()->setCursorPosition(position); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        // The second argument is a length, not an end. It is negative when the end lies before the
        // start, and the line edit then selects backwards: 5 and 2 become start 5 and length -3.
        entry()->setSelection(startOffset, endOffset - startOffset);
    }

    // Measured from the text cursor, whose place on the screen already allows for a scrolled text.
    QRect characterRect(int offset) const override
    {
        const QString all = entry()->text();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QFontMetrics metrics(entry()->font());
        const QRect cursor = entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The widths before the character and before the cursor are compared. With "123" and the
        // cursor at 2, offset 0 lies to the left of the cursor by the width of "12".
        const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(entry()->cursorPosition()));
        const QRect inEntry(x, cursor.y(), metrics.horizontalAdvance(all.mid(offset, 1)), cursor.height());
        return inEntry.translated(entry()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and must be made local to the entry first.
        return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Scrolling works by moving the text cursor, which also drops a selection. The start is
        // set last, so the cursor stays there.
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    // Setting the value, deleting and inserting all end here, so this one condition guards every
    // edit. Inserting at 3 arrives as a replacement from 3 to 3, that is, with length 0.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!entry()->isReadOnly() && canBeClicked(entry()))
            commitEdit(entry(), startOffset, endOffset - startOffset, text);
    }

  protected:
    QString content() const override { return entry()->text(); }

    void selectedSpan(int *startOffset, int *endOffset) const override
    {
        *startOffset = entry()->selectionStart();
        *endOffset = entry()->selectionEnd();
        // Without a selection the line edit reports -1, which is no valid offset for the caller.
        if (*startOffset < 0)
            *startOffset = *endOffset = 0;
    }

  private:
    QLineEdit *entry() const { return static_cast<QLineEdit *>(widget()); }
};

// A read-only text box, read as its sentences run. Offsets are those of the reading text; the box's
// cursor and selection are mapped to and from the laid-out text.
class TextBoxControl : public TextControl
{
  public:
    explicit TextBoxControl(TMemo *memo) : TextControl(memo, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return content();
        return QAccessibleWidget::text(t);
    }
    using TextControl::text;

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role is that of editable text, so this state is what tells a screen reader that the
        // box cannot be changed.
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // A cursor on a blank or hyphen that the reading leaves out is reported at the next character
    // that is read.
    int cursorPosition() const override { return reading().fromLayout(memo()->textCursor().position()); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = memo()->textCursor();
        // Moves without keeping the anchor, so an existing selection ends.
        cursor.setPosition(reading().toLayout(position));
        memo()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // One reading serves both ends, which saves building it twice.
        const ReadingText text = reading();
        QTextCursor cursor = memo()->textCursor();
        // The first call sets the anchor and the second drags the cursor away from it.
        // Out-of-range offsets are clamped by toLayout.
        cursor.setPosition(text.toLayout(startOffset));
        cursor.setPosition(text.toLayout(endOffset), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        QTextCursor cursor(memo()->document());
        // The characters of a gap's word all map to the gap's first blank, so they share one
        // rectangle.
        cursor.setPosition(reading().toLayout(offset));
        const QRect at = memo()->cursorRect(cursor);
        const QChar character = memo()->document()->characterAt(cursor.position());
        const QRect inBox(at.topLeft(),
                          QSize(QFontMetrics(memo()->font()).horizontalAdvance(character), at.height()));
        // cursorRect counts from the viewport, not from the box with its frame, so the viewport
        // does the mapping.
        return inBox.translated(memo()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inBox = memo()->viewport()->mapFromGlobal(point);
        return reading().fromLayout(memo()->cursorForPosition(inBox).position());
    }

    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        // The cursor has to be placed first, since this call scrolls to wherever it is.
        memo()->ensureCursorVisible();
    }

  protected:
    QString content() const override { return reading().text(); }

    void selectedSpan(int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = memo()->textCursor();
        // A selection can shrink to nothing here. If a gap with a word fills positions 5 to 9
        // before further text, a selection from 6 to 8 gives the same reading offset twice and
        // counts as none.
        const ReadingText text = reading();
        *startOffset = text.fromLayout(cursor.selectionStart());
        *endOffset = text.fromLayout(cursor.selectionEnd());
    }

  private:
    TMemo *memo() const { return static_cast<TMemo *>(widget()); }
    // Built anew each time, so it always fits the current text and gap word. The split must keep
    // empty lines, because they end paragraphs and count in the layout positions.
    ReadingText reading() const { return ReadingText(memo()->toPlainText().split(u'\n'), memo()->gapWord()); }
};
} // namespace

// The caller receives a newly allocated object, as with textBoxControl below.
QAccessibleInterface *entryControl(QLineEdit *entry)
{
    return new EntryControl(entry);
}

QAccessibleInterface *textBoxControl(TMemo *memo)
{
    return new TextBoxControl(memo);
}
