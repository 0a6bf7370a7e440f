#include "window_fixture.h"

#include "calculator/tuning_range.h"
#include "main_window/mirvane.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Ctrl+B: the tuning capacitor typed in C, its band among the result's
// figures, the band to cover typed in L, which solves the coil, and the
// table that Copy table gives a spreadsheet.
class TestWindowTuningRange : public WindowFixture
{
    Q_OBJECT

private:
    static inline const QString CapacitorHint = QStringLiteral("e.g. 10-365p+15p");
    static inline const QString BandHint = QStringLiteral("e.g. 530k-1700k");
    static constexpr TuningCapacitor Capacitor{4 * 1E-12, 20 * 1E-12, 2 * 1E-12};

    // Ctrl+B in the field, the text typed and Return.
    void tune(QLineEdit *field, const QString &keys, const QString &hint)
    {
        if (QApplication::focusWidget() != field)
            typeInto(field, QString());
        QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(field->placeholderText(), hint);
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The figures of the tooltip, the copied details and Ctrl+I, which agree.
    QStringList figures()
    {
        const QStringList tip = toolTipOf(FL).split(u'\n');
        clickEntry(resultMenuEntries().value(2));
        const QStringList details = QApplication::clipboard()->text().split(u'\n');
        QTest::keyClick(screen(), Qt::Key_I, Qt::ControlModifier);
        const QStringList told = news().split(u'\n');
        // The details put the result after what it is computed from, Ctrl+I
        // before it.
        if (details.value(0) != tip.value(0) || details.mid(2) != tip.mid(1) || told.mid(1) != tip)
            return {QStringLiteral("tooltip, details and Ctrl+I differ")};
        return tip;
    }

    QString copiedTable()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(screen(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    }

private slots:
    // Taken, the capacitor leaves C as it was and gives its band with the L
    // in use, for every result until 0 clears it.
    void the_capacitor_gives_the_tuning_band()
    {
        typeInto(LT, "0.1u");
        typeInto(CT, "22p");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(FL->text(), QStringLiteral("107.30 MHz"));
        // The band and the coils' band with the L in use, as the calculator
        // writes them.
        const QStringList tuning = TuningLines(Capacitor, 0.1 * 1E-6, Series::E12, u".");
        QCOMPARE(tuning.size(), 2);
        QVERIFY(!figures().contains(tuning.value(0)));

        tune(CT, "4-20p+2p", CapacitorHint);
        QCOMPARE(CT->text(), QStringLiteral("22 pF"));
        QCOMPARE(CT->placeholderText(), QString());
        QCOMPARE(news(), QStringLiteral("Tuning capacitor 4\u201320 pF with 2 pF stray"));
        QStringList lines = figures();
        QVERIFY(lines.contains(tuning.value(0)));
        QCOMPARE(lines.value(lines.indexOf(tuning.value(0)) + 1), tuning.value(1));

        typeInto(LT, "1u");
        QTest::keyClick(LT, Qt::Key_Return);
        QVERIFY(figures().contains(TuningLines(Capacitor, 1E-6, Series::E12, u".").value(0)));

        tune(CT, "0", CapacitorHint);
        QCOMPARE(news(), QStringLiteral("No tuning capacitor"));
        lines = figures();
        QVERIFY(!lines.filter(QStringLiteral("Tuning")).size());
    }

    void a_refused_capacitor_keeps_the_entry()
    {
        typeInto(CT, "22p");
        tune(CT, "20-4p", CapacitorHint);
        const QString why = QStringLiteral("The minimum must be below the maximum");
        QCOMPARE(CT->text(), QStringLiteral("20-4p"));
        QCOMPARE(CT->placeholderText(), CapacitorHint);
        QCOMPARE(CT->toolTip(), why);
        QCOMPARE(CT->accessibleDescription(), why);
        QCOMPARE(news(), why);
        QTest::keyClick(CT, Qt::Key_Escape);
        QCOMPARE(CT->text(), QStringLiteral("22 pF"));
        QCOMPARE(CT->placeholderText(), QString());
    }

    // Without a capacitor L is not solved; with one, L is solved for the
    // band's bottom, the coverage is told and the result and the standard
    // coils follow, as after a solve.
    void the_band_solves_the_coil()
    {
        typeInto(CT, "100p");
        tune(LT, "530k-1700k", BandHint);
        const QString first = QStringLiteral("Enter the tuning capacitor first: Ctrl+B in C");
        QCOMPARE(LT->toolTip(), first);
        QCOMPARE(news(), first);
        QCOMPARE(LT->placeholderText(), BandHint);
        QTest::keyClick(LT, Qt::Key_Escape);
        QCOMPARE(FL->text(), QString());

        tune(CT, "10-365p+15p", CapacitorHint);
        tune(LT, "530k-1700k", BandHint);
        QCOMPARE(LT->text(), QStringLiteral("237.3 uH"));
        QCOMPARE(LT->placeholderText(), QString());
        QCOMPARE(FL->text(), QStringLiteral("1.03 MHz"));
        const QStringList told = news().split(u'\n');
        QCOMPARE(
            told.value(0),
            QStringLiteral(
                "237.30 uH tunes 530.00 KHz to 2.0663 MHz: it covers 530.00 KHz to 1.7000 MHz"));
        QCOMPARE(told.value(1), QStringLiteral("Nearest E12 part, 220 uH: 550.45 KHz"));
        QVERIFY(figures().filter(QStringLiteral("Nearest E12 part, 220 uH: ")).size() == 1);
    }

    void a_band_that_the_ratio_misses()
    {
        typeInto(CT, "100p");
        tune(CT, "10-365p+40p", CapacitorHint);
        tune(LT, "530k-1700k", BandHint);
        QCOMPARE(news().split(u'\n').value(0),
                 QStringLiteral("222.66 uH tunes 530.00 KHz to 1.5084 MHz: the capacitor's ratio "
                                "covers only up to 1.5084 MHz: at most 28.220 pF stray would cover "
                                "1.7000 MHz"));
    }

    void a_refused_band_keeps_the_entry()
    {
        typeInto(CT, "100p");
        tune(CT, "10-365p", CapacitorHint);
        tune(LT, "1700k-530k", BandHint);
        QCOMPARE(LT->toolTip(), QStringLiteral("The band's bottom must be below its top"));
        QCOMPARE(LT->text(), QStringLiteral("1700k-530k"));
    }

    // Nothing but "No result yet" before the first result; then with a capacitor 11 rows from
    // its minimum to its maximum, without one the standard values around the
    // field given its value last.
    void copy_table()
    {
        QAction *table = resultMenuEntries().value(3);
        QCOMPARE(table->text(), QStringLiteral("Copy &table"));
        QCOMPARE(table->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCOMPARE(copiedTable(), QStringLiteral("before"));
        QCOMPARE(news(), QStringLiteral("No result yet"));

        typeInto(CT, "10n");
        typeInto(LT, "100u");
        QTest::keyClick(LT, Qt::Key_Return);
        QStringList rows = copiedTable().split(u'\n');
        QCOMPARE(news(), QStringLiteral("Copied the table of standard values"));
        QCOMPARE(rows.size(), 27);
        QCOMPARE(rows.value(0), QStringLiteral("L (uH)\tf (KHz)"));
        QCOMPARE(rows.value(13), QStringLiteral("100\t159.155"));

        typeInto(CT, "10n");
        QTest::keyClick(CT, Qt::Key_Return);
        QCOMPARE(copiedTable().split(u'\n').value(0), QStringLiteral("C (nF)\tf (KHz)"));

        tune(CT, "10-365p+15p", CapacitorHint);
        rows = copiedTable().split(u'\n');
        QCOMPARE(news(), QStringLiteral("Copied the tuning table"));
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows.value(0), QStringLiteral("C (pF)\tC with stray (pF)\tf (MHz)"));
        QCOMPARE(rows.value(1), QStringLiteral("10\t25\t3.1831"));
        QCOMPARE(rows.value(11), QStringLiteral("365\t380\t0.816448"));
    }

    // One entry at a time: Ctrl+B in a frequency entry goes on with it.
    void ctrl_b_waits_for_another_entry()
    {
        typeInto(LT, "100u");
        typeInto(CT, QString());
        QTest::keyClick(CT, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(CT, "455");
        QTest::keyClick(CT, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(CT->text(), QStringLiteral("455"));
        QCOMPARE(CT->placeholderText(), QStringLiteral("hertz, e.g. 455k"));
    }
};

QTEST_MAIN(TestWindowTuningRange)
#include "test_window_tuning_range.moc"
