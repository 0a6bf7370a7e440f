#pragma once

#include "calculator/tuning_range.h"
#include "main_window/field_entry.h"

#include <optional>

class Field;

// The tuning capacitor's range and stray typed into the C field, which
// Return takes once the text is one; the field then shows what it had, as
// when the entry is left.
class TuningEntry : public FieldEntry
{
    Q_OBJECT

public:
    explicit TuningEntry(Field *field);

    QString wanted() const override;

signals:
    // None where 0 cleared it; the entry has ended.
    void taken(const std::optional<TuningCapacitor> &capacitor);

protected:
    void take(const QString &typed) override;
    QString echo(const QString &typed) const override;
};
