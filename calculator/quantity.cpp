#include "calculator/quantity.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

struct Unit
{
    char16_t letter;
    int power; // of ten, that the factor is nearest to
    double factor;
    QStringView text;
    QStringView one;
    QStringView many;
};

// Upper-case letters name the same prefix as lower-case ones: "M" is milli.
// The rows of a field are its lower-case letters, from the smallest up.
constexpr Unit CapacitanceUnits[] = {
    {u'p', -12, 1E-12, u" pF", u"picofarad", u"picofarads"},
    {u'P', -12, 1E-12, u" pF", u"picofarad", u"picofarads"},
    {u'n', -9, 1E-9, u" nF", u"nanofarad", u"nanofarads"},
    {u'N', -9, 1E-9, u" nF", u"nanofarad", u"nanofarads"},
    {u'u', -6, 1E-6, u" uF", u"microfarad", u"microfarads"},
    {u'U', -6, 1E-6, u" uF", u"microfarad", u"microfarads"},
    {u'm', -3, 1E-3, u" mF", u"millifarad", u"millifarads"},
    {u'M', -3, 1E-3, u" mF", u"millifarad", u"millifarads"},
};
constexpr Unit InductanceUnits[] = {
    {u'u', -6, 1E-6, u" uH", u"microhenry", u"microhenries"},
    {u'U', -6, 1E-6, u" uH", u"microhenry", u"microhenries"},
    {u'm', -3, 1E-3, u" mH", u"millihenry", u"millihenries"},
    {u'M', -3, 1E-3, u" mH", u"millihenry", u"millihenries"},
};

std::span<const Unit> UnitsOf(Quantity quantity)
{
    if (quantity == Quantity::Inductance)
        return InductanceUnits;
    return CapacitanceUnits;
}

// The row whose number for a value of this leading power lies in [1, 1000),
// or else the nearest row.
const Unit &RowFor(Quantity quantity, int leadingPower)
{
    const std::span<const Unit> units = UnitsOf(quantity);
    const Unit *chosen = &units.front();
    for (const Unit &unit : units) {
        if (QChar(unit.letter).isLower() && unit.power <= leadingPower)
            chosen = &unit;
    }
    return *chosen;
}

// The row of any value, zero and negative ones included.
const Unit &RowOf(Quantity quantity, double value)
{
    return RowFor(quantity, value == 0 ? std::numeric_limits<int>::min()
                                       : int(std::floor(std::log10(std::fabs(value)))));
}

UnitEntry Entry(double number, const Unit &unit, QString text)
{
    return UnitEntry{number * unit.factor, std::move(text)};
}

// At most 15 significant digits, so that 100 * 1E-6 reads back as 100.
QString Number(double number, QStringView decimalPoint)
{
    char digits[32];
    const char *end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(digits, end - digits).replace(u'.', decimalPoint.toString());
}

} // namespace

std::optional<UnitEntry> ApplyUnitLetter(Quantity quantity, const QString &text,
                                         DecimalSeparator separator)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar last = text.back();
    for (const Unit &unit : UnitsOf(quantity)) {
        if (last == unit.letter) {
            QString rewritten;
            rewritten.reserve(text.size() - 1 + unit.text.size());
            rewritten.append(QStringView(text).chopped(1)).append(unit.text);
            // A number's point is its decimal separator wherever the fields
            // read a comma as one too.
            const qsizetype point =
                QStringView(text).first(LeadingNumberLength(text, separator.comma())).indexOf(u'.');
            if (point >= 0)
                rewritten[point] = separator.text().front();
            return Entry(LeadingNumber(text, separator.comma()), unit, std::move(rewritten));
        }
    }
    return std::nullopt;
}

UnitEntry ShownEntry(Quantity quantity, Decimal decimal, QStringView decimalPoint)
{
    const Decimal shown = WithoutTrailingZeros(decimal);
    const Unit &row = RowFor(quantity, LeadingPower(shown));
    QString number = PointText(shown, row.power);
    const double read = LeadingNumber(number);
    return Entry(read, row, number.replace(u'.', decimalPoint.toString()).append(row.text));
}

QString QuantityText(Quantity quantity, double value, QStringView decimalPoint)
{
    return ShownEntry(quantity, Significant(value, 5), decimalPoint).text;
}

QString ValueText(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = RowOf(quantity, value);
    return Number(value / unit.factor, decimalPoint).append(unit.text);
}

QString SpokenQuantity(Quantity quantity, double value, QStringView decimalPoint)
{
    const Unit &unit = RowOf(quantity, value);
    QString spoken = Number(value / unit.factor, decimalPoint);
    const bool one = spoken == u"1" || spoken == u"-1";
    return spoken.append(u' ').append(one ? unit.one : unit.many);
}

QString InUseText(Quantity quantity, std::optional<double> value, QStringView decimalPoint)
{
    if (!value) {
        return quantity == Quantity::Inductance
                   ? QStringLiteral("Nothing in use yet: end the number with u or m")
                   : QStringLiteral("Nothing in use yet: end the number with p, n, u or m");
    }
    QString inUse = QStringLiteral("In use: ");
    if (*value == 0)
        return inUse + ValueText(quantity, 0.0, decimalPoint);
    if (*value < 0)
        inUse.append(u'-');
    return inUse + QuantityText(quantity, std::fabs(*value), decimalPoint);
}

QString ComputedFromText(double inductance, double capacitance, QStringView decimalPoint)
{
    return QStringLiteral("Computed from %1 and %2")
        .arg(ValueText(Quantity::Inductance, inductance, decimalPoint),
             ValueText(Quantity::Capacitance, capacitance, decimalPoint));
}
