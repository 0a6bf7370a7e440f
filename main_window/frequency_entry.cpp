#include "main_window/frequency_entry.h"

#include "calculator/target_frequency.h"
#include "main_window/field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <variant>

FrequencyEntry::FrequencyEntry(Field *field, const Field *otherField)
    : QObject(field)
    , entered(field)
    , other(otherField)
    , text(field->text())
{
    field->setPlaceholderText(tr("target frequency, e.g. 455k"));
    field->setAccessibleDescription(
        tr("A target frequency to solve this field for: a number, then m for milli, k or K for "
           "kilo, M for mega or G for giga, or none for hertz, and Hz if you like. Return solves, "
           "Escape keeps the field as it was."));
    // The field is too narrow for the whole placeholder in its large font.
    showTip(tr("Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga"));
    field->clear();
    watchWindow(true);
}

QString FrequencyEntry::wanted() const
{
    return entered->quantity() == Quantity::Capacitance ? tr("Target frequency for C")
                                                        : tr("Target frequency for L");
}

void FrequencyEntry::solve()
{
    const std::variant<UnitEntry, Missing> solution =
        Solve(entered->quantity(), entered->text(), other->value(), entered->separator());
    if (const Missing *missing = std::get_if<Missing>(&solution)) {
        if (*missing == Missing::Solution)
            explain(
                NoSolutionText(other->quantity(), *other->value(), entered->separator().text()));
        else if (*missing == Missing::Frequency)
            explain(tr("Type a frequency such as 455k"));
        else
            explain(other->quantity() == Quantity::Capacitance ? tr("Enter C first")
                                                               : tr("Enter L first"));
        return;
    }
    const UnitEntry &entry = std::get<UnitEntry>(solution);
    entered->setValue(entry.value);
    end(entry.text);
    emit solved();
}

void FrequencyEntry::explain(const QString &missing)
{
    entered->setAccessibleDescription(missing);
    showTip(missing);
    emit refused(missing);
}

// The field has no placeholder or tooltip of its own to give back.
void FrequencyEntry::end(const QString &newText)
{
    watchWindow(false);
    QToolTip::hideText();
    entered->setText(newText);
    entered->setPlaceholderText(QString());
    entered->setToolTip(QString());
    emit ended();
}

void FrequencyEntry::giveBack()
{
    end(text);
    emit givenBack(text);
}

void FrequencyEntry::showTip(const QString &tip)
{
    entered->setToolTip(tip);
    QToolTip::showText(entered->mapToGlobal(QPoint(0, entered->height())), tip, entered);
}

void FrequencyEntry::watchWindow(bool watch)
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

bool FrequencyEntry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == entered) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                solve();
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
