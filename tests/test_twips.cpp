/*
 * Checks the conversion between twips, of which 1440 make an inch, and pixels, and the limits put
 * on a window's edges. PixelsFromTwips rounds and clamps to an int; EdgePixels further keeps the
 * edge and the window's extent within what the display can place; EdgeTwips applies the limits
 * while staying in twips. The last test ties them together: an edge limited in twips must give the
 * same pixels as the expected one.
 */
#include "settings/twips.h"

#include <QTest>

#include <limits>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void twips_per_pixel_follow_the_dots_per_inch()
    {
        QCOMPARE(TwipsPerPixel(96), 15.0f);
        QCOMPARE(TwipsPerPixel(120), 12.0f);
        // 1440 / 192 is 7.5, so the factor cannot be a whole number type.
        QCOMPARE(TwipsPerPixel(192), 7.5f);
    }

    void pixels_round_a_half_to_even_and_clamp_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();
        QTest::newRow("whole") << 1230.0 << 82;
        QTest::newRow("negative") << -150.0 << -10;
        // 37.5 / 15 = 2.5 lies halfway and goes to the even neighbour, 2, as 52.5 / 15 = 3.5 goes
        // to 4.
        QTest::newRow("2.5 to 2") << 37.5 << 2;
        QTest::newRow("3.5 to 4") << 52.5 << 4;
        QTest::newRow("6.5 to 6") << 97.5 << 6;
        QTest::newRow("-2.5 to -2") << -37.5 << -2;
        QTest::newRow("nearer up") << 38.0 << 3;
        QTest::newRow("beyond the 32-bit range") << 1E300 << highest;
        QTest::newRow("below the 32-bit range") << -1E300 << lowest;
        // One pixel more than an int holds, the nearest whole number that has to be clamped.
        QTest::newRow("just past the top") << (double(highest) + 1) * 15 << highest;
    }

    void pixels_round_a_half_to_even_and_clamp()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(PixelsFromTwips(twips, 15), pixels);
    }

    void a_window_edge_stays_where_the_display_can_place_it_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("pixels");
        QTest::newRow("ordinary") << 1230.0 << 202 << 82;
        QTest::newRow("negative") << -150.0 << 202 << -10;
        // 32565 + 202 = 32767, the largest signed 16-bit number, so this edge still stands
        // unchanged.
        QTest::newRow("far corner at the top") << 32565.0 * 15 << 202 << 32565;
        // 600000 / 15 = 40000 pixels, so the edge is pulled back by the extent to keep the far
        // corner in range.
        QTest::newRow("far corner past the top") << 600000.0 << 366 << HighestEdge - 366;
        QTest::newRow("lowest") << -32768.0 * 15 << 202 << LowestEdge;
        QTest::newRow("below the lowest") << -32769.0 * 15 << 202 << LowestEdge;
        QTest::newRow("beyond a float") << 1E300 << 202 << HighestEdge - 202;
        QTest::newRow("below a float") << -1E300 << 202 << LowestEdge;
    }

    void a_window_edge_stays_where_the_display_can_place_it()
    {
        QFETCH(double, twips);
        QFETCH(int, extent);
        QFETCH(int, pixels);
        QCOMPARE(EdgePixels(twips, 15, extent), pixels);
    }

    void outside_edges_are_brought_within_a_window_position_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<float>("edge");
        // The limits in twips, at 15 to the pixel.
        const float highest = float(HighestEdge * 15.0);
        const float lowest = float(LowestEdge * 15.0);
        QTest::newRow("ordinary") << 1230.0 << 1230.0f;
        QTest::newRow("fraction") << 97.5 << 97.5f;
        QTest::newRow("highest") << double(highest) << highest;
        QTest::newRow("beyond a float") << 1E300 << highest;
        QTest::newRow("below a float") << -1E300 << lowest;
        QTest::newRow("beyond the pixels") << 1E20 << highest;
        QTest::newRow("beyond 16 bits") << 600000.0 << highest;
        // This is the lowest 32-bit pixel, -2147483648, times 15: valid as an int, yet far below a
        // window position.
        QTest::newRow("below 16 bits") << -32212254720.0 << lowest;
    }

    void outside_edges_are_brought_within_a_window_position()
    {
        QFETCH(double, twips);
        QFETCH(float, edge);
        QCOMPARE(EdgeTwips(twips, 15), edge);
        QCOMPARE(PixelsFromTwips(EdgeTwips(twips, 15), 15), PixelsFromTwips(edge, 15));
    }
};

QTEST_GUILESS_MAIN(TestTwips)
#include "test_twips.moc"
