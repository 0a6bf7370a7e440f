#pragma once

#include "calculator/leading_number.h"

#include <QStringView>

class QLocale;

// The decimal separator of the numbers that the program writes into the
// fields and shows, and with it what a comma is to the numbers that it reads
// from them, both taken from one locale so that the fields always read back
// what is written into them.
class DecimalSeparator
{
public:
    // A comma where the locale writes one, and a point for every other
    // locale, since the fields read no third separator: the Arabic locales'
    // U+066B goes with digits that the program does not write.
    explicit DecimalSeparator(const QLocale &locale);

    // "," or ".".
    QStringView text() const;
    Comma comma() const;

private:
    Comma numberComma;
};
