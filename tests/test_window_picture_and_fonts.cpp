#include "window_fixture.h"

#include "main_window/caret_blink.h"
#include "main_window/layout.h"
#include "main_window/mirvane.h"
#include "main_window/pictures_and_fonts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// Counts the timer events that reach a widget and the objects it owns, such
// as a line edit's caret blink, and the timers that they hold.
class TimerEvents : public QObject
{
public:
    explicit TimerEvents(QObject *widget)
        : watched(widget)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    int seen() const { return count; }

    qsizetype held() const
    {
        const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        qsizetype timers = dispatcher->registeredTimers(watched).size();
        for (QObject *owned : watched->children())
            timers += dispatcher->registeredTimers(owned).size();
        return timers;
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

// The picture behind the controls, the fonts of the window and of its menus,
// and the caret's blink.
class TestWindowPictureAndFonts : public WindowFixture
{
    Q_OBJECT

private slots:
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
        QTRY_VERIFY(caret.seen() > 0);

        window->findChild<CaretBlink *>()->setPause(100ms);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        QCOMPARE(caret.held(), 0);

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
};

QTEST_MAIN(TestWindowPictureAndFonts)
#include "test_window_picture_and_fonts.moc"
