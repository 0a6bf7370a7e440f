/*
 * Presses keys in the entry fields LT and CT and checks what the user then gets: the clipboard,
 * the open menus, the focus, the tool tip and the message that news() returns. Tests that need a
 * result first call computed(), which fills both fields and presses Return; the menu tests then
 * find the popup through openMenu(). A test with rows takes them from the function of the same
 * name ending in _data, which Qt Test runs before it. The fields and the helpers for typing,
 * hovering and clicking entries come from the fixture.
 */
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

// Every command within reach of the keyboard, from either field, and every
// key that finds nothing to do says why.
class TestWindowKeys : public WindowFixture
{
    Q_OBJECT

    void computed()
    {
        // 100 uH and 10 nF give 1 / (2 * pi * sqrt(1e-4 * 1e-8)), about 159154.94 Hz, hence 159.15
        // KHz below and the 159154.9431 that a later test copies.
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // The popup on top, so a submenu while one is open. Null when no popup is open or when it is
    // not a QMenu, which lets the tests use it to check that the menus have closed as well.
    QMenu *openMenu() const { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

private slots:
    void the_copies_have_keys_of_their_own_data()
    {
        QTest::addColumn<int>("key");
        // The place of the matching command among resultMenuEntries(), counted from 0.
        QTest::addColumn<int>("entry");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << 0;
        QTest::newRow("Ctrl+Shift+H") << int(Qt::Key_H) << 1;
        QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D) << 2;
    }

    // Each key is the menu's entry: the same command, copying the same.
    void the_copies_have_keys_of_their_own()
    {
        QFETCH(int, key);
        QFETCH(int, entry);
        computed();
        // The entry itself supplies the expected text, so the test holds no copy of the three
        // formats.
        clickEntry(resultMenuEntries().value(entry));
        const QString copied = QApplication::clipboard()->text();
        // Only the plain copy goes without Shift: Qt::Key_C gives Ctrl+C, and the H and D rows
        // give Ctrl+Shift+H and Ctrl+Shift+D.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_C ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
        for (QLineEdit *field : {LT, CT}) {
            field->setFocus(Qt::TabFocusReason);
            // The clipboard still holds the entry's copy at this point. Without the marker a key
            // that does nothing would pass the comparison below.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            QTest::keyClick(field, Qt::Key(key), modifiers);
            QCOMPARE(QApplication::clipboard()->text(), copied);
            QCOMPARE(news(), "Copied " + copied);
            // The fields are expected to be empty after the computation, so text here would mean
            // that the key had also typed its letter.
            QCOMPARE(field->text(), QString());
        }
        // The entry must carry the same key combination, so that the menu and the keyboard cannot
        // drift apart.
        QCOMPARE(resultMenuEntries().value(entry)->shortcut(), QKeySequence(int(modifiers) | key));
    }

    void the_result_lines_menu_opens_by_its_key()
    {
        computed();
        // The key goes to CT although the menu belongs to the result line; the focus is expected
        // back in CT at the end.
        QTest::keyClick(CT, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("&Copy"));
        // Below the result line, which it leaves in sight.
        QVERIFY(menu->geometry().top() >= FL->mapToGlobal(QPoint(0, FL->height())).y());
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // The first Down reaches Copy and the second the entry after it, which copies the
        // frequency in hertz with four decimals rather than the short text of the result line.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!openMenu());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("159154.9431"));
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    // Shift+F10 stands in for a missing Menu key: the series is reached by
    // arrows alone.
    void shift_f10_opens_the_fields_menu()
    {
        for (QLineEdit *field : {LT, CT}) {
            field->setFocus(Qt::TabFocusReason);
            // The same F10 as for the result line's menu, but without Ctrl: the first entry,
            // checked below, tells the two menus apart.
            QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
            QMenu *menu = openMenu();
            QVERIFY(menu);
            QCOMPARE(menu->actions().value(0)->text(),
                     QStringLiteral("Solve from a frequency\u2026"));
            // At the caret, below the field's text.
            QVERIFY(menu->geometry().top() > field->mapToGlobal(QPoint()).y());
            // Solve from a frequency, Standard values, into it: E6, E12, E24.
            QTest::keyClick(menu, Qt::Key_Down);
            // The second Down stands on Standard values, and Right opens its submenu with E6
            // already chosen. Two more presses of Down go past E12 to E24.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu *series = openMenu();
            // If Right had opened nothing, openMenu() would return the first menu again, so being
            // non-null is not enough.
            QVERIFY(series && series != menu);
            QTest::keyClick(series, Qt::Key_Down);
            QTest::keyClick(series, Qt::Key_Down);
            QTest::keyClick(series, Qt::Key_Return);
            // Return in the submenu must close both levels; a parent menu left open would still be
            // found here.
            QVERIFY(!openMenu());
            QCOMPARE(news(), QStringLiteral("E24 standard values"));
            QCOMPARE(QApplication::focusWidget(), field);
        }
    }

    // The same values again give the same result again, heard each time.
    void return_again_tells_the_result_again()
    {
        computed();
        QCOMPARE(news(), QStringLiteral("159.15 KHz"));
        // Ctrl+T puts another message in between. Without it, the old result would still be the
        // latest news and the second Return could stay silent unnoticed.
        QTest::keyClick(CT, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("Always on top off"));
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(news(), QStringLiteral("159.15 KHz"));
        // A pointer that moves over the drawing computes at every move, and
        // is not told the same result each time.
        QTest::keyClick(CT, Qt::Key_T, Qt::ControlModifier);
        // The second Ctrl+T has replaced the result as the latest news, so a result told by the
        // hover would show in the comparison below.
        hoverCompute();
        QCOMPARE(news(), QStringLiteral("Always on top on"));
    }

    void return_without_a_value_says_what_is_missing_data()
    {
        // Typed into one field, then into the other, which keeps the focus.
        QTest::addColumn<QString>("first");
        // An empty text leaves its field without a value.
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<QString>("missing");
        // The message depends on the field that has the focus. If its own value is empty or lacks
        // a unit letter, the message names the letters that it takes: four for C, two for L. If
        // its value is complete, the message names the other field instead, and an unfinished
        // number there counts as no value, as in the row with 100 in LT and 10n in CT.
        QTest::newRow("C without a unit letter")
            << "LT"
            << "100u"
            << "CT"
            << "10"
            << "No value yet: end the number with p, n, u or m";
        QTest::newRow("L without a unit letter") << "CT"
                                                 << "10n"
                                                 << "LT"
                                                 << "100"
                                                 << "No value yet: end the number with u or m";
        QTest::newRow("C empty") << "LT"
                                 << "100u"
                                 << "CT"
                                 << ""
                                 << "No value yet: end the number with p, n, u or m";
        QTest::newRow("L lacking, from C") << "LT"
                                           << ""
                                           << "CT"
                                           << "10n"
                                           << "Enter L first";
        QTest::newRow("L without a unit letter, from C") << "LT"
                                                         << "100"
                                                         << "CT"
                                                         << "10n"
                                                         << "Enter L first";
        QTest::newRow("C lacking, from L") << "CT"
                                           << ""
                                           << "LT"
                                           << "100u"
                                           << "Enter C first";
    }

    void return_without_a_value_says_what_is_missing()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstText);
        QFETCH(QString, last);
        QFETCH(QString, lastText);
        QFETCH(QString, missing);
        // The order matters: the field typed into last is the one that Return is pressed in, and
        // so the one that the message is about.
        typeInto(first == "LT" ? LT : CT, firstText);
        QLineEdit *focused = last == "LT" ? LT : CT;
        typeInto(focused, lastText);
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(news(), missing);
        QCOMPARE(QToolTip::text(), missing);
        // The tip must start below the window's last row, so that it covers neither field nor
        // result.
        QVERIFY(shownToolTip().top() > FL->window()->geometry().bottom());
        QCOMPARE(FL->text(), QString());
    }

    // The description stays short; F1 has the rest, heard and shown.
    void f1_tells_the_keys()
    {
        for (QLineEdit *field : {LT, CT}) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_F1);
            QVERIFY(news().contains(u"Shift+F10 opens the field's menu"));
            // What is heard and what is shown are one text, so a change to the keys has to reach
            // both.
            QCOMPARE(QToolTip::text(), news());
            QVERIFY(shownToolTip().top() > FL->window()->geometry().bottom());
            const QString description = field->accessibleDescription();
            // Words are counted by splitting at single spaces, so two spaces in a row would count
            // as one word more.
            QVERIFY2(description.split(u' ').size() <= 20, qPrintable(description));
            QVERIFY(description.endsWith(u"F1 tells the keys"));
        }
    }
};

// Supplies main() with a QApplication and runs the private slots. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
