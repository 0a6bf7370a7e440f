#include "window_fixture.h"

#include "calculator/resonance.h"
#include "main_window/mirvane.h"
#include "tests/separator_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

// The real window under the offscreen platform, given one locale after
// another while it runs: every text that it writes, into a field, onto the
// clipboard, in a tooltip, a description or the news, takes the locale's
// decimal separator, and its fields read numbers as that same locale writes
// them.
class TestWindowSeparator : public WindowFixture
{
    Q_OBJECT

private:
    void solve(QLineEdit *field, const QString &target)
    {
        QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(field, target);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void the_window_writes_and_reads_the_locales_separator_data() { AddSeparatorRows(); }

    void the_window_writes_and_reads_the_locales_separator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        window->setLocale(QLocale(locale));
        const auto in = [&separator](const char *text) { return WithSeparator(text, separator); };

        typeInto(LT, QStringLiteral("1.5m"));
        QCOMPARE(LT->text(), in("1.5 mH"));
        QCOMPARE(news(), in("1.5 millihenries"));
        // Typed as the locale writes it: read as 4 nF, Up would give 4.7 nF.
        typeInto(CT, in("4.7n"));
        QCOMPARE(CT->text(), in("4.7 nF"));
        QTest::keyClick(CT, Qt::Key_Up);
        QCOMPARE(CT->text(), in("5.6 nF"));
        QCOMPARE(FL->text(), in("54.91 KHz"));
        QCOMPARE(news(), in("5.6 nanofarads, 54.91 KHz"));
        QVERIFY(CT->accessibleDescription().startsWith(in("In use: 5.6 nF")));
        QCOMPARE(toolTipOf(CT), in("In use: 5.6 nF"));
        const FigureSource result = resultOf(1.5 * 1E-3, 5.6 * 1E-9);
        QCOMPARE(toolTipOf(FL), ResonanceSummary(result, separator));
        QVERIFY(holdsBand(toolTipOf(FL), result, separator));
        QTest::keyClick(CT, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(news(), in("54.91 KHz\n") + toolTipOf(FL));
        const QList<QAction *> copies = resultMenuEntries();
        clickEntry(copies.value(1));
        QCOMPARE(QApplication::clipboard()->text(), in("54913.67241"));
        QCOMPARE(news(), in("Copied 54913.67241"));
        clickEntry(resultMenuEntries().value(2));
        QCOMPARE(QApplication::clipboard()->text(), ResonanceDetails(result, separator));
        QTest::keyClick(CT, Qt::Key_End);
        QTest::keyClick(CT, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(news(), in("Copied 54.91 KHz"));

        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(news(), in("Target frequency for C; Return solves, Escape gives back 5.6 nF"));
        QTest::keyClick(CT, Qt::Key_Escape);
        QCOMPARE(news(), in("Back to 5.6 nF"));
        solve(CT, in("455.5k"));
        QCOMPARE(CT->text(), in("81.39 pF"));
        QCOMPARE(FL->text(), in("455.50 KHz"));
        QVERIFY(CT->accessibleDescription().startsWith(in("In use: 81.39 pF")));
        solve(CT, QStringLiteral("1e-200"));
        QCOMPARE(CT->toolTip(), in("No part gives that frequency with 1.5 mH"));
        QCOMPARE(news(), in("No part gives that frequency with 1.5 mH"));
    }

    // What a field holds is read again as the new locale reads it.
    void a_new_locale_reads_the_fields_again()
    {
        typeInto(LT, QStringLiteral("1m"));
        typeInto(CT, QStringLiteral("1u"));
        // No unit letter: 1 mH stays in use, but the text begins with 0 in C.
        typeInto(LT, QStringLiteral("0,5"));
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QString());
        window->setLocale(QLocale(QLocale::German, QLocale::Germany));
        QTest::keyClick(LT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("5,03 KHz"));
    }
};

QTEST_MAIN(TestWindowSeparator)
#include "test_window_separator.moc"
