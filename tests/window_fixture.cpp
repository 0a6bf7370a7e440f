/*
 * Builds the window under test, sends it synthetic input and reads back what it shows. Setup
 * points XDG_CONFIG_HOME at a fresh temporary folder, then reopen creates and loads the window and
 * refills the widget pointers that the helpers share. Clicks and moves in the window go to its
 * native window at points taken from widget geometry, while menus and tooltips are looked up
 * through the application, as they are windows of their own. A failed QVERIFY in a helper ends
 * that helper and does not by itself return from the calling test.
 */
#include "window_fixture.h"

#include "calculator/resonance.h"
#include "calculator/tolerance_band.h"
#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

WindowFixture::WindowFixture() = default;

// Defaulted here rather than in the header, where Mirvane and QTemporaryDir are only declared:
// unique_ptr needs the complete types to delete them.
WindowFixture::~WindowFixture() = default;

QWindow *WindowFixture::screen() const
{
    return window->windowHandle();
}

QPoint WindowFixture::centreOf(const char *control) const
{
    auto *widget = window->findChild<QWidget *>(QLatin1StringView(control));
    // The geometry is relative to the parent widget, so the point fits the native window only for
    // a direct child of the window.
    return widget->geometry().center();
}

void WindowFixture::hoverCompute()
{
    QTest::mouseMove(screen(), centreOf("Compute"));
    QTest::mouseMove(screen(), centreOf("Compute") + QPoint(3, 4));
}

void WindowFixture::typeInto(QLineEdit *field, const QString &keys)
{
    QTest::mouseClick(screen(), Qt::LeftButton, {}, field->geometry().center());
    QTest::keyClicks(field, keys);
}

QAccessibleInterface *WindowFixture::accessibleOf(const char *control) const
{
    return QAccessible::queryAccessibleInterface(
        window->findChild<QWidget *>(QLatin1StringView(control)));
}

QString WindowFixture::news() const
{
    if (!window->findChild<QWidget *>(QStringLiteral("Notice")))
        return {};
    QAccessibleInterface *notice = accessibleOf("Notice");
    // Each failed check returns a phrase in place of the news, so a test that compares the text
    // shows which condition broke.
    if (notice->role() != QAccessible::Notification || !notice->rect().isEmpty())
        return QStringLiteral("no notification of no size");
    // Orca says the role of a notification before its news, but in a status
    // bar.
    if (!notice->parent() || notice->parent()->role() != QAccessible::StatusBar)
        return QStringLiteral("a notification outside a status bar");
    return notice->text(QAccessible::Description);
}

void WindowFixture::activateAnotherWindowAndBack()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowFixture::reopen()
{
    // The new window is constructed first, then the assignment destroys the old one, and only then
    // does Load run. The old widget pointers die with their window, hence the lookups below.
    window = std::make_unique<Mirvane>();
    window->Load();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    LT = window->findChild<QLineEdit *>(QStringLiteral("LT"));
    CT = window->findChild<QLineEdit *>(QStringLiteral("CT"));
    FL = window->findChild<QLabel *>(QStringLiteral("FL"));
    OT = window->findChild<QLabel *>(QStringLiteral("OT"));
}

QByteArray WindowFixture::storeText() const
{
    QFile file(SettingsFilePath(u"Mirvane"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WindowFixture::toolTipOf(QWidget *widget)
{
    // A tooltip shown before lingers a moment after it is hidden.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("a tooltip that stays");
    const QPoint at = widget->rect().center();
    // The event carries the same point twice, in the widget's own coordinates and on the screen.
    // sendEvent returns after it is handled, so the tooltip can be checked at once.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QRect WindowFixture::shownToolTip() const
{
    const QList<QWidget *> shown = QApplication::topLevelWidgets();
    for (const QWidget *tip : shown) {
        // QTipLabel is private to Qt, so it can only be recognised by its class name.
        if (tip->inherits("QTipLabel") && tip->isVisible())
            return tip->geometry();
    }
    return {};
}

QList<QAction *> WindowFixture::resultMenuEntries()
{
    QTest::mousePress(screen(), Qt::RightButton, {}, centreOf("FL"));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QTest::mouseRelease(screen(), Qt::RightButton, {}, centreOf("FL"));
    // A menu that the release closed is no longer the active popup and gives an empty list, as
    // does a press that opened none.
    return QApplication::activePopupWidget() == menu ? menu->actions() : QList<QAction *>();
}

void WindowFixture::clickEntry(QAction *entry)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The menu has a native window of its own, and actionGeometry is relative to the menu, so this
    // click does not go through screen().
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(entry).center());
    QVERIFY(!QApplication::activePopupWidget());
}

QMenu *WindowFixture::fieldMenu(QLineEdit *field)
{
    QTest::mouseClick(screen(), Qt::RightButton, {}, field->geometry().center());
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void WindowFixture::chooseSeries(const QString &name)
{
    QMenu *menu = fieldMenu(CT);
    QVERIFY(menu);
    QMenu *series = menu->actions().at(1)->menu();
    QVERIFY(series);
    for (QAction *entry : series->actions()) {
        // A name that matches no entry triggers nothing and leaves the series as it was.
        if (entry->text() == name)
            entry->trigger();
    }
    // Triggering an action from code does not close the menu it belongs to.
    menu->close();
}

FigureSource WindowFixture::resultOf(double inductance, double capacitance,
                                     std::optional<double> resistance)
{
    const std::optional<Resonance> resonance = ResonanceOf(inductance, capacitance);
    return {inductance,  capacitance, resonance ? resonance->frequency : 0.0,
            Series::E12, resistance,  std::nullopt};
}

bool WindowFixture::holdsBand(const QString &text, const FigureSource &result,
                              QStringView decimalPoint)
{
    // Whole lines are compared, so a band that is only part of a longer line does not count.
    return text.split(u'\n').contains(
        ToleranceBandText(result.series, result.frequency, decimalPoint));
}

void WindowFixture::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    reopen();
}

void WindowFixture::cleanup()
{
    // The window goes first, while its settings folder still exists; resetting config deletes the
    // folder.
    window.reset();
    config.reset();
}
