#pragma once

#include "calculator/tuning_range.h"
#include "main_window/field_entry.h"

#include <optional>

class Field;
class Tank;

// The band that a tuning capacitor is to cover typed into the L field, which
// Return solves for the coil once a capacitor is set and the band allows.
class BandEntry : public FieldEntry
{
    Q_OBJECT

public:
    BandEntry(Field *field, Tank &tank);

    QString wanted() const override;

signals:
    // The field shows the coil and the tank holds it as solved; the entry
    // ends with what the coil covers and the standard parts nearest to it.
    void solved(const QString &coverage);

protected:
    void take(const QString &typed) override;
    QString echo(const QString &typed) const override;

private:
    Tank &tank;
};
