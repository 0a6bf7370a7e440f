/*
 * Works the window with mouse and keys and checks where it stands, whether it stays on top, and
 * what the settings store holds after it closes. The on-top state is read in two places that must
 * agree: the caption OT, which is "Top" or empty, and the flag of the native window. Tests of
 * stored values replace the fixture's window by a new Mirvane and call Load(), which applies the
 * store. Positions are stored at 15 units to the pixel, so pixel 40 is saved as 600.
 */
#include "window_fixture.h"

#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdint>
#include <limits>
#include <memory>

// Staying on top, moving the window, closing it, and the place and the on-top
// state that the settings keep between runs.
class TestWindowOnTopAndMoving : public WindowFixture
{
    Q_OBJECT

private slots:
    void first_start_is_top_most_at_the_top_left()
    {
        // The expected state of a window that has saved nothing before: the corner of the screen,
        // and on top.
        QCOMPARE(window->pos(), QPoint(0, 0));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    void a_right_press_toggles_only_over_the_background_data()
    {
        QTest::addColumn<QPoint>("at");
        // The caption expected after the press. The window starts with "Top", so an empty caption
        // means that the press toggled the state and "Top" that it did nothing.
        QTest::addColumn<QString>("caption");
        QTest::newRow("background") << QPoint(120, 180) << "";
        QTest::newRow("title strip") << QPoint(200, 6) << "";
        QTest::newRow("LT") << QPoint(100, 50) << "Top";
        QTest::newRow("CT") << QPoint(100, 100) << "Top";
        QTest::newRow("FL, empty") << QPoint(150, 150) << "Top";
        QTest::newRow("OT") << QPoint(352, 16) << "Top";
        QTest::newRow("Close") << QPoint(358, 6) << "Top";
        QTest::newRow("Compute") << QPoint(290, 80) << "Top";
    }

    void a_right_press_toggles_only_over_the_background()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, caption);
        QTest::mousePress(screen(), Qt::RightButton, {}, at);
        QTest::mouseRelease(screen(), Qt::RightButton, {}, at);
        QCOMPARE(OT->text(), caption);
        // The caption alone could change without the window system being told, so the native
        // window's flag must match it in every row.
        QCOMPARE(bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint),
                 caption == "Top");
    }

    void two_right_presses_restore_the_state_and_others_do_nothing()
    {
        const QPoint background(120, 180);
        // The other buttons come first, while the state is still the starting one, so a toggle by
        // either would show before any right press.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, background);
        QTest::mouseClick(screen(), Qt::MiddleButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QString());
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        // The left click above pressed and released on the background, where a drag begins,
        // without moving; it must leave the window in place.
        QCOMPARE(window->pos(), QPoint(0, 0));
    }

    void a_left_drag_on_the_background_moves_the_window_once_data()
    {
        QTest::addColumn<bool>("rightClicked");
        QTest::newRow("left button alone") << false;
        QTest::newRow("right button clicked on the way") << true;
    }

    // Only the left button's release ends the move; a right click on the way
    // switches the band and leaves the window following the pointer.
    void a_left_drag_on_the_background_moves_the_window_once()
    {
        QFETCH(bool, rightClicked);
        window->move(100, 100);
        // Kept in screen coordinates, because the window moves during the drag and a point
        // relative to it would move along.
        const QPoint pressed = window->mapToGlobal(QPoint(120, 175));
        // The pointer is where it is on the screen, whatever the window does;
        // the offscreen pointer goes only where it is put.
        const auto pointerTo = [this](QPoint global) {
            QCursor::setPos(global);
            // The local position is worked out afresh at each call from where the window is now,
            // so the event and the cursor name the same point of the screen.
            QTest::mouseMove(screen(), window->mapFromGlobal(global));
        };
        QTest::mousePress(screen(), Qt::LeftButton, {}, window->mapFromGlobal(pressed));
        pointerTo(pressed + QPoint(1, 1));
        if (rightClicked)
            QTest::mouseClick(screen(), Qt::RightButton, {},
                              window->mapFromGlobal(pressed + QPoint(1, 1)));
        pointerTo(pressed + QPoint(31, 21));
        // The move counts from the pointer's first position after the press, not from the press:
        // (31, 21) less (1, 1) is (30, 20), which takes the window from (100, 100) to (130, 120).
        QCOMPARE(window->pos(), QPoint(130, 120));
        QCOMPARE(OT->text(), rightClicked ? QString() : QStringLiteral("Top"));
        QTest::mouseRelease(screen(), Qt::LeftButton, {},
                            window->mapFromGlobal(pressed + QPoint(31, 21)));
        // The button is up, so a further move of the pointer must not take the window along.
        pointerTo(pressed + QPoint(80, 40));
        QCOMPARE(window->pos(), QPoint(130, 120));
    }

    void a_drag_over_a_control_moves_nothing()
    {
        window->move(100, 100);
        // FL stands for the controls: a press that begins on it starts no drag, though the pointer
        // then moves as far as in the test above.
        const QPoint start = centreOf("FL");
        QTest::mousePress(screen(), Qt::LeftButton, {}, start);
        QTest::mouseMove(screen(), start + QPoint(30, 20));
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, start + QPoint(30, 20));
        QCOMPARE(window->pos(), QPoint(100, 100));
    }

    void closing_saves_and_ends_once_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("lamp") << false;
        QTest::newRow("Ctrl+Q") << true;
    }

    void closing_saves_and_ends_once()
    {
        QFETCH(bool, byKeyboard);
        // A place and an on-top state that both differ from those of a first start, so the values
        // read back below can only come from this run.
        window->move(40, 30);
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        if (byKeyboard)
            QTest::keyClick(screen(), Qt::Key_Q, Qt::ControlModifier);
        else
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("Close"));
        QVERIFY(!window->isVisible());
        const QByteArray saved = storeText();
        // 30 pixels from the top times 15 is 450. The blank before the number is part of the
        // stored value, and ReadSetting() returns it too.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral(" 0"));

        // A close that reaches the window after its end, as a log-out's can
        // while the program winds down, neither saves again nor is refused.
        QFile::remove(SettingsFilePath(u"Mirvane"));
        QCloseEvent late;
        // Sent straight to the window object, since the window is already hidden and close() has
        // had its effect.
        QCoreApplication::sendEvent(window.get(), &late);
        QVERIFY(late.isAccepted());
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(storeText(), QByteArray());
        // Empty since the right click before the close, and still so after the late right click
        // and Ctrl+T.
        QCOMPARE(OT->text(), QString());
    }

    void the_lamp_closes_only_on_a_left_click_over_it_data()
    {
        QTest::addColumn<bool>("slidesOff");
        QTest::newRow("released off the lamp") << true;
        QTest::newRow("another button clicked meanwhile") << false;
    }

    // As with a button: a press on the lamp that slides off it, or another
    // button clicked while the left one is held, closes nothing.
    void the_lamp_closes_only_on_a_left_click_over_it()
    {
        QFETCH(bool, slidesOff);
        const QPoint lamp = centreOf("Close");
        const QPoint background(120, 180);
        // The left button stays down from here until the release over the background, so in
        // neither row is there a full left click on the lamp.
        QTest::mousePress(screen(), Qt::LeftButton, {}, lamp);
        if (!slidesOff) {
            QTest::mouseClick(screen(), Qt::RightButton, {}, lamp);
            // Checked while the left button is still held: the right button's release over the
            // lamp must not pass for the left one's.
            QVERIFY(window->isVisible());
        }
        QTest::mouseMove(screen(), background);
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, background);
        QVERIFY(window->isVisible());
        // An empty store shows that nothing was saved either, since closing is what writes it.
        QCOMPARE(storeText(), QByteArray());
    }

    void ctrl_t_toggles_on_top_from_either_field()
    {
        // Leaves the focus in CT, so the first Ctrl+T is pressed there; Tab then moves to LT for
        // the second.
        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QString());
        QVERIFY(!(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QTest::keyClick(screen(), Qt::Key_Tab);
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        // The value typed before is untouched and LT is still empty, so neither Ctrl+T wrote a
        // letter into the field that had the focus.
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(LT->text(), QString());
        QVERIFY(window->isVisible());
    }

    void a_saved_state_is_restored()
    {
        window->move(40, 30);
        window->close();
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), QPoint(40, 30));
        // Looked up by name in the new window, because the label of the earlier window was
        // destroyed with it.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QStringLiteral("Top"));
    }

    void stored_edges_beyond_a_window_position_start_clamped_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QPoint>("position");
        // X11 places a window only at 16-bit coordinates, and the bottom
        // right corner must have them too.
        constexpr int lowest = std::numeric_limits<std::int16_t>::min();
        // 32767 - 202 = 32565 is the lowest place for the top edge, and 32767 - 366 = 32401 the
        // rightmost for the left edge. Towards the top and left the limit is -32768 itself.
        constexpr int bottom = std::numeric_limits<std::int16_t>::max() - 202;
        constexpr int right = std::numeric_limits<std::int16_t>::max() - 366;
        // The rows go down through the number types: 1e400 overflows a double, 3.5e38 only a
        // float, and 1e20 / 15 only a 32-bit pixel count. Each must end at the limit on its own
        // side rather than wrap round or fall back to 0.
        QTest::newRow("beyond a double") << "1e400"
                                         << "-1e400" << QPoint(lowest, bottom);
        QTest::newRow("beyond a float") << "3.5e38"
                                        << "-3.5e38" << QPoint(lowest, bottom);
        QTest::newRow("beyond the pixels") << "1e20"
                                           << "-1e20" << QPoint(lowest, bottom);
        QTest::newRow("beyond, across") << "-1e20"
                                        << "1e20" << QPoint(right, lowest);
        // 600000 / 15 = 40000 pixels fits an int but not 16 bits, so the left edge is clamped to
        // 32401.
        QTest::newRow("beyond 16 bits") << " 0"
                                        << " 600000" << QPoint(right, 0);
        // Halves go to the even pixel: 52.5 / 15 = 3.5 becomes 4, and 97.5 / 15 = 6.5 becomes 6.
        QTest::newRow("fraction") << " 97.5"
                                  << " 52.5" << QPoint(4, 6);
    }

    // What is saved is where the window stands.
    void stored_edges_beyond_a_window_position_start_clamped()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QPoint, position);
        // The fixture's window goes before the store is written, so the window made below is the
        // one that starts from these values.
        window.reset();
        QVERIFY(
            WriteSettings(u"Mirvane", u"Setari", {{"Top", top}, {"Left", left}, {"OnTop", " 0"}}));
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), position);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QString());
        window->close();
        const QByteArray saved = storeText();
        // The clamped or rounded position is saved, not the number that was read: 52.5 comes back
        // as 4 * 15 = 60, and -1e400 as -32768 * 15 = -491520. The value is trimmed because it is
        // stored with a leading blank.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}).trimmed().toLongLong(),
                 qint64(position.x()) * 15);
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}).trimmed().toLongLong(),
                 qint64(position.y()) * 15);
    }
};

// Each private slot runs as a test with the fixture's own setup around it, so the order of the
// tests carries no meaning.
QTEST_MAIN(TestWindowOnTopAndMoving)
#include "test_window_on_top_and_moving.moc"
