/*
 * Tests the calculator's window from outside: it types, clicks and moves the pointer, then reads
 * the answer from the controls, the clipboard, tooltips, accessible interfaces or the settings
 * file. Before each test init() sets up an empty settings directory and loads a window, and
 * cleanup() takes both down again, the window first. Controls are found by object name; reopen()
 * replaces the window and looks up the four pointers to them again, so a test that replaces the
 * window without it must do its own lookups. A field's text, the value stored from it and the last
 * result are separate things, and many tests check that one changes while another stays.
 */
#include "main_window/caret_blink.h"
#include "main_window/label.h"
#include "main_window/layout.h"
#include "main_window/mirvane.h"
#include "main_window/pictures_and_fonts.h"
#include "settings/settings_store.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

// Counts the timer events that reach a widget and the objects it owns, such
// as a line edit's caret blink, and the timers that they hold.
class TimerEvents : public QObject
{
public:
    // The widget is only watched: it is neither owned nor made the parent of this object, and it
    // has to live for as long as held() is called.
    explicit TimerEvents(QObject *widget)
        : watched(widget)
    {
        // A filter on the application sees the events of all objects in its thread, so children
        // that the widget creates later are counted too. Qt takes the filter away when this object
        // is destroyed.
        QCoreApplication::instance()->installEventFilter(this);
    }

    int seen() const { return count; }

    // Unlike seen(), which looks back, this tells how many timers are running at the moment: 0
    // means that nothing will wake the program on the widget's account.
    qsizetype held() const
    {
        const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        qsizetype timers = dispatcher->registeredTimers(watched).size();
        // Direct children only, as in eventFilter(), so both numbers speak of the same objects.
        for (QObject *owned : watched->children())
            timers += dispatcher->registeredTimers(owned).size();
        return timers;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // The filter is called for every event in the application; one for another widget must not
        // count.
        if (event->type() == QEvent::Timer
            && (receiver == watched || receiver->parent() == watched))
            ++count;
        // The event goes on to its receiver: counting must not stop the blinking that is counted.
        return false;
    }

private:
    // Not owned.
    QObject *watched;
    // Timer events since construction; nothing resets it.
    int count = 0;
};

// Drives the real window under the offscreen platform, as a user would:
// keys into the fields, the pointer over the hotspots and the background.
class TestWindow : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, and so destroyed after it should a test run end without
    // cleanup().
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<Mirvane> window;
    // The four pointers belong to the window's children and are valid until the window is
    // replaced; reopen() sets them anew.
    QLineEdit *LT = nullptr;
    QLineEdit *CT = nullptr;
    QLabel *FL = nullptr;
    QLabel *OT = nullptr;

    // Pointer events go to the native window, which hands them to whatever
    // lies under the pointer, as the platform's own events do.
    QWindow *screen() const { return window->windowHandle(); }

    // The centre in the coordinates of the control's parent. It serves as a position in the window
    // for controls that lie directly in it. The name has to exist, since the result of the search
    // is used at once.
    QPoint centreOf(const char *control) const
    {
        auto *widget = window->findChild<QWidget *>(QLatin1StringView(control));
        return widget->geometry().center();
    }

    void hoverCompute()
    {
        // Two moves, so that a pointer already at rest on the centre still moves inside the
        // control: the second ends 3 pixels to the right of the centre and 4 below.
        QTest::mouseMove(screen(), centreOf("Compute"));
        QTest::mouseMove(screen(), centreOf("Compute") + QPoint(3, 4));
    }

    // Types into a field the way a user reaches it: by a click, which empties it.
    void typeInto(QLineEdit *field, const QString &keys)
    {
        // The emptying comes with the focus, so a field that has the focus already keeps its text;
        // a test that wants it emptied visits the other field first. With no keys, this is just
        // the click.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, field->geometry().center());
        QTest::keyClicks(field, keys);
    }

    // The interface belongs to Qt's accessibility cache and must not be deleted. It is good only
    // while the control lives.
    QAccessibleInterface *accessibleOf(const char *control) const
    {
        return QAccessible::queryAccessibleInterface(
            window->findChild<QWidget *>(QLatin1StringView(control)));
    }

    // Takes the activation away from the window and gives it back. A failed check here leaves this
    // helper, not the test that called it.
    void activateAnotherWindowAndBack()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation comes through the event loop, so without the wait the window could be asked
        // back before it ever lost the focus.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // A new run of the program, with the settings that the last one saved.
    void reopen()
    {
        // The new window is built before the assignment destroys the old one. A test that changes
        // the desktop's settings or the store first calls window.reset(), so that the old window
        // is gone by then.
        window = std::make_unique<Mirvane>();
        // Load() applies the stored settings and shows the window; before it the fields do not
        // react to unit letters.
        window->Load();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The old pointers went with the old window.
        LT = window->findChild<QLineEdit *>(QStringLiteral("LT"));
        CT = window->findChild<QLineEdit *>(QStringLiteral("CT"));
        FL = window->findChild<QLabel *>(QStringLiteral("FL"));
        OT = window->findChild<QLabel *>(QStringLiteral("OT"));
    }

    QByteArray storeText() const
    {
        // A store that does not exist reads as empty, which the tests use as the sign that nothing
        // was saved.
        QFile file(SettingsFilePath(u"Mirvane"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        config = std::make_unique<QTemporaryDir>();
        // Must be set before the window is made: the settings path is under this directory, so a
        // test starts without stored settings and leaves the user's own alone.
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
        reopen();
    }

    void cleanup()
    {
        // The window goes while its settings directory still exists. Removing the directory first
        // would take the store from under a living window.
        window.reset();
        config.reset();
    }

    void starts_empty_with_the_caret_in_the_first_field()
    {
        QCOMPARE(LT->text(), QString());
        QCOMPARE(CT->text(), QString());
        QCOMPARE(FL->text(), QString());
        QCOMPARE(QApplication::focusWidget(), LT);
        QCOMPARE(window->windowTitle(), QStringLiteral("Mirvane"));
        QCOMPARE(window->size(), QSize(366, 202));
        // Equal limits fix the size: the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // With both fields empty, the pointer over Compute gives no result and no error text.
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    // Every pixel that no entry field or caption covers is the picture's, the
    // way it is stored.
    void the_window_shows_the_picture_around_its_controls()
    {
        // Both images are brought to the same pixel format, as pixel() values can be compared only
        // then: the stored picture has three bytes per pixel, the grabbed one may have another
        // layout.
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = RawPicture(QStringLiteral(":/background.rgb"), Layout::WindowSize,
                                          QImage::Format_RGB888)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        // FL is not taken out of the region: it is empty at the start, so the picture must show
        // through it, and through the hotspots as well.
        const QRegion around = QRegion(shown.rect()) - Layout::LT - Layout::CT - OT->geometry();
        for (const QRect &part : around) {
            // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in
            // both loops.
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    // Stops at the first difference; its place says more than a count would.
                    if (shown.pixel(x, y) != picture.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
                }
            }
        }
    }

    // Arial where it is installed, and otherwise the font that the system
    // draws for Arial.
    void the_texts_are_in_what_the_system_draws_for_arial_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels");
        QTest::newRow("LT") << "LT" << 19;
        QTest::newRow("CT") << "CT" << 19;
        QTest::newRow("FL") << "FL" << 24;
        QTest::newRow("OT") << "OT" << 8;
    }

    void the_texts_are_in_what_the_system_draws_for_arial()
    {
        QFETCH(QString, control);
        QFETCH(int, pixels);
        // QFontInfo tells the font that is really drawn, while QFont would only repeat what was
        // asked for.
        const QFontInfo shown(window->findChild<QWidget *>(control)->font());
        // Arial goes through the same substitution on both sides, so the test holds with and
        // without Arial installed.
        QCOMPARE(shown.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        // The size is in pixels and not points, so that the texts fit the picture at any font
        // resolution.
        QCOMPARE(shown.pixelSize(), pixels);
        QVERIFY(!shown.italic());
        QCOMPARE(shown.weight(), int(QFont::Normal));
    }

    // The window's own fonts stay its own: menus show the desktop's font, and
    // the font that the desktop gives them in particular.
    void menus_show_the_desktops_fonts()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const QFont menus(QStringLiteral("DejaVu Serif"), 13);
        // A font for one class of widget, as a desktop theme may set it for menus.
        QApplication::setFont(menus, "QMenu");
        // Setting a font without a class name also drops the fonts set per class, so the menu font
        // of this test does not reach later ones, even when a check fails early.
        const auto forget = qScopeGuard([&] { QApplication::setFont(desktop); });
        // A second window, made after the menu font was set: its constructor is what could
        // overwrite the application's fonts.
        Mirvane other;
        QCOMPARE(QGuiApplication::font(), desktop);
        // createStandardContextMenu() hands the menu to the caller, who must delete it.
        const std::unique_ptr<QMenu> menu(
            other.findChild<QLineEdit *>(QStringLiteral("LT"))->createStandardContextMenu());
        // A widget takes its final font when it is polished, which otherwise happens on the first
        // show.
        menu->ensurePolished();
        QCOMPARE(menu->font(), menus);
    }

    void a_new_desktop_font_reaches_the_menus()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        // Puts the application's font out of step with the desktop's, as it is after the desktop's
        // font has changed.
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
        QEvent themeChange(QEvent::ThemeChange);
        // Sent straight to the native window, as the platform does on a change of theme.
        // sendEvent() returns after the handling, so the font can be checked at once.
        QCoreApplication::sendEvent(window->windowHandle(), &themeChange);
        QCOMPARE(QGuiApplication::font(), desktop);
        const std::unique_ptr<QMenu> menu(LT->createStandardContextMenu());
        menu->ensurePolished();
        QCOMPARE(menu->font(), desktop);
    }

    void first_start_is_top_most_at_the_top_left()
    {
        // Nothing is stored yet, so these are the program's defaults.
        QCOMPARE(window->pos(), QPoint(0, 0));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        // The flag is read from the native window, which is what the window manager sees; the
        // caption alone could claim a state that was not applied.
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    void typed_entries_become_values_and_the_frequency_shows()
    {
        // No click is needed: LT has the focus from the start.
        QTest::keyClicks(LT, "100u");
        // The final u is taken as the unit letter and replaced by a blank and the full unit, with
        // the caret after it: "100 uH" has 6 characters.
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
        QCOMPARE(LT->cursorPosition(), 6);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CT);
        QTest::keyClicks(CT, "10n");
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(CT->cursorPosition(), 5);
        // The root of 1E-4 × 1E-8 is 1E-6, and 1 / (2π × 1E-6) is 159.15 KHz. This pair of values
        // returns in many tests below.
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void field_editing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // The p gives "10 pF", then the m arrives at the end of that text and is replaced in its
        // turn: the first unit stays and " mF" follows it.
        QTest::newRow("second unit letter") << "CT"
                                            << "10pm"
                                            << "10 pF mF";
        // M is milli in a field for values; in a target frequency it is mega.
        QTest::newRow("upper case milli") << "LT"
                                          << "5M"
                                          << "5 mH";
        // Letters are judged by the field: n belongs to C alone, so here it stays an ordinary
        // character.
        QTest::newRow("nano is no inductance unit") << "LT"
                                                    << "10n"
                                                    << "10n";
        QTest::newRow("no unit letter") << "CT"
                                        << "10x"
                                        << "10x";
        // The letter is replaced without a look at what stands before it, so a blank and the unit
        // are left.
        QTest::newRow("letter alone") << "CT"
                                      << "p"
                                      << " pF";
        QTest::newRow("negative") << "LT"
                                  << "-5u"
                                  << "-5 uH";
        // The text keeps its comma here; which number it means depends on the locale, as the tests
        // at the end of this class check.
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

    void deleting_the_final_letter_makes_a_new_entry()
    {
        // Backspace takes the F and leaves "10 p", whose final letter is again a unit letter. It
        // is replaced by " pF", after the blank that is already there: two blanks, 6 characters.
        typeInto(CT, "10p");
        QTest::keyClick(CT, Qt::Key_Backspace);
        QCOMPARE(CT->text(), QStringLiteral("10  pF"));
        QCOMPARE(CT->cursorPosition(), 6);
        typeInto(LT, "100u");
        // The value read from the text with two blanks is still 10 pF: 100 uH with it gives 5.03
        // MHz.
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("5.03 MHz"));
    }

    void a_unit_letter_inside_the_text_changes_nothing()
    {
        typeInto(CT, "10");
        // With the caret at the front the n lands before the digits. Only a letter at the end of
        // the text is taken as a unit.
        QTest::keyClick(CT, Qt::Key_Home);
        QTest::keyClick(CT, Qt::Key_N);
        QCOMPARE(CT->text(), QStringLiteral("n10"));
    }

    void paste_is_handled_like_typing()
    {
        // The click empties the field, so the paste is its whole text.
        typeInto(CT, QString());
        QApplication::clipboard()->setText(QStringLiteral("22n"));
        QTest::keyClick(CT, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("22 nF"));
        QCOMPARE(CT->cursorPosition(), 5);

        // The selection makes the paste replace the text instead of adding to it.
        CT->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("22nF"));
        QTest::keyClick(CT, Qt::Key_V, Qt::ControlModifier);
        // This text ends in F, which is no unit letter, so it stays as pasted, without a blank.
        QCOMPARE(CT->text(), QStringLiteral("22nF"));
    }

    void a_pasted_megabyte_is_taken_whole()
    {
        // 1048576 nines and a u. QLineEdit's default limit of 32767 characters would cut this
        // short.
        QString huge(1 << 20, u'9');
        huge.append(u'u');
        typeInto(LT, QString());
        QApplication::clipboard()->setText(huge);
        QTest::keyClick(LT, Qt::Key_V, Qt::ControlModifier);
        // The u is replaced by the three characters " uH", so the text grows by 2.
        QCOMPARE(LT->text().size(), huge.size() + 2);
        QVERIFY(LT->text().endsWith(u"9 uH"));
        typeInto(CT, "1p");
        hoverCompute();
        // So large a number still gives a result, in the smallest unit of frequency.
        QVERIFY(FL->text().endsWith(u" mHz"));
    }

    void focus_empties_a_field_but_keeps_its_value()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        // The focus coming back to LT empties the text; the 100 uH taken before stay stored.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, LT->geometry().center());
        QCOMPARE(LT->text(), QString());
        // A 5 without a unit letter is no new value. The guard sees a positive number in the text
        // and lets the computation go on, which then uses the stored 100 uH and not 5.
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
            // The menu takes the focus while it is open and gives it back on Escape, with a
            // different reason for the focus than a click has.
            QTest::mouseClick(screen(), Qt::RightButton, {}, LT->geometry().center());
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Escape);
            // A menu that stayed open would keep the focus, and the checks below would say
            // nothing.
            QVERIFY(!QApplication::activePopupWidget());
        } else {
            activateAnotherWindowAndBack();
        }
        QCOMPARE(QApplication::focusWidget(), LT);
        // Had this focus counted as a new entry, the text would be empty.
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    // Until the window has loaded, a text put into a field is taken as it is.
    void fields_react_only_once_the_window_has_loaded()
    {
        // Built but not loaded: the text set below is left alone, although it ends in a unit
        // letter.
        Mirvane unloaded;
        auto *field = unloaded.findChild<QLineEdit *>(QStringLiteral("LT"));
        field->setText(QStringLiteral("100u"));
        QCOMPARE(field->text(), QStringLiteral("100u"));
        // The same text in the loaded window is turned into a value, which shows that loading
        // makes the difference.
        typeInto(LT, "100u");
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    void the_guard_keeps_the_last_result()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        // A click computes as well as the pointer passing over the hotspot.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("Compute"));
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        // One negative number makes the product negative, which has no real root. The guard stops
        // the computation and the old result stays.
        typeInto(LT, "-100u");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        // The click empties CT, and an empty field stops the guard too, although its value is
        // still stored.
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
        // CT is emptied by the program, not by a key. The guard must notice this: the stored 10 nF
        // and 100 uH would otherwise give a result.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QCOMPARE(FL->text(), QString());

        QTest::keyClicks(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Home);
        // The minus changes the text at the front, where no unit letter is taken, so the stored
        // value stays 10 nF. Just the number in the text has turned negative, and that is enough
        // to stop.
        QTest::keyClick(CT, Qt::Key_Minus);
        QCOMPARE(CT->text(), QStringLiteral("-10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QString());
        // The undo brings the positive number back, and the result appears without anything having
        // been typed again.
        QTest::keyClick(CT, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void both_negative_compute()
    {
        // Two negative values have a positive product, here 1E-12, so the guard lets them pass and
        // the result is that of the positive pair.
        typeInto(LT, "-100u");
        typeInto(CT, "-10n");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void an_empty_stored_value_shows_nothing()
    {
        // The 5 passes the guard as a positive number, but without a unit letter nothing was
        // stored for L, so there is nothing to compute with.
        typeInto(LT, "5");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    void a_product_beyond_a_double_shows_nothing()
    {
        // Each value is 1E297 after the milli and fits a double; their product of 1E594 is far
        // beyond the largest, about 1.8E308. No result is shown in place of a 0 or an infinity.
        typeInto(LT, "1e300m");
        typeInto(CT, "1e300m");
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    void moving_with_a_button_held_computes()
    {
        typeInto(LT, "10m");
        typeInto(CT, "100u");
        const QPoint hotspot = centreOf("Compute");
        // After a press Qt sends the moves to the pressed control and marks the button in them.
        // They must compute just as moves without a button do.
        QTest::mousePress(screen(), Qt::RightButton, {}, hotspot);
        QTest::mouseMove(screen(), hotspot + QPoint(5, 5));
        QTest::mouseRelease(screen(), Qt::RightButton, {}, hotspot + QPoint(5, 5));
        // 10 mH × 100 uF is 1E-6, its root 1E-3, and the frequency 159.15 Hz.
        QCOMPARE(FL->text(), QStringLiteral("159.15 Hz"));
    }

    void tab_moves_only_between_the_fields()
    {
        QCOMPARE(QApplication::focusWidget(), LT);
        // After CT the focus goes round to LT again: the hotspots and labels take no part in the
        // tab order.
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CT);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), LT);
        QTest::keyClick(window.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    void a_right_press_toggles_only_over_the_background_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("caption");
        // The caption expected after one right press: empty where the press has switched the state
        // off, "Top" where the control under the pointer has kept the press for itself.
        QTest::newRow("background") << QPoint(120, 180) << "";
        QTest::newRow("title strip") << QPoint(200, 6) << "";
        QTest::newRow("LT") << QPoint(100, 50) << "Top";
        QTest::newRow("CT") << QPoint(100, 100) << "Top";
        // An empty result line covers its area all the same, though the background shows through.
        QTest::newRow("FL, empty") << QPoint(150, 150) << "Top";
        QTest::newRow("OT") << QPoint(352, 16) << "Top";
        QTest::newRow("Close") << QPoint(358, 6) << "Top";
        QTest::newRow("Compute") << QPoint(290, 80) << "Top";
    }

    void a_right_press_toggles_only_over_the_background()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, caption);
        // Press and release are sent apart, since over some controls the press alone opens a menu.
        QTest::mousePress(screen(), Qt::RightButton, {}, at);
        QTest::mouseRelease(screen(), Qt::RightButton, {}, at);
        QCOMPARE(OT->text(), caption);
        // The caption and the native window's flag must change together.
        QCOMPARE(bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint),
                 caption == "Top");
    }

    void two_right_presses_restore_the_state_and_others_do_nothing()
    {
        const QPoint background(120, 180);
        // The left button drags and the middle one does nothing, and neither may switch the state.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, background);
        QTest::mouseClick(screen(), Qt::MiddleButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QString());
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        // Switching the flag twice must leave the window where it stood.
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
        // Away from the corner, so that the window has room to move in each direction.
        window->move(100, 100);
        // Kept in screen coordinates: those of the window shift under the pointer as soon as it
        // moves.
        const QPoint pressed = window->mapToGlobal(QPoint(120, 175));
        // The pointer is where it is on the screen, whatever the window does;
        // the offscreen pointer goes only where it is put.
        const auto pointerTo = [this](QPoint global) {
            QCursor::setPos(global);
            // The position in the window is worked out anew at every move, after the window may
            // have moved.
            QTest::mouseMove(screen(), window->mapFromGlobal(global));
        };
        // The press alone moves nothing; the window follows the moves after it.
        QTest::mousePress(screen(), Qt::LeftButton, {}, window->mapFromGlobal(pressed));
        // A move of one pixel starts the drag. The window later follows from here, as the numbers
        // below show.
        pointerTo(pressed + QPoint(1, 1));
        if (rightClicked)
            QTest::mouseClick(screen(), Qt::RightButton, {},
                              window->mapFromGlobal(pressed + QPoint(1, 1)));
        pointerTo(pressed + QPoint(31, 21));
        // The pointer went from +1, +1 to +31, +21, which is 30 and 20 pixels: 100 + 30 and 100 +
        // 20.
        QCOMPARE(window->pos(), QPoint(130, 120));
        QCOMPARE(OT->text(), rightClicked ? QString() : QStringLiteral("Top"));
        QTest::mouseRelease(screen(), Qt::LeftButton, {},
                            window->mapFromGlobal(pressed + QPoint(31, 21)));
        // After the release the window no longer follows, however far the pointer goes.
        pointerTo(pressed + QPoint(80, 40));
        QCOMPARE(window->pos(), QPoint(130, 120));
    }

    void a_drag_over_a_control_moves_nothing()
    {
        window->move(100, 100);
        // The result line is a control, so the press does not reach the background that starts a
        // drag.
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
        // The place is stored at 15 units to the pixel: 30 × 15 = 450 for the top and 40 × 15 =
        // 600 for the left edge.
        window->move(40, 30);
        // Switches on-top off, so that the saved state differs from the default and shows that it
        // was really written.
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        if (byKeyboard)
            QTest::keyClick(screen(), Qt::Key_Q, Qt::ControlModifier);
        else
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("Close"));
        // Closing hides the window; the object lives on until cleanup(), which the late events
        // below rely on.
        QVERIFY(!window->isVisible());
        const QByteArray saved = storeText();
        // A number that is not negative is written with a blank in the place of the sign, and the
        // blank belongs to the stored text. On-top is stored as " 0" for off and "-1" for on.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral(" 0"));

        // A close that reaches the window after its end, as a log-out's can
        // while the program winds down, neither saves again nor is refused.
        QFile::remove(SettingsFilePath(u"Mirvane"));
        QCloseEvent late;
        QCoreApplication::sendEvent(window.get(), &late);
        QVERIFY(late.isAccepted());
        // Neither way of switching may work after the end: the caption would come back, as the
        // state is off.
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(storeText(), QByteArray());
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
        // The press by itself does not close: the lamp waits for the release.
        QTest::mousePress(screen(), Qt::LeftButton, {}, lamp);
        if (!slidesOff) {
            // This click has its own release over the lamp, while the left button is still down.
            // It must not be taken for the left button's.
            QTest::mouseClick(screen(), Qt::RightButton, {}, lamp);
            QVERIFY(window->isVisible());
        }
        // In both rows the left button is then let go over the background, so the press ends
        // without a click on the lamp.
        QTest::mouseMove(screen(), background);
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, background);
        QVERIFY(window->isVisible());
        // An end of the program would have saved, so an empty store shows that none was begun.
        QCOMPARE(storeText(), QByteArray());
    }

    // The second press of a double click comes as the double click alone:
    // the hotspot sees one click.
    void a_double_click_is_one_click()
    {
        // The signal is declared in Label, so the search asks for that type; a QLabel pointer
        // would not do for the spy.
        QSignalSpy clicks(window->findChild<Label *>(QStringLiteral("Compute")), &Label::clicked);
        QTest::mouseDClick(screen(), Qt::LeftButton, {}, centreOf("Compute"));
        QCOMPARE(clicks.count(), 1);
    }

    void ctrl_t_toggles_on_top_from_either_field()
    {
        // The caret is in CT, and the t must reach the shortcut and not the text.
        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QString());
        QVERIFY(!(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        // Tab moves to LT, which the focus empties; the second Ctrl+T is given from there.
        QTest::keyClick(screen(), Qt::Key_Tab);
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        // The switch must leave the entry alone: the focus does not come back as a new one.
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(LT->text(), QString());
        // Changing a widget's window flags hides it in Qt unless it is shown again or the native
        // flag is changed by itself.
        QVERIFY(window->isVisible());
    }

    void a_saved_state_is_restored()
    {
        window->move(40, 30);
        // Closing writes the store; the new window reads it in Load().
        window->close();
        // The pointers to the old controls are not renewed here, so the caption is looked up in
        // the new window below.
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), QPoint(40, 30));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QStringLiteral("Top"));
    }

    void return_in_a_field_computes_with_the_guard()
    {
        typeInto(LT, "100u");
        // Return runs the same guarded computation as the pointer does: CT is empty, so nothing is
        // shown.
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        typeInto(CT, "10n");
        // The Enter key of the number pad is a key of its own and has to work as well.
        QTest::keyClick(CT, Qt::Key_Enter);
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
    }

    void ctrl_c_copies_the_result_unless_text_is_selected()
    {
        QClipboard *clipboard = QApplication::clipboard();
        // A known text, so that a copy of an empty result would be noticed.
        clipboard->setText(QStringLiteral("before"));
        typeInto(LT, "100u");
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(CT, "10n");
        // From here on there is a result to copy, and the caret stands after "10 nF" with nothing
        // selected.
        QTest::keyClick(screen(), Qt::Key_Return);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));

        // Two steps to the left with Shift select the last two characters, "nF". With a selection,
        // Ctrl+C is the field's own copy.
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("nF"));
    }

    // Opens the result line's menu as a right press does, and gives its
    // entries once it stays open after the release.
    QList<QAction *> resultMenuEntries()
    {
        // The menu opens on the press. Qt Test runs only slots that return nothing and take no
        // arguments, so this helper may stand among the tests.
        QTest::mousePress(screen(), Qt::RightButton, {}, centreOf("FL"));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        QTest::mouseRelease(screen(), Qt::RightButton, {}, centreOf("FL"));
        // The release must not close the menu or choose an entry. The entries belong to the menu
        // and are gone once it is deleted.
        return QApplication::activePopupWidget() == menu ? menu->actions() : QList<QAction *>();
    }

    void clickEntry(QAction *entry)
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The position of the entry is in the menu's coordinates, and the menu is a window of its
        // own, so the click goes there and not to the main window.
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(entry).center());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void the_result_lines_menu_copies_and_never_toggles()
    {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        // Before the first result the menu opens with its entries greyed out, rather than not at
        // all, and the press is still kept from the background.
        QList<QAction *> entries = resultMenuEntries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0]->text(), QStringLiteral("Copy"));
        QCOMPARE(entries[1]->text(), QStringLiteral("Copy in hertz"));
        QCOMPARE(entries[2]->text(), QStringLiteral("Copy details"));
        for (const QAction *entry : entries)
            QVERIFY(!entry->isEnabled());
        // Closing without a choice must leave the clipboard alone.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        // Asked for anew: the entries of the first menu are not used again after it has closed.
        entries = resultMenuEntries();
        QCOMPARE(entries.size(), 3);
        for (const QAction *entry : entries)
            QVERIFY(entry->isEnabled());
        clickEntry(entries[0]);
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        // The right press that opened the menu has not switched on-top.
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        // The focus that comes back from the menu is no new entry.
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
    }

    void the_result_line_tells_the_tanks_figures()
    {
        // Without a result there is nothing to tell, and no tooltip comes up.
        QCOMPARE(toolTipOf(FL), QString());
        typeInto(LT, "100u");
        typeInto(CT, "1.5n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        // At resonance both reactances are √(L / C): √(1E-4 / 1.5E-9) = 258.2 Ω. The angular
        // frequency is 1 / √(LC) = 2.582E6 rad/s and the period 1 / f = 2.433 µs.
        QCOMPARE(toolTipOf(FL), QStringLiteral("Computed from 100 uH and 1.5 nF\n"
                                               "Reactance of L and of C: 258.2 \u03A9\n"
                                               "Angular frequency: 2.582 Mrad/s\n"
                                               "Period: 2.433 \u00B5s"));

        QClipboard *clipboard = QApplication::clipboard();
        // value() gives a null pointer when there are fewer entries, where at() would end the
        // program.
        clickEntry(resultMenuEntries().value(1));
        // The copy in hertz has four decimals and no unit, so it carries more digits than the
        // 410.94 KHz on display.
        QCOMPARE(clipboard->text(), QStringLiteral("410936.2960"));
        clickEntry(resultMenuEntries().value(2));
        // The copied details begin with the result itself in place of the values it was computed
        // from.
        QCOMPARE(clipboard->text(), QStringLiteral("410.94 KHz\n"
                                                   "Reactance of L and of C: 258.2 \u03A9\n"
                                                   "Angular frequency: 2.582 Mrad/s\n"
                                                   "Period: 2.433 \u00B5s"));

        // Twice L and half C: the same frequency, another reactance.
        typeInto(LT, "200u");
        typeInto(CT, "0.75n");
        hoverCompute();
        // The text of the result does not change here, so an update made only on a new text would
        // leave the old figures behind.
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        // √(2E-4 / 0.75E-9) = 516.4 Ω. The typed 0.75 nF is told as 750 pF, in the unit that
        // brings it to 1 or above.
        const QString figures = QStringLiteral("Computed from 200 uH and 750 pF\n"
                                               "Reactance of L and of C: 516.4 \u03A9\n");
        QVERIFY(toolTipOf(FL).startsWith(figures));
        // A failed guard leaves the result and its figures as they were.
        typeInto(LT, "4m");
        // CT is emptied, so the guard stops: the 4 mH are stored but the figures must still be
        // those of the result shown.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QVERIFY(toolTipOf(FL).startsWith(figures));
    }

    void the_caret_blinks_until_a_pause_without_input()
    {
        // A desktop that blinks fast, so that blinks show within a short wait.
        QStyleHints *hints = QGuiApplication::styleHints();
        // The rate is copied into the guard when it is made, before this test changes it. The
        // guard restores it even when a check below returns early.
        const auto restore = qScopeGuard(
            [hints, rate = hints->cursorFlashTime()] { hints->setCursorFlashTime(rate); });
        // The old window goes before the rate is changed, so that only the new one reads and
        // handles the 100 ms. The pointers LT and CT are not valid from here on.
        window.reset();
        hints->setCursorFlashTime(100);
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("LT"));
        // Counting starts after the window is active, so the field already has the caret.
        TimerEvents caret(field);
        QCOMPARE(hints->cursorFlashTime(), 100);
        // The QTRY macros run the event loop until the condition holds or the time is up; without
        // it no timer event would arrive.
        QTRY_VERIFY(caret.seen() > 0);

        // Shortened for the test. The pause is counted anew from each input.
        window->findChild<CaretBlink *>()->setPause(100ms);
        // A flash time of 0 is Qt's setting for a caret that stands still.
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        // No timer is left running, so an idle window does not wake the processor.
        QCOMPARE(caret.held(), 0);

        QTest::keyClick(screen(), Qt::Key_5);
        // Checked at once, before a new pause can pass: the key has brought the desktop's rate
        // back.
        QCOMPARE(hints->cursorFlashTime(), 100);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        // A press of the mouse is input too, and the caret blinks again in the field it moves to.
        QTest::mouseClick(
            screen(), Qt::LeftButton, {},
            window->findChild<QLineEdit *>(QStringLiteral("CT"))->geometry().center());
        QCOMPARE(hints->cursorFlashTime(), 100);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);

        // Destroyed while the caret stands still: the rate is the application's and not the
        // window's, so the window has to put it back when it goes.
        window.reset();
        QCOMPARE(hints->cursorFlashTime(), 100);
    }

    void controls_carry_accessible_names_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        // The roles decide how a screen reader treats a control: the picture's hotspots must come
        // across as buttons and the caption as a check box, although they are labels.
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
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(control));
        // The interface is null for a control that is not found or not accessible, and the lines
        // below use it.
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
        // Asked before there is a result, so the result line must have a description even then.
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }

    // The offscreen platform has no accessibility bridge to deliver events
    // to: that a new result is announced once is shown with a real screen
    // reader (tests/e2e/screen_reader.sh). Here: what it reads.
    void the_result_line_reads_the_result()
    {
        QAccessibleInterface *result = accessibleOf("FL");
        QAccessibleTextInterface *text = result->textInterface();
        QVERIFY(text);
        // Without a result the text is empty, but the interface for reading it is there.
        QCOMPARE(text->characterCount(), 0);
        QCOMPARE(result->text(QAccessible::Value), QString());

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        // The result is read without the focus having moved to it: the user stays in the field.
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Resonant frequency"));
        QCOMPARE(result->text(QAccessible::Value), QStringLiteral("159.15 KHz"));
        // The range from 0 to the number of characters is the whole text; the end is not part of a
        // range.
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("159.15 KHz"));
        // A screen reader announces a notification by its name and description.
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("159.15 KHz"));
    }

    void the_result_lines_ranges_are_clamped_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        // The ends of int are used because end - start overflows between them: clamping has to
        // come before any difference is taken.
        constexpr int least = std::numeric_limits<int>::min();
        constexpr int most = std::numeric_limits<int>::max();

        // "159.15 KHz" has 10 characters: 0 to 6 is the number, 7 to 10 the unit.
        QTest::newRow("within") << 0 << 6 << QStringLiteral("159.15");
        QTest::newRow("end past the text") << 7 << 100 << QStringLiteral("KHz");
        QTest::newRow("the widest range") << least << most << QStringLiteral("159.15 KHz");
        // A range that runs backwards is empty; its ends are not swapped.
        QTest::newRow("end before start") << 5 << 2 << QString();
        // After clamping both ends meet at the end of the text, and in the next row at its
        // beginning, so nothing is left between them.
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

        // The ranges come from outside the program, from whatever assistive software asks, so the
        // interface has to take each of them.
        QCOMPARE(accessibleOf("FL")->textInterface()->text(start, end), shown);
    }

    void the_compute_button_presses_as_a_click()
    {
        QAccessibleActionInterface *actions = accessibleOf("Compute")->actionInterface();
        QVERIFY(actions);
        // Pressing is the one action the button has.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        typeInto(LT, "100u");
        // The guard holds for this road as well: CT is empty, and no result appears.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QString());
        typeInto(CT, "10n");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        // A press by assistive software leaves the focus where it was.
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    void the_close_button_presses_as_the_lamp()
    {
        window->move(40, 30);
        QAccessibleActionInterface *actions = accessibleOf("Close")->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The action ends the program the way the lamp does, saving included.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!window->isVisible());
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        // Nothing has switched on-top here, so the default is stored: "-1" for on.
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral("-1"));
    }

    void the_on_top_check_box_follows_the_band()
    {
        QAccessibleInterface *indicator = accessibleOf("OT");
        // Both lambdas ask anew at each call, one the accessible state and the other the native
        // window, so that the two can be compared after every step.
        const auto checked = [&] { return bool(indicator->state().checked); };
        const auto onTop = [&] {
            return bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        };
        QVERIFY(indicator->state().checkable);
        QVERIFY(checked());
        QAccessibleActionInterface *actions = indicator->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

        // From on to off by the action: flag, caption and accessible state must follow together.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!onTop());
        QCOMPARE(OT->text(), QString());
        QVERIFY(!checked());

        // Back on by the pointer: the check box must follow changes that did not come through it.
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        QVERIFY(onTop());
        QVERIFY(checked());

        actions->doAction(QAccessibleActionInterface::toggleAction());
        // Closed in the off state, which differs from the default, so the restored state below can
        // only come from the store.
        window->close();
        QCOMPARE(ReadSetting(storeText(), u"Setari", u"OnTop", {}), QStringLiteral(" 0"));
        window = std::make_unique<Mirvane>();
        window->Load();
        // The interface is asked for again, since the one above belonged to the window that has
        // been replaced.
        QVERIFY(!accessibleOf("OT")->state().checked);
    }

    void the_window_is_a_frame_named_mirvane()
    {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        // A frameless window has no title bar from the system, so its role and name are what a
        // screen reader has to go by.
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Mirvane"));
    }

    void the_actions_carry_their_keys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        // The keys are those that work in the window: Ctrl+Q, Return and Ctrl+T have their own
        // tests.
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
        // The bytes of toLatin1() are a temporary that lives until the end of this statement,
        // which is long enough for the search by name.
        QAccessibleActionInterface *actions =
            accessibleOf(control.toLatin1().constData())->actionInterface();
        QCOMPARE(actions->keyBindingsForAction(action), QStringList{keys});
        // A name that is no action of the control gives an empty list, not the keys of another
        // action.
        QCOMPARE(actions->keyBindingsForAction(QStringLiteral("no such action")), QStringList());
    }

    // The offscreen platform has no bridge to send the news to, and the news
    // is heard with a real screen reader (tests/e2e/screen_reader.sh). Here:
    // the notification that carries it, and what it says last.
    QString news() const
    {
        // The control does not exist before the first news, which counts as having said nothing.
        if (!window->findChild<QWidget *>(QStringLiteral("Notice")))
            return {};
        QAccessibleInterface *notice = accessibleOf("Notice");
        // The notice must be a notification and take up no room. Otherwise a text comes back that
        // no test expects, so each test that reads the news fails with it.
        if (notice->role() != QAccessible::Notification || !notice->rect().isEmpty())
            return QStringLiteral("no notification of no size");
        return notice->text(QAccessible::Description);
    }

    void a_taken_unit_letter_is_told_in_words_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("told");
        QTest::newRow("micro henries") << "LT"
                                       << "100u"
                                       << "100 microhenries";
        // M is milli in the field, and the number 1 takes the singular.
        QTest::newRow("one millihenry") << "LT"
                                        << "1M"
                                        << "1 millihenry";
        QTest::newRow("nano farads") << "CT"
                                     << "10n"
                                     << "10 nanofarads";
        // Each taken letter is told, and the later news replaces the earlier: after "10 pF mF" the
        // last is the one with milli. The number is still 10, read from the front of the text.
        QTest::newRow("a second letter") << "CT"
                                         << "10pm"
                                         << "10 millifarads";
        // No unit was taken, so nothing is said; the keys themselves are the screen reader's
        // business.
        QTest::newRow("no inductance unit") << "LT"
                                            << "10n"
                                            << "";
        QTest::newRow("no unit letter") << "CT"
                                        << "10x"
                                        << "";
        // The n is taken and told. The 5 and the x after it take no unit, so the last news stays.
        QTest::newRow("no letter after one") << "CT"
                                             << "10n5x"
                                             << "10 nanofarads";
    }

    void a_taken_unit_letter_is_told_in_words()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, told);
        // A new window has said nothing, so the news checked below comes from these keys.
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
        // On-top is on at the start, so the first switch turns it off and the second turns it on
        // again.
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
        // There is neither a result nor a selection, so nothing is copied and nothing told.
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QString());
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_Return);
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        // One character is selected, so this is the field's own copy. It is not told: the last
        // news is still that of the unit letter.
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("10 nanofarads"));
        // End drops the selection, and the next Ctrl+C copies the result, with news.
        QTest::keyClick(screen(), Qt::Key_End);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), QStringLiteral("Copied 159.15 KHz"));
    }

    // The tooltip that a pointer resting over the widget shows.
    QString toolTipOf(QWidget *widget)
    {
        // Asks for an earlier tip to go, so that the answer is about this widget.
        QToolTip::hideText();
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        // The event is sent directly, which spares the wait that a resting pointer needs. The tip,
        // if there is one, is up when the call returns.
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    void a_field_tells_what_it_has_in_use_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("inUse");
        // The hint names the letters of its own field: L takes u and m, C takes p and n as well.
        QTest::newRow("L, nothing yet")
            << "LT" << QStringList() << "Nothing in use yet: end the number with u or m";
        QTest::newRow("C, nothing yet")
            << "CT" << QStringList() << "Nothing in use yet: end the number with p, n, u or m";
        // A number without a letter is no value, so the hint stays.
        QTest::newRow("L, without a unit")
            << "LT" << QStringList{"100"} << "Nothing in use yet: end the number with u or m";
        QTest::newRow("L") << "LT" << QStringList{"100u"} << "In use: 100 uH";
        QTest::newRow("C") << "CT" << QStringList{"10n"} << "In use: 10 nF";
        // The second text has no letter, so the first entry is still what the program computes
        // with, although the field shows 4.7.
        QTest::newRow("retyped without a unit")
            << "LT" << QStringList{"100u", "4.7"} << "In use: 100 uH";
        // The empty second entry is just the visit of the focus, which empties the text and not
        // the value.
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
            // The other field is visited first, so that the next click brings the focus back as a
            // new one and empties the field.
            typeInto(entry == LT ? CT : LT, QString());
            typeInto(entry, keys);
        }
        QCOMPARE(toolTipOf(entry), inUse);
        const QString description =
            QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Description);
        // The description has its fixed part first and the value in use last, after a blank.
        QVERIFY2(description.endsWith(" " + inUse), qPrintable(description));
        // A screen reader's user learns the keys here, so each one has to be named in it.
        for (const char *keys : {"Return", "Ctrl+C", "Ctrl+T", "Ctrl+Q"})
            QVERIFY2(description.contains(QLatin1StringView(keys)), keys);
    }

    void the_result_line_names_the_values_it_was_computed_from()
    {
        // The first line of the tooltip, above the tank's figures.
        const auto computedFrom = [this] { return toolTipOf(FL).section(u'\n', 0, 0); };
        QCOMPARE(toolTipOf(FL), QString());
        // The values are told as they were stored, with their units, and not as the fields show
        // them at the moment.
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 100 uH and 10 nF"));
        typeInto(LT, "1m");
        // The new 1 mH are in use but not yet computed with: the tooltip speaks of the result on
        // display.
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 100 uH and 10 nF"));
        hoverCompute();
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 1 mH and 10 nF"));
        // The same result from other values.
        typeInto(CT, "100n");
        typeInto(LT, "10u");
        hoverCompute();
        // 10 uH × 100 nF is the same product as 100 uH × 10 nF, so the text of the result is the
        // same while its origin is another.
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(computedFrom(), QStringLiteral("Computed from 10 uH and 100 nF"));
    }

    void stored_edges_beyond_a_window_position_start_clamped_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QPoint>("position");
        // X11 places a window only at 16-bit coordinates, and the bottom
        // right corner must have them too.
        constexpr int lowest = std::numeric_limits<std::int16_t>::min();
        // The window is 366 by 202 pixels: 32767 - 202 = 32565 is the lowest place for its top and
        // 32767 - 366 = 32401 the furthest right for its left edge.
        constexpr int bottom = std::numeric_limits<std::int16_t>::max() - 202;
        constexpr int right = std::numeric_limits<std::int16_t>::max() - 366;
        // The first two columns are the stored top and left, while QPoint takes x first: a huge
        // top and a huge negative left give the lowest x and the bottom y.
        QTest::newRow("beyond a double") << "1e400"
                                         << "-1e400" << QPoint(lowest, bottom);
        // Above the largest float, about 3.4E38, but within a double.
        QTest::newRow("beyond a float") << "3.5e38"
                                        << "-3.5e38" << QPoint(lowest, bottom);
        // 1E20 does not fit even a 64-bit integer, so the clamping has to come before the number
        // is turned into one.
        QTest::newRow("beyond the pixels") << "1e20"
                                           << "-1e20" << QPoint(lowest, bottom);
        QTest::newRow("beyond, across") << "-1e20"
                                        << "1e20" << QPoint(right, lowest);
        // 600000 / 15 = 40000 pixels, more than the 32767 of 16 bits.
        QTest::newRow("beyond 16 bits") << " 0"
                                        << " 600000" << QPoint(right, 0);
        // 97.5 / 15 = 6.5 becomes 6 and 52.5 / 15 = 3.5 becomes 4: halves go to the even
        // neighbour.
        QTest::newRow("fraction") << " 97.5"
                                  << " 52.5" << QPoint(4, 6);
    }

    // What is saved is where the window stands.
    void stored_edges_beyond_a_window_position_start_clamped()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QPoint, position);
        // The store is written while no window is there, and the next one reads it in Load().
        window.reset();
        QVERIFY(
            WriteSettings(u"Mirvane", u"Setari", {{"Top", top}, {"Left", left}, {"OnTop", " 0"}}));
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), position);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QString());
        window->close();
        const QByteArray saved = storeText();
        // The leading blank is trimmed before the number is read. The clamped place is saved, not
        // the value that was stored: -32768 × 15 = -491520 in place of -1E20.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}).trimmed().toLongLong(),
                 qint64(position.x()) * 15);
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}).trimmed().toLongLong(),
                 qint64(position.y()) * 15);
    }

    // Moved onto a screen of twice the density, the window draws the picture
    // made for it rather than the first one enlarged.
    void the_picture_follows_the_screens_density()
    {
        // The density can change only by moving to another screen, so with one screen there is
        // nothing to test.
        if (QGuiApplication::screens().size() < 2)
            QSKIP("runs on two screens of different density (tests/two_screens.json)");
        // Grabbed where the picture shows without a text on it, so the pixels can be compared
        // directly.
        const auto drawing = [this] {
            return window->grab(Layout::Compute).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The same area in the larger picture: both its corner and its size are doubled.
        QImage sharp = RawPicture(QStringLiteral(":/background@2x.rgb"), Layout::WindowSize * 2,
                                  QImage::Format_RGB888)
                           .copy(QRect(Layout::Compute.topLeft() * 2, Layout::Compute.size() * 2))
                           .convertToFormat(QImage::Format_RGB32);
        sharp.setDevicePixelRatio(2);
        // On the first screen the drawing has another size, so the match below can only come from
        // the move.
        QCOMPARE_NE(drawing().size(), sharp.size());
        // A place on the second screen of the arrangement that this test runs with.
        window->move(1100, 100);
        // The change of density comes through the event loop and is waited for.
        QTRY_COMPARE(window->devicePixelRatio(), 2.0);
        QCOMPARE(drawing(), sharp);
    }

    // Opens a field's context menu as a right press does.
    QMenu *fieldMenu(QLineEdit *field)
    {
        // Gives null when no menu came up, so callers check it before use. The menu stays open
        // until the caller closes it.
        QTest::mouseClick(screen(), Qt::RightButton, {}, field->geometry().center());
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    static QStringList entryTexts(const QMenu *menu)
    {
        QStringList texts;
        // Separators have no text, so a dash stands for them and their place can be compared too.
        for (const QAction *action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    void chooseSeries(const QString &name)
    {
        // Goes through the menu of CT, although the choice holds for both fields.
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        // The second entry is "Standard values", whose submenu lists the series.
        QMenu *series = menu->actions().at(1)->menu();
        QVERIFY(series);
        for (QAction *entry : series->actions()) {
            // Triggered directly, without opening the submenu. A name that is not in the list
            // changes nothing.
            if (entry->text() == name)
                entry->trigger();
        }
        menu->close();
    }

    // The worked examples: solved for a target, the field holds the exact
    // solution and the result shows the target; the steps then go through
    // the series with the result following.
    void solving_from_a_frequency_and_stepping()
    {
        typeInto(LT, "100u");
        // CT must have the focus: Ctrl+F starts the entry in the field where it is pressed.
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        // The field turns into an entry for a frequency: empty, with a hint, and with another
        // description and tooltip for as long as it lasts.
        QCOMPARE(CT->text(), QString());
        QCOMPARE(CT->placeholderText(), QStringLiteral("target frequency, e.g. 455k"));
        QVERIFY(CT->accessibleDescription().contains(u"k or K for kilo"));
        // The whole hint, which the narrow field cuts short.
        QVERIFY(CT->toolTip().contains(u"e.g. 455k: m milli, k or K kilo, M mega, G giga"));
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        // C = 1 / ((2π × 455000)² × 1E-4) = 1.2235 nF. It is stored at full precision, so the
        // result is the target itself, 455.00 KHz.
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
        // The entry is over, and the hint, the tooltip and the description are those of a field
        // for values again.
        QCOMPARE(CT->placeholderText(), QString());
        QCOMPARE(CT->toolTip(), QString());
        QVERIFY(CT->accessibleDescription().contains(u"Ctrl+F"));

        // The solution is no value of E12, so the step goes to the next one below, 1.2 nF, and not
        // by a fixed distance.
        QTest::keyClick(CT, Qt::Key_Down);
        QCOMPARE(CT->text(), QStringLiteral("1.2 nF"));
        QCOMPARE(FL->text(), QStringLiteral("459.44 KHz"));
        // From 1.2 nF the next value up is 1.5 nF: the step starts at the stored value and not at
        // the earlier solution.
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), QStringLiteral("1.5 nF"));
        QCOMPARE(FL->text(), QStringLiteral("410.94 KHz"));
        // PageDown goes a decade down: 1.5 nF to 150 pF, written in the smaller unit.
        QTest::keyClick(CT, Qt::Key_PageDown);
        QCOMPARE(CT->text(), QStringLiteral("150 pF"));
        QCOMPARE(FL->text(), QStringLiteral("1.30 MHz"));

        // "M" is mega here, not the field's milli, and stays as typed.
        typeInto(LT, QString());
        QTest::keyClick(LT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(LT, "1M");
        QCOMPARE(LT->text(), QStringLiteral("1M"));
        QTest::keyClick(LT, Qt::Key_Enter);
        // CT still has 150 pF from the last step: L = 1 / ((2π × 1E6)² × 150E-12) = 168.87 uH.
        QCOMPARE(LT->text(), QStringLiteral("168.87 uH"));
        QCOMPARE(FL->text(), QStringLiteral("1.00 MHz"));
        QTest::keyClick(LT, Qt::Key_PageUp);
        // A decade above 168.87 uH is 1.6887 mH, which is not in E12; the field lands on 1.8 mH.
        QCOMPARE(LT->text(), QStringLiteral("1.8 mH"));
        QCOMPARE(LT->cursorPosition(), 6);

        typeInto(CT, "10p");
        typeInto(LT, QString());
        QTest::keyClick(LT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(LT, "100M");
        QTest::keyClick(LT, Qt::Key_Return);
        // The smallest unit for L is uH, so a value below 1 stays in it: no nH are used.
        QCOMPARE(LT->text(), QStringLiteral("0.2533 uH"));
        QCOMPARE(FL->text(), QStringLiteral("100.00 MHz"));
    }

    void the_fields_menu_starts_the_entry_above_qts_own()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        // Qt's entries are taken from a menu made here and not written out, so the test does not
        // depend on Qt's wording.
        const QStringList qtsOwn =
            entryTexts(std::unique_ptr<QMenu>(CT->createStandardContextMenu()).get());
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        // The program's two entries and a separator come first, then Qt's own in their order.
        QCOMPARE(entryTexts(menu),
                 QStringList({QStringLiteral("Solve from a frequency\u2026"),
                              QStringLiteral("Standard values"), QStringLiteral("-")})
                     + qtsOwn);
        QAction *solve = menu->actions().front();
        QCOMPARE(solve->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        // Choosing the entry with the mouse must bring the focus back to CT with the frequency
        // entry begun, not ended by the closing menu.
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(solve).center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->placeholderText(), QStringLiteral("target frequency, e.g. 455k"));
        // A blank and the written Hz are accepted along with the prefix.
        QTest::keyClicks(CT, "455 kHz");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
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
        // A typed capacitance of 0 is stored but cannot be solved with, so it counts as not
        // entered.
        QTest::newRow("a capacitance of 0") << "LT"
                                            << "0n"
                                            << "1M"
                                            << "Enter C first";
        QTest::newRow("no frequency") << "CT"
                                      << "100u"
                                      << "abc"
                                      << "Type a frequency such as 455k";
        // Frequencies that can be read but are not above 0 get the same answer as a text that is
        // no number.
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
        // The value the solution needs goes into the other field, before the entry begins in this
        // one.
        if (!other.isEmpty())
            typeInto(field == "LT" ? CT : LT, other);
        // The click moves the focus to the field that is solved for and leaves it empty.
        typeInto(solved, QString());
        QTest::keyClick(solved, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(solved, typed);
        QTest::keyClick(solved, Qt::Key_Return);
        // Return has not ended the entry: the typed text is still there to be corrected, and what
        // is lacking is told by tooltip and description alike.
        QCOMPARE(solved->text(), typed);
        QCOMPARE(solved->toolTip(), missing);
        QCOMPARE(solved->accessibleDescription(), missing);
        // The hint is still set, which shows that the entry goes on.
        QCOMPARE(solved->placeholderText(), QStringLiteral("target frequency, e.g. 455k"));
        QCOMPARE(FL->text(), QString());
        // Escape gives back the text from before Ctrl+F, which was empty here.
        QTest::keyClick(solved, Qt::Key_Escape);
        QCOMPARE(solved->text(), QString());
        QCOMPARE(solved->toolTip(), QString());
        QVERIFY(solved->accessibleDescription().contains(u"Ctrl+F"));
    }

    void ending_the_entry_gives_the_field_back_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("a click on the background") << "background";
        QTest::newRow("a click on the result line") << "FL";
        QTest::newRow("a click into the other field") << "LT";
        QTest::newRow("another window") << "window";
    }

    // The text and the stored value are what they were before Ctrl+F, and the
    // field takes unit letters again.
    void ending_the_entry_gives_the_field_back()
    {
        QFETCH(QString, how);
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        // In a field for values the m would become " mF". Here it is a prefix of the frequency and
        // stays.
        QTest::keyClicks(CT, "455m");
        QCOMPARE(CT->text(), QStringLiteral("455m"));
        if (how == "Escape") {
            QTest::keyClick(CT, Qt::Key_Escape);
        } else if (how == "Tab") {
            QTest::keyClick(CT, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), LT);
        } else if (how == "background") {
            QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(120, 180));
        } else if (how == "window") {
            activateAnotherWindowAndBack();
        } else {
            // The row's name is the object name of the control to click, FL or LT.
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf(qPrintable(how)));
        }
        // The text comes back although the focus went elsewhere: this is the text from before the
        // entry and not a new one.
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        QCOMPARE(CT->placeholderText(), QString());
        // Tab and the click into LT have emptied it.
        typeInto(LT, "100u");
        // The result proves that the stored 10 nF were not touched by the frequency.
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        typeInto(CT, "2n");
        QCOMPARE(CT->text(), QStringLiteral("2 nF"));
    }

    void presses_in_the_field_and_its_menu_keep_the_entry()
    {
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455");
        // The field has the focus already, so this click sets the caret and ends nothing.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        QMenu *menu = fieldMenu(CT);
        QVERIFY(menu);
        // The menu took the focus for a while, and its coming back must not end or empty the
        // entry.
        QTest::keyClick(menu, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        // Up and Down belong to the frequency while it is typed, and Ctrl+F
        // again goes on with the same entry.
        QTest::keyClick(CT, Qt::Key_Up);
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        // The click has moved the caret, and the k must go to the end of the number.
        QTest::keyClick(CT, Qt::Key_End);
        QTest::keyClick(CT, Qt::Key_K);
        QTest::keyClick(CT, Qt::Key_Return);
        // The number typed before and the letter typed after the interruptions are read as one
        // frequency, 455k.
        QCOMPARE(CT->text(), QStringLiteral("1.2235 nF"));
    }

    void steps_need_a_positive_stored_value_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing stored") << "";
        // A 5 without a letter stores nothing, so there is no value to step from.
        QTest::newRow("digits without a unit letter") << "5";
        QTest::newRow("zero") << "0u";
        QTest::newRow("negative") << "-5u";
    }

    void steps_need_a_positive_stored_value()
    {
        QFETCH(QString, typed);
        // CT has a value, so a step in LT that went through would show a result.
        typeInto(CT, "10n");
        typeInto(LT, typed);
        // Read after typing, since a unit letter changes the text: "0u" shows as "0 uH".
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
        // The field is visited again with no keys: its text is empty, its 100 uH stay stored.
        typeInto(LT, QString());
        QTest::keyClick(LT, Qt::Key_Up);
        // The next value of E12 above 100 is 120, and the step writes it into the empty field.
        QCOMPARE(LT->text(), QStringLiteral("120 uH"));
        QCOMPARE(FL->text(), QStringLiteral("145.29 KHz"));
    }

    // One choice for both fields, kept with the window's place.
    void the_chosen_series_serves_both_fields_and_is_kept()
    {
        QMenu *menu = fieldMenu(LT);
        QVERIFY(menu);
        QMenu *series = menu->actions().at(1)->menu();
        QVERIFY(series);
        QStringList names;
        for (const QAction *entry : series->actions()) {
            names.append(entry->text());
            QVERIFY(entry->isCheckable());
            // E12 is the series in use when nothing is stored.
            QCOMPARE(entry->isChecked(), entry->text() == "E12");
            // The group makes sure that choosing one series clears the mark on the other.
            QVERIFY(entry->actionGroup() && entry->actionGroup()->isExclusive());
        }
        QCOMPARE(names, QStringList({"E6", "E12", "E24", "E48", "E96"}));
        menu->close();

        // Chosen in the menu of CT; the marks are checked in that of LT below.
        chooseSeries(QStringLiteral("E24"));
        typeInto(CT, "2.7n");
        QTest::keyClick(CT, Qt::Key_Up);
        // E24 has 3.0 after 2.7, where E12 would go to 3.3, so the step shows which series is in
        // use.
        QCOMPARE(CT->text(), QStringLiteral("3 nF"));
        typeInto(LT, "9.1u");
        QTest::keyClick(LT, Qt::Key_Up);
        // 9.1 is the last value of its decade in E24, and the step goes over into the next decade.
        QCOMPARE(LT->text(), QStringLiteral("10 uH"));
        menu = fieldMenu(LT);
        // E24 is third in the list, at index 2.
        QVERIFY(menu->actions().at(1)->menu()->actions().at(2)->isChecked());
        menu->close();

        window->close();
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Series", {}), QStringLiteral("E24"));
        // The series is kept beside the earlier settings and does not disturb them.
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral("-1"));
        // A new window reads the series back, and the step from 2.7 nF goes to 3 nF once more.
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
        // A step up from 2.7 nF tells the series apart: 3 nF in E24, 2.74 nF in E96 and 3.3 nF in
        // E12.
        QTest::newRow("E24") << "E24"
                             << "3 nF"
                             << "E24";
        QTest::newRow("E96") << "E96"
                             << "2.74 nF"
                             << "E96";
        // A null string stands for an entry that is not written at all; the row "empty" writes the
        // entry without a value.
        QTest::newRow("absent") << QString() << "3.3 nF"
                                << "E12";
        // A name that is no series falls back to E12, and that is what gets saved at the end.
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
        window.reset();
        QList<Setting> entries{{"Top", " 0"}, {"Left", " 0"}, {"OnTop", " 0"}};
        // isNull() tells the null string from an empty one; isEmpty() would treat both rows alike.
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

    // The tests below run under each locale of this table, named by LC_ALL
    // (tests/CMakeLists.txt): the decimal separator that the locale writes.
    static QString LocaleDecimalPoint()
    {
        // The locale is that of the process, set before it starts, so one run tests one locale.
        const QByteArray locale = qgetenv("LC_ALL");
        for (const auto &[name, point] : {std::pair{"de_DE.UTF-8", ","},
                                          {"fr_FR.UTF-8", ","},
                                          {"en_US.UTF-8", "."},
                                          {"C.UTF-8", "."}}) {
            // Qt set the C library's locale from LC_ALL, which fails for a
            // locale that is not installed.
            if (locale == name && QByteArray(std::setlocale(LC_NUMERIC, nullptr)) == name)
                return QLatin1StringView(point);
        }
        return {};
    }

    void the_decimal_separator_follows_the_locale()
    {
        const QString point = LocaleDecimalPoint();
        // Without a known separator the texts below would be compared with the wrong expectation.
        QVERIFY2(!point.isEmpty(), "LC_ALL names no installed locale of the table");
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(FL->text(), "159" + point + "15 KHz");
        // √(1E-4 / 1E-8) = 100.0 Ω, 1 / 1E-6 = 1.000 Mrad/s and 2π × 1E-6 = 6.283 µs; each number
        // carries the separator.
        QCOMPARE(toolTipOf(FL), "Computed from 100 uH and 10 nF\n"
                                "Reactance of L and of C: 100"
                                    + point
                                    + "0 \u03A9\n"
                                      "Angular frequency: 1"
                                    + point
                                    + "000 Mrad/s\n"
                                      "Period: 6"
                                    + point + "283 \u00B5s");
        clickEntry(resultMenuEntries().value(1));
        // The copy in hertz has the separator too, and no grouping of thousands.
        QCOMPARE(QApplication::clipboard()->text(), "159154" + point + "9431");
        // A target frequency is read as the fields read numbers.
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        // With the wrong reading the number would end at the separator and be 455, which gives
        // 1.2235 nF and not 1.2209.
        QTest::keyClicks(CT, "455" + point + "5k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), "1" + point + "2209 nF");
    }

    void the_fields_read_a_decimal_comma_where_the_locale_writes_one_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // The same keys have two expectations: one for locales that write a point, where a comma
        // ends the number, and one for those that write a comma.
        QTest::addColumn<QString>("pointResult");
        QTest::addColumn<QString>("pointInUse");
        QTest::addColumn<QString>("commaResult");
        QTest::addColumn<QString>("commaInUse");
        // With a point as the separator the 1 alone counts: 1 mH and 1 uF give 5.03 KHz. With a
        // comma it is 1.5 mH and 4,11 KHz.
        QTest::newRow("comma") << "1,5m"
                               << "1,5 mH"
                               << "5.03 KHz"
                               << "1 mH"
                               << "4,11 KHz"
                               << "1,5 mH";
        // A typed point is a separator in both kinds of locale.
        QTest::newRow("point") << "1.5m"
                               << "1.5 mH"
                               << "4.11 KHz"
                               << "1.5 mH"
                               << "4,11 KHz"
                               << "1,5 mH";
        // The comma is not taken for a mark of thousands: the value is 1 or 1.5 mH, not 1500.
        QTest::newRow("thousands") << "1,500m"
                                   << "1,500 mH"
                                   << "5.03 KHz"
                                   << "1 mH"
                                   << "4,11 KHz"
                                   << "1,5 mH";
        // Read only up to the comma, the number is 0, and the guard stops.
        QTest::newRow("below one") << "0,5m"
                                   << "0,5 mH"
                                   << ""
                                   << "0 uH"
                                   << "7,12 KHz"
                                   << "500 uH";
        // A separator with no digits behind it leaves the whole number, 2, by either reading.
        QTest::newRow("comma ending it") << "2,m"
                                         << "2, mH"
                                         << "3.56 KHz"
                                         << "2 mH"
                                         << "3,56 KHz"
                                         << "2 mH";
    }

    void the_fields_read_a_decimal_comma_where_the_locale_writes_one()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, pointResult);
        QFETCH(QString, pointInUse);
        QFETCH(QString, commaResult);
        QFETCH(QString, commaInUse);
        const QString point = LocaleDecimalPoint();
        QVERIFY2(!point.isEmpty(), "LC_ALL names no installed locale of the table");
        const bool comma = point == u",";
        // C is typed first and has neither comma nor point, so only L differs between the locales.
        typeInto(CT, "1u");
        typeInto(LT, keys);
        // Where a comma is read as the separator, a point is written as one.
        QCOMPARE(LT->text(), comma ? QString(shown).replace(u'.', u',') : shown);
        // The value in use is checked as well as the result, since a guard that stops leaves no
        // result to judge the number by.
        QCOMPARE(toolTipOf(LT), "In use: " + (comma ? commaInUse : pointInUse));
        hoverCompute();
        QCOMPARE(FL->text(), comma ? commaResult : pointResult);
    }

    // The store is written and read as it is under the C locale, whatever the
    // user's locale writes.
    void the_settings_are_the_same_in_every_locale()
    {
        QVERIFY2(!LocaleDecimalPoint().isEmpty(), "LC_ALL names no installed locale of the table");
        // The store is written by hand below, with no window there to use it.
        window.reset();
        QFile file(SettingsFilePath(u"Mirvane"));
        // The directory is new and empty, so the path to the file has to be made first.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A comma ends each number: read as a decimal comma, the left edge
        // would be 3.5 pixels, rounded to 4, and 0,5 would stand for on top.
        const QByteArray stored("[Setari]\nTop= 97.5\nLeft= 52,5\nOnTop= 0,5\n");
        QCOMPARE(file.write(stored), stored.size());
        file.close();
        window = std::make_unique<Mirvane>();
        window->Load();
        // The left edge is read as 52: 52 / 15 = 3.47 gives 3. The top is 97.5 / 15 = 6.5, which
        // goes to the even 6.
        QCOMPARE(window->pos(), QPoint(3, 6));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QString());
        window->move(41, 31);
        window->close();
        // The whole file is compared: 31 × 15 = 465, 41 × 15 = 615, blanks in place of the sign,
        // and the default series, which the stored text did not have.
        QCOMPARE(storeText(), QByteArray("[Setari]\nTop= 465\nLeft= 615\nOnTop= 0\nSeries=E12\n"));
    }
};

// The window needs a full QApplication, unlike tests of the arithmetic alone.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
