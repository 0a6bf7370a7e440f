#include "calculator/leading_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && IsDigit(text[at]))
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

} // namespace

// The grammar is matched here and only the conversion left to from_chars,
// which on its own would read "inf" and "nan", refuse a leading plus sign and
// work on bytes rather than on the field's UTF-16 text.
double LeadingNumber(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }

    const qsizetype mantissaStart = at;
    qsizetype end = SkipDigits(text, at);
    qsizetype digits = end - at;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0)
        return 0.0;
    const qsizetype mantissaEnd = end;

    // An exponent letter counts only with at least one digit after it.
    qsizetype exponentStart = mantissaEnd;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype at2 = end + 1;
        if (at2 < text.size() && (text[at2] == u'+' || text[at2] == u'-'))
            ++at2;
        const qsizetype exponentEnd = SkipDigits(text, at2);
        if (exponentEnd > at2) {
            exponentStart = end + 1;
            end = exponentEnd;
        }
    }

    // The matched characters are all ASCII, so narrowing them is exact.
    std::string number;
    number.reserve(end - mantissaStart);
    for (qsizetype i = mantissaStart; i < end; ++i)
        number.push_back(char(text[i].unicode()));

    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (ec == std::errc::result_out_of_range) {
        const std::string_view all(number);
        const auto mantissa = all.substr(0, mantissaEnd - mantissaStart);
        const auto exponent = exponentStart == mantissaEnd
            ? std::string_view()
            : all.substr(exponentStart - mantissaStart);
        magnitude = Overflows(mantissa, exponent) ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}
