/*
 * Reduces a locale's decimal separator to one Comma, from which both the written and the read form
 * follow.
 */
#include "calculator/decimal_separator.h"

#include <QLocale>

DecimalSeparator::DecimalSeparator(const QLocale &locale)
    : numberComma(CommaOf(locale.decimalPoint()))
{ }

QStringView DecimalSeparator::text() const
{
    return numberComma == Comma::SeparatesTheFraction ? u"," : u".";
}

Comma DecimalSeparator::comma() const
{
    return numberComma;
}
