#include "calculator/plural.h"

#include <QCoreApplication>
#include <QLocale>

// Qt's %n takes an int, and its French rule (0 and 1 singular) knows
// nothing of the decimals that a value has: "1.5" needs CLDR's rule, which
// reads the integer digits (i) and whether decimals follow them (v).
PluralForm PluralOf(QStringView number, QStringView language)
{
    if (number.startsWith(u'-'))
        number = number.sliced(1);
    qsizetype digits = 0;
    while (digits < number.size() && number[digits].isDigit())
        ++digits;
    const QStringView whole = number.first(digits);
    const bool decimals = digits + 1 < number.size();
    if (QLocale(language).language() == QLocale::French)
        return whole == u"0" || whole == u"1" ? PluralForm::One : PluralForm::Other;
    return whole == u"1" && !decimals ? PluralForm::One : PluralForm::Other;
}

QString TranslationLanguage()
{
    //: The code of this translation's language, such as de or fr, which
    //: chooses the plural rule for the unit words.
    return QCoreApplication::translate("Plural", "en");
}
