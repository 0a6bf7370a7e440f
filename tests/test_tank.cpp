/*
 * Drives a Tank through its setters and checks what it then reports: which field was solved, which
 * was given last, the values in use, their resonance and the source for a result's figures. The
 * first test replays a list of acts, built by Part and Solve, on a fresh tank with a signal spy
 * attached. The other two call the setters directly, in an order that matters, because later calls
 * replace earlier state.
 */
#include "calculator/tank.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <vector>

// Lets value<Quantity>() take the field back out of the QVariant in which the spy records the
// signal's argument.
Q_DECLARE_METATYPE(Quantity)

namespace {

constexpr Quantity L = Quantity::Inductance;
constexpr Quantity C = Quantity::Capacitance;

// One act on the tank: a part typed or stepped to, or a solve.
struct Act
{
    bool solve;
    Quantity field;
    double value;
};

Act Part(Quantity field, double value)
{
    return {false, field, value};
}

Act Solve(Quantity field, double value)
{
    return {true, field, value};
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Act>)
Q_DECLARE_METATYPE(std::optional<Quantity>)

class TestTank : public QObject
{
    Q_OBJECT

private slots:
    void solved_field_data()
    {
        QTest::addColumn<std::vector<Act>>("acts");
        QTest::addColumn<std::optional<Quantity>>("solved");
        QTest::addColumn<std::optional<Quantity>>("lastGiven");
        const std::optional<Quantity> none;
        QTest::newRow("nothing yet") << std::vector<Act>{} << none << none;
        QTest::newRow("parts only")
            << std::vector{Part(L, 1e-4), Part(C, 1e-8)} << none << std::optional(C);
        QTest::newRow("a solve") << std::vector{Part(L, 1e-4), Solve(C, 1e-8)} << std::optional(C)
                                 << std::optional(C);
        QTest::newRow("the other field's part keeps it")
            << std::vector{Solve(C, 1e-8), Part(L, 2e-4)} << std::optional(C) << std::optional(L);
        // The part has the same 1e-8 as the solve, so it is the act of giving it that ends the
        // solve, not a change in the number.
        QTest::newRow("the field's own part ends it")
            << std::vector{Solve(C, 1e-8), Part(C, 1e-8)} << none << std::optional(C);
        QTest::newRow("the latest solve holds")
            << std::vector{Solve(C, 1e-8), Solve(L, 1e-4)} << std::optional(L) << std::optional(L);
        // L is solved, C's part leaves that standing, then L's own part clears it: solved ends as
        // none and the last given as L.
        QTest::newRow("a part after a solve of the other")
            << std::vector{Solve(L, 1e-4), Part(C, 1e-9), Part(L, 1e-3)} << none
            << std::optional(L);
    }

    void solved_field()
    {
        QFETCH(std::vector<Act>, acts);
        Tank tank;
        // The spy must be in place before the first act, or the count below would miss signals.
        QSignalSpy changed(&tank, &Tank::valueChanged);
        for (const Act &act : acts) {
            if (act.solve)
                tank.setSolved(act.field, act.value);
            else
                tank.setPart(act.field, act.value);
        }
        QTEST(tank.solved(), "solved");
        QTEST(tank.lastGiven(), "lastGiven");
        // Every act is one change of one value, told once.
        QCOMPARE(changed.size(), qsizetype(acts.size()));
        // Argument 0 of signal i names the field of act i, so the signals must also come in the
        // order of the acts.
        for (std::size_t i = 0; i < acts.size(); ++i) {
            QCOMPARE(changed[qsizetype(i)][0].value<Quantity>(), acts[i].field);
            QCOMPARE(tank.value(acts[i].field).has_value(), true);
        }
    }

    void values_in_use_and_their_resonance()
    {
        Tank tank;
        QCOMPARE(tank.value(L), std::nullopt);
        QCOMPARE(tank.value(C), std::nullopt);
        QVERIFY(!tank.resonance());
        QCOMPARE(tank.noResonanceReason(), NoResonanceText(std::nullopt, std::nullopt));
        tank.setPart(L, 100e-6);
        QVERIFY(!tank.resonance());
        QCOMPARE(tank.noResonanceReason(), NoResonanceText(100e-6, std::nullopt));
        tank.setSolved(C, 10e-9);
        QCOMPARE(tank.value(L), 100e-6);
        QCOMPARE(tank.value(C), 10e-9);
        const std::optional<Resonance> resonance = tank.resonance();
        QVERIFY(resonance);
        QCOMPARE(resonance->frequency, ResonanceOf(100e-6, 10e-9)->frequency);
    }

    // The figures of a result shown earlier come from the values that gave
    // it, with the rest of the tank as it is now.
    void figures_of_an_earlier_result()
    {
        Tank tank;
        tank.setPart(L, 100e-6);
        tank.setSolved(C, 10e-9);
        // A copy taken while L is still 100e-6; the changes below must not reach it.
        const Resonance shown = *tank.resonance();
        tank.setPart(L, 220e-6);
        tank.setSeries(Series::E24);
        tank.setResistance(4.7);
        const TuningCapacitor capacitor{10e-12, 365e-12, 15e-12};
        tank.setTuning(capacitor);
        const FigureSource source = tank.figureSource(shown);
        QCOMPARE(source.inductance, 100e-6);
        QCOMPARE(source.capacitance, 10e-9);
        QCOMPARE(source.frequency, shown.frequency);
        QCOMPARE(source.series, Series::E24);
        QCOMPARE(source.resistance, std::optional(4.7));
        // C is still the solved field, as the later part was given to L.
        QCOMPARE(source.solved, std::optional(C));
        QVERIFY(source.tuning);
        QCOMPARE(source.tuning->maximum, 365e-12);
        tank.setTuning(std::nullopt);
        // A resistance of 0 counts as none set and reads back as nullopt.
        tank.setResistance(0);
        QVERIFY(!tank.figureSource(shown).tuning);
        QCOMPARE(tank.figureSource(shown).resistance, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestTank)
#include "test_tank.moc"
