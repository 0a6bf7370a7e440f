/*
 * Drives the window with keys, mouse and accessible actions, then compares what its accessible
 * interfaces and news() give back with exact strings. Qt Test runs a slot ending in _data first,
 * and then the slot named without that ending once per row. The slots work on the window, fields
 * and helpers that WindowFixture supplies, so the order of calls inside a slot matters: values are
 * typed, a result is computed, and only then is it read. Many slots use 100 uH and 10 nF, whose
 * result is 1/(2 pi sqrt(1E-4 * 1E-8)), about 159155 Hz, shown as 159.15 KHz.
 */
#include "window_fixture.h"

#include "calculator/resonance.h"
#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <QTest>

#include <limits>
#include <memory>

// What assistive technology reads of the window, the actions it can take,
// and the news that a screen reader is given.
class TestWindowWhatIsHeard : public WindowFixture
{
    Q_OBJECT

private slots:
    void controls_carry_accessible_names_data()
    {
        // The control column holds the widget's object name, which the test passes to findChild,
        // so renaming a widget breaks its row.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("LT") << "LT"
                            << "Inductance" << QAccessible::EditableText;
        QTest::newRow("CT") << "CT"
                            << "Capacitance" << QAccessible::EditableText;
        QTest::newRow("FL") << "FL"
                            << "Resonant frequency" << QAccessible::Notification;
        QTest::newRow("OT") << "OT"
                            << "Always on top" << QAccessible::CheckBox;
        QTest::newRow("Close") << "Close"
                               << "Close" << QAccessible::PushButton;
        QTest::newRow("Compute") << "Compute"
                                 << "Compute" << QAccessible::PushButton;
    }

    void controls_carry_accessible_names()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        // A name that finds no widget gives a null interface here, and the check that follows ends
        // the test before the pointer is used.
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
        // Only the presence of a description is checked, since its words follow the state: that of
        // FL, for one, becomes the result once there is one.
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }

    // The offscreen platform has no accessibility bridge to deliver events
    // to: that a new result is announced once is shown with a real screen
    // reader (tests/e2e/screen_reader.sh). Here: what it reads.
    void the_result_line_reads_the_result()
    {
        // The interface is fetched once and kept over the computation, so it has to read the
        // label's current text and not a copy made when it was created.
        QAccessibleInterface *result = accessibleOf("FL");
        QAccessibleTextInterface *text = result->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 0);
        QCOMPARE(result->text(QAccessible::Value), QString());

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        // The result has to appear while the focus stays in the field typed in last.
        QCOMPARE(QApplication::focusWidget(), CT);
        // The name stays the same with a result shown; the result itself goes into the value and
        // the description.
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Resonant frequency"));
        QCOMPARE(result->text(QAccessible::Value), QStringLiteral("159.15 KHz"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("159.15 KHz"));
        // A screen reader announces a notification by its name and description.
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("159.15 KHz"));
    }

    void the_result_lines_ranges_are_clamped_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        // The ends of int are used because a length taken as end - start would overflow for the
        // widest range, so both offsets must be clamped before any subtraction.
        constexpr int least = std::numeric_limits<int>::min();
        constexpr int most = std::numeric_limits<int>::max();

        // The shown text has ten characters at offsets 0 to 9, and the end is exclusive: 0 to 6
        // covers 159.15 and leaves out the space at 6.
        QTest::newRow("within") << 0 << 6 << QStringLiteral("159.15");
        // The end 100 is brought down to 10, which leaves offsets 7 to 9.
        QTest::newRow("end past the text") << 7 << 100 << QStringLiteral("KHz");
        QTest::newRow("the widest range") << least << most << QStringLiteral("159.15 KHz");
        // A reversed range is empty; its ends are not swapped.
        QTest::newRow("end before start") << 5 << 2 << QString();
        // Both offsets clamp to the end of the text, 10, and the range between them is empty. In
        // the next row both clamp to 0.
        QTest::newRow("both past the text") << most - 1 << most << QString();
        QTest::newRow("both before the text") << least << least + 1 << QString();
    }

    void the_result_lines_ranges_are_clamped()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, shown);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();

        QCOMPARE(accessibleOf("FL")->textInterface()->text(start, end), shown);
    }

    // The result line and a field answer every query of their text at once,
    // whatever the offset: -1 stands for the end, and the end is where Qt's
    // own answer for a word or a sentence never came.
    void the_texts_answer_at_every_offset_and_boundary_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("boundary");
        // The text at the offsets -1, 0, 1 and on, to one beyond the end.
        QTest::addColumn<QStringList>("at");
        // The length of a list follows from its text: ten characters are asked at -1 to 11, which
        // makes 13 entries, and the six of the field at -1 to 7, which makes 9.
        const QString result = QStringLiteral("159.15 KHz");
        const QString field = QStringLiteral("100 uH");
        QTest::newRow("FL, characters")
            << "FL" << int(QAccessible::CharBoundary)
            << QStringList{"", "1", "5", "9", ".", "1", "5", " ", "K", "H", "z", "", ""};
        // The point between digits does not split a word, and the space at offset 6 is a part of
        // its own. The end, 10, belongs to no word, so -1 gives an empty text as well.
        QTest::newRow("FL, words")
            << "FL" << int(QAccessible::WordBoundary)
            << QStringList{"",  "159.15", "159.15", "159.15", "159.15", "159.15", "159.15",
                           " ", "KHz",    "KHz",    "KHz",    "",       ""};
        // One empty text for -1, ten times the whole result for offsets 0 to 9, then two empty
        // ones for the end and the offset beyond it.
        QTest::newRow("FL, sentences")
            << "FL" << int(QAccessible::SentenceBoundary)
            << QStringList{""} + QStringList(10, result) + QStringList{"", ""};
        // Unlike a word or a sentence, a line still holds its end: offsets -1 to 10 give the whole
        // text twelve times, and only 11 gives none.
        QTest::newRow("FL, lines")
            << "FL" << int(QAccessible::LineBoundary) << (QStringList(12, result) << "");
        QTest::newRow("FL, paragraphs")
            << "FL" << int(QAccessible::ParagraphBoundary) << (QStringList(12, result) << "");
        QTest::newRow("FL, no boundary")
            << "FL" << int(QAccessible::NoBoundary) << QStringList(13, QString());
        QTest::newRow("LT, characters") << "LT" << int(QAccessible::CharBoundary)
                                        << QStringList{"", "1", "0", "0", " ", "u", "H", "", ""};
        // The field reads 100 uH although 100u was typed, so the space at offset 3 stands between
        // two words.
        QTest::newRow("LT, words") << "LT" << int(QAccessible::WordBoundary)
                                   << QStringList{"", "100", "100", "100", " ", "uH", "uH", "", ""};
        QTest::newRow("LT, sentences")
            << "LT" << int(QAccessible::SentenceBoundary)
            << QStringList{""} + QStringList(6, field) + QStringList{"", ""};
        // The end of the field's text, 6, counts as on the line too: eight answers for -1 to 6,
        // then an empty one for 7.
        QTest::newRow("LT, lines")
            << "LT" << int(QAccessible::LineBoundary) << (QStringList(8, field) << "");
        QTest::newRow("LT, paragraphs")
            << "LT" << int(QAccessible::ParagraphBoundary) << (QStringList(8, field) << "");
        QTest::newRow("LT, no boundary")
            << "LT" << int(QAccessible::NoBoundary) << QStringList(9, QString());
    }

    void the_texts_answer_at_every_offset_and_boundary()
    {
        QFETCH(QString, control);
        QFETCH(int, boundary);
        QFETCH(QStringList, at);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        // qPrintable points into a temporary that lives until the end of this statement, long
        // enough for the lookup.
        QAccessibleTextInterface *text = accessibleOf(qPrintable(control))->textInterface();
        QVERIFY(text);
        // Read once as the reference against which the offsets of the parts are checked.
        const QString whole = text->text(0, text->characterCount());
        const auto type = QAccessible::TextBoundaryType(boundary);
        QStringList found;
        for (int offset = -1; offset <= text->characterCount() + 1; ++offset) {
            int start = 0;
            int end = 0;
            found.append(text->textAtOffset(offset, type, &start, &end));
            // The offsets that come with a part are where the text has it.
            if (start >= 0)
                QCOMPARE(whole.mid(start, end - start), found.back());
            // What these two return is not compared. They are called so that an answer that never
            // comes would hold up the test here.
            text->textBeforeOffset(offset, type, &start, &end);
            text->textAfterOffset(offset, type, &start, &end);
        }
        // An entry's index is its offset plus one: a difference at index 7 of a result row
        // concerns offset 6, the space.
        QCOMPARE(found, at);
        // Of the negative offsets -1 alone stands for the end. These two lie outside the text, and
        // -1 as start and end says that there is no part; both begin as 0, so the call itself must
        // write them.
        for (int offset : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            int start = 0;
            int end = 0;
            QCOMPARE(text->textAtOffset(offset, type, &start, &end), QString());
            QCOMPARE(start, -1);
            QCOMPARE(end, -1);
        }
    }

    // A client that asks for the extents of a range asks for each character
    // of it in turn: outside the text each is at once an empty rectangle.
    void the_characters_are_where_the_text_shows_them_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("FL") << "FL";
        QTest::newRow("LT") << "LT";
    }

    void the_characters_are_where_the_text_shows_them()
    {
        QFETCH(QString, control);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QAccessibleInterface *accessible = accessibleOf(qPrintable(control));
        QAccessibleTextInterface *text = accessible->textInterface();
        // For a rectangle -1 is not the end but outside the text, and so is characterCount(), the
        // first offset after the last character.
        for (int offset : {std::numeric_limits<int>::min(), -1, text->characterCount(),
                           std::numeric_limits<int>::max()})
            QCOMPARE(text->characterRect(offset), QRect());
        // Begins at the control's left edge and then holds the previous character's, so that the
        // characters are shown to run from left to right.
        int left = accessible->rect().left();
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            const QRect shown = accessible->rect();
            // Sideways a character must lie wholly inside the control; upwards and downwards only
            // its centre must. The message gives the offset that failed.
            QVERIFY2(character.left() >= shown.left() && character.right() <= shown.right()
                         && shown.contains(character.center()),
                     qPrintable(QString::number(offset)));
            // Equal left edges pass, as after rounding to whole pixels a narrow character may
            // start where the one before it does.
            QVERIFY(character.left() >= left);
            left = character.left();
            // The way back: the point in the middle of a character must lead to the same offset.
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
        // One pixel up and left of the control's corner is outside it, where no character can be
        // found.
        QCOMPARE(text->offsetAtPoint(accessible->rect().topLeft() - QPoint(1, 1)), -1);
    }

    void the_compute_button_presses_as_a_click()
    {
        QAccessibleActionInterface *actions = accessibleOf("Compute")->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        typeInto(LT, "100u");
        // Pressed with L alone there is nothing to compute, and the result line must stay empty.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QString());
        typeInto(CT, "10n");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        // Pressed through the interface, the button does not take the focus from the field.
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    void the_close_button_presses_as_the_lamp()
    {
        // The position is chosen to be found again in the store: 30 * 15 = 450 for Top and 40 * 15
        // = 600 for Left.
        window->move(40, 30);
        QAccessibleActionInterface *actions = accessibleOf("Close")->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!window->isVisible());
        // Read directly after the action, so closing must have written the settings by the time
        // doAction returns.
        const QByteArray saved = storeText();
        // A stored number has a blank where a negative one has its minus sign, and the comparison
        // includes it. OnTop is -1 for on and 0 for off.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral("-1"));
    }

    void the_on_top_check_box_follows_the_band()
    {
        QAccessibleInterface *indicator = accessibleOf("OT");
        // Asks for the state anew at each call, since state() returns a copy that later changes do
        // not reach.
        const auto checked = [&] { return bool(indicator->state().checked); };
        // Reads the flag of the native window, so that the check box is compared with what the
        // window does and not with itself.
        const auto onTop = [&] {
            return bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        };
        QVERIFY(indicator->state().checkable);
        QVERIFY(checked());
        QAccessibleActionInterface *actions = indicator->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!onTop());
        // While off, the indicator shows no text, so the state has to reach a screen reader by the
        // check box.
        QCOMPARE(OT->text(), QString());
        QVERIFY(!checked());

        // The right button on the background switches the same state, and the interface obtained
        // before must follow it.
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        QVERIFY(onTop());
        QVERIFY(checked());

        // The state was switched off and on again above, so this third switch leaves it off for
        // the store.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        window->close();
        QCOMPARE(ReadSetting(storeText(), u"Setari", u"OnTop", {}), QStringLiteral(" 0"));
        // The old window is destroyed by this assignment, and its accessible interfaces go with
        // it: indicator and actions must not be used from here on, which is why OT is looked up
        // again below.
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(!accessibleOf("OT")->state().checked);
    }

    void the_window_is_a_frame_named_mirvane()
    {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Mirvane"));
    }

    void the_actions_carry_their_keys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Close") << "Close" << QAccessibleActionInterface::pressAction() << "Ctrl+Q";
        QTest::newRow("Compute") << "Compute" << QAccessibleActionInterface::pressAction()
                                 << "Return";
        QTest::newRow("OT") << "OT" << QAccessibleActionInterface::toggleAction() << "Ctrl+T";
    }

    void the_actions_carry_their_keys()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, keys);
        // The bytes made by toLatin1 live until the end of the statement, so the pointer stays
        // valid during the call.
        QAccessibleActionInterface *actions =
            accessibleOf(control.toLatin1().constData())->actionInterface();
        // The list must hold this one key and no other; an action that the control does not know
        // has an empty list.
        QCOMPARE(actions->keyBindingsForAction(action), QStringList{keys});
        QCOMPARE(actions->keyBindingsForAction(QStringLiteral("no such action")), QStringList());
    }

    void a_taken_unit_letter_is_told_in_words_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("told");
        QTest::newRow("micro henries") << "LT"
                                       << "100u"
                                       << "100 microhenries";
        // In L a capital M is milli, and the unit is in the singular after 1.
        QTest::newRow("one millihenry") << "LT"
                                        << "1M"
                                        << "1 millihenry";
        QTest::newRow("nano farads") << "CT"
                                     << "10n"
                                     << "10 nanofarads";
        // The letter typed last decides: p and then m ends as millifarads.
        QTest::newRow("a second letter") << "CT"
                                         << "10pm"
                                         << "10 millifarads";
        // The letter n is a unit for C but not for L, so nothing is told.
        QTest::newRow("no inductance unit") << "LT"
                                            << "10n"
                                            << "";
        QTest::newRow("no unit letter") << "CT"
                                        << "10x"
                                        << "";
        // After 10n the digit and the x bring no news, and what was told for n is still the last.
        QTest::newRow("no letter after one") << "CT"
                                             << "10n5x"
                                             << "10 nanofarads";
    }

    void a_taken_unit_letter_is_told_in_words()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, told);
        // Nothing may have been told before the typing, or an older message could pass for the one
        // expected.
        QCOMPARE(news(), QString());
        typeInto(window->findChild<QLineEdit *>(field), keys);
        QCOMPARE(news(), told);
    }

    void the_on_top_state_is_told_from_every_road_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Ctrl+T") << "Ctrl+T";
        QTest::newRow("right press") << "right press";
        QTest::newRow("toggle action") << "toggle action";
    }

    void the_on_top_state_is_told_from_every_road()
    {
        QFETCH(QString, road);
        QCOMPARE(news(), QString());
        // The window starts on top, so the first switch tells off and the second on; a window that
        // starts otherwise would fail at the first.
        for (const char *told : {"Always on top off", "Always on top on"}) {
            if (road == "Ctrl+T")
                QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
            else if (road == "right press")
                QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
            else
                accessibleOf("OT")->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
            QCOMPARE(news(), QLatin1StringView(told));
        }
    }

    void a_copy_is_told()
    {
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("No result yet"));
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_Return);
        // Selects one character, so that Ctrl+C belongs to the field and the news stays at the
        // result told after Return.
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        // The field's own copy of its selection is no news.
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("159.15 KHz"));
        // End drops the selection; with none, Ctrl+C copies the result and says so.
        QTest::keyClick(screen(), Qt::Key_End);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("Copied 159.15 KHz"));
    }

    void an_entry_is_heard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("back");
        QTest::newRow("C with its text")
            << int(Qt::Key_F) << "CT"
            << "100u"
            << "10n"
            << "abc"
            << "Target frequency for C; Return solves, Escape gives back 10 nF"
            << "Type a frequency such as 455k"
            << "Back to 10 nF";
        // The frequency is a good one here; it is refused because there is no L to solve C with.
        QTest::newRow("C emptied by the focus, no L")
            << int(Qt::Key_F) << "CT"
            << ""
            << ""
            << "455k"
            << "Target frequency for C; Return solves, Escape leaves the field empty"
            << "Enter L first"
            << "Back to an empty field";
        // L would be 1/((2 pi f)^2 C), about 2.5E405 henries for 1E-200 Hz and 100 nF, while a
        // double ends near 1.8E308. The 5 has no unit letter and is given back as it was typed.
        QTest::newRow("L beyond what a double holds")
            << int(Qt::Key_F) << "LT"
            << "100n"
            << "5"
            << "1e-200"
            << "Target frequency for L; Return solves, Escape gives back 5"
            << "No part gives that frequency with 100 nF"
            << "Back to 5";
        QTest::newRow("a resistance in C")
            << int(Qt::Key_R) << "CT"
            << "100u"
            << "10n"
            << "-5"
            << "Series resistance; Return takes it, Escape gives back 10 nF"
            << "A resistance cannot be negative; 0 takes it away"
            << "Back to 10 nF";
    }

    // Ctrl+F or Ctrl+R, a refusal and Escape, each in the words that the
    // field shows.
    void an_entry_is_heard()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        QFETCH(QString, other);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, wanted);
        QFETCH(QString, refused);
        QFETCH(QString, back);
        auto *entered = window->findChild<QLineEdit *>(field);
        // The other field is filled first, so that the focus ends in the field under test. An
        // empty text is not typed at all, which leaves that field without a value.
        if (!other.isEmpty())
            typeInto(entered == LT ? CT : LT, other);
        typeInto(entered, before);
        QTest::keyClick(entered, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(news(), wanted);
        QTest::keyClicks(entered, typed);
        QTest::keyClick(entered, Qt::Key_Return);
        // A refusal keeps the entry open, with its reason in the tooltip too, and so Escape still
        // has something to give back.
        QCOMPARE(news(), refused);
        QCOMPARE(entered->toolTip(), refused);
        QTest::keyClick(entered, Qt::Key_Escape);
        QCOMPARE(news(), back);
    }

    // Confirmed in place of the text given back, which is the field's own.
    void a_resistance_taken_is_heard()
    {
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(CT, "4.7k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        // The resistance is told with four digits: 4.7k becomes 4.700 k, followed by the ohm sign.
        QCOMPARE(news(), QStringLiteral("Series resistance 4.700 k\u03A9"));
        // A second entry with 0 takes away the resistance set above, which needs its own message,
        // as the field shows 10 nF in both cases.
        QTest::keyClick(CT, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(CT, "0");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(news(), QStringLiteral("No series resistance"));
    }

    void a_give_back_is_heard_where_the_field_keeps_the_focus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told");
        QTest::newRow("Escape") << "Escape"
                                << "Back to 10 nF";
        QTest::newRow("a click on the background") << "background"
                                                   << "Back to 10 nF";
        // The focus moved is what a screen reader tells.
        QTest::newRow("Tab") << "Tab"
                             << "Target frequency for C; Return solves, Escape gives back 10 nF";
    }

    void a_give_back_is_heard_where_the_field_keeps_the_focus()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "7k");
        // The 7k is dropped without being solved in the three cases. After Tab the last news is
        // still that of Ctrl+F, as no message follows the moved focus.
        if (how == "Escape")
            QTest::keyClick(CT, Qt::Key_Escape);
        else if (how == "Tab")
            QTest::keyClick(CT, Qt::Key_Tab);
        else
            QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(120, 180));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(news(), told);
    }

    // A step heard once: where the caret moves, a screen reader reads the
    // field's new line, and the news has only the result.
    void a_step_is_heard_with_its_value_and_result_data()
    {
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("caretMoves");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("result");
        // Up goes from 10 nF to the next standard value, 12 nF: 159.15 KHz / sqrt(1.2) is 145.29
        // KHz.
        QTest::newRow("Up in C, the caret kept")
            << "100u"
            << "CT" << false << int(Qt::Key_Up) << "12 nanofarads, 145.29 KHz"
            << "145.29 KHz";
        // The field is empty when the key comes, yet the step starts from the 10 nF in use: down
        // to 8.2 nF, which gives 159.15 KHz / sqrt(0.82) = 175.76 KHz.
        QTest::newRow("Down in C, the caret moved")
            << "100u"
            << "CT" << true << int(Qt::Key_Down) << "175.76 KHz"
            << "175.76 KHz";
        // Page Up goes a whole decade, from 100 uH to 1 mH, which divides the frequency by
        // sqrt(10): 50.33 KHz.
        QTest::newRow("Page Up in L, the caret moved")
            << "100u"
            << "LT" << true << int(Qt::Key_PageUp) << "50.33 KHz"
            << "50.33 KHz";
        // Without a unit letter 100 is not taken as an inductance, so the step tells its value
        // alone and the result line stays empty.
        QTest::newRow("no L in use") << "100"
                                     << "CT" << false << int(Qt::Key_Up) << "12 nanofarads"
                                     << "";
    }

    void a_step_is_heard_with_its_value_and_result()
    {
        QFETCH(QString, inductance);
        QFETCH(QString, field);
        QFETCH(bool, caretMoves);
        QFETCH(int, key);
        QFETCH(QString, told);
        QFETCH(QString, result);
        typeInto(LT, inductance);
        typeInto(CT, "10n");
        auto *stepped = window->findChild<QLineEdit *>(field);
        // Back into C, which the focus empties; L keeps its text.
        if (stepped == LT || caretMoves)
            QTest::keyClick(screen(), Qt::Key_Tab);
        // Tab goes from C to L and from L back to C, so C needs it twice to be entered anew.
        if (stepped == CT && caretMoves)
            QTest::keyClick(screen(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stepped);
        const int caret = stepped->cursorPosition();
        QTest::keyClick(stepped, Qt::Key(key));
        // Checks that the row's case really came about: with the caret in the other state, the
        // news expected below would be for the wrong reason.
        QCOMPARE(stepped->cursorPosition() != caret, caretMoves);
        QCOMPARE(news(), told);
        QCOMPARE(FL->text(), result);
    }

    void a_chosen_series_is_confirmed_data()
    {
        // The position of the series in the submenu, counted from 0, so an entry added or moved
        // there shifts these rows.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("told");
        QTest::newRow("E6") << 0 << "E6 standard values";
        QTest::newRow("E24") << 2 << "E24 standard values";
        QTest::newRow("E96") << 4 << "E96 standard values";
    }

    void a_chosen_series_is_confirmed()
    {
        QFETCH(int, entry);
        QFETCH(QString, told);
        // Over a field the right button opens a menu, whereas on the background it switches always
        // on top.
        QTest::mouseClick(screen(), Qt::RightButton, {}, centreOf("LT"));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The series are a submenu under the second entry of the field's menu.
        QMenu *series = menu->actions().at(1)->menu();
        QVERIFY(series);
        series->actions().at(entry)->trigger();
        // Triggering an action from code does not close the menu, which would otherwise stay open
        // as the active popup.
        menu->close();
        QCOMPARE(news(), told);
    }

    void every_copy_is_heard_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("told");
        QTest::newRow("Copy") << 0 << "Copied 159.15 KHz";
        // In hertz the copied number has more digits than the 159.15 KHz shown, and no unit.
        QTest::newRow("Copy in hertz") << 1 << "Copied 159154.9431";
        const FigureSource result = resultOf(100 * 1E-6, 10 * 1E-9);
        // A failed check returns from this function at once, before the row for the details is
        // added.
        QVERIFY(holdsBand(ResonanceDetails(result, u"."), result));
        QTest::newRow("Copy details") << 2 << "Copied " + ResonanceDetails(result, u".");
    }

    // Heard with what is copied, as Ctrl+C is.
    void every_copy_is_heard()
    {
        QFETCH(int, entry);
        QFETCH(QString, told);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        // The menu's copies need a result, so it is computed before the menu is opened.
        QTest::keyClick(CT, Qt::Key_Return);
        clickEntry(resultMenuEntries().value(entry));
        QCOMPARE(news(), told);
        // Ties the message to the clipboard, so the news cannot name a text other than the one
        // copied.
        QCOMPARE("Copied " + QApplication::clipboard()->text(), told);
    }

    // The value in use, with the digits that the field shows of it.
    void a_solved_fields_description_gives_its_shown_digits()
    {
        // C is solved from 1/((2 pi * 455E3)^2 * 1E-4), about 1.2235E-9 farad, and the description
        // must have the same five digits as the field.
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
        QCOMPARE(CT->accessibleDescription(),
                 QStringLiteral("In use: 1.2235 nF. F1 tells the keys"));
        // The tooltip gives the value alone; the description adds the hint about F1 for those who
        // hear it.
        QCOMPARE(toolTipOf(CT), QStringLiteral("In use: 1.2235 nF"));
    }
};

// Supplies main, which creates the application and runs the slots. The moc file is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestWindowWhatIsHeard)
#include "test_window_what_is_heard.moc"
