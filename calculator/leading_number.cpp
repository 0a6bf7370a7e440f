#include "calculator/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

const char16_t *SkipDigits(const char16_t *at, const char16_t *end)
{
    while (at < end && IsDigit(*at))
        ++at;
    return at;
}

// A double lies within half a unit in the last place of at most 768
// significant digits of its decimal expansion, so no more digits than these
// decide its rounding. What the digits after them can still tell, that the
// number lies above the digits kept, one nonzero digit in their place tells
// as well.
constexpr std::ptrdiff_t KeptDigits = 800;

// Far beyond any exponent of a double, and far from overflowing once the
// count of a text's digits is added.
constexpr long long ExponentLimit = 1'000'000'000'000LL;

long long WrittenExponent(const char16_t *at, const char16_t *end)
{
    const bool negative = *at == u'-';
    at += *at == u'+' || *at == u'-';
    long long written = 0;
    for (; at < end; ++at)
        written = std::min(ExponentLimit, written * 10 + (*at - u'0'));
    return negative ? -written : written;
}

// The magnitude of a mantissa with an optional separator `point` at `integerEnd`,
// followed by the exponent in [mantissaEnd, numberEnd) if any. from_chars
// reads it from at most KeptDigits + 1 significant digits and a power of ten,
// so that even a run of millions of digits is not copied: the digits left
// out only add to the power. A number beyond the range of a double is left
// unconverted by from_chars; whether it overflowed follows from the power of
// its first significant digit, which is far from 0 either way.
double Magnitude(const char16_t *start, const char16_t *integerEnd, const char16_t *mantissaEnd,
                 const char16_t *numberEnd, char16_t point)
{
    const char16_t *first = start;
    while (first < mantissaEnd && (*first == u'0' || *first == point))
        ++first;
    if (first == mantissaEnd)
        return 0.0;

    char text[KeptDigits + 2 + std::numeric_limits<long long>::digits10 + 2];
    char *digitsEnd = text;
    const char16_t *at = first;
    for (; at < mantissaEnd && digitsEnd - text < KeptDigits; ++at) {
        if (*at != point)
            *digitsEnd++ = char(*at);
    }
    const bool pointAhead = integerEnd >= at && integerEnd < mantissaEnd;
    const long long fractionDigits = integerEnd < mantissaEnd ? mantissaEnd - integerEnd - 1 : 0;
    long long power = (mantissaEnd - at) - pointAhead - fractionDigits;
    if (numberEnd != mantissaEnd)
        power += WrittenExponent(mantissaEnd + 1, numberEnd);
    if (std::any_of(at, mantissaEnd, [point](char16_t c) { return c != u'0' && c != point; })) {
        *digitsEnd++ = '1';
        --power;
    }

    *digitsEnd = 'e';
    char *const end = std::to_chars(digitsEnd + 1, std::end(text), power).ptr;
    double magnitude = 0.0;
    if (std::from_chars(text, end, magnitude).ec != std::errc::result_out_of_range)
        return magnitude;
    return power + (digitsEnd - text) - 1 > 0 ? std::numeric_limits<double>::max() : 0.0;
}

// Nearly every text the program reads is a short decimal: "100 uH", " 1230",
// "2.2 mH". With at most 15 significant digits and a power of ten up to 22,
// both are exact doubles and one multiplication or division rounds the
// number correctly (Clinger's fast path), which is several times cheaper than
// narrowing the text for from_chars. Nothing for longer numbers.
std::optional<double> ExactlyRounded(const char16_t *start, const char16_t *mantissaEnd,
                                     const char16_t *numberEnd, char16_t point)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool afterPoint = false;
    for (const char16_t *at = start; at < mantissaEnd; ++at) {
        if (*at == point) {
            afterPoint = true;
            continue;
        }
        exponent -= afterPoint;
        if (significant == 0 && *at == u'0')
            continue;
        if (++significant > 15)
            return std::nullopt;
        digits = digits * 10 + (*at - u'0');
    }
    if (numberEnd != mantissaEnd) {
        const char16_t *at = mantissaEnd + 1;
        const bool negative = *at == u'-';
        at += *at == u'+' || *at == u'-';
        if (numberEnd - at > 2)
            return std::nullopt;
        int written = 0;
        for (; at < numberEnd; ++at)
            written = written * 10 + (*at - u'0');
        exponent += negative ? -written : written;
    }
    if (exponent < -22 || exponent > 22)
        return std::nullopt;
    return exponent < 0 ? double(digits) / PowersOfTen[-exponent]
                        : double(digits) * PowersOfTen[exponent];
}

// Where the parts of the number with which a text begins lie, matched by
// the grammar alone.
struct Scanned
{
    bool negative = false;
    const char16_t *start = nullptr;
    const char16_t *integerEnd = nullptr;
    const char16_t *mantissaEnd = nullptr;
    const char16_t *numberEnd = nullptr; // nullptr where the text begins with no number
    char16_t point = u'.';
};

Scanned Scan(QStringView text, Comma comma)
{
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    while (at < end && IsBlank(*at))
        ++at;

    Scanned scanned;
    if (at < end && (*at == u'+' || *at == u'-')) {
        scanned.negative = *at == u'-';
        ++at;
    }

    scanned.start = at;
    scanned.integerEnd = SkipDigits(at, end);
    scanned.mantissaEnd = scanned.integerEnd;
    const bool commaPoint = comma == Comma::SeparatesTheFraction && scanned.integerEnd < end
                            && *scanned.integerEnd == u',';
    scanned.point = commaPoint ? u',' : u'.';
    if (scanned.mantissaEnd < end && *scanned.mantissaEnd == scanned.point)
        scanned.mantissaEnd = SkipDigits(scanned.mantissaEnd + 1, end);
    if (scanned.mantissaEnd - at - (scanned.mantissaEnd != scanned.integerEnd) <= 0)
        return scanned;

    // An exponent letter counts only with at least one digit after it.
    scanned.numberEnd = scanned.mantissaEnd;
    if (scanned.numberEnd < end && (*scanned.numberEnd == u'e' || *scanned.numberEnd == u'E')) {
        const char16_t *digits = scanned.numberEnd + 1;
        if (digits < end && (*digits == u'+' || *digits == u'-'))
            ++digits;
        const char16_t *exponentEnd = SkipDigits(digits, end);
        if (exponentEnd > digits)
            scanned.numberEnd = exponentEnd;
    }
    return scanned;
}

} // namespace

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// The grammar is matched here and only the conversion left to from_chars,
// which on its own would read "inf" and "nan", refuse a leading plus sign and
// work on bytes rather than on the field's UTF-16 text.
double LeadingNumber(QStringView text)
{
    return LeadingNumber(text, Comma::EndsTheNumber);
}

double LeadingNumber(QStringView text, Comma comma)
{
    const Scanned number = Scan(text, comma);
    if (!number.numberEnd)
        return 0.0;
    if (const std::optional<double> exact =
            ExactlyRounded(number.start, number.mantissaEnd, number.numberEnd, number.point))
        return number.negative ? -*exact : *exact;

    const double magnitude = Magnitude(number.start, number.integerEnd, number.mantissaEnd,
                                       number.numberEnd, number.point);
    return number.negative ? -magnitude : magnitude;
}

qsizetype LeadingNumberLength(QStringView text, Comma comma)
{
    const Scanned number = Scan(text, comma);
    return number.numberEnd ? number.numberEnd - text.utf16() : 0;
}

Comma CommaOf(QStringView decimalPoint)
{
    return decimalPoint == u"," ? Comma::SeparatesTheFraction : Comma::EndsTheNumber;
}
