#pragma once

#include "main_window/field_entry.h"

class Field;
class Tank;

// A target frequency typed into an entry field, which Return solves once the
// tank's other value and the frequency allow.
class FrequencyEntry : public FieldEntry
{
    Q_OBJECT

public:
    FrequencyEntry(Field *field, Tank &tank);

    QString wanted() const override;

signals:
    // The field shows the solution and the tank holds it as solved; the
    // entry ends.
    void solved();

protected:
    void take(const QString &typed) override;
    QString echo(const QString &typed) const override;

private:
    // What a text that is no frequency is told.
    static QString NoFrequencyText();

    Tank &tank;
};
