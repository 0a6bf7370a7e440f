#include "window_fixture.h"

#include "calculator/tolerance_band.h"
#include "main_window/mirvane.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// The result's figures beyond the tank's own: the series resistance typed
// with Ctrl+R or from the result line's menu, the Q and bandwidth it gives,
// the band of the chosen series, and the standard parts after a solve.
class TestWindowTankFigures : public WindowFixture
{
    Q_OBJECT

private:
    static inline const QString Hint = QStringLiteral("ohms, e.g. 2.2");
    static inline const QString Quality = QStringLiteral("Q 10.0, bandwidth 15.915 KHz");
    static inline const QStringList SolvedLines{
        QStringLiteral("Nearest E12 part, 1.2 nF: 459.44 KHz"),
        QStringLiteral("1.2 nF and 22 pF in parallel: 455.29 KHz")};

    QAction *resistanceEntry(const QList<QAction *> &entries)
    {
        for (QAction *entry : entries) {
            if (entry->text() == QStringLiteral("Series &resistance\u2026"))
                return entry;
        }
        return nullptr;
    }

    // The field has the focus; the result line's menu leaves it there.
    void startResistance(QLineEdit *field, const QString &road)
    {
        QCOMPARE(QApplication::focusWidget(), field);
        if (road == "Ctrl+R") {
            QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
        } else {
            QAction *entry = resistanceEntry(resultMenuEntries());
            QVERIFY(entry);
            clickEntry(entry);
        }
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->placeholderText(), Hint);
    }

    void typeResistance(QLineEdit *field, const QString &keys)
    {
        startResistance(field, QStringLiteral("Ctrl+R"));
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // 159.15 KHz from 100 uH and 10 nF, with the focus left in C.
    void computed()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // The figures below the first line of the tooltip, of the copied details
    // and of what Ctrl+I says, which must agree.
    QStringList figures()
    {
        const QStringList tip = toolTipOf(FL).split(u'\n').mid(1);
        clickEntry(resultMenuEntries().value(2));
        // The details give what the tooltip's first line gives, then the result.
        const QStringList copied = QApplication::clipboard()->text().split(u'\n');
        const QStringList details = copied.mid(2);
        if (copied.value(0) != toolTipOf(FL).section(u'\n', 0, 0))
            return {QStringLiteral("the details are computed from other values")};
        QTest::keyClick(screen(), Qt::Key_I, Qt::ControlModifier);
        const QStringList told = news().split(u'\n').mid(2);
        if (details != tip || told != tip)
            return {QStringLiteral("tooltip, details and Ctrl+I differ")};
        return tip;
    }

    QString quality() { return figures().filter(QStringLiteral("Q ")).value(0); }

private slots:
    void a_resistance_gives_the_q_and_bandwidth_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("field");
        QTest::newRow("Ctrl+R in C") << "Ctrl+R"
                                     << "CT";
        QTest::newRow("Ctrl+R in L") << "Ctrl+R"
                                     << "LT";
        QTest::newRow("the result line's menu") << "menu"
                                                << "CT";
    }

    // The field asks for the resistance and, once it is taken, shows what it
    // showed before, its value in use unchanged.
    void a_resistance_gives_the_q_and_bandwidth()
    {
        QFETCH(QString, road);
        QFETCH(QString, field);
        computed();
        QCOMPARE(quality(), QString());
        auto *entered = window->findChild<QLineEdit *>(field);
        if (entered != CT)
            typeInto(entered, QString());
        const QString before = entered->text();
        startResistance(entered, road);
        QCOMPARE(entered->text(), QString());
        // The whole hint, which the narrow field cuts short.
        QVERIFY(entered->toolTip().contains(u"Series resistance in ohms, such as 2.2 or 150m"));
        QVERIFY(entered->accessibleDescription().contains(u"0 for none"));
        QTest::keyClicks(entered, "10");
        QTest::keyClick(entered, Qt::Key_Return);
        QCOMPARE(entered->text(), before);
        QCOMPARE(entered->placeholderText(), QString());
        QCOMPARE(entered->toolTip(), QString());
        QVERIFY(entered->accessibleDescription().endsWith(u". F1 tells the keys"));
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(figures().mid(5), QStringList{Quality});
        QCOMPARE(toolTipOf(FL).section(u'\n', 0, 0),
                 QStringLiteral("Computed from 100 uH, 10 nF and 10.00 \u03A9"));
        QCOMPARE(toolTipOf(entered), entered == CT ? QStringLiteral("In use: 10 nF")
                                                   : QStringLiteral("In use: 100 uH"));

        // Kept for every result until another is typed.
        typeInto(LT, "1m");
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(quality(), QStringLiteral("Q 31.6, bandwidth 1.5915 KHz"));
        typeResistance(LT, "1k");
        QCOMPARE(quality(), QStringLiteral("Q under 0.5: too damped to ring, no bandwidth"));
    }

    void zero_takes_the_resistance_away()
    {
        computed();
        typeResistance(CT, "10");
        QCOMPARE(quality(), Quality);
        typeResistance(CT, "0");
        QCOMPARE(figures().size(), 5);
        QCOMPARE(toolTipOf(FL).section(u'\n', 0, 0),
                 QStringLiteral("Computed from 100 uH and 10 nF"));
    }

    // One command: the menu's entry shows the key and assistive technology
    // reads it, and F1 names it.
    void the_menu_entry_is_the_key()
    {
        for (QLineEdit *field : {LT, CT}) {
            QTest::keyClick(field, Qt::Key_F1);
            QVERIFY(news().contains(u"Ctrl+R takes the tank's series resistance"));
        }
        QAction *entry = resistanceEntry(resultMenuEntries());
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QAccessibleInterface *menu =
            QAccessible::queryAccessibleInterface(QApplication::activePopupWidget());
        QAccessibleInterface *item = nullptr;
        for (int child = 0; child < menu->childCount(); ++child) {
            // Named without the mark of its underlined letter.
            if (menu->child(child)->text(QAccessible::Name) == QString(entry->text()).remove(u'&'))
                item = menu->child(child);
        }
        QVERIFY(item);
        // What Qt's bridge gives as the key binding of a menu entry.
        QCOMPARE(item->text(QAccessible::Accelerator), QStringLiteral("Ctrl+R"));
        QApplication::activePopupWidget()->close();
    }

    void a_refused_resistance_keeps_the_entry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("nothing") << "CT"
                                 << ""
                                 << "Type the resistance in ohms, or 0 for none";
        QTest::newRow("no number") << "CT"
                                   << "abc"
                                   << "A resistance begins with a number of ohms";
        QTest::newRow("negative") << "LT"
                                  << "-5"
                                  << "A resistance cannot be negative; 0 takes it away";
        // A unit letter of the field is no unit letter while the entry lasts.
        QTest::newRow("a unit letter") << "LT"
                                       << "150u"
                                       << "Only \u00B5, m, k or M and then \u03A9 or ohm may "
                                          "follow the number, or write a code such as 4k7";
    }

    void a_refused_resistance_keeps_the_entry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, why);
        computed();
        auto *entered = window->findChild<QLineEdit *>(field);
        if (entered != CT)
            typeInto(entered, QString());
        startResistance(entered, QStringLiteral("Ctrl+R"));
        QTest::keyClicks(entered, typed);
        QTest::keyClick(entered, Qt::Key_Return);
        QCOMPARE(entered->text(), typed);
        QCOMPARE(entered->toolTip(), why);
        QCOMPARE(entered->accessibleDescription(), why);
        QCOMPARE(entered->placeholderText(), Hint);
        QTest::keyClick(entered, Qt::Key_Escape);
        QCOMPARE(entered->toolTip(), QString());
        QCOMPARE(quality(), QString());
        QCOMPARE(toolTipOf(entered), entered == CT ? QStringLiteral("In use: 10 nF")
                                                   : QStringLiteral("In use: 100 uH"));
    }

    void ending_the_entry_gives_the_field_back_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("a click on the result line") << "FL";
    }

    // C's text and value are what they were, the resistance is not taken,
    // and a letter typed meanwhile was none of C's units.
    void ending_the_entry_gives_the_field_back()
    {
        QFETCH(QString, how);
        computed();
        startResistance(CT, QStringLiteral("Ctrl+R"));
        QTest::keyClicks(CT, "150m");
        if (how == "Escape")
            QTest::keyClick(CT, Qt::Key_Escape);
        else if (how == "Tab")
            QTest::keyClick(CT, Qt::Key_Tab);
        else
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("FL"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(CT->placeholderText(), QString());
        QCOMPARE(toolTipOf(CT), QStringLiteral("In use: 10 nF"));
        QCOMPARE(quality(), QString());
        QTest::keyClick(CT, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(CT, "2n");
        QCOMPARE(CT->text(), QStringLiteral("2 nF"));
    }

    // One entry at a time: Ctrl+R in a frequency entry goes on with it.
    void ctrl_r_waits_for_the_frequency_entry()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455");
        QTest::keyClick(CT, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        QCOMPARE(CT->placeholderText(), QStringLiteral("hertz, e.g. 455k"));
    }

    void the_solved_value_names_standard_parts_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("named");
        QTest::newRow("a step") << "Down" << false;
        QTest::newRow("a value typed") << "2.2n" << false;
        QTest::newRow("L typed") << "L" << true;
        QTest::newRow("a frequency entry given up") << "Escape" << true;
    }

    // The nearest part and the best pair follow the solve while the solved
    // value is in use; once the field holds a part they go.
    void the_solved_value_names_standard_parts()
    {
        QFETCH(QString, then);
        QFETCH(bool, named);
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
        QCOMPARE(figures().mid(5), SolvedLines);

        if (then == "Down") {
            QTest::keyClick(CT, Qt::Key_Down);
        } else if (then == "L") {
            typeInto(LT, "200u");
            QTest::keyClick(LT, Qt::Key_Return);
        } else if (then == "Escape") {
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClicks(CT, "1M");
            QTest::keyClick(CT, Qt::Key_Escape);
            QTest::keyClick(CT, Qt::Key_Return);
        } else {
            QTest::keyClick(CT, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(CT, then);
            QCOMPARE(CT->text(), QStringLiteral("2.2 nF"));
            QTest::keyClick(CT, Qt::Key_Return);
            QCOMPARE(FL->text(), QStringLiteral("339.32 KHz"));
        }
        const QStringList lines = figures();
        QCOMPARE(lines.size(), named ? 7 : 5);
        if (named) {
            QVERIFY(lines.at(5).startsWith(u"Nearest E12 part, 1.2 nF: "));
            QVERIFY(lines.at(6).startsWith(u"1.2 nF and 22 pF in parallel: "));
        }
    }

    // The figures built next follow the series chosen, for the same result.
    void the_chosen_series_gives_the_band_and_the_parts()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(figures().value(4), ToleranceBandText(Series::E12, 455E3, u"."));
        chooseSeries(QStringLiteral("E24"));
        const QStringList lines = figures();
        QCOMPARE(lines.value(4), ToleranceBandText(Series::E24, 455E3, u"."));
        QVERIFY(lines.value(5).startsWith(u"Nearest E24 part, "));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
    }
};

QTEST_MAIN(TestWindowTankFigures)
#include "test_window_tank_figures.moc"
