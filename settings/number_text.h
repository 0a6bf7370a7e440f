#pragma once

#include <QString>

// A single-precision number as text that LeadingNumber reads back as the same
// number: a blank or a minus sign, then the digits, with '.' for a fraction
// whatever the locale, and never an exponent.
QString NumberText(float value);
