#pragma once

#include "main_window/field_entry.h"

class Field;

// A target frequency typed into an entry field, which Return solves once the
// other field's value and the frequency allow.
class FrequencyEntry : public FieldEntry
{
    Q_OBJECT

public:
    FrequencyEntry(Field *field, const Field *other);

    QString wanted() const override;

signals:
    // The field holds the solution, its text and its value; the entry ends.
    void solved();

protected:
    void take(const QString &typed) override;
    QString echo(const QString &typed) const override;

private:
    // What a text that is no frequency is told.
    static QString NoFrequencyText();

    const Field *other;
};
