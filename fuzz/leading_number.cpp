// LeadingNumber against a reading of its own: the grammar of a leading number
// matched here character by character, and the matched characters read by
// the C library's strtod in the "C" locale. The input bytes are taken as
// UTF-8 text, as a pasted field text would be. Both readings of a comma are
// checked: as the end of the number, and as the separator of the fraction
// wherever a point would be.

#include "calculator/leading_number.h"

#include <QString>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// A space or a no-break space (U+00A0, U+202F).
bool Blank(QChar c)
{
    return c.unicode() == u' ' || c.unicode() == 0x00A0 || c.unicode() == 0x202F;
}

bool Digit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The characters that make up the number at the start of `text`, without the
// blanks before it, with a separating comma written as a point; empty when the
// text does not begin with a number.
std::string MatchedNumber(const QString &text, Comma comma)
{
    qsizetype at = 0;
    while (at < text.size() && Blank(text[at]))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        ++at;
    qsizetype digits = 0;
    for (; at < text.size() && Digit(text[at]); ++at)
        ++digits;
    const qsizetype separator = at;
    const bool commaSeparates =
        comma == Comma::SeparatesTheFraction && at < text.size() && text[at] == QLatin1Char(',');
    if (at < text.size() && (text[at] == QLatin1Char('.') || commaSeparates)) {
        for (++at; at < text.size() && Digit(text[at]); ++at)
            ++digits;
    }
    if (digits == 0)
        return {};
    if (at < text.size() && (text[at] == QLatin1Char('e') || text[at] == QLatin1Char('E'))) {
        qsizetype exponent = at + 1;
        if (exponent < text.size()
            && (text[exponent] == QLatin1Char('+') || text[exponent] == QLatin1Char('-')))
            ++exponent;
        if (exponent < text.size() && Digit(text[exponent])) {
            while (exponent < text.size() && Digit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    std::string number = text.sliced(start, at - start).toStdString();
    if (commaSeparates)
        number[std::size_t(separator - start)] = '.';
    return number;
}

double Reference(const QString &text, Comma comma)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string number = MatchedNumber(text, comma);
    if (number.empty())
        return 0;
    char *end = nullptr;
    errno = 0;
    const double value = strtod_l(number.c_str(), &end, c);
    if (end != number.c_str() + number.size())
        std::abort();
    // Beyond the range of a double, LeadingNumber gives the largest finite
    // double with the number's sign; below it, strtod's correctly rounded
    // value (a subnormal or zero) is the expected one.
    if (std::isinf(value))
        return std::copysign(DBL_MAX, value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const Comma comma : {Comma::EndsTheNumber, Comma::SeparatesTheFraction}) {
        const double expected = Reference(text, comma);
        const double actual =
            comma == Comma::EndsTheNumber ? LeadingNumber(text) : LeadingNumber(text, comma);
        if (std::memcmp(&expected, &actual, sizeof(double)) != 0) {
            std::fprintf(stderr,
                         "LeadingNumber(\"%s\", comma %s) = %.17g, expected %.17g (\"%s\" read by "
                         "strtod)\n",
                         text.toUtf8().constData(),
                         comma == Comma::EndsTheNumber ? "ends" : "separates", actual, expected,
                         MatchedNumber(text, comma).c_str());
            std::abort();
        }
    }
    return 0;
}
