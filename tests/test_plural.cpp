#include "calculator/plural.h"

#include <QTest>

// The unit words' plural forms by each language's own rule, at the values
// where the rules part: French takes the singular below 2, English and
// German for exactly 1.
class TestPlural : public QObject
{
    Q_OBJECT

private slots:
    void each_language_has_its_rule_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("one");
        const struct
        {
            const char *number;
            bool fr, de, en;
        } rows[] = {
            {"0", true, false, false},   {"0.5", true, false, false},  {"0,5", true, false, false},
            {"1", true, true, true},     {"1.5", true, false, false},  {"1,5", true, false, false},
            {"2", false, false, false},  {"1.0", true, false, false},  {"-1", true, true, true},
            {"10", false, false, false}, {"100", false, false, false},
        };
        for (const auto &row : rows) {
            for (const auto &[language, one] :
                 {std::pair{"fr", row.fr}, {"fr_FR", row.fr}, {"de", row.de}, {"en", row.en}}) {
                QTest::addRow("%s in %s", row.number, language)
                    << QString::fromLatin1(row.number) << QString::fromLatin1(language) << one;
            }
        }
        // A code with no rule of its own takes English's.
        QTest::newRow("1 in xx") << "1"
                                 << "xx" << true;
        QTest::newRow("1.5 in xx") << "1.5"
                                   << "xx" << false;
    }

    void each_language_has_its_rule()
    {
        QFETCH(QString, number);
        QFETCH(QString, language);
        QFETCH(bool, one);
        QCOMPARE(PluralOf(number, language) == PluralForm::One, one);
    }

    void nothing_loaded_is_english() { QCOMPARE(TranslationLanguage(), QStringLiteral("en")); }
};

QTEST_GUILESS_MAIN(TestPlural)
#include "test_plural.moc"
