// What is translated, as the user of each locale reads and hears it: the
// program's spoken and shown texts and Qt's own entries in a field's menu,
// with the translations loaded as main() loads them. The same program runs
// once per locale; each row holds what each locale expects.
#include "window_fixture.h"

#include "calculator/quality.h"
#include "calculator/quantity.h"
#include "calculator/series_resistance.h"
#include "calculator/standard_parts.h"
#include "calculator/tank_figures.h"
#include "calculator/target_frequency.h"
#include "calculator/tolerance_band.h"
#include "calculator/wavelength.h"
#include "main_window/mirvane.h"
#include "startup/user_language.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>
#include <variant>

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

QString RefusalOf(QStringView resistance)
{
    const std::variant<double, Refusal> read = SeriesResistance(resistance);
    const Refusal *refusal = std::get_if<Refusal>(&read);
    return refusal ? refusal->reason : QStringLiteral("no refusal");
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestUserLanguage : public WindowFixture
{
    Q_OBJECT

private:
    // What a screen reader was told last.
    QString news() const
    {
        QAccessibleInterface *notice = accessibleOf("Notice");
        return notice ? notice->text(QAccessible::Description) : QString();
    }

    QMenu *fieldMenu(QLineEdit *field)
    {
        QTest::mouseClick(screen(), Qt::RightButton, {}, field->geometry().center());
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // The text that the window shows or tells after the user's steps for WHAT.
    QString windowText(const QString &what)
    {
        if (what.startsWith(u"result menu ")) {
            const QList<QAction *> entries = resultMenuEntries();
            const qsizetype index = what.back().digitValue();
            return index < entries.size() ? entries.at(index)->text() : QString();
        }
        if (what.startsWith(u"field menu ")) {
            QMenu *menu = fieldMenu(CT);
            const qsizetype index = what.back().digitValue();
            return menu && index < menu->actions().size() ? menu->actions().at(index)->text()
                                                          : QString();
        }
        if (what == u"tell command") {
            for (const QAction *command : window->actions()) {
                if (command->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_I))
                    return command->text();
            }
            return QString();
        }
        if (what == u"field's name")
            return accessibleOf("LT")->text(QAccessible::Name);
        if (what == u"field's tooltip") {
            typeInto(LT, "100u");
            return toolTipOf(LT);
        }
        if (what == u"result's tooltip") {
            typeInto(LT, "100u");
            typeInto(CT, "10n");
            hoverCompute();
            return toolTipOf(FL).section(u'\n', 0, 0);
        }
        if (what == u"on top told") {
            QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
            return news();
        }
        if (what == u"copy told") {
            typeInto(LT, "100u");
            typeInto(CT, "10n");
            hoverCompute();
            QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
            return news();
        }
        if (what == u"target's placeholder") {
            typeInto(CT, QString());
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            return CT->placeholderText();
        }
        if (what == u"target without L") {
            typeInto(CT, QString());
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClicks(CT, "455k");
            QTest::keyClick(CT, Qt::Key_Return);
            return CT->toolTip();
        }
        if (what == u"no target") {
            typeInto(LT, "100u");
            typeInto(CT, QString());
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(CT, Qt::Key_Return);
            return CT->toolTip();
        }
        return QStringLiteral("no steps for ") + what;
    }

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
        // French takes the singular below 2, German and English for 1 alone.
        QTest::newRow("half a microhenry")
            << SpokenQuantity(Quantity::Inductance, 0.5e-6, u",")
            << Expected{"0,5 Mikrohenry", "0,5 microhenry", "0,5 microhenries"};
        QTest::newRow("one and a half microhenries")
            << SpokenQuantity(Quantity::Inductance, 1.5e-6, u",")
            << Expected{"1,5 Mikrohenry", "1,5 microhenry", "1,5 microhenries"};
        QTest::newRow("two microhenries")
            << SpokenQuantity(Quantity::Inductance, 2e-6, u",")
            << Expected{"2 Mikrohenry", "2 microhenrys", "2 microhenries"};
        QTest::newRow("one and a half nanofarads")
            << SpokenQuantity(Quantity::Capacitance, 1.5e-9, u".")
            << Expected{"1.5 Nanofarad", "1.5 nanofarad", "1.5 nanofarads"};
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
        QTest::newRow("quality") << QualityText(100, 159154.94, 10, u",").value_or(QString())
                                 << Expected{
                                        "G\u00FCte 10,0, Bandbreite 15,915 KHz",
                                        "Facteur de qualit\u00E9 10,0, bande passante 15,915 KHz",
                                        "Q 10,0, bandwidth 15,915 KHz"};
        QTest::newRow("too damped")
            << QualityText(100, 159154.94, 300, u",").value_or(QString())
            << Expected{
                   "G\u00FCte unter 0,5: zu stark ged\u00E4mpft zum Schwingen, keine Bandbreite",
                   "Facteur de qualit\u00E9 inf\u00E9rieur \u00E0 0,5\u00A0: trop amorti pour "
                   "osciller, pas de bande passante",
                   "Q under 0,5: too damped to ring, no bandwidth"};
        QTest::newRow("wavelength")
            << WavelengthText(159154.94, u",")
            << Expected{"Wellenl\u00E4nge: 1,884 km, ein Viertel 470,9 m",
                        "Longueur d\u2019onde\u00A0: 1,884 km, un quart 470,9 m",
                        "Wavelength: 1,884 km, a quarter 470,9 m"};
        QTest::newRow("tolerance band")
            << ToleranceBandText(Series::E12, 159154.94, u",")
            << Expected{
                   "Mit Bauteilen der Normreihe E12 (\u00B110 %): 144,69 KHz bis 176,84 KHz",
                   "Avec des composants de la s\u00E9rie E12 (\u00B110\u00A0%)\u00A0: 144,69 KHz "
                   "\u00E0 176,84 KHz",
                   "With E12 parts (\u00B110 %): 144,69 KHz to 176,84 KHz"};
        const QStringList parts =
            StandardPartLines(Quantity::Capacitance, Series::E12, 1.2235e-9, 100e-6, u",");
        QTest::newRow("nearest part")
            << parts.value(0)
            << Expected{"N\u00E4chstes Bauteil der Normreihe E12, 1,2 nF: 459,44 KHz",
                        "Composant le plus proche de la s\u00E9rie E12, 1,2 nF\u00A0: 459,44 KHz",
                        "Nearest E12 part, 1,2 nF: 459,44 KHz"};
        QTest::newRow("pair in parallel")
            << parts.value(1)
            << Expected{"1,2 nF und 22 pF parallel: 455,29 KHz",
                        "1,2 nF et 22 pF en parall\u00E8le\u00A0: 455,29 KHz",
                        "1,2 nF and 22 pF in parallel: 455,29 KHz"};
        QTest::newRow("no part") << NoSolutionText(Quantity::Inductance, 100e-6, u",")
                                 << Expected{
                                        "Kein Bauteil ergibt diese Frequenz mit 100 uH",
                                        "Aucun composant ne donne cette fr\u00E9quence avec 100 uH",
                                        "No part gives that frequency with 100 uH"};
        QTest::newRow("negative resistance")
            << RefusalOf(u"-1")
            << Expected{
                   "Ein Widerstand kann nicht negativ sein; 0 entfernt ihn",
                   "Une r\u00E9sistance ne peut pas \u00EAtre n\u00E9gative\u00A0; 0 la supprime",
                   "A resistance cannot be negative; 0 takes it away"};
        QTest::newRow("resistance's unit")
            << RefusalOf(u"10 V")
            << Expected{"Auf die Zahl d\u00FCrfen nur \u00B5, m, k oder M und dann \u03A9 oder Ohm "
                        "folgen, oder ein Code wie 4k7",
                        "Seuls \u00B5, m, k ou M puis \u03A9 ou ohm peuvent suivre le nombre, ou "
                        "un code tel que 4k7",
                        "Only \u00B5, m, k or M and then \u03A9 or ohm may follow the number, or "
                        "write a code such as 4k7"};
    }
    void the_core_library_speaks_the_users_language()
    {
        QFETCH(QString, actual);
        QFETCH(Expected, expected);
        QCOMPARE(actual, ForThisLocale(expected));
    }

    // An entry's hint shows whole in the field, at the window's size; the
    // full wording is the field's tooltip.
    void an_entrys_hint_fits_the_field_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+F") << int(Qt::Key_F);
        QTest::newRow("Ctrl+R") << int(Qt::Key_R);
        QTest::newRow("Ctrl+B") << int(Qt::Key_B);
    }

    void an_entrys_hint_fits_the_field()
    {
        QFETCH(int, key);
        for (QLineEdit *field : {LT, CT}) {
            typeInto(field, QString());
            QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
            const QString hint = field->placeholderText();
            QVERIFY(!hint.isEmpty());
            // A frameless line edit keeps a margin of 2 pixels on either side.
            const int room = field->contentsRect().width() - 4;
            const int needed = field->fontMetrics().horizontalAdvance(hint);
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 pixels of %3")
                                                    .arg(hint)
                                                    .arg(needed)
                                                    .arg(room)));
            QVERIFY(field->toolTip().size() > hint.size());
            QTest::keyClick(field, Qt::Key_Escape);
        }
    }

    // The program's own texts in the window, through the steps that show
    // them: its menus' entries, names, tooltips, announcements and refusals.
    void the_window_speaks_the_users_language_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("result menu 0")
            << "result menu 0" << Expected{"&Kopieren", "Cop&ier", "&Copy"};
        QTest::newRow("result menu 1")
            << "result menu 1"
            << Expected{"In &Hertz kopieren", "Copier en &hertz", "Copy in &hertz"};
        QTest::newRow("result menu 2")
            << "result menu 2"
            << Expected{"&Details kopieren", "Copier les &d\u00E9tails", "Copy &details"};
        QTest::newRow("field menu 0")
            << "field menu 0"
            << Expected{"Aus einer Frequenz bestimmen\u2026",
                        "R\u00E9soudre \u00E0 partir d\u2019une fr\u00E9quence\u2026",
                        "Solve from a frequency\u2026"};
        QTest::newRow("field menu 1")
            << "field menu 1"
            << Expected{"Normreihe", "S\u00E9rie normalis\u00E9e", "Standard values"};
        QTest::newRow("tell command")
            << "tell command"
            << Expected{"Kenngr\u00F6\u00DFen des Schwingkreises ansagen",
                        "Annoncer les grandeurs du circuit oscillant", "Tell the tank's figures"};
        QTest::newRow("field's name")
            << "field's name" << Expected{"Induktivit\u00E4t", "Inductance", "Inductance"};
        QTest::newRow("field's tooltip")
            << "field's tooltip"
            << Expected{"Verwendet: 100 uH", "Valeur utilis\u00E9e\u00A0: 100 uH",
                        "In use: 100 uH"};
        QTest::newRow("result's tooltip")
            << "result's tooltip"
            << Expected{"Berechnet aus 100 uH und 10 nF",
                        "Calcul\u00E9e \u00E0 partir de 100 uH et 10 nF",
                        "Computed from 100 uH and 10 nF"};
        QTest::newRow("on top told")
            << "on top told"
            << Expected{"Immer im Vordergrund aus", "Toujours au premier plan d\u00E9sactiv\u00E9",
                        "Always on top off"};
        QTest::newRow("copy told")
            << "copy told"
            << Expected{"159,15 KHz kopiert", "159,15 KHz copi\u00E9", "Copied 159.15 KHz"};
        QTest::newRow("target's placeholder")
            << "target's placeholder"
            << Expected{"Hertz, z. B. 455k", "hertz, p. ex. 455k", "hertz, e.g. 455k"};
        QTest::newRow("target without L")
            << "target without L"
            << Expected{"Zuerst L eingeben", "Entrez d\u2019abord L", "Enter L first"};
        QTest::newRow("no target")
            << "no target"
            << Expected{"Geben Sie eine Frequenz wie 455k ein",
                        "Tapez une fr\u00E9quence comme 455k", "Type a frequency such as 455k"};
    }
    void the_window_speaks_the_users_language()
    {
        QFETCH(QString, what);
        QFETCH(Expected, expected);
        QCOMPARE(windowText(what), ForThisLocale(expected));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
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
        const std::unique_ptr<QMenu> menu(LT->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        QVERIFY(index < actions.size());
        QCOMPARE(actions.at(index)->text().section(u'\t', 0, 0), ForThisLocale(expected));
    }

private:
    std::unique_ptr<UserLanguage> Language;
};

QTEST_MAIN(TestUserLanguage)
#include "test_user_language.moc"
