#include "main_window/mirvane.h"
#include "tests/separator_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real window under the offscreen platform, given one locale after
// another while it runs: what it writes into a field and onto the clipboard
// takes the locale's decimal separator, and its fields read numbers as that
// same locale writes them.
class TestWindowSeparator : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config;
    std::unique_ptr<Mirvane> window;

    template <typename Control>
    Control *control(const char *name) const
    {
        return window->findChild<Control *>(QLatin1StringView(name));
    }

    // A click into the field empties it for the keys.
    void enter(QLineEdit *field, const QString &keys)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, field->geometry().center());
        QTest::keyClicks(field, keys);
    }

    void solve(QLineEdit *field, const QString &target)
    {
        QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(field, target);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void copyInHertz()
    {
        const QPoint result = control<QLabel>("FL")->geometry().center();
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, result);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, result);
        for (QAction *entry : menu->actions()) {
            if (entry->text() == u"Copy in &hertz")
                entry->trigger();
        }
        menu->close();
    }

private slots:
    void init()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() { window.reset(); }

    void the_window_writes_and_reads_the_locales_separator_data() { AddSeparatorRows(); }

    void the_window_writes_and_reads_the_locales_separator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        window->setLocale(QLocale(locale));
        const auto in = [&separator](const char *text) { return WithSeparator(text, separator); };
        auto *LT = control<QLineEdit>("LT");
        auto *CT = control<QLineEdit>("CT");
        auto *FL = control<QLabel>("FL");

        enter(LT, QStringLiteral("1.5m"));
        QCOMPARE(LT->text(), in("1.5 mH"));
        // Typed as the locale writes it: read as 4 nF, Up would give 4.7 nF.
        enter(CT, in("4.7n"));
        QCOMPARE(CT->text(), in("4.7 nF"));
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), in("5.6 nF"));
        QCOMPARE(FL->text(), in("54.91 KHz"));
        QVERIFY(CT->accessibleDescription().endsWith(in("In use: 5.6 nF")));
        copyInHertz();
        QCOMPARE(QApplication::clipboard()->text(), in("54913.67241"));

        solve(CT, in("455.5k"));
        QCOMPARE(CT->text(), in("81.39 pF"));
        QCOMPARE(FL->text(), in("455.50 KHz"));
        solve(CT, QStringLiteral("1e-200"));
        QCOMPARE(CT->toolTip(), in("No part gives that frequency with 1.5 mH"));
    }

    // What a field holds is read again as the new locale reads it.
    void a_new_locale_reads_the_fields_again()
    {
        auto *LT = control<QLineEdit>("LT");
        auto *FL = control<QLabel>("FL");
        enter(LT, QStringLiteral("1m"));
        enter(control<QLineEdit>("CT"), QStringLiteral("1u"));
        // No unit letter: 1 mH stays in use, but the text begins with 0 in C.
        enter(LT, QStringLiteral("0,5"));
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        window->setLocale(QLocale(QLocale::German, QLocale::Germany));
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("5,03 KHz"));
    }
};

QTEST_MAIN(TestWindowSeparator)
#include "test_window_separator.moc"
