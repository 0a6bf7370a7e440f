/*
 * Answers an accessibility client by reading and changing the line edit directly, with no copy of
 * the text or selection kept here. Ranges and caret positions from the client go through clamped()
 * first, while characterRect() and offsetAtPoint() answer with an empty rectangle or -1 where
 * there is no character. Deleting and inserting are both cases of replaceText(), which sets the
 * whole text anew, so a client's edit meets the same change handling as typing.
 */
#include "main_window/field_accessible.h"

#include "main_window/field.h"
#include "main_window/text_at_offset.h"

#include <QFontMetrics>
#include <QVariant>

#include <algorithm>

FieldAccessible::FieldAccessible(Field *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{ }

// The result travels as a void pointer, so each interface must be cast to its own base first: with
// several bases their addresses within the object differ, and the caller casts back without
// adjustment.
void *FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FieldAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(type);
}

void FieldAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        field()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void FieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 can name it; any other index leaves
    // both offsets at 0.
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int FieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = clamped(startOffset);
    // An end before the start counts as the start. In a text of 5 characters, 2 to 9 becomes start
    // 2, length 3, and 4 to 1 becomes length 0, which selects nothing.
    field()->setSelection(start, std::max(clamped(endOffset), start) - start);
}

int FieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(clamped(position));
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    // sliced() requires a range inside the text, which the clamping ensures for any offsets the
    // client sends.
    return field()->text().sliced(start, std::max(clamped(endOffset), start) - start);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    // -2 is the caret, as for Qt's own line edit.
    return TextAtOffset(field()->text(), offset == -2 ? cursorPosition() : offset, boundaryType,
                        startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    return int(field()->text().size());
}

// Measured from the caret, which Qt places where the scrolled text has it,
// over the characters between the two only.
QRect FieldAccessible::characterRect(int offset) const
{
    const QString shown = field()->text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = field()->fontMetrics();
    const int caret = field()->cursorPosition();
    // The distance is signed. With the caret at 5, offset 7 adds the width of characters 5 and 6,
    // and offset 2 subtracts that of characters 2 to 4.
    const int fromCaret = offset >= caret
                              ? metrics.horizontalAdvance(shown.mid(caret, offset - caret))
                              : -metrics.horizontalAdvance(shown.mid(offset, caret - offset));
    const QRect caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The rectangle reaches a few pixels to either side of the caret's line.
    const QRect character(caretRect.center().x() + fromCaret, caretRect.top(),
                          metrics.horizontalAdvance(shown.at(offset)), caretRect.height());
    // The caret's rectangle is in the field's coordinates, the client expects the screen's; rect()
    // here is the accessible's own, on the screen.
    return character.translated(rect().topLeft());
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    const int offset = field()->cursorPositionAt(local);
    // Past the last character the caret position equals the length, which is no character's
    // offset: position 4 in a text of 4 gives -1, as does any point in an empty field.
    return offset < characterCount() ? offset : -1;
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit keeps its caret in view, so moving the caret does the scrolling. The start
    // comes last because the caret stays there.
    field()->setCursorPosition(clamped(endIndex));
    field()->setCursorPosition(clamped(startIndex));
}

// The whole text is reported as one run without attributes, whatever the offset, so a client that
// walks from run to run is done after one.
QString FieldAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void FieldAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int start = clamped(startOffset);
    const int end = std::max(clamped(endOffset), start);
    // Replacing 1 to 3 of 100u by 5 gives 15u. setText() also clears the undo history and puts the
    // caret at the end.
    field()->setText(field()->text().replace(start, end - start, text));
}

Field *FieldAccessible::field() const
{
    // The cast is unchecked and relies on the constructor, which accepts nothing but a Field.
    return static_cast<Field *>(widget());
}

int FieldAccessible::clamped(int offset) const
{
    // The length itself is allowed, as the caret position and range end behind the last character.
    return std::clamp(offset, 0, characterCount());
}
