/*
 * Runs at most one entry at a time in the focused field, for a frequency, a resistance, a tuning
 * capacitor or a band. Each start function asks focusedField() for the field, connects the new
 * entry's result to the tank, the reader or solved(), and hands it to start(), which joins it to
 * the screen reader and to end(). The entry pointer is the shared state: start() sets it, end()
 * clears it, and while it is set no other entry begins.
 */
#include "main_window/field_entries.h"

#include "calculator/tank.h"
#include "main_window/band_entry.h"
#include "main_window/field.h"
#include "main_window/frequency_entry.h"
#include "main_window/resistance_entry.h"
#include "main_window/screen_reader.h"
#include "main_window/tuning_entry.h"

#include <QWidget>

FieldEntries::FieldEntries(QWidget &entriesWindow, Tank &inUse, ScreenReader &screenReader)
    : QObject(&entriesWindow)
    , window(entriesWindow)
    , tank(inUse)
    , reader(screenReader)
{ }

// An entry that lasts until the window closes gives nothing back.
FieldEntries::~FieldEntries()
{
    delete entry;
}

void FieldEntries::startFrequency()
{
    if (Field *field = focusedField()) {
        auto *frequency = new FrequencyEntry(field, tank);
        connect(frequency, &FrequencyEntry::solved, this, [this] { emit solved(QString()); });
        start(frequency);
    }
}

void FieldEntries::startResistance()
{
    Field *field = focusedField();
    if (!field)
        return;
    auto *resistance = new ResistanceEntry(field);
    connect(resistance, &ResistanceEntry::taken, this, [this, field](double ohms) {
        tank.setResistance(ohms);
        reader.tellResistance(*field, ohms);
    });
    start(resistance);
}

void FieldEntries::startTuning()
{
    Field *field = focusedField();
    if (!field)
        return;
    // The same command means a band to solve the coil for in L, and the capacitor itself in C.
    if (field->quantity() == Quantity::Inductance) {
        auto *band = new BandEntry(field, tank);
        connect(band, &BandEntry::solved, this, &FieldEntries::solved);
        start(band);
        return;
    }
    auto *tuning = new TuningEntry(field);
    connect(tuning, &TuningEntry::taken, this,
            [this, field](const std::optional<TuningCapacitor> &capacitor) {
                tank.setTuning(capacitor);
                reader.tellTuning(*field, capacitor);
            });
    start(tuning);
}

// The window's focus stays with its field while a menu is open.
Field *FieldEntries::focusedField()
{
    auto *field = qobject_cast<Field *>(window.focusWidget());
    if (entry || !field)
        return nullptr;
    // This reason counts as a new entry in Field::focusInEvent, so gotFocus is emitted, and that
    // happens before the caller makes its entry.
    if (!field->hasFocus())
        field->setFocus(Qt::OtherFocusReason);
    return field;
}

void FieldEntries::start(FieldEntry *started)
{
    entry = started;
    Field *field = entry->field();
    // Until this is undone the field rewrites no unit letters, so an m typed for the entry is not
    // stored as the field's own quantity.
    field->setEntering(true);
    connect(entry, &FieldEntry::ended, this, &FieldEntries::end);
    connect(entry, &FieldEntry::refused, &reader, &ScreenReader::announce);
    connect(entry, &FieldEntry::echoRequested, &reader, &ScreenReader::announce);
    connect(entry, &FieldEntry::givenBack, this,
            [this, field](const QString &text) { reader.tellGivenBack(*field, text); });
    reader.tellEntering(entry->wanted(), entry->before());
}

void FieldEntries::end()
{
    Field *field = entry->field();
    field->setEntering(false);
    reader.describe(*field);
    // The entry is still running when it ends: BandEntry::take() goes on to show its tooltip and
    // emit solved() after its end() call. Deletion therefore waits for the event loop, while
    // clearing the pointer lets the next entry start at once.
    entry->deleteLater();
    entry = nullptr;
}
