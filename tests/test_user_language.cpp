// What is translated, as the user of each locale reads and hears it: the
// program's spoken and shown texts and Qt's own entries in a field's menu,
// with the translations loaded as main() loads them. The same program runs
// once per locale; each row holds what each locale expects.
#include "calculator/quantity.h"
#include "calculator/tank_figures.h"
#include "main_window/mirvane.h"
#include "main_window/user_language.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

struct Expected
{
    QString de;
    QString fr;
    QString en; // en_US and C alike: nothing is loaded for them
};

QString ForThisLocale(const Expected &expected)
{
    const QString name = QLocale::system().name();
    if (name == u"de_DE")
        return expected.de;
    if (name == u"fr_FR")
        return expected.fr;
    return expected.en;
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestUserLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString name = QLocale::system().name();
        QVERIFY2(name == u"de_DE" || name == u"fr_FR" || name == u"en_US" || name == u"C",
                 qPrintable(QStringLiteral("no table for the locale ") + name));
        Language = std::make_unique<UserLanguage>();
        Language->Install();
    }

    void the_core_library_speaks_the_users_language_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("many microhenries")
            << SpokenQuantity(Quantity::Inductance, 100e-6, u",")
            << Expected{"100 Mikrohenry", "100 microhenrys", "100 microhenries"};
        QTest::newRow("one millihenry") << SpokenQuantity(Quantity::Inductance, 1e-3, u",")
                                        << Expected{"1 Millihenry", "1 millihenry", "1 millihenry"};
        QTest::newRow("many nanofarads")
            << SpokenQuantity(Quantity::Capacitance, 8.2e-9, u",")
            << Expected{"8,2 Nanofarad", "8,2 nanofarads", "8,2 nanofarads"};
        QTest::newRow("one picofarad") << SpokenQuantity(Quantity::Capacitance, 1e-12, u".")
                                       << Expected{"1 Pikofarad", "1 picofarad", "1 picofarad"};
        QTest::newRow("in use") << InUseText(Quantity::Capacitance, 10e-9, u",")
                                << Expected{"Verwendet: 10 nF", "Valeur utilisée\u00A0: 10 nF",
                                            "In use: 10 nF"};
        QTest::newRow("nothing in use")
            << InUseText(Quantity::Inductance, std::nullopt, u".")
            << Expected{"Noch kein Wert: die Zahl mit u oder m abschlie\u00DFen",
                        "Aucune valeur encore\u00A0: terminez le nombre par u ou m",
                        "Nothing in use yet: end the number with u or m"};
        QTest::newRow("computed from") << ComputedFromText(100e-6, 10e-9, u",")
                                       << Expected{"Berechnet aus 100 uH und 10 nF",
                                                   "Calcul\u00E9e \u00E0 partir de 100 uH et 10 nF",
                                                   "Computed from 100 uH and 10 nF"};
        const QStringList figures = TankFigures(100e-6, 10e-9, 159154.94, u",");
        QTest::newRow("reactance") << figures.value(0)
                                   << Expected{"Blindwiderstand von L und von C: 100,0 \u03A9",
                                               "R\u00E9actance de L et de C\u00A0: 100,0 \u03A9",
                                               "Reactance of L and of C: 100,0 \u03A9"};
        QTest::newRow("angular frequency")
            << figures.value(1)
            << Expected{"Kreisfrequenz: 1,000 Mrad/s", "Pulsation\u00A0: 1,000 Mrad/s",
                        "Angular frequency: 1,000 Mrad/s"};
        QTest::newRow("period") << figures.value(2)
                                << Expected{"Periodendauer: 6,283 \u00B5s",
                                            "P\u00E9riode\u00A0: 6,283 \u00B5s",
                                            "Period: 6,283 \u00B5s"};
    }
    void the_core_library_speaks_the_users_language()
    {
        QFETCH(QString, actual);
        QFETCH(Expected, expected);
        QCOMPARE(actual, ForThisLocale(expected));
    }

    // Qt's own entries, on the window's own field; the accelerators' marks
    // are Qt's and stay in the texts.
    void qts_entries_on_a_field_are_in_the_users_language_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("undo") << 0 << Expected{"&R\u00FCckg\u00E4ngig", "&Annuler", "&Undo"};
        QTest::newRow("redo") << 1 << Expected{"Wieder&herstellen", "&R\u00E9tablir", "&Redo"};
        QTest::newRow("cut") << 3 << Expected{"&Ausschneiden", "Co&uper", "Cu&t"};
        QTest::newRow("copy") << 4 << Expected{"&Kopieren", "Cop&ier", "&Copy"};
        QTest::newRow("paste") << 5 << Expected{"Einf&\u00FCgen", "Co&ller", "&Paste"};
        QTest::newRow("select all")
            << 8 << Expected{"Alles auswählen", "Tout s\u00E9lectionner", "Select All"};
    }
    void qts_entries_on_a_field_are_in_the_users_language()
    {
        QFETCH(int, index);
        QFETCH(Expected, expected);
        Mirvane window;
        auto *field = window.findChild<QLineEdit *>(QStringLiteral("LT"));
        QVERIFY(field != nullptr);
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        QVERIFY(index < actions.size());
        QCOMPARE(actions.at(index)->text().section(u'\t', 0, 0), ForThisLocale(expected));
    }

private:
    std::unique_ptr<UserLanguage> Language;
};

QTEST_MAIN(TestUserLanguage)
#include "test_user_language.moc"
