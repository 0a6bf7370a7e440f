/*
 * Presents a Label to assistive technology according to the role the label was made with. Create
 * is the entry point, which picks the interface for a field or a label. The role then decides
 * whether text is offered and which action exists, and actions go back through the label, which
 * emits its signals for the window to act on. The caption is read from the label at each call and
 * no copy is kept, so answers follow what is shown at that moment.
 */
#include "main_window/label_accessible.h"

#include "main_window/field.h"
#include "main_window/field_accessible.h"
#include "main_window/label.h"
#include "main_window/text_at_offset.h"

#include <QAction>
#include <QFontMetrics>

#include <algorithm>

LabelAccessible::LabelAccessible(Label *label)
    : QAccessibleWidget(label, label->accessibleRole())
{ }

QAccessibleInterface *LabelAccessible::Create(const QString &, QObject *object)
{
    if (auto *field = qobject_cast<Field *>(object))
        return new FieldAccessible(field);
    auto *label = qobject_cast<Label *>(object);
    // Null tells Qt that this factory does not serve the object, which leaves it to the other
    // factories.
    return label ? new LabelAccessible(label) : nullptr;
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The class has two bases and the result travels as a void pointer, so the cast must pick the
    // text interface's part of the object. Roles that show no text of their own get the base
    // class's answer.
    if (type == QAccessible::TextInterface && showsText())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text type) const
{
    // The caption is given as the value, apart from the name, which stays with the base class.
    if (type == QAccessible::Value && showsText())
        return label()->text();
    // A screen reader announces a notification by its name and description;
    // the name stays what the label is, so the description carries the news.
    if (type == QAccessible::Description && role() == QAccessible::Notification
        && !label()->text().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(type);
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::CheckBox) {
        // The indicator shows its caption exactly while the state is on.
        state.checkable = true;
        state.checked = !label()->text().isEmpty();
    }
    return state;
}

QStringList LabelAccessible::actionNames() const
{
    switch (role()) {
    case QAccessible::PushButton:
        return {pressAction()};
    case QAccessible::CheckBox:
        return {toggleAction()};
    default:
        return QAccessibleWidget::actionNames();
    }
}

void LabelAccessible::doAction(const QString &actionName)
{
    // A press takes the same path as a mouse click and ends in clicked(). A toggle only asks: the
    // state reported here changes once the label's caption does. A name that does not fit the role
    // goes to the base class.
    if (role() == QAccessible::PushButton && actionName == pressAction())
        label()->click();
    else if (role() == QAccessible::CheckBox && actionName == toggleAction())
        label()->requestToggle();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList LabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QAction *command = label()->command();
    // The command's keys are told only for an action that this role really offers; asking for the
    // press action of a check box gets the base class's answer.
    if (command && !command->shortcut().isEmpty() && actionNames().contains(actionName))
        return {command->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void LabelAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int LabelAccessible::selectionCount() const
{
    return 0;
}

void LabelAccessible::addSelection(int, int)
{ }

void LabelAccessible::removeSelection(int)
{ }

void LabelAccessible::setSelection(int, int, int)
{ }

int LabelAccessible::cursorPosition() const
{
    return 0;
}

void LabelAccessible::setCursorPosition(int)
{ }

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    // The offsets come from any accessibility client: clamped, and never
    // subtracted as they come, which could overflow.
    const QString shown = label()->text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, shown.size());
    // The start is the lower bound here, so the length is never negative. For a text of 7
    // characters, offsets -3 and 100 give 0 and 7, the whole text, while 5 and 2 give 5 and 5, an
    // empty one.
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, shown.size());
    return shown.sliced(start, end - start);
}

QString LabelAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    return TextAtOffset(label()->text(), offset, boundaryType, startOffset, endOffset);
}

int LabelAccessible::characterCount() const
{
    return int(label()->text().size());
}

QRect LabelAccessible::characterRect(int offset) const
{
    const QString shown = label()->text();
    // An offset outside the text, including the one just past its end, gets an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = label()->fontMetrics();
    const QRect character(metrics.horizontalAdvance(shown.left(offset)), 0,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    // The character's left edge is the width of the text before it. Adding the corner of the
    // label's contents and then the label's own place on the screen gives the screen coordinates
    // that the interface deals in.
    return character.translated(label()->contentsRect().topLeft() + rect().topLeft());
}

int LabelAccessible::offsetAtPoint(const QPoint &point) const
{
    // Goes through the same rectangles that characterRect reports, so the two agree, and the point
    // is in screen coordinates too. A point on no character gives -1.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

// The label shows its whole text or clips it; there is nothing to scroll.
void LabelAccessible::scrollToSubstring(int, int)
{ }

QString LabelAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are set, so the whole text is one run, whatever offset is asked about.
    return {};
}

Label *LabelAccessible::label() const
{
    // The constructor accepts nothing but a Label, which is what makes the static cast valid.
    return static_cast<Label *>(widget());
}

bool LabelAccessible::showsText() const
{
    // Both the text interface and the value depend on this test, so a role added here gains both.
    return role() == QAccessible::StaticText || role() == QAccessible::Notification;
}
