/*
 * Splits a text into its leading number, an optional prefix letter and what follows. The number's
 * length and value come from two scans that must be given the same comma rule to agree. The rest
 * is a view into the caller's characters, which must outlive it.
 */
#include "calculator/prefixed_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

double PrefixFactor(QChar letter)
{
    switch (letter.unicode()) {
    case u'\0':
        return 1;
    // The micro sign, which keyboards type, and the Greek small mu, which
    // the sign stands for and pasted texts often hold.
    case u'\u00B5':
    case u'\u03BC':
        return 1E-6;
    case u'm':
        return 1E-3;
    case u'k':
    case u'K':
        return 1E3;
    case u'M':
        return 1E6;
    case u'G':
        return 1E9;
    // A letter listed in `prefixes` but unknown here would turn the value into 0.
    default:
        return 0;
    }
}

std::optional<PrefixedNumber> ReadPrefixedNumber(QStringView text, QStringView prefixes,
                                                 Comma comma)
{
    const qsizetype length = LeadingNumberLength(text, comma);
    if (length == 0)
        return std::nullopt;
    const double number = LeadingNumber(text, comma);
    const QStringView written = text.first(length);
    // The exponent's digits must not count as nonzero ones: "0e5" is a true zero, while "1e-400"
    // is lost to zero.
    const qsizetype exponent = written.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QStringView mantissa = exponent < 0 ? written : written.first(exponent);
    const bool nonzeroDigit = std::any_of(mantissa.begin(), mantissa.end(),
                                          [](QChar c) { return c >= u'1' && c <= u'9'; });
    PrefixedNumber read{number,
                        QChar(),
                        number,
                        WithoutLeadingBlanks(text.sliced(length)),
                        std::abs(number) == std::numeric_limits<double>::max(),
                        number == 0 && nonzeroDigit};
    // "4.7 kHz" with k allowed gives the value 4700 and the rest "Hz".
    if (!read.rest.isEmpty() && prefixes.contains(read.rest.front())) {
        read.prefix = read.rest.front();
        read.value *= PrefixFactor(read.prefix);
        read.rest = read.rest.sliced(1);
    }
    return read;
}

QStringView WithoutLeadingBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    return text;
}
