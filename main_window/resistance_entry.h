#pragma once

#include "main_window/field_entry.h"

class Field;

// The tank's whole series resistance typed into an entry field, which Return
// takes once the text is one; the field then shows what it had, as when the
// entry is left.
class ResistanceEntry : public FieldEntry
{
    Q_OBJECT

public:
    explicit ResistanceEntry(Field *field);

    QString wanted() const override;

signals:
    // In ohms, 0 for none; the entry has ended.
    void taken(double ohms);

protected:
    void take(const QString &typed) override;
    QString echo(const QString &typed) const override;
};
