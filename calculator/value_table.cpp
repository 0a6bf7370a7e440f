/*
 * Builds tab-separated tables of resonant frequencies: one sweeps a tuning capacitor against a
 * fixed coil, the other pairs standard parts with a fixed other part. Both gather whole columns in
 * base units first, because a column's unit, which the header names, depends on its values; Table
 * then scales and writes the cells. An empty string means no table. The sweep gives it as soon as
 * one row has no frequency, while the standard values skip such a row and give it when no row is
 * left.
 */
#include "calculator/value_table.h"

#include "calculator/decimal.h"
#include "calculator/figure_text.h"
#include "calculator/frequency.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int TuningRows = 11;
constexpr int Digits = 6;

// Standard values this close to the ends count as within them, as a step
// counts a value this close to a standard one as that value.
constexpr double Closeness = 1E-6;

// The context must be the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
QString Translated(const char *text)
{
    return QCoreApplication::translate("ValueTable", text);
}

QString Cell(double value, FigureUnit unit, QStringView decimalPoint)
{
    // Rounding to six digits also removes the division's binary error: 3.65E-10 F in pF becomes
    // 365, whatever the quotient's last bits.
    return PointText(WithoutTrailingZeros(Significant(value / unit.size, Digits)), 0)
        .replace(u'.', decimalPoint.toString());
}

// The frequencies are written in the unit of the highest.
FigureUnit FrequencyColumnUnit(const std::vector<double> &column)
{
    // The column must not be empty, since the end iterator would be dereferenced; both callers
    // have at least one row by then.
    return FrequencyFigureUnit(*std::max_element(column.begin(), column.end()));
}

// The rows under the header, column by column, the columns' units chosen
// from their values.
QString Table(const QString &header, const std::vector<std::vector<double>> &columns,
              const std::vector<FigureUnit> &units, QStringView decimalPoint)
{
    QString table = header;
    table.append(u'\n');
    // The first column sets the row count, so the columns must be equally long, with one unit for
    // each.
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        QStringList cells;
        for (std::size_t column = 0; column < columns.size(); ++column)
            cells.append(Cell(columns[column][row], units[column], decimalPoint));
        table.append(cells.join(u'\t')).append(u'\n');
    }
    return table;
}

} // namespace

QString TuningTable(const TuningCapacitor &capacitor, double inductance, QStringView decimalPoint)
{
    std::vector<double> capacitances, withStray, frequencies;
    // Eleven rows have ten gaps: 10 to 365 pF gives steps of 35.5 pF.
    const double step = (capacitor.maximum - capacitor.minimum) / (TuningRows - 1);
    for (int row = 0; row < TuningRows; ++row) {
        // The last row is the maximum itself, not the sum of the steps.
        const double capacitance =
            row == TuningRows - 1 ? capacitor.maximum : capacitor.minimum + row * step;
        const std::optional<double> frequency =
            ResonantFrequency(inductance, capacitance + capacitor.stray);
        if (!frequency)
            return QString();
        capacitances.push_back(capacitance);
        withStray.push_back(capacitance + capacitor.stray);
        frequencies.push_back(*frequency);
    }
    // Capacitance rises from row to row, so the last sum is the largest.
    const FigureUnit farads = QuantityFigureUnit(Quantity::Capacitance, withStray.back());
    const FigureUnit hertz = FrequencyColumnUnit(frequencies);
    const QString header =
        Translated(QT_TRANSLATE_NOOP("ValueTable", "C (%1)\tC with stray (%1)\tf (%2)"))
            .arg(farads.text, hertz.text);
    return Table(header, {capacitances, withStray, frequencies}, {farads, farads, hertz},
                 decimalPoint);
}

QString StandardValuesTable(Quantity quantity, Series series, double value, double other,
                            QStringView decimalPoint)
{
    // The logarithm of zero or a negative value has no decade to convert to int.
    if (!PositiveFinite(value))
        return QString();
    const auto decade = static_cast<int>(std::floor(std::log10(value)));
    std::vector<double> values, frequencies;
    // For 4.7E-6 the decade is -6; a tenth of it lies in decade -7 and ten times it in -5.
    for (const Decimal &standard : StandardValues(series, decade - 1, decade + 2)) {
        const double part = ShownEntry(quantity, standard, u".").value;
        if (part < value / 10 * (1 - Closeness) || part > value * 10 * (1 + Closeness))
            continue;
        // Resonance depends on the product of the two, so either part may come first.
        const std::optional<double> frequency = ResonantFrequency(part, other);
        if (!frequency)
            continue;
        values.push_back(part);
        frequencies.push_back(*frequency);
    }
    if (values.empty())
        return QString();
    const FigureUnit unit = QuantityFigureUnit(quantity, value);
    const FigureUnit hertz = FrequencyColumnUnit(frequencies);
    const QString header = (quantity == Quantity::Inductance
                                ? Translated(QT_TRANSLATE_NOOP("ValueTable", "L (%1)\tf (%2)"))
                                : Translated(QT_TRANSLATE_NOOP("ValueTable", "C (%1)\tf (%2)")))
                               .arg(unit.text, hertz.text);
    return Table(header, {values, frequencies}, {unit, hertz}, decimalPoint);
}
