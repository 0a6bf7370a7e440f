#pragma once

#include <QString>
#include <QTest>

#include <utility>

// The locales of the separator tables, each with the decimal separator that
// the program writes under it.
inline void AddSeparatorRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    for (const auto &[locale, separator] :
         {std::pair{"de_DE", ","}, {"fr_FR", ","}, {"en_US", "."}, {"C", "."}})
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(separator);
}

// A text written with a point, as it is written with the separator.
inline QString WithSeparator(const char *text, const QString &separator)
{
    return QString::fromUtf8(text).replace(u'.', separator);
}
