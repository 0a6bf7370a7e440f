/*
 * Drives the main window with simulated keys and clicks and checks the texts, tooltips, selection
 * and stored settings that follow. Ctrl+F turns the focused field, LT or CT, into an entry for a
 * target frequency; Return solves that field from the target and the other field's value, and FL
 * shows the result. Arrow and page keys then move a stored value through the chosen standard
 * series, E12 unless another is picked or read from the store. Qt Test runs the private slots as
 * tests and calls a slot's _data twin first for its rows. The fixture supplies the window, the
 * typing helpers and the access to the settings store.
 */
#include "window_fixture.h"

#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Solving a field from a target frequency (Ctrl+F), the steps through
// standard values, and the series that they follow.
class TestWindowFrequencyEntryAndSteps : public WindowFixture
{
    Q_OBJECT

private:
    // Separators come back as "-", so a comparison covers where the groups divide as well as the
    // order of the entries. Being under plain private, not private slots, it isn't run as a test.
    static QStringList entryTexts(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

private slots:
    // The worked examples: solved for a target, the field holds the exact
    // solution and the result shows the target; the steps then go through
    // the series with the result following.
    void solving_from_a_frequency_and_stepping()
    {
        // Uses f = 1 / (2 pi sqrt(L C)). With L = 100 uH and f = 455 kHz, C = 1 / ((2 pi 455000)^2
        // * 0.0001) = 1.2235 nF, which is what the field must show after Return. CT is emptied
        // first because a placeholder shows in an empty field.
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(CT->text(), QString());
        QCOMPARE(CT->placeholderText(), QStringLiteral("hertz, e.g. 455k"));
        QVERIFY(CT->accessibleDescription().contains(u"k or K for kilo"));
        // The whole hint, which the narrow field cuts short.
        QVERIFY(CT->toolTip().contains(u"e.g. 455k: m milli, k or K kilo, M mega, G giga"));
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
        // Taking the entry must also undo its dressing: the hint leaves the placeholder and the
        // tooltip, and the field's ordinary description returns.
        QCOMPARE(CT->placeholderText(), QString());
        QCOMPARE(CT->toolTip(), QString());
        QVERIFY(CT->accessibleDescription().endsWith(u". F1 tells the keys"));

        // 1.2235 nF lies between two E12 values, so Down goes to the 1.2 just below it instead of
        // a whole step further to 1.0. Up from 1.2 then gives its neighbour 1.5.
        QTest::keyClick(CT, Qt::Key_Down);
        QCOMPARE(CT->text(), QStringLiteral("1.2 nF"));
        QCOMPARE(FL->text(), QStringLiteral("459.44 KHz"));
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), QStringLiteral("1.5 nF"));
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        // The page keys move by a decade: 1.5 nF / 10 = 150 pF. That 150 pF is the capacitance the
        // next solution uses.
        QTest::keyClick(CT, Qt::Key_PageDown);
        QCOMPARE(CT->text(), QStringLiteral("150 pF"));
        QCOMPARE(FL->text(), QStringLiteral("1.30 MHz"));

        // "M" is mega here, not the field's milli, and stays as typed.
        typeInto(LT, QString());
        QTest::keyClick(LT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(LT, "1M");
        QCOMPARE(LT->text(), QStringLiteral("1M"));
        // The keypad's Enter takes the entry as Return does. For 1 MHz and 150 pF, L = 1 / ((2 pi
        // 1000000)^2 * 150e-12) = 168.87 uH.
        QTest::keyClick(LT, Qt::Key_Enter);
        QCOMPARE(LT->text(), QStringLiteral("168.87 uH"));
        QCOMPARE(FL->text(), QStringLiteral("1.00 MHz"));
        // Ten times 168.87 uH is 1.6887 mH, which is not an E12 value, so the step ends on 1.8 mH.
        // The caret goes behind the new text, whose length is 6.
        QTest::keyClick(LT, Qt::Key_PageUp);
        QCOMPARE(LT->text(), QStringLiteral("1.8 mH"));
        QCOMPARE(LT->cursorPosition(), 6);

        typeInto(CT, "10p");
        typeInto(LT, QString());
        QTest::keyClick(LT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(LT, "100M");
        QTest::keyClick(LT, Qt::Key_Return);
        // The exact solution for 100 MHz with 10 pF is 0.2533 uH; a value below 1 uH is still
        // written in uH.
        QCOMPARE(LT->text(), QStringLiteral("0.2533 uH"));
        QCOMPARE(FL->text(), QStringLiteral("100.00 MHz"));
    }

    void the_fields_menu_starts_the_entry_above_qts_own()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
        // The temporary lives until the end of the statement, by when entryTexts has copied the
        // strings. Taking Qt's entries from a live menu avoids fixing their wording here.
        const QStringList qtsOwn =
            entryTexts(std::unique_ptr<QMenu>(CT->createStandardContextMenu()).get());
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        QCOMPARE(entryTexts(menu),
                 QStringList({QStringLiteral("Solve from a frequency\u2026"),
                              QStringLiteral("Standard values"),
                              QStringLiteral("Tuning range\u2026"), QStringLiteral("-")})
                     + qtsOwn);
        QAction *solve = menu->actions().front();
        QCOMPARE(solve->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        // The popup is a window of its own and actionGeometry is in the menu's coordinates, so the
        // click goes to the menu's window handle. Choosing the entry must close the popup and hand
        // the focus back to CT, or the keys that follow would miss the field.
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(solve).center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->placeholderText(), QStringLiteral("hertz, e.g. 455k"));
        // The spelled-out unit with a space reads the same as "455k", giving the same 1.2235 nF.
        QTest::keyClicks(CT, "455 kHz");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
    }

    // While an entry is typed its tooltip says how the text will be read,
    // and Ctrl+I says it, in place of the result's figures; Return then
    // takes it so.
    void the_entry_echoes_how_it_reads_the_text_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        // Holds one echo per typed character: the test compares entry i after key i, so a row
        // needs as many echoes as "typed" has characters.
        QTest::addColumn<QStringList>("echoes");
        QTest::addColumn<QString>("figure");
        // Case decides the prefix: "m" is milli even before "hz". At "7.1 mh" the text is no
        // readable frequency, so the prompt stands in for an echo until the "z" arrives. With 1
        // uH, 7.1 mHz would need about 502.5 million farads, so no part is offered.
        QTest::newRow("7.1 mhz is millihertz")
            << "Ctrl+F"
            << "7.1 mhz"
            << QStringList{"7 hertz",       "7 hertz",        "7.1 hertz",
                           "7.1 hertz",     "7.1 millihertz", "Type a frequency such as 455k",
                           "7.1 millihertz"}
            << "No standard part: 502.5 MF is beyond 1 F";
        // With 1 uH the exact capacitance is about 502.5 pF. 510 pF and 33 nF in series make 510 *
        // 33000 / 33510 = 502.24 pF, hence 7.1017 MHz.
        QTest::newRow("7.1M is megahertz")
            << "Ctrl+F"
            << "7.1M" << QStringList{"7 hertz", "7 hertz", "7.1 hertz", "7.1 megahertz"}
            << "510 pF and 33 nF in series: 7.1017 MHz";
        // The prefix letter can stand in place of the decimal point: "4k" is 4 kilohms, and the 7
        // after it makes 4.7.
        QTest::newRow("4k7 is kilohms")
            << "Ctrl+R"
            << "4k7" << QStringList{"4 ohms", "4 kilohms", "4.7 kilohms"}
            << "Computed from 1 uH, 1 nF and 4.700 k\u03A9";
    }

    void the_entry_echoes_how_it_reads_the_text()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QStringList, echoes);
        QFETCH(QString, figure);
        typeInto(LT, "1u");
        typeInto(CT, "1n");
        QTest::keyClick(CT, Qt::Key_Return);
        // The suggested 510 pF is in E24 but not in E12, so the expected figure depends on this
        // choice.
        chooseSeries(QStringLiteral("E24"));
        QTest::keyClick(CT, command == "Ctrl+F" ? Qt::Key_F : Qt::Key_R, Qt::ControlModifier);
        // Kept to show that FL stays unchanged while the entry is typed and edited; it changes
        // when Return takes the entry.
        const QString result = FL->text();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTest::keyClicks(CT, typed.at(i));
            QCOMPARE(CT->toolTip(), echoes.at(i));
        }
        QTest::keyClick(CT, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(news(), echoes.last());
        // Removing and retyping the last character leaves the same text and shows that the field
        // still accepts edits after Ctrl+I.
        QTest::keyClick(CT, Qt::Key_Backspace);
        QTest::keyClicks(CT, typed.right(1));
        QCOMPARE(FL->text(), result);
        QTest::keyClick(CT, Qt::Key_Return);
        QVERIFY2(toolTipOf(FL).contains(figure), qPrintable(toolTipOf(FL)));
    }

    void what_is_missing_keeps_the_entry_going_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no inductance") << "CT"
                                       << ""
                                       << "455k"
                                       << "Enter L first";
        QTest::newRow("no capacitance") << "LT"
                                        << ""
                                        << "1M"
                                        << "Enter C first";
        // A stored zero counts as missing, since the formula would divide by it.
        QTest::newRow("a capacitance of 0") << "LT"
                                            << "0n"
                                            << "1M"
                                            << "Enter C first";
        QTest::newRow("no frequency") << "CT"
                                      << "100u"
                                      << "abc"
                                      << "Type a frequency such as 455k";
        QTest::newRow("a frequency of 0") << "CT"
                                          << "100u"
                                          << "0"
                                          << "Type a frequency such as 455k";
        QTest::newRow("a negative frequency") << "LT"
                                              << "10n"
                                              << "-5k"
                                              << "Type a frequency such as 455k";
    }

    void what_is_missing_keeps_the_entry_going()
    {
        QFETCH(QString, field);
        QFETCH(QString, other);
        QFETCH(QString, typed);
        QFETCH(QString, missing);
        auto *solved = window->findChild<QLineEdit *>(field);
        // With an empty "other" nothing is typed there, so that field has no stored value. Typing
        // a value and clearing it would not do, because an emptied field keeps its value.
        if (!other.isEmpty())
            typeInto(field == "LT" ? CT : LT, other);
        typeInto(solved, QString());
        QTest::keyClick(solved, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(solved, typed);
        QTest::keyClick(solved, Qt::Key_Return);
        // A refusal leaves the typed text in place for correction and puts the reason in both the
        // tooltip and the accessible description. No result appears.
        QCOMPARE(solved->text(), typed);
        QCOMPARE(solved->toolTip(), missing);
        // Shown below the window, clear of the result line and the fields.
        const QRect tip = shownToolTip();
        QVERIFY(!tip.isEmpty());
        QVERIFY(tip.top() > window->geometry().bottom());
        QCOMPARE(solved->accessibleDescription(), missing);
        QCOMPARE(solved->placeholderText(), QStringLiteral("hertz, e.g. 455k"));
        QCOMPARE(FL->text(), QString());
        // Escape still ends the entry after a refusal, and the field returns to being empty, as it
        // was before Ctrl+F.
        QTest::keyClick(solved, Qt::Key_Escape);
        QCOMPARE(solved->text(), QString());
        QCOMPARE(solved->toolTip(), QString());
        QVERIFY(solved->accessibleDescription().endsWith(u". F1 tells the keys"));
    }

    void ending_the_entry_gives_the_field_back_data()
    {
        QTest::addColumn<QString>("how");
        // What stays selected: a field that loses the focus shows none.
        QTest::addColumn<QString>("selected");
        QTest::newRow("Escape") << "Escape"
                                << "0 n";
        QTest::newRow("Escape after a refusal") << "refusal"
                                                << "0 n";
        QTest::newRow("Tab") << "Tab"
                             << "";
        QTest::newRow("a click on the background") << "background"
                                                   << "0 n";
        QTest::newRow("a click on the result line") << "FL"
                                                    << "0 n";
        QTest::newRow("a click into the other field") << "LT"
                                                      << "";
        QTest::newRow("another window") << "window"
                                        << "0 n";
    }

    // The text, the caret and the stored value are what they were before
    // Ctrl+F, and the field takes unit letters again.
    void ending_the_entry_gives_the_field_back()
    {
        QFETCH(QString, how);
        QFETCH(QString, selected);
        typeInto(LT, "100u");
        // The field completes this to "10 nF". The selection runs from position 4, behind the "n",
        // back to 1, so its caret is at the start and a restore that merely put it at the end
        // would be caught.
        typeInto(CT, "10n");
        // "0 n" selected from its end back to the caret.
        CT->setSelection(4, -3);
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        // Outside an entry a unit letter completes the value, as "10n" becomes "10 nF". Here the
        // "m" must stay a plain character.
        QTest::keyClicks(CT, "455m");
        QCOMPARE(CT->text(), QStringLiteral("455m"));
        if (how == "Escape") {
            QTest::keyClick(CT, Qt::Key_Escape);
        } else if (how == "refusal") {
            // Turns "455m" into "455x", which is no frequency, so Return refuses it and Escape
            // ends an entry that carries a message.
            QTest::keyClick(CT, Qt::Key_Backspace);
            QTest::keyClicks(CT, "x");
            QTest::keyClick(CT, Qt::Key_Return);
            QVERIFY(!CT->toolTip().isEmpty());
            QTest::keyClick(CT, Qt::Key_Escape);
        } else if (how == "Tab") {
            QTest::keyClick(CT, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), LT);
        } else if (how == "background") {
            QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(120, 180));
        } else if (how == "window") {
            activateAnotherWindowAndBack();
        } else {
            // The remaining rows, "FL" and "LT", are themselves the names of the widgets to click.
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf(qPrintable(how)));
        }
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(CT->selectedText(), selected);
        // The caret is back at 1 in the rows without a selection too.
        QCOMPARE(CT->cursorPosition(), 1);
        QCOMPARE(CT->placeholderText(), QString());
        // Tab and the click into LT have emptied it.
        typeInto(LT, "100u");
        hoverCompute();
        // 100 uH and 10 nF give 159.15 kHz, which shows that CT's stored value is still 10 nF and
        // that the typed 455 did not reach it.
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        // Completion to "2 nF" proves that the entry is over; during one the text would stay "2n".
        typeInto(CT, "2n");
        QCOMPARE(CT->text(), QStringLiteral("2 nF"));
    }

    void presses_in_the_field_and_its_menu_keep_the_entry()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455");
        // A click inside the field being edited, unlike one elsewhere in the window, must not end
        // the entry. Nor must opening its menu and dismissing it.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        // Up and Down belong to the frequency while it is typed, and Ctrl+F
        // again goes on with the same entry.
        QTest::keyClick(CT, Qt::Key_Up);
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        // The click may have moved the caret, so End makes sure that the "k" lands behind "455".
        QTest::keyClick(CT, Qt::Key_End);
        QTest::keyClick(CT, Qt::Key_K);
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
    }

    void steps_need_a_positive_stored_value_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing stored") << "";
        // Without a unit letter the digits are not stored as a value, so there is nothing to step
        // from.
        QTest::newRow("digits without a unit letter") << "5";
        QTest::newRow("zero") << "0u";
        QTest::newRow("negative") << "-5u";
    }

    void steps_need_a_positive_stored_value()
    {
        QFETCH(QString, typed);
        typeInto(CT, "10n");
        typeInto(LT, typed);
        // Taken after typing, so the check holds however the field has rewritten the text.
        const QString shown = LT->text();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(LT, key);
        QCOMPARE(LT->text(), shown);
        QCOMPARE(FL->text(), QString());
    }

    // A field emptied by the focus keeps its value, and steps from it.
    void a_step_from_an_emptied_field_starts_at_its_value()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        typeInto(LT, QString());
        // The step starts from the stored 100 uH, not from the empty text: the next E12 value is
        // 120, and with 10 nF the result is 145.29 kHz.
        QTest::keyClick(LT, Qt::Key_Up);
        QCOMPARE(LT->text(), QStringLiteral("120 uH"));
        QCOMPARE(FL->text(), QStringLiteral("145.29 KHz"));
    }

    // One choice for both fields, kept with the window's place.
    void the_chosen_series_serves_both_fields_and_is_kept()
    {
        QMenu *menu = fieldMenu(LT);
        QVERIFY(menu);
        // Index 1 is "Standard values", right below the entry that solves from a frequency.
        QMenu *series = menu->actions().at(1)->menu();
        QVERIFY(series);
        QStringList names;
        for (const QAction *entry : series->actions()) {
            names.append(entry->text());
            QVERIFY(entry->isCheckable());
            QCOMPARE(entry->isChecked(), entry->text() == "E12");
            QVERIFY(entry->actionGroup() && entry->actionGroup()->isExclusive());
        }
        QCOMPARE(names, QStringList({"E6", "E12", "E24", "E48", "E96"}));
        menu->close();

        chooseSeries(QStringLiteral("E24"));
        typeInto(CT, "2.7n");
        // 3 follows 2.7 in E24, whereas E12 would go to 3.3, so the text shows which series is in
        // force.
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), QStringLiteral("3 nF"));
        typeInto(LT, "9.1u");
        // 9.1 is the last E24 value of its decade, so the step carries over into the next one, to
        // 10.
        QTest::keyClick(LT, Qt::Key_Up);
        QCOMPARE(LT->text(), QStringLiteral("10 uH"));
        menu = fieldMenu(LT);
        // Index 2 is E24 in the list checked above. The series was chosen once, and LT's menu must
        // show it as well.
        QVERIFY(menu->actions().at(1)->menu()->actions().at(2)->isChecked());
        menu->close();

        // Closing writes the settings, so the store is read after it and before reopen().
        window->close();
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Series", {}), QStringLiteral("E24"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral("-1"));
        reopen();
        typeInto(CT, "2.7n");
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), QStringLiteral("3 nF"));
    }

    void a_stored_series_is_read_back_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("stepped");
        QTest::addColumn<QString>("saved");
        QTest::newRow("E24") << "E24"
                             << "3 nF"
                             << "E24";
        // 2.7 is not an E96 value; Up goes to the nearest one above it, 2.74.
        QTest::newRow("E96") << "E96"
                             << "2.74 nF"
                             << "E96";
        // A null string means that no Series entry is written, while the "" of the last row writes
        // an empty one. Both fall back to E12, as the unknown name does, and closing then saves
        // E12.
        QTest::newRow("absent") << QString() << "3.3 nF"
                                << "E12";
        QTest::newRow("unknown") << "E7"
                                 << "3.3 nF"
                                 << "E12";
        QTest::newRow("empty") << ""
                               << "3.3 nF"
                               << "E12";
    }

    void a_stored_series_is_read_back()
    {
        QFETCH(QString, stored);
        QFETCH(QString, stepped);
        QFETCH(QString, saved);
        // The old window goes before the entries are written, since closing a window saves its own
        // settings. The one that reopen() creates then reads what is stored here.
        window.reset();
        QList<Setting> entries{{"Top", " 0"}, {"Left", " 0"}, {"OnTop", " 0"}};
        // isNull() and not isEmpty(), to keep the absent row apart from the empty one.
        if (!stored.isNull())
            entries.append({"Series", stored});
        QVERIFY(WriteSettings(u"Mirvane", u"Setari", entries));
        reopen();
        typeInto(CT, "2.7n");
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), stepped);
        window->close();
        QCOMPARE(ReadSetting(storeText(), u"Setari", u"Series", {}), saved);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestWindowFrequencyEntryAndSteps)
#include "test_window_frequency_entry_and_steps.moc"
