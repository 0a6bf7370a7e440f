/*
 * Gives the window's controls their accessible names and descriptions, and turns what happens in
 * the window into short translated sentences. Construction installs the interface factories, then
 * names the controls from a fixed table. The telling methods choose or build a sentence and hand
 * it to announce(), directly or through tellAndShow(), which adds a tooltip. announce() puts it
 * into one label, made on first use and kept, and raises the event that has it read out.
 */
#include "main_window/screen_reader.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/resonance.h"
#include "calculator/si_text.h"
#include "calculator/standard_values.h"
#include "calculator/tuning_range.h"
#include "main_window/controls.h"
#include "main_window/field.h"
#include "main_window/label.h"
#include "main_window/label_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolTip>
#include <QWidget>

namespace {

struct Introduction
{
    // An object name, matched exactly by findChild(). The two texts below are only marked for
    // translation here; tr() looks them up when the constructor runs, so a translator has to be
    // installed by then.
    const char *control;
    const char *name;
    const char *description;
};

// The fields' descriptions follow their values (ScreenReader::describe).
constexpr Introduction Introductions[] = {
    {"LT", QT_TRANSLATE_NOOP("ScreenReader", "Inductance"), nullptr},
    {"CT", QT_TRANSLATE_NOOP("ScreenReader", "Capacitance"), nullptr},
    {"FL", QT_TRANSLATE_NOOP("ScreenReader", "Resonant frequency"),
     QT_TRANSLATE_NOOP("ScreenReader", "Press Return in a field to compute it")},
    {"OT", QT_TRANSLATE_NOOP("ScreenReader", "Always on top"),
     QT_TRANSLATE_NOOP("ScreenReader", "Shows Top while the window stays above the others")},
    {"Close", QT_TRANSLATE_NOOP("ScreenReader", "Close"),
     QT_TRANSLATE_NOOP("ScreenReader", "Saves the window's place and closes it")},
    {"Compute", QT_TRANSLATE_NOOP("ScreenReader", "Compute"),
     QT_TRANSLATE_NOOP("ScreenReader", "Computes the resonant frequency of the two entries")},
};

// To assistive technology the window is a frame, named by its title. Qt
// asks with the name of each class of the object in turn, so the window is
// known by its class's name, and what is heard need not know the window.
QAccessibleInterface *WindowAccessible(const QString &className, QObject *object)
{
    // A null answer lets Qt go on to its other factories and the object's base classes. The widget
    // check is what makes the static_cast below valid.
    if (className != QLatin1String("Mirvane") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

void ScreenReader::InstallInterfaces()
{
    QAccessible::installFactory(&LabelAccessible::Create);
    QAccessible::installFactory(&WindowAccessible);
}

ScreenReader::ScreenReader(QWidget &watched)
    : QObject(&watched)
    , window(watched)
{
    // For a window made without the program's start-up, as the tests make
    // it, before anything asks for an interface.
    InstallInterfaces();
    for (const Introduction &introduction : Introductions) {
        // Each control in the table must exist under its object name before the reader is made,
        // for the pointer is used at once.
        auto *control = window.findChild<QWidget *>(QLatin1StringView(introduction.control));
        control->setAccessibleName(tr(introduction.name));
        if (introduction.description)
            control->setAccessibleDescription(tr(introduction.description));
    }
}

void ScreenReader::announce(const QString &news)
{
    // A screen reader names a notification's role before its news, except
    // in a status bar, where the news is all there is.
    if (!notice) {
        // The notice is a child of the bar, so showing the bar shows both, even when the window is
        // already on screen and new children would stay hidden.
        Label *bar = NewLabel(&window, "News", QRect(), QAccessible::StatusBar);
        notice = NewLabel(bar, "Notice", QRect(), QAccessible::Notification);
        bar->show();
    }
    // The text goes in before the event, since a screen reader asks for it in answer to the event.
    notice->setText(news);
    // Raised by hand for each piece of news: the label stays visible after the first one, so no
    // later showing would raise it.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ScreenReader::tellAndShow(const QString &text)
{
    // One row below the window's last: in a window 100 pixels high the rows are 0 to 99, and the
    // tooltip is placed from 100.
    QToolTip::showText(window.mapToGlobal(QPoint(0, window.height())), text, &window);
    announce(text);
}

// Heard each time the field takes the focus, so kept short: the keys are a
// key away.
void ScreenReader::describe(Field &field)
{
    field.setAccessibleDescription(
        tr("%1. F1 tells the keys")
            .arg(InUseText(field.quantity(), field.value(), field.separator().text())));
}

QString ScreenReader::Keys(const Field &field)
{
    const QString what =
        field.quantity() == Quantity::Inductance
            ? tr("A number ended by u for microhenries or m for millihenries.")
            : tr("A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.");
    return tr("%1 Return computes the resonant frequency and Ctrl+I tells it with the figures of"
              " the tank. Ctrl+C copies it, Ctrl+Shift+H in hertz, Ctrl+Shift+D with the figures."
              " Ctrl+F solves the field from a target frequency, Ctrl+R takes the tank's series"
              " resistance, Ctrl+B a tuning capacitor in C or a band to cover in L, and"
              " Ctrl+Shift+T copies a table. Up and Down step through standard values, Page Up and "
              "Page Down by a"
              " decade. Shift+F10 opens the field's menu, Ctrl+Shift+F10 the result's."
              " Ctrl+T switches always on top, Ctrl+Q closes the window.")
        .arg(what);
}

void ScreenReader::tellMissing(const Field &focused, const Field &other)
{
    const bool inductance = focused.quantity() == Quantity::Inductance;
    // The focused field's own lack is told first, and a number of 0 counts as one. Only when this
    // field is in order is the other one named: with a usable inductance in focus, the news is
    // "Enter C first".
    if (!focused.value() || focused.leadingNumber() == 0) {
        tellAndShow(inductance ? tr("No value yet: end the number with u or m")
                               : tr("No value yet: end the number with p, n, u or m"));
    } else {
        tellAndShow(other.quantity() == Quantity::Inductance ? tr("Enter L first")
                                                             : tr("Enter C first"));
    }
}

void ScreenReader::tellTaken(const Field &field)
{
    announce(SpokenQuantity(field.quantity(), field.value().value_or(0), field.separator().text()));
}

void ScreenReader::tellEntering(const QString &wanted, const QString &before)
{
    // Both texts go in with one arg() call, so that a "%2" or the like within the first is not
    // taken for a placeholder.
    announce(before.isEmpty() ? tr("%1, Escape leaves the field empty").arg(wanted)
                              : tr("%1, Escape gives back %2").arg(wanted, before));
}

void ScreenReader::tellGivenBack(const Field &field, const QString &text)
{
    if (field.hasFocus())
        announce(text.isEmpty() ? tr("Back to an empty field") : tr("Back to %1").arg(text));
}

void ScreenReader::tellStep(const Field &field, const std::optional<Resonance> &latest,
                            bool caretMoved)
{
    const QStringView point = field.separator().text();
    const QString result = latest ? FrequencyText(latest->frequency, point) : QString();
    // With the caret moved only the result is left to tell, and without a result nothing is said.
    if (caretMoved) {
        if (latest)
            announce(result);
        return;
    }
    const QString value = SpokenQuantity(field.quantity(), field.value().value_or(0), point);
    announce(latest ? tr("%1, %2").arg(value, result) : value);
}

void ScreenReader::tellSeries(Series series)
{
    announce(tr("%1 standard values").arg(SeriesName(series)));
}

void ScreenReader::tellResistance(const Field &field, double ohms)
{
    announce(
        ohms == 0
            ? tr("No series resistance")
            : tr("Series resistance %1").arg(SiText(ohms, u"\u03A9", field.separator().text())));
}

void ScreenReader::tellTuning(const Field &field, const std::optional<TuningCapacitor> &capacitor)
{
    announce(TuningCapacitorText(capacitor, field.separator().text()));
}

void ScreenReader::tellOnTop(Label &indicator, bool onTop)
{
    // The state in this event marks which flags changed, not what they are now, so checked is set
    // for switching off as well. A screen reader then asks the indicator for its present state,
    // which has to be up to date before this call.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(&indicator, checked);
    QAccessible::updateAccessibility(&event);
    // A screen reader does not present the state of a control without the
    // focus.
    if (window.isVisible())
        announce(onTop ? tr("Always on top on") : tr("Always on top off"));
}
