#include "calculator/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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

// from_chars leaves a number outside the range of a double unconverted.
// Whether it overflowed or underflowed follows from the sign of the decimal
// exponent of its first significant digit, which is far from 0 either way;
// the exponent saturates, so no run of digits can overflow the count.
bool Overflows(std::string_view mantissa, std::string_view exponent)
{
    constexpr long long limit = 1'000'000'000'000LL;
    long long written = 0;
    const bool negativeExponent = !exponent.empty() && exponent.front() == '-';
    for (char c : exponent) {
        if (c >= '0' && c <= '9')
            written = std::min(limit, written * 10 + (c - '0'));
    }
    if (negativeExponent)
        written = -written;

    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto firstSignificant = mantissa.find_first_not_of("0.");
    const long long position = firstSignificant < point
                                   ? static_cast<long long>(point - firstSignificant) - 1
                                   : -static_cast<long long>(firstSignificant - point);
    return written + position > 0;
}

// The number's magnitude from its narrowed text, whose mantissa takes the
// first `mantissaLength` characters, followed by "e" and an exponent where
// `hasExponent`.
double Magnitude(std::string_view number, std::size_t mantissaLength, bool hasExponent)
{
    double magnitude = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), magnitude).ec
        != std::errc::result_out_of_range)
        return magnitude;
    const auto exponent = hasExponent ? number.substr(mantissaLength + 1) : std::string_view();
    return Overflows(number.substr(0, mantissaLength), exponent)
               ? std::numeric_limits<double>::max()
               : 0.0;
}

// Nearly every text the program reads is a short decimal: "100 uH", " 1230",
// "2.2 mH". With at most 15 significant digits and a power of ten up to 22,
// both are exact doubles and one multiplication or division rounds the
// number correctly (Clinger's fast path), which is several times cheaper than
// narrowing the text for from_chars. Nothing for longer numbers.
std::optional<double> ExactlyRounded(const char16_t *start, const char16_t *mantissaEnd,
                                     const char16_t *numberEnd)
{
    static constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool afterPoint = false;
    for (const char16_t *at = start; at < mantissaEnd; ++at) {
        if (*at == u'.') {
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

} // namespace

// The grammar is matched here and only the conversion left to from_chars,
// which on its own would read "inf" and "nan", refuse a leading plus sign and
// work on bytes rather than on the field's UTF-16 text.
double LeadingNumber(QStringView text)
{
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    while (at < end && *at == u' ')
        ++at;

    bool negative = false;
    if (at < end && (*at == u'+' || *at == u'-')) {
        negative = *at == u'-';
        ++at;
    }

    const char16_t *const start = at;
    const char16_t *integerEnd = SkipDigits(at, end);
    const char16_t *mantissaEnd = integerEnd;
    if (mantissaEnd < end && *mantissaEnd == u'.')
        mantissaEnd = SkipDigits(mantissaEnd + 1, end);
    if (mantissaEnd - start - (mantissaEnd != integerEnd) <= 0)
        return 0.0;

    // An exponent letter counts only with at least one digit after it.
    const char16_t *numberEnd = mantissaEnd;
    if (numberEnd < end && (*numberEnd == u'e' || *numberEnd == u'E')) {
        const char16_t *digits = numberEnd + 1;
        if (digits < end && (*digits == u'+' || *digits == u'-'))
            ++digits;
        const char16_t *exponentEnd = SkipDigits(digits, end);
        if (exponentEnd > digits)
            numberEnd = exponentEnd;
    }

    if (const std::optional<double> exact = ExactlyRounded(start, mantissaEnd, numberEnd))
        return negative ? -*exact : *exact;

    // The matched characters are all ASCII, so narrowing them is exact; the
    // usual short number needs no allocation.
    const auto length = std::size_t(numberEnd - start);
    const auto read = [&](char *narrow) {
        std::transform(start, numberEnd, narrow, [](char16_t c) { return char(c); });
        return Magnitude(std::string_view(narrow, length), std::size_t(mantissaEnd - start),
                         numberEnd != mantissaEnd);
    };
    double magnitude = 0.0;
    if (length <= 64) {
        char small[64];
        magnitude = read(small);
    } else {
        std::string large(length, '\0');
        magnitude = read(large.data());
    }
    return negative ? -magnitude : magnitude;
}
