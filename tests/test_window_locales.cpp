#include "window_fixture.h"

#include "calculator/resonance.h"
#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <clocale>
#include <memory>
#include <utility>

// The window under the locale that LC_ALL names (tests/CMakeLists.txt runs it
// under several): what it writes and reads with the locale's decimal
// separator, and the settings, which are the same in every locale.
class TestWindowLocales : public WindowFixture
{
    Q_OBJECT

private:
    // The tests below run under each locale of this table, named by LC_ALL
    // (tests/CMakeLists.txt): the decimal separator that the locale writes.
    static QString LocaleDecimalPoint()
    {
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

private slots:
    void the_decimal_separator_follows_the_locale()
    {
        const QString point = LocaleDecimalPoint();
        QVERIFY2(!point.isEmpty(), "LC_ALL names no installed locale of the table");
        typeInto(LT, "100u");
        typeInto(CT, "10n");
        // A resistance is read as the fields read numbers.
        QTest::keyClick(CT, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(CT, "1" + point + "5");
        QTest::keyClick(CT, Qt::Key_Return);
        hoverCompute();
        QCOMPARE(FL->text(), "159" + point + "15 KHz");
        const FigureSource result = resultOf(100 * 1E-6, 10 * 1E-9, 1.5);
        QCOMPARE(toolTipOf(FL), ResonanceSummary(result, point));
        QVERIFY(holdsBand(toolTipOf(FL), result, point));
        clickEntry(resultMenuEntries().value(1));
        QCOMPARE(QApplication::clipboard()->text(), "159154" + point + "9431");
        // A target frequency is read as the fields read numbers.
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455" + point + "5k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(CT->text(), "1" + point + "2209 nF");
    }

    void the_fields_read_a_decimal_comma_where_the_locale_writes_one_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pointResult");
        QTest::addColumn<QString>("pointInUse");
        QTest::addColumn<QString>("commaResult");
        QTest::addColumn<QString>("commaInUse");
        QTest::newRow("comma") << "1,5m"
                               << "1,5 mH"
                               << "5.03 KHz"
                               << "1 mH"
                               << "4,11 KHz"
                               << "1,5 mH";
        QTest::newRow("point") << "1.5m"
                               << "1.5 mH"
                               << "4.11 KHz"
                               << "1.5 mH"
                               << "4,11 KHz"
                               << "1,5 mH";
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
        QTest::newRow("comma ending it") << "2,m"
                                         << "2, mH"
                                         << "3.56 KHz"
                                         << "2 mH"
                                         << "3,56 KHz"
                                         << "2 mH";
        QTest::newRow("comma first") << ",5m"
                                     << ",5 mH"
                                     << ""
                                     << "0 uH"
                                     << "7,12 KHz"
                                     << "500 uH";
        // Read as a blank, which ends the number as it does in every locale.
        QTest::newRow("no-break space") << "1\u00A0500m"
                                        << "1\u00A0500 mH"
                                        << "5.03 KHz"
                                        << "1 mH"
                                        << "5,03 KHz"
                                        << "1 mH";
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
        typeInto(CT, "1u");
        typeInto(LT, keys);
        // Where a comma is read as the separator, a point is written as one.
        QCOMPARE(LT->text(), comma ? QString(shown).replace(u'.', u',') : shown);
        QCOMPARE(toolTipOf(LT), "In use: " + (comma ? commaInUse : pointInUse));
        hoverCompute();
        QCOMPARE(FL->text(), comma ? commaResult : pointResult);
    }

    // The store is written and read as it is under the C locale, whatever the
    // user's locale writes.
    void the_settings_are_the_same_in_every_locale()
    {
        QVERIFY2(!LocaleDecimalPoint().isEmpty(), "LC_ALL names no installed locale of the table");
        window.reset();
        QFile file(SettingsFilePath(u"Mirvane"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A comma ends each number: read as a decimal comma, the left edge
        // would be 3.5 pixels, rounded to 4, and 0,5 would stand for on top.
        const QByteArray stored("[Setari]\nTop= 97.5\nLeft= 52,5\nOnTop= 0,5\n");
        QCOMPARE(file.write(stored), stored.size());
        file.close();
        window = std::make_unique<Mirvane>();
        window->Load();
        QCOMPARE(window->pos(), QPoint(3, 6));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("OT"))->text(), QString());
        window->move(41, 31);
        window->close();
        QCOMPARE(storeText(), QByteArray("[Setari]\nTop= 465\nLeft= 615\nOnTop= 0\nSeries=E12\n"));
    }
};

QTEST_MAIN(TestWindowLocales)
#include "test_window_locales.moc"
