#include "window_fixture.h"

#include "calculator/resonance.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

// The result as the user meets it after a solve or a step, and the
// commands that read it, on the real window under the offscreen platform.
class TestWindowResult : public WindowFixture
{
    Q_OBJECT

private:
    // 159.15 KHz from 100 uH and 10 nF, then the focus through both fields,
    // which empties their texts and keeps their values in use.
    void resultThenFocusRoundTrip()
    {
        typeInto(LT, "100u");
        QTest::keyClick(screen(), Qt::Key_Tab);
        QTest::keyClicks(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QTest::keyClick(screen(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_Tab);
        QCOMPARE(LT->text(), QString());
        QCOMPARE(QApplication::focusWidget(), CT);
    }

private slots:
    void the_result_follows_the_values_in_use_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("computedFrom");
        QTest::newRow("a solve") << "Ctrl+F 455k"
                                 << "1.2235 nF"
                                 << "455.00 KHz"
                                 << "Computed from 100 uH and 1.2235 nF";
        QTest::newRow("a step") << "Down"
                                << "8.2 nF"
                                << "175.76 KHz"
                                << "Computed from 100 uH and 8.2 nF";
    }

    // Whatever the emptied LT shows, its value is in use, and the result,
    // its tooltip, its copy and Ctrl+I follow the new C with it.
    void the_result_follows_the_values_in_use()
    {
        QFETCH(QString, how);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(QString, computedFrom);
        resultThenFocusRoundTrip();
        if (how == "Down") {
            QTest::keyClick(CT, Qt::Key_Down);
        } else {
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClicks(CT, "455k");
            QTest::keyClick(CT, Qt::Key_Return);
        }
        QCOMPARE(CT->text(), shown);
        QCOMPARE(LT->text(), QString());
        QCOMPARE(FL->text(), result);
        QCOMPARE(toolTipOf(FL).section(u'\n', 0, 0), computedFrom);
        QTest::keyClick(screen(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(news(), result + u'\n' + toolTipOf(FL));
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), result);
        QCOMPARE(news(), "Copied " + result);
        // Return and the pointer keep the guard on the texts: LT is empty.
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), how == "Down" ? QStringLiteral("10 nF") : QStringLiteral("1.5 nF"));
        QTest::keyClick(CT, Qt::Key_Return);
        QVERIFY(FL->text() != result);
        const QString stepped = FL->text();
        typeInto(CT, "47n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), stepped);
    }

    // The other field has no value in use yet: its digits without a unit
    // letter are no value, and no result follows.
    void a_step_without_the_other_value_leaves_the_result_line()
    {
        typeInto(LT, "100");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Down);
        QCOMPARE(CT->text(), QStringLiteral("8.2 nF"));
        QCOMPARE(FL->text(), QString());
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        QCOMPARE(news(), QStringLiteral("Enter L first"));
        QCOMPARE(toolTipOf(FL), QStringLiteral("Nothing in use for L yet"));
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // Values in use that give no resonance, though the texts pass the guard:
    // no earlier result stays on show. A guard that fails leaves it.
    void values_that_give_no_result_empty_the_line_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("why");
        QTest::newRow("L × C below a double")
            << QStringList{"1e-300u", "1e-300p"} << "L \u00D7 C is too small to compute";
        QTest::newRow("L × C below the normal doubles")
            << QStringList{"1e-150u", "1e-155p"} << "L \u00D7 C is too small to compute";
        QTest::newRow("L × C beyond a double")
            << QStringList{"1e200m", "1e200m"} << "L \u00D7 C is too large to compute";
        QTest::newRow("signs that differ, retyped without a unit letter")
            << QStringList{"-100u", "10n", "100"} << "L and C in use differ in sign";
        QTest::newRow("L of 0, retyped") << QStringList{"0u", "10n", "5"} << "L \u00D7 C is 0";
    }

    void values_that_give_no_result_empty_the_line()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, why);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        for (qsizetype i = 0; i < entries.size(); ++i)
            typeInto(i % 2 == 0 ? LT : CT, entries.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        QCOMPARE(toolTipOf(FL), why);
        QCOMPARE(news(), why);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), why);
        // Values that give one again show it.
        QLineEdit *other = QApplication::focusWidget() == LT ? CT : LT;
        typeInto(other, other == LT ? "100u" : "10n");
        typeInto(other == LT ? CT : LT, other == LT ? "10n" : "100u");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // The tank's figures from the keyboard, as the result line's tooltip
    // shows them after the frequency, from either field.
    void ctrl_i_tells_the_tanks_figures()
    {
        typeInto(LT, "100u");
        typeInto(CT, "1.5n");
        QTest::keyClick(CT, Qt::Key_Return);
        const FigureSource result = resultOf(100 * 1E-6, 1.5 * 1E-9);
        const QString figures = "410.94 KHz\n" + ResonanceSummary(result, u".");
        QVERIFY(holdsBand(figures, result));
        for (QLineEdit *field : {LT, CT}) {
            QTest::keyClick(screen(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_I, Qt::ControlModifier);
            QCOMPARE(news(), figures);
            QCOMPARE(field->text(), QString());
        }
        QCOMPARE(toolTipOf(FL), figures.section(u'\n', 1));
    }

    void before_the_first_result_each_reading_says_there_is_none_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+H")
            << int(Qt::Key_H) << (Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+D")
            << int(Qt::Key_D) << (Qt::ControlModifier | Qt::ShiftModifier);
    }

    void before_the_first_result_each_reading_says_there_is_none()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        typeInto(LT, "100u");
        for (QLineEdit *field : {LT, CT}) {
            QTest::keyClick(field, Qt::Key(key), modifiers);
            QCOMPARE(news(), QStringLiteral("No result yet"));
            QCOMPARE(QToolTip::text(), QStringLiteral("No result yet"));
            // Below the window, over none of its controls.
            QVERIFY(shownToolTip().top() > FL->window()->geometry().bottom());
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        }
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    // The menu's Copy is the command that Ctrl+C gives without a selection,
    // and shows its key; before a result, neither copies.
    void the_result_lines_copy_entry_is_the_key()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(screen(), Qt::RightButton, {}, FL->geometry().center());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *copy = menu->actions().value(0);
        QVERIFY(copy);
        QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
        menu->close();
        QTest::keyClick(LT, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Return);
        QTest::keyClick(CT, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("159.15 KHz"));
    }
};

QTEST_MAIN(TestWindowResult)
#include "test_window_result.moc"
