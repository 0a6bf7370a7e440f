#include "window_fixture.h"

#include "main_window/mirvane.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// The result's figures beyond the tank's own: the band of the chosen series
// and the standard parts after a solve.
class TestWindowTankFigures : public WindowFixture
{
    Q_OBJECT

private:
    static inline const QStringList SolvedLines{
        QStringLiteral("Nearest E12 part, 1.2 nF: 459.44 KHz"),
        QStringLiteral("1.2 nF and 22 pF in parallel: 455.29 KHz")};

    // The figures below the first line of the tooltip, of the copied details
    // and of what Ctrl+I says, which must agree.
    QStringList figures()
    {
        const QStringList tip = toolTipOf(FL).split(u'\n').mid(1);
        clickEntry(resultMenuEntries().value(2));
        const QStringList details = QApplication::clipboard()->text().split(u'\n').mid(1);
        QTest::keyClick(screen(), Qt::Key_I, Qt::ControlModifier);
        const QStringList told = news().split(u'\n').mid(1);
        if (details != tip || told != tip)
            return {QStringLiteral("tooltip, details and Ctrl+I differ")};
        return tip;
    }

private slots:
    void the_solved_value_names_standard_parts_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("named");
        QTest::newRow("a step") << "Down" << false;
        QTest::newRow("a value typed") << "2.2n" << false;
        QTest::newRow("L typed") << "L" << true;
        QTest::newRow("a frequency entry given up") << "Escape" << true;
    }

    // The nearest part and the best pair follow the solve while the solved
    // value is in use; once the field holds a part they go.
    void the_solved_value_names_standard_parts()
    {
        QFETCH(QString, then);
        QFETCH(bool, named);
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
        QCOMPARE(figures().mid(5), SolvedLines);

        if (then == "Down") {
            QTest::keyClick(CT, Qt::Key_Down);
        } else if (then == "L") {
            typeInto(LT, "200u");
            QTest::keyClick(LT, Qt::Key_Return);
        } else if (then == "Escape") {
            QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClicks(CT, "1M");
            QTest::keyClick(CT, Qt::Key_Escape);
            QTest::keyClick(CT, Qt::Key_Return);
        } else {
            QTest::keyClick(CT, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(CT, then);
            QCOMPARE(CT->text(), QStringLiteral("2.2 nF"));
            QTest::keyClick(CT, Qt::Key_Return);
            QCOMPARE(FL->text(), QStringLiteral("339.32 KHz"));
        }
        const QStringList lines = figures();
        QCOMPARE(lines.size(), named ? 7 : 5);
        if (named) {
            QVERIFY(lines.at(5).startsWith(u"Nearest E12 part, 1.2 nF: "));
            QVERIFY(lines.at(6).startsWith(u"1.2 nF and 22 pF in parallel: "));
        }
    }

    // The figures built next follow the series chosen, for the same result.
    void the_chosen_series_gives_the_band_and_the_parts()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455k");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(figures().value(4), "With E12 parts (\u00B110 %): 413.64 KHz to 505.56 KHz");
        chooseSeries(QStringLiteral("E24"));
        const QStringList lines = figures();
        QCOMPARE(lines.value(4), "With E24 parts (\u00B15 %): 433.33 KHz to 478.95 KHz");
        QVERIFY(lines.value(5).startsWith(u"Nearest E24 part, "));
        QCOMPARE(FL->text(), QStringLiteral("455.00 KHz"));
    }
};

QTEST_MAIN(TestWindowTankFigures)
#include "test_window_tank_figures.moc"
