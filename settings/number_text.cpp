#include "settings/number_text.h"

#include "calculator/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

QString NumberText(float value)
{
    // The sign comes first and apart, so that -0.0 takes the blank of zero.
    const QString sign(std::signbit(value) && value != 0.0f ? u'-' : u' ');
    // No text reads back as NaN; it is kept as 0, as LeadingNumber reads any
    // text without a number.
    if (std::isnan(value))
        return sign + u'0';
    // 2^128, the first power of two past the range of a float: it is exact
    // as a double and narrows to infinity.
    if (std::isinf(value))
        return sign + QLatin1StringView("340282366920938463463374607431768211456");

    const float magnitude = std::fabs(value);
    // Room for the exact digits of any float: a subnormal has up to 149 of
    // them after the point.
    char digits[160];
    // Whole values (every float from 2^23 up is one) are written in full
    // rather than with the shortest digits, so that the text shows the exact
    // number and reads back through a double without rounding. A fraction
    // starts from the shortest digits that give the float back.
    int precision = std::trunc(magnitude) == magnitude ? 0 : -1;
    for (;;) {
        const auto [end, error] =
            precision < 0 ? std::to_chars(std::begin(digits), std::end(digits), magnitude,
                                          std::chars_format::fixed)
                          : std::to_chars(std::begin(digits), std::end(digits), magnitude,
                                          std::chars_format::fixed, precision);
        Q_ASSERT(error == std::errc());
        const QString text = sign + QLatin1StringView(digits, end - digits);
        if (float(LeadingNumber(text)) == value)
            return text;
        // LeadingNumber rounds to a double first, and the shortest digits can
        // lie so near the midpoint between two floats that the double lands
        // on it and then narrows to the other one (a check of every finite
        // float found one such: 7.038531e-26, bit pattern 0x15ae43fd). One
        // more digit at a time moves the text off the midpoint; the exact
        // digits, which the last step would reach, always read back.
        precision = int(end - std::find(std::begin(digits), end, '.'));
    }
}
