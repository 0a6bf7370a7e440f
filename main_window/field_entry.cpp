#include "main_window/field_entry.h"

#include "main_window/field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>

FieldEntry::FieldEntry(Field *field, const Asking &asking)
    : QObject(field)
    , entered(field)
    , textBefore(field->text())
{
    field->setPlaceholderText(asking.placeholder);
    field->setAccessibleDescription(asking.description);
    showTip(asking.tip);
    field->clear();
    watchWindow(true);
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
    case QEvent::KeyPress:
        if (watched == entered) {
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
