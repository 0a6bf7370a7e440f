#pragma once

#include <QString>
#include <QStringView>

// A value with four significant digits, an SI prefix from yocto to yotta and
// the given decimal separator: "258.2 Ω", "2.433 µs", "1.884 km"; beyond
// those prefixes an exponent instead, "1.397E-161 s".
QString SiText(double value, QStringView unit, QStringView decimalPoint);
