#include "calculator/prefixed_number.h"

namespace {

double PrefixFactor(char16_t letter)
{
    switch (letter) {
    case u'm':
        return 1E-3;
    case u'k':
    case u'K':
        return 1E3;
    case u'M':
        return 1E6;
    case u'G':
        return 1E9;
    default:
        return 0;
    }
}

} // namespace

std::optional<PrefixedNumber> ReadPrefixedNumber(QStringView text, QStringView prefixes,
                                                 Comma comma)
{
    const qsizetype length = LeadingNumberLength(text, comma);
    if (length == 0)
        return std::nullopt;
    PrefixedNumber number{LeadingNumber(text, comma), WithoutLeadingBlanks(text.sliced(length))};
    if (!number.rest.isEmpty() && prefixes.contains(number.rest.front())) {
        number.value *= PrefixFactor(number.rest.front().unicode());
        number.rest = number.rest.sliced(1);
    }
    return number;
}

QStringView WithoutLeadingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    return text;
}
