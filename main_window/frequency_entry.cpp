#include "main_window/frequency_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

FrequencyEntry::FrequencyEntry(QLineEdit *field)
    : QObject(field)
    , entered(field)
    , text(field->text())
    , placeholder(field->placeholderText())
    , toolTip(field->toolTip())
    , description(field->accessibleDescription())
{
    field->setPlaceholderText(QStringLiteral("target frequency, e.g. 455k"));
    field->setAccessibleDescription(QStringLiteral(
        "A target frequency to solve this field for: a number, then m for milli, k or K for "
        "kilo, M for mega or G for giga, or none for hertz, and Hz if you like. Return solves, "
        "Escape keeps the field as it was."));
    // The field is too narrow for the whole placeholder in its large font.
    showTip(QStringLiteral("Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga"));
    field->clear();
    // The presses that end the entry may reach any control of the window.
    QCoreApplication::instance()->installEventFilter(this);
}

void FrequencyEntry::explain(const QString &missing)
{
    entered->setAccessibleDescription(missing);
    showTip(missing);
}

void FrequencyEntry::end(const QString &newText)
{
    QCoreApplication::instance()->removeEventFilter(this);
    QToolTip::hideText();
    entered->setText(newText);
    entered->setPlaceholderText(placeholder);
    entered->setToolTip(toolTip);
    entered->setAccessibleDescription(description);
    emit ended();
}

void FrequencyEntry::showTip(const QString &tip)
{
    entered->setToolTip(tip);
    QToolTip::showText(entered->mapToGlobal(QPoint(0, entered->height())), tip, entered);
}

bool FrequencyEntry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == entered) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit solveRequested(entered->text());
                return true;
            }
            if (key == Qt::Key_Escape) {
                end(text);
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        // The field's own context menu takes the focus only while it is open.
        if (watched == entered
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            end(text);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press on another control of the window; the menus' presses are
        // their own windows'.
        if (auto *widget = qobject_cast<QWidget *>(watched);
            widget && widget != entered && widget->window() == entered->window())
            end(text);
        break;
    default:
        break;
    }
    return false;
}
