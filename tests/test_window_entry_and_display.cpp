/*
 * Drives the window with synthetic keys, mouse events and clipboard pastes, then compares the
 * field texts, the result line FL and its tooltip with exact strings. A value takes two paths: the
 * guard reads the numbers now standing in LT and CT, while the computation uses the value each
 * field stored when a unit letter last completed an entry. Many tests pull these two apart, for
 * example by emptying a field whose stored value lives on. The tests count on beginning with empty
 * fields, no result and the focus in LT. Steps within a test depend on their order, because moving
 * the focus into a field by click or Tab empties it.
 */
#include "window_fixture.h"

#include "calculator/resonance.h"
#include "main_window/label.h"
#include "main_window/mirvane.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// Typing into the fields, the values they keep, and the result line that the
// guard and the computation write.
class TestWindowEntryAndDisplay : public WindowFixture
{
    Q_OBJECT

private slots:
    // Equal minimum and maximum sizes mean that the window can't be resized. The hover at the end
    // shows that the guard lets nothing through while both fields are empty, so FL stays empty
    // instead of showing an error or a zero.
    void starts_empty_with_the_caret_in_the_first_field()
    {
        QCOMPARE(LT->text(), QString());
        QCOMPARE(CT->text(), QString());
        QCOMPARE(FL->text(), QString());
        QCOMPARE(QApplication::focusWidget(), LT);
        QCOMPARE(window->windowTitle(), QStringLiteral("Mirvane"));
        QCOMPARE(window->size(), QSize(366, 202));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    // The unit letter is what completes an entry: on "u" the text "100u" is rewritten to "100 uH"
    // and the caret goes behind it, at 6. The frequency is 1 / (2π√(LC)): 100 uH times 10 nF is
    // 1e-12, its root is 1e-6, and the result is 159155 Hz, shown as 159.15 KHz.
    void typed_entries_become_values_and_the_frequency_shows()
    {
        QTest::keyClicks(LT, "100u");
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
        QCOMPARE(LT->cursorPosition(), 6);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CT);
        QTest::keyClicks(CT, "10n");
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(CT->cursorPosition(), 5);
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // Qt Test runs this slot before field_editing because of the _data suffix, and then runs the
    // test once for each row. The column names and types must match the QFETCH calls there.
    void field_editing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Only the last character counts. "10p" becomes "10 pF", the "m" then makes it "10 pFm",
        // and that last letter is again replaced by a space and its unit, which gives "10 pF mF".
        QTest::newRow("second unit letter") << "CT"
                                            << "10pm"
                                            << "10 pF mF";
        QTest::newRow("upper case milli") << "LT"
                                          << "5M"
                                          << "5 mH";
        // The accepted letters depend on the field: "n" completes an entry in CT but is left as
        // plain text in LT.
        QTest::newRow("nano is no inductance unit") << "LT"
                                                    << "10n"
                                                    << "10n";
        QTest::newRow("no unit letter") << "CT"
                                        << "10x"
                                        << "10x";
        // No number is needed for the rewriting, so a lone "p" still gains its space and its "F".
        QTest::newRow("letter alone") << "CT"
                                      << "p"
                                      << " pF";
        QTest::newRow("negative") << "LT"
                                  << "-5u"
                                  << "-5 uH";
        QTest::newRow("decimal comma") << "CT"
                                       << "1,5n"
                                       << "1,5 nF";
    }

    void field_editing()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        typeInto(window->findChild<QLineEdit *>(field), keys);
        QCOMPARE(window->findChild<QLineEdit *>(field)->text(), shown);
    }

    // Backspace removes the "F" of "10 pF" and leaves "10 p", which ends in a unit letter and is
    // therefore rewritten once more. The old space stays, hence two spaces and a caret at 6. The
    // number still reads as 10: with 100 uH the product is 1e-15, which gives 5.03 MHz.
    void deleting_the_final_letter_makes_a_new_entry()
    {
        typeInto(CT, "10p");
        QTest::keyClick(CT, Qt::Key_Backspace);
        QCOMPARE(CT->text(), QStringLiteral("10  pF"));
        QCOMPARE(CT->cursorPosition(), 6);
        typeInto(LT, "100u");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("5.03 MHz"));
    }

    // The "n" goes in front, so the text ends in "0" and no unit is completed.
    void a_unit_letter_inside_the_text_changes_nothing()
    {
        typeInto(CT, "10");
        QTest::keyClick(CT, Qt::Key_Home);
        QTest::keyClick(CT, Qt::Key_N);
        QCOMPARE(CT->text(), QStringLiteral("n10"));
    }

    // Typing an empty string first puts the focus into CT without adding text, so that the paste
    // lands there. "22n" ends in a unit letter and is rewritten, but "22nF" ends in "F" and stays
    // exactly as pasted, without a space.
    void paste_is_handled_like_typing()
    {
        typeInto(CT, QString());
        QApplication::clipboard()->setText(QStringLiteral("22n"));
        QTest::keyClick(CT, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("22 nF"));
        QCOMPARE(CT->cursorPosition(), 5);

        CT->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("22nF"));
        QTest::keyClick(CT, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("22nF"));
    }

    // The text is 1048576 nines and a "u", and the rewriting adds two characters, the space and
    // the "H". QLineEdit cuts its text at 32767 characters by default, so this holds only while
    // the field has a larger limit.
    void a_pasted_megabyte_is_taken_whole()
    {
        QString huge(1 << 20, u'9');
        huge.append(u'u');
        typeInto(LT, QString());
        QApplication::clipboard()->setText(huge);
        QTest::keyClick(LT, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(LT->text().size(), huge.size() + 2);
        QVERIFY(LT->text().endsWith(u"9 uH"));
        typeInto(CT, "1p");
        hoverCompute();
        QVERIFY(FL->text().endsWith(u" mHz"));
    }

    // The click empties LT, and the "5" typed next has no unit, so the stored 100 uH is not
    // replaced. The guard sees 5 and 10 and passes, and the computation still uses 100 uH, which
    // is why the old frequency comes out.
    void focus_empties_a_field_but_keeps_its_value()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::mouseClick(screen(), Qt::LeftButton, {}, LT->geometry().center());
        QCOMPARE(LT->text(), QString());
        QTest::keyClicks(LT, "5");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void focus_coming_back_keeps_the_text_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("the window is active again") << false;
        QTest::newRow("the field's own menu closes") << true;
    }

    // Returning to the window, or closing the field's menu, gives the field
    // back the focus that it had: the user goes on with the same entry.
    void focus_coming_back_keeps_the_text()
    {
        QFETCH(bool, fromMenu);
        typeInto(LT, "100u");
        if (fromMenu) {
            QTest::mouseClick(screen(), Qt::RightButton, {}, LT->geometry().center());
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(!QApplication::activePopupWidget());
        } else {
            activateAnotherWindowAndBack();
        }
        QCOMPARE(QApplication::focusWidget(), LT);
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    // Until the window has loaded, a text put into a field is taken as it is.
    void fields_react_only_once_the_window_has_loaded()
    {
        // This second window is never shown, so its field keeps "100u" unchanged. The same keys in
        // the fixture's loaded window are rewritten, which proves that the difference lies in the
        // loading and not in the text.
        Mirvane unloaded;
        auto *field = unloaded.findChild<QLineEdit *>(QStringLiteral("LT"));
        field->setText(QStringLiteral("100u"));
        QCOMPARE(field->text(), QStringLiteral("100u"));
        typeInto(LT, "100u");
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    // A failed guard leaves FL alone instead of clearing it. It fails first because just one of
    // the two numbers is negative, and then because the click has emptied CT.
    void the_guard_keeps_the_last_result()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("Compute"));
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        typeInto(LT, "-100u");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // The guard's numbers follow every change of a text: the program's own
    // emptying of a field and an undo as well as typing.
    void the_guard_follows_every_change_of_a_text()
    {
        typeInto(CT, "10n");
        typeInto(LT, "100u");
        // The click empties CT while its 10 nF stays stored. FL remains empty, so the guard must
        // be reading the emptied text and not the stored value.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QCOMPARE(FL->text(), QString());

        QTest::keyClicks(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Home);
        QTest::keyClick(CT, Qt::Key_Minus);
        QCOMPARE(CT->text(), QStringLiteral("-10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QString());
        // Undo takes back just the minus sign. The guard has to notice this change too, or it
        // would go on refusing a text that is valid again.
        QTest::keyClick(CT, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // Two negative values pass the guard, since their product is positive: -1e-4 times -1e-8 is
    // 1e-12, the same as for 100 uH and 10 nF.
    void both_negative_compute()
    {
        typeInto(LT, "-100u");
        typeInto(CT, "-10n");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    // The reverse of a kept value: the guard passes on 5 and 10, but LT has never had a unit and
    // so has no stored value to compute with.
    void an_empty_stored_value_shows_nothing()
    {
        typeInto(LT, "5");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    // Each entry is 1e297 and fits a double, but the product of 1e594 is far above the largest
    // double, about 1.8e308, and becomes infinite. The result line must stay empty then.
    void a_product_beyond_a_double_shows_nothing()
    {
        typeInto(LT, "1e300m");
        typeInto(CT, "1e300m");
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    // The move stays within the hotspot while the right button is down, and no left click takes
    // place. 10 mH times 100 uF is 1e-6 with a root of 1e-3, which gives 159.15 Hz, a result
    // without a prefix.
    void moving_with_a_button_held_computes()
    {
        typeInto(LT, "10m");
        typeInto(CT, "100u");
        const QPoint hotspot = centreOf("Compute");
        QTest::mousePress(screen(), Qt::RightButton, {}, hotspot);
        QTest::mouseMove(screen(), hotspot + QPoint(5, 5));
        QTest::mouseRelease(screen(), Qt::RightButton, {}, hotspot + QPoint(5, 5));
        QCOMPARE(FL->text(), QStringLiteral("159.15 Hz"));
    }

    // Two steps forward lead back to LT, and one step backward wraps round to CT, so no other
    // widget may join the tab chain.
    void tab_moves_only_between_the_fields()
    {
        QCOMPARE(QApplication::focusWidget(), LT);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CT);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), LT);
        QTest::keyClick(window.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    // The second press of a double click comes as the double click alone:
    // the hotspot sees one click.
    void a_double_click_is_one_click()
    {
        // The spy must exist before the double click, because it records only signals emitted
        // after its construction.
        QSignalSpy clicks(window->findChild<Label *>(QStringLiteral("Compute")), &Label::clicked);
        QTest::mouseDClick(screen(), Qt::LeftButton, {}, centreOf("Compute"));
        QCOMPARE(clicks.count(), 1);
    }

    // Return with CT empty must not get past the guard. Key_Enter is the keypad's key and has to
    // work like Return, and neither key may alter the entry.
    void return_in_a_field_computes_with_the_guard()
    {
        typeInto(LT, "100u");
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Enter);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
    }

    void ctrl_c_copies_the_result_unless_text_is_selected()
    {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        typeInto(LT, "100u");
        // Without a result, copying must leave the clipboard as it was and not overwrite it with
        // an empty text.
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_Return);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));

        // The caret stands behind "10 nF", so two steps left with Shift select "nF". From here on
        // the same shortcut copies the selection and not the result.
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("nF"));
    }

    // The menu must offer the same six entries before and after a result. Copying without one
    // reports this as news and leaves the clipboard alone. The label "Top" and the stays-on-top
    // flag are checked last, since the right click that opens the menu must not switch them.
    void the_result_lines_menu_copies_and_never_toggles()
    {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QList<QAction *> entries = resultMenuEntries();
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries[0]->text(), QStringLiteral("&Copy"));
        QCOMPARE(entries[1]->text(), QStringLiteral("Copy in &hertz"));
        QCOMPARE(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        QCOMPARE(entries[2]->text(), QStringLiteral("Copy &details"));
        QCOMPARE(entries[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
        QCOMPARE(entries[3]->text(), QStringLiteral("Copy &table"));
        QCOMPARE(entries[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
        QVERIFY(entries[4]->isSeparator());
        // A resistance may come before the first result.
        QCOMPARE(entries[5]->text(), QStringLiteral("Series &resistance\u2026"));
        clickEntry(entries[1]);
        QCOMPARE(news(), QStringLiteral("No result yet"));
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        entries = resultMenuEntries();
        QCOMPARE(entries.size(), 6);
        clickEntry(entries[0]);
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        // The focus that comes back from the menu is no new entry.
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
    }

    void the_result_line_tells_the_tanks_figures()
    {
        QCOMPARE(toolTipOf(FL), QString());
        typeInto(LT, "100u");
        typeInto(CT, "1.5n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        const FigureSource result = resultOf(100 * 1E-6, 1.5 * 1E-9);
        QCOMPARE(toolTipOf(FL), ResonanceSummary(result, u"."));
        QVERIFY(holdsBand(toolTipOf(FL), result));

        QClipboard *clipboard = QApplication::clipboard();
        // Unlike operator[], value(1) returns a null pointer when the list is too short. The copy
        // in hertz carries four decimals, 410936.2960, where FL rounds to 410.94 KHz.
        clickEntry(resultMenuEntries().value(1));
        QCOMPARE(clipboard->text(), QStringLiteral("410936.2960"));
        clickEntry(resultMenuEntries().value(2));
        // What the result was computed from comes first, as the tooltip has it.
        QCOMPARE(clipboard->text(), ResonanceDetails(result, u"."));
        QVERIFY(clipboard->text().startsWith(toolTipOf(FL).section(u'\n', 0, 0) + u'\n'));
        QVERIFY(holdsBand(clipboard->text(), result));

        // Twice L and half C: the same frequency, another reactance.
        typeInto(LT, "200u");
        // L times C stays at 1.5e-13, so the frequency alone can't show that a new computation
        // took place. The reactance can: √(L/C) is √(2e-4 / 7.5e-10), about 516.4, twice the
        // earlier 258.2. The value typed as 0.75n is reported as 750 pF.
        typeInto(CT, "0.75n");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        const QString twiceL = QStringLiteral("Computed from 200 uH and 750 pF\n"
                                              "Reactance of L and of C: 516.4 \u03A9\n");
        QVERIFY(toolTipOf(FL).startsWith(twiceL));
        // A failed guard leaves the result and its figures as they were.
        typeInto(LT, "4m");
        // This click empties CT and so makes the guard fail. The 4 mH is already stored by then,
        // but the tooltip must go on describing the values behind the shown result.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QVERIFY(toolTipOf(FL).startsWith(twiceL));
    }

    // The entries are typed one after another into the same field. An empty string stands for
    // entering the field without typing, and an entry without a unit, such as "4.7", leaves the
    // earlier value in use.
    void a_field_tells_what_it_has_in_use_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("inUse");
        QTest::newRow("L, nothing yet")
            << "LT" << QStringList() << "Nothing in use yet: end the number with u or m";
        QTest::newRow("C, nothing yet")
            << "CT" << QStringList() << "Nothing in use yet: end the number with p, n, u or m";
        QTest::newRow("L, without a unit")
            << "LT" << QStringList{"100"} << "Nothing in use yet: end the number with u or m";
        QTest::newRow("L") << "LT" << QStringList{"100u"} << "In use: 100 uH";
        QTest::newRow("C") << "CT" << QStringList{"10n"} << "In use: 10 nF";
        QTest::newRow("retyped without a unit")
            << "LT" << QStringList{"100u", "4.7"} << "In use: 100 uH";
        QTest::newRow("emptied by the focus") << "CT" << QStringList{"10n", ""} << "In use: 10 nF";
        QTest::newRow("a second entry") << "LT" << QStringList{"100u", "2.2m"} << "In use: 2.2 mH";
    }

    void a_field_tells_what_it_has_in_use()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, entries);
        QFETCH(QString, inUse);
        auto *entry = window->findChild<QLineEdit *>(field);
        for (const QString &keys : entries) {
            // Visiting the other field first makes each entry start with the focus arriving anew,
            // which empties the field. Without it, "4.7" would be added behind "100 uH".
            typeInto(entry == LT ? CT : LT, QString());
            typeInto(entry, keys);
        }
        QCOMPARE(toolTipOf(entry), inUse);
        const QString description =
            QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Description);
        // Heard with each move into the field: what is in use, and the key
        // that tells the rest.
        QCOMPARE(description, inUse + ". F1 tells the keys");
        entry->setFocus(Qt::TabFocusReason);
        QTest::keyClick(entry, Qt::Key_F1);
        QVERIFY(news().startsWith(entry == LT ? u"A number ended by u for microhenries"
                                              : u"A number ended by p, n, u or m"));
        // The help has to name each of these shortcuts. Passing the shortcut as the message makes
        // a failure say which one is absent.
        for (const char *keys :
             {"Return", "Ctrl+C", "Ctrl+Shift+H", "Ctrl+Shift+D", "Ctrl+I", "Ctrl+F", "Ctrl+R",
              "Shift+F10", "Ctrl+Shift+F10", "Ctrl+T", "Ctrl+Q"})
            QVERIFY2(news().contains(QLatin1StringView(keys)), keys);
    }

    void the_result_line_names_the_values_it_was_computed_from()
    {
        // The first line of the tooltip, above the tank's figures.
        const auto computedFrom = [this] { return toolTipOf(FL).section(u'\n', 0, 0); };
        QCOMPARE(toolTipOf(FL), QString());
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 100 uH and 10 nF"));
        // The new value is stored at once, but the tooltip belongs to the result and changes only
        // with the next computation.
        typeInto(LT, "1m");
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 100 uH and 10 nF"));
        hoverCompute();
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 1 mH and 10 nF"));
        // The same result from other values.
        typeInto(CT, "100n");
        typeInto(LT, "10u");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 10 uH and 100 nF"));
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestWindowEntryAndDisplay)
#include "test_window_entry_and_display.moc"
