#include "main_window/field_entry.h"

#include "main_window/field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {

// Ctrl+I, which tells the echo while the entry lasts, not the result's figures.
bool AsksForTheEcho(QEvent *event)
{
    return static_cast<QKeyEvent *>(event)->keyCombination()
           == QKeyCombination(Qt::ControlModifier, Qt::Key_I);
}

} // namespace

FieldEntry::FieldEntry(Field *field, const Asking &asking)
    : QObject(field)
    , entered(field)
    , textBefore(field->text())
    , selectionStart(field->selectionStart())
    , selectionLength(field->selectionLength())
    , caret(field->cursorPosition())
    , hint(asking.tip)
{
    field->setPlaceholderText(asking.placeholder);
    field->setAccessibleDescription(asking.description);
    showTip(asking.tip);
    field->clear();
    watchWindow(true);
    // The tooltip lies below the field, clear of the result line.
    connect(field, &QLineEdit::textEdited, this,
            [this](const QString &typed) { showTip(typed.isEmpty() ? hint : echo(typed)); });
}

void FieldEntry::explain(const QString &why)
{
    entered->setAccessibleDescription(why);
    showTip(why);
    emit refused(why);
}

void FieldEntry::end(const QString &text)
{
    watchWindow(false);
    QToolTip::hideText();
    entered->setText(text);
    entered->setPlaceholderText(QString());
    entered->setToolTip(QString());
    emit ended();
}

void FieldEntry::giveBack()
{
    end(textBefore);
    // A selection keeps the end that the caret was at; losing the focus
    // then drops it, as it drops any field's, and leaves the caret.
    if (selectionStart < 0)
        entered->setCursorPosition(caret);
    else if (caret == selectionStart)
        entered->setSelection(selectionStart + selectionLength, -selectionLength);
    else
        entered->setSelection(selectionStart, selectionLength);
    emit givenBack(textBefore);
}

void FieldEntry::showTip(const QString &tip)
{
    entered->setToolTip(tip);
    // Below the window, where it covers neither the result line nor the
    // other field while one types.
    const QWidget *window = entered->window();
    QToolTip::showText(window->mapToGlobal(QPoint(0, window->height())), tip, entered);
}

void FieldEntry::watchWindow(bool watch)
{
    QWidget *window = entered->window();
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *watched : controls + QList<QWidget *>{window}) {
        if (watch)
            watched->installEventFilter(this);
        else
            watched->removeEventFilter(this);
    }
}

bool FieldEntry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (watched == entered && AsksForTheEcho(event))
            event->accept();
        break;
    case QEvent::KeyPress:
        if (watched == entered) {
            if (AsksForTheEcho(event)) {
                emit echoRequested(entered->text().isEmpty() ? hint : echo(entered->text()));
                return true;
            }
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                take(entered->text());
                return true;
            }
            if (key == Qt::Key_Escape) {
                giveBack();
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        // The field's own context menu takes the focus only while it is open.
        if (watched == entered
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            giveBack();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press on another control of the window; a menu is a window of
        // its own, though a control may own it.
        if (auto *widget = qobject_cast<QWidget *>(watched);
            widget && widget != entered && widget->window() == entered->window())
            giveBack();
        break;
    default:
        break;
    }
    return false;
}
