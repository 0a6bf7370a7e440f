#pragma once

#include "calculator/decimal_separator.h"

#include <QString>
#include <QStringView>

#include <optional>

// How a target frequency typed so far will be read, in words and with the
// separator: "7.1 millihertz" for "7.1 mhz", "455 kilohertz" for "455k";
// nothing for a text that is no frequency (TargetFrequency).
std::optional<QString> TargetFrequencyEcho(QStringView text, DecimalSeparator separator);

// How a series resistance typed so far will be read, in words and with the
// separator: "4.7 kilohms" for "4k7", "10 ohms" for "10R"; or why it is none
// (ReadResistance).
QString SeriesResistanceEcho(QStringView text, DecimalSeparator separator);
