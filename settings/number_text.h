#pragma once

#include <QString>

// A single-precision number as text that LeadingNumber reads back as the same
// number: a blank (for zero, -0.0 included, and above) or a minus sign, then
// the digits, never with an exponent. A whole number is written exactly; a
// fraction with '.', whatever the locale, and the shortest digits that read
// back. NaN, which no text reads back as, is written as 0.
QString NumberText(float value);
