#include "main_window/caret_blink.h"
#include "main_window/label.h"
#include "main_window/layout.h"
#include "main_window/mirvane.h"
#include "main_window/toolkit.h"
#include "settings/settings_store.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

// Counts the timer events that reach a widget and the objects it owns, such
// as a line edit's caret blink.
class TimerEvents : public QObject
{
public:
    explicit TimerEvents(QObject *widget)
        : watched(widget)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    int countOver(int milliseconds)
    {
        count = 0;
        QTest::qWait(milliseconds);
        return count;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer
            && (receiver == watched || receiver->parent() == watched))
            ++count;
        return false;
    }

private:
    QObject *watched;
    int count = 0;
};

// Drives the real window under the offscreen platform, as a user would:
// keys into the fields, the pointer over the hotspots and the background.
class TestWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<Mirvane> window;
    QLineEdit *LT = nullptr;
    QLineEdit *CT = nullptr;
    QLabel *FL = nullptr;
    QLabel *OT = nullptr;

    // Pointer events go to the native window, which hands them to whatever
    // lies under the pointer, as the platform's own events do.
    QWindow *screen() const { return window->windowHandle(); }

    QPoint centreOf(const char *control) const
    {
        auto *widget = window->findChild<QWidget *>(QLatin1StringView(control));
        return widget->geometry().center();
    }

    void hoverCompute()
    {
        QTest::mouseMove(screen(), centreOf("Compute"));
        QTest::mouseMove(screen(), centreOf("Compute") + QPoint(3, 4));
    }

    // Types into a field the way a user reaches it: by a click, which empties it.
    void typeInto(QLineEdit *field, const QString &keys)
    {
        QTest::mouseClick(screen(), Qt::LeftButton, {}, field->geometry().center());
        QTest::keyClicks(field, keys);
    }

    QAccessibleInterface *accessibleOf(const char *control) const
    {
        return QAccessible::queryAccessibleInterface(
            window->findChild<QWidget *>(QLatin1StringView(control)));
    }

    QByteArray storeText() const
    {
        QFile file(SettingsFilePath(u"Mirvane"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        LT = window->findChild<QLineEdit *>(QStringLiteral("LT"));
        CT = window->findChild<QLineEdit *>(QStringLiteral("CT"));
        FL = window->findChild<QLabel *>(QStringLiteral("FL"));
        OT = window->findChild<QLabel *>(QStringLiteral("OT"));
    }

    void cleanup()
    {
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
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    // Every pixel that no entry field or caption covers is the picture's, the
    // way it is stored.
    void the_window_shows_the_picture_around_its_controls()
    {
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = RawPicture(QStringLiteral(":/background.rgb"), Layout::WindowSize,
                                          QImage::Format_RGB888)
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        const QRegion around = QRegion(shown.rect()) - Layout::LT - Layout::CT - OT->geometry();
        for (const QRect &part : around) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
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
        const QFontInfo shown(window->findChild<QWidget *>(control)->font());
        QCOMPARE(shown.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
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
        QApplication::setFont(menus, "QMenu");
        const auto forget = qScopeGuard([&] { QApplication::setFont(desktop); });
        Mirvane other;
        QCOMPARE(QGuiApplication::font(), desktop);
        const std::unique_ptr<QMenu> menu(
            other.findChild<QLineEdit *>(QStringLiteral("LT"))->createStandardContextMenu());
        menu->ensurePolished();
        QCOMPARE(menu->font(), menus);
    }

    void a_new_desktop_font_reaches_the_menus()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window->windowHandle(), &themeChange);
        QCOMPARE(QGuiApplication::font(), desktop);
        const std::unique_ptr<QMenu> menu(LT->createStandardContextMenu());
        menu->ensurePolished();
        QCOMPARE(menu->font(), desktop);
    }

    void first_start_is_top_most_at_the_top_left()
    {
        QCOMPARE(window->pos(), QPoint(0, 0));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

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

    void field_editing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second unit letter") << "CT"
                                            << "10pm"
                                            << "10 pF mF";
        QTest::newRow("upper case milli") << "LT"
                                          << "5M"
                                          << "5 mH";
        QTest::newRow("nano is no inductance unit") << "LT"
                                                    << "10n"
                                                    << "10n";
        QTest::newRow("no unit letter") << "CT"
                                        << "10x"
                                        << "10x";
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

    void a_unit_letter_inside_the_text_changes_nothing()
    {
        typeInto(CT, "10");
        QTest::keyClick(CT, Qt::Key_Home);
        QTest::keyClick(CT, Qt::Key_N);
        QCOMPARE(CT->text(), QStringLiteral("n10"));
    }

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
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        QCOMPARE(QApplication::focusWidget(), LT);
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

    // Until the window has loaded, a text put into a field is taken as it is.
    void fields_react_only_once_the_window_has_loaded()
    {
        Mirvane unloaded;
        auto *field = unloaded.findChild<QLineEdit *>(QStringLiteral("LT"));
        field->setText(QStringLiteral("100u"));
        QCOMPARE(field->text(), QStringLiteral("100u"));
        typeInto(LT, "100u");
        QCOMPARE(LT->text(), QStringLiteral("100 uH"));
    }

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
        QTest::mouseClick(screen(), Qt::LeftButton, {}, CT->geometry().center());
        hoverCompute();
        QCOMPARE(FL->text(), QString());

        QTest::keyClicks(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Home);
        QTest::keyClick(CT, Qt::Key_Minus);
        QCOMPARE(CT->text(), QStringLiteral("-10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QString());
        QTest::keyClick(CT, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void both_negative_compute()
    {
        typeInto(LT, "-100u");
        typeInto(CT, "-10n");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
    }

    void an_empty_stored_value_shows_nothing()
    {
        typeInto(LT, "5");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(FL->text(), QString());
    }

    void a_product_beyond_a_double_shows_nothing()
    {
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
        QTest::mousePress(screen(), Qt::RightButton, {}, hotspot);
        QTest::mouseMove(screen(), hotspot + QPoint(5, 5));
        QTest::mouseRelease(screen(), Qt::RightButton, {}, hotspot + QPoint(5, 5));
        QCOMPARE(FL->text(), QStringLiteral("159.15 Hz"));
    }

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

    void a_right_press_toggles_only_over_the_background_data()
    {
        QTest::addColumn<QPoint>("at");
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
        QCOMPARE(bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint),
                 caption == "Top");
    }

    void two_right_presses_restore_the_state_and_others_do_nothing()
    {
        const QPoint background(120, 180);
        QTest::mouseClick(screen(), Qt::LeftButton, {}, background);
        QTest::mouseClick(screen(), Qt::MiddleButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QString());
        QTest::mouseClick(screen(), Qt::RightButton, {}, background);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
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
        const QPoint pressed = window->mapToGlobal(QPoint(120, 175));
        // The pointer is where it is on the screen, whatever the window does;
        // the offscreen pointer goes only where it is put.
        const auto pointerTo = [this](QPoint global) {
            QCursor::setPos(global);
            QTest::mouseMove(screen(), window->mapFromGlobal(global));
        };
        QTest::mousePress(screen(), Qt::LeftButton, {}, window->mapFromGlobal(pressed));
        pointerTo(pressed + QPoint(1, 1));
        if (rightClicked)
            QTest::mouseClick(screen(), Qt::RightButton, {},
                              window->mapFromGlobal(pressed + QPoint(1, 1)));
        pointerTo(pressed + QPoint(31, 21));
        QCOMPARE(window->pos(), QPoint(130, 120));
        QCOMPARE(OT->text(), rightClicked ? QString() : QStringLiteral("Top"));
        QTest::mouseRelease(screen(), Qt::LeftButton, {},
                            window->mapFromGlobal(pressed + QPoint(31, 21)));
        pointerTo(pressed + QPoint(80, 40));
        QCOMPARE(window->pos(), QPoint(130, 120));
    }

    void a_drag_over_a_control_moves_nothing()
    {
        window->move(100, 100);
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
        window->move(40, 30);
        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        if (byKeyboard)
            QTest::keyClick(screen(), Qt::Key_Q, Qt::ControlModifier);
        else
            QTest::mouseClick(screen(), Qt::LeftButton, {}, centreOf("Close"));
        QVERIFY(!window->isVisible());
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral(" 0"));

        // A close that reaches the window after its end, as a log-out's can
        // while the program winds down, neither saves again nor is refused.
        QFile::remove(SettingsFilePath(u"Mirvane"));
        QCloseEvent late;
        QCoreApplication::sendEvent(window.get(), &late);
        QVERIFY(late.isAccepted());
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
        QTest::mousePress(screen(), Qt::LeftButton, {}, lamp);
        if (!slidesOff) {
            QTest::mouseClick(screen(), Qt::RightButton, {}, lamp);
            QVERIFY(window->isVisible());
        }
        QTest::mouseMove(screen(), background);
        QTest::mouseRelease(screen(), Qt::LeftButton, {}, background);
        QVERIFY(window->isVisible());
        QCOMPARE(storeText(), QByteArray());
    }

    // The second press of a double click comes as the double click alone:
    // the hotspot sees one click.
    void a_double_click_is_one_click()
    {
        QSignalSpy clicks(window->findChild<Label *>(QStringLiteral("Compute")), &Label::clicked);
        QTest::mouseDClick(screen(), Qt::LeftButton, {}, centreOf("Compute"));
        QCOMPARE(clicks.count(), 1);
    }

    void ctrl_t_toggles_on_top_from_either_field()
    {
        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QString());
        QVERIFY(!(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QTest::keyClick(screen(), Qt::Key_Tab);
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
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
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QStringLiteral("Top"));
    }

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
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(CT, "10n");
        QTest::keyClick(screen(), Qt::Key_Return);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));

        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(screen(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("nF"));
    }

    // Opens the result line's menu as a right press does, and gives its entry.
    QAction *resultMenuEntry()
    {
        QTest::mousePress(screen(), Qt::RightButton, {}, centreOf("FL"));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || menu->actions().size() != 1)
            return nullptr;
        QTest::mouseRelease(screen(), Qt::RightButton, {}, centreOf("FL"));
        return QApplication::activePopupWidget() == menu ? menu->actions().front() : nullptr;
    }

    void the_result_lines_menu_copies_and_never_toggles()
    {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QAction *entry = resultMenuEntry();
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Copy"));
        QVERIFY(!entry->isEnabled());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        entry = resultMenuEntry();
        QVERIFY(entry);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(entry).center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(clipboard->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(OT->text(), QStringLiteral("Top"));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        // The focus that comes back from the menu is no new entry.
        QCOMPARE(QApplication::focusWidget(), CT);
        QCOMPARE(CT->text(), QStringLiteral("10 nF"));
    }

    void the_caret_blinks_until_a_pause_without_input()
    {
        // A desktop that blinks fast, so that blinks show within a short wait.
        QStyleHints *hints = QGuiApplication::styleHints();
        const auto restore = qScopeGuard(
            [hints, rate = hints->cursorFlashTime()] { hints->setCursorFlashTime(rate); });
        window.reset();
        hints->setCursorFlashTime(100);
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("LT"));
        TimerEvents caret(field);
        QCOMPARE(hints->cursorFlashTime(), 100);
        QVERIFY(caret.countOver(300) > 0);

        window->findChild<CaretBlink *>()->setPause(100ms);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        QCOMPARE(caret.countOver(300), 0);

        QTest::keyClick(screen(), Qt::Key_5);
        QCOMPARE(hints->cursorFlashTime(), 100);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        QTest::mouseClick(
            screen(), Qt::LeftButton, {},
            window->findChild<QLineEdit *>(QStringLiteral("CT"))->geometry().center());
        QCOMPARE(hints->cursorFlashTime(), 100);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);

        window.reset();
        QCOMPARE(hints->cursorFlashTime(), 100);
    }

    void controls_carry_accessible_names_data()
    {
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
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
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
        QCOMPARE(text->characterCount(), 0);
        QCOMPARE(result->text(QAccessible::Value), QString());

        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(QApplication::focusWidget(), CT);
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
        constexpr int least = std::numeric_limits<int>::min();
        constexpr int most = std::numeric_limits<int>::max();

        QTest::newRow("within") << 0 << 6 << QStringLiteral("159.15");
        QTest::newRow("end past the text") << 7 << 100 << QStringLiteral("KHz");
        QTest::newRow("the widest range") << least << most << QStringLiteral("159.15 KHz");
        QTest::newRow("end before start") << 5 << 2 << QString();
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

    void the_compute_button_presses_as_a_click()
    {
        QAccessibleActionInterface *actions = accessibleOf("Compute")->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        typeInto(LT, "100u");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QString());
        typeInto(CT, "10n");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(FL->text(), QStringLiteral("159.15 KHz"));
        QCOMPARE(QApplication::focusWidget(), CT);
    }

    void the_close_button_presses_as_the_lamp()
    {
        window->move(40, 30);
        QAccessibleActionInterface *actions = accessibleOf("Close")->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!window->isVisible());
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"OnTop", {}), QStringLiteral("-1"));
    }

    void the_on_top_check_box_follows_the_band()
    {
        QAccessibleInterface *indicator = accessibleOf("OT");
        const auto checked = [&] { return bool(indicator->state().checked); };
        const auto onTop = [&] {
            return bool(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        };
        QVERIFY(indicator->state().checkable);
        QVERIFY(checked());
        QAccessibleActionInterface *actions = indicator->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!onTop());
        QCOMPARE(OT->text(), QString());
        QVERIFY(!checked());

        QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(120, 180));
        QVERIFY(onTop());
        QVERIFY(checked());

        actions->doAction(QAccessibleActionInterface::toggleAction());
        window->close();
        QCOMPARE(ReadSetting(storeText(), u"Setari", u"OnTop", {}), QStringLiteral(" 0"));
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(!accessibleOf("OT")->state().checked);
    }

    void stored_edges_beyond_a_window_position_start_clamped_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QPoint>("position");
        // X11 places a window only at 16-bit coordinates, and the bottom
        // right corner must have them too.
        constexpr int lowest = std::numeric_limits<std::int16_t>::min();
        constexpr int bottom = std::numeric_limits<std::int16_t>::max() - 202;
        constexpr int right = std::numeric_limits<std::int16_t>::max() - 366;
        QTest::newRow("beyond a double") << "1e400"
                                         << "-1e400" << QPoint(lowest, bottom);
        QTest::newRow("beyond a float") << "3.5e38"
                                        << "-3.5e38" << QPoint(lowest, bottom);
        QTest::newRow("beyond the pixels") << "1e20"
                                           << "-1e20" << QPoint(lowest, bottom);
        QTest::newRow("beyond, across") << "-1e20"
                                        << "1e20" << QPoint(right, lowest);
        QTest::newRow("beyond 16 bits") << " 0"
                                        << " 600000" << QPoint(right, 0);
        QTest::newRow("fraction") << " 97.5"
                                  << " 52.5" << QPoint(4, 6);
    }

    // What is saved is where the window stands.
    void stored_edges_beyond_a_window_position_start_clamped()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QPoint, position);
        window.reset();
        QVERIFY(
            WriteSettings(u"Mirvane", u"Setari", {{"Top", top}, {"Left", left}, {"OnTop", " 0"}}));
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), position);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QString());
        window->close();
        const QByteArray saved = storeText();
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}).trimmed().toLongLong(),
                 qint64(position.x()) * 15);
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}).trimmed().toLongLong(),
                 qint64(position.y()) * 15);
    }

    // Moved onto a screen of twice the density, the window draws the picture
    // made for it rather than the first one enlarged.
    void the_picture_follows_the_screens_density()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("runs on two screens of different density (tests/two_screens.json)");
        const auto drawing = [this] {
            return window->grab(Layout::Compute).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QImage sharp = RawPicture(QStringLiteral(":/background@2x.rgb"), Layout::WindowSize * 2,
                                  QImage::Format_RGB888)
                           .copy(QRect(Layout::Compute.topLeft() * 2, Layout::Compute.size() * 2))
                           .convertToFormat(QImage::Format_RGB32);
        sharp.setDevicePixelRatio(2);
        QCOMPARE_NE(drawing().size(), sharp.size());
        window->move(1100, 100);
        QTRY_COMPARE(window->devicePixelRatio(), 2.0);
        QCOMPARE(drawing(), sharp);
    }

    void the_decimal_separator_follows_the_locale()
    {
        if (QLocale::system().decimalPoint() != u",")
            QSKIP("runs under a locale with a decimal comma (LC_ALL=de_DE.UTF-8)");
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        hoverCompute();
        QCOMPARE(FL->text(), QStringLiteral("159,15 KHz"));
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
