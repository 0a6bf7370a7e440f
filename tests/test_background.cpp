// The background picture is rendered from SVG at build time. These tests read
// the rendered pictures back and check where each drawn region lies and which
// colours it has, so that a careless edit of the drawing (a shifted label, a
// blurred edge, a stroke that spills under a field) shows up here rather than
// on screen.

#include "main_window/pictures_and_fonts.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

// These colours hold no alpha: the top byte is zero, and colourAt() masks the alpha off each pixel
// it reads. A constant built with qRgb() would carry 0xFF in that byte and never equal such a
// pixel.
constexpr QRgb Panel = 0x424242;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Silver = 0xC0C0C0;
constexpr QRgb Grey = 0x808080;
constexpr QRgb Black = 0x000000;
constexpr QRgb NearBlack = 0x080808;
constexpr QRgb EdgeTop = 0x636363;
constexpr QRgb EdgeLeftOuter = 0x585858;
constexpr QRgb EdgeLeftInner = 0x464646;
constexpr QRgb EdgeRightInner = 0x363636;
constexpr QRgb SeparatorDark = 0x080808;
constexpr QRgb SeparatorLight = 0x393939;
constexpr QRgb Dots = 0x4A4A42;
constexpr QRgb LampCore = 0xB5FF00;
constexpr QRgb Coil = 0xFFFF00;
constexpr QRgb FormulaDarkest = 0xA0A0A0;
constexpr QRgb FormulaBrightest = 0xC0C0C0;

// The size of the 1x picture. The regions in the tables below are given in its pixels, x from 0 to
// 365 and y from 0 to 201; the 2x twin measures 732 by 404.
constexpr QSize PictureSize(366, 202);
// initTestCase() pairs these by position with its resource paths, and picture() subtracts 1 from a
// scale to get an index. The list therefore has to run 1, 2, 3 and so on without a gap, with a
// path for each entry.
constexpr std::array Scales{1, 2};

// Inclusive pixel ranges, the way the region table writes them.
QRect span(int left, int top, int right, int bottom)
{
    // This constructor of QRect counts both corners in, so span(2, 0, 363, 0) is 362 pixels wide
    // and 1 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect scaled(const QRect &area, int scale)
{
    // Multiplies the size and not the far corner, which would lose the last pixels. The title
    // separator's dark row, span(4, 12, 362, 12), becomes x 8 to 725 and y 24 to 25 at 2x; doubled
    // corners would stop at x 724 and leave out row 25.
    return QRect(area.topLeft() * scale, area.size() * scale);
}

QRgb colourAt(const QImage &image, QPoint point)
{
    return image.pixel(point) & RGB_MASK;
}

bool isNeutralGrey(QRgb colour)
{
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

// Works channel by channel because packed colours do not order by brightness: as a plain number,
// the green 0x00FF00 lies between 0x000000 and 0x080808. Both limits count as inside.
bool withinRange(QRgb colour, QRgb low, QRgb high)
{
    const auto within = [](int value, int from, int to) { return value >= from && value <= to; };
    return within(qRed(colour), qRed(low), qRed(high))
           && within(qGreen(colour), qGreen(low), qGreen(high))
           && within(qBlue(colour), qBlue(low), qBlue(high));
}

// Scans row by row from the top left and returns the first match, or nothing when the area holds
// none. Tests that forbid something search for the offending pixel, so that the failure message
// can name it. The callback sees every pixel up to the match, which text_is_neutral_grey() uses to
// gather a maximum. The area is in the image's own pixels and has to lie inside it.
std::optional<QPoint> findPixel(const QImage &image, const QRect &area,
                                const std::function<bool(QPoint, QRgb)> &matches)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QPoint point(x, y); matches(point, colourAt(image, point)))
                return point;
    return std::nullopt;
}

int countPixels(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += colourAt(image, QPoint(x, y)) == colour;
    return count;
}

QString hexColour(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper();
}

// Callers pass on the result of findPixel() whether or not it found a pixel, so the empty case has
// to be settled before the point is dereferenced. The coordinates are those of the image searched,
// so on the 2x picture they are doubled against the tables.
QByteArray describe(const QImage &image, const std::optional<QPoint> &point, const char *where = "")
{
    if (!point)
        return {};
    return QStringLiteral("pixel (%1, %2) is %3%4")
        .arg(point->x())
        .arg(point->y())
        .arg(hexColour(colourAt(image, *point)), QLatin1String(where))
        .toLatin1();
}

// Every row runs on the 1x picture and on its 2x twin at doubled coordinates.
template <typename... Values>
void addRowsAtEachScale(const char *name, const Values &...values)
{
    // The fold streams the scale first and then the values in their order, so a _data() function
    // has to declare the scale column first and the others in matching order and type. The name
    // "top edge" gives the rows "top edge @1x" and "top edge @2x".
    for (const int scale : Scales)
        ((QTest::addRow("%s @%dx", name, scale) << scale) << ... << values);
}

} // namespace

// initTestCase() loads both pictures once, and the tests read them through picture(). Flat areas
// are compared pixel by pixel; smoothed shapes are held to the box they stay in, a colour they
// must contain and the brightness they reach.
class TestBackground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order follows Scales: entry i is loaded at PictureSize * Scales[i], so the 2x path
        // has to come second.
        const std::array paths{QStringLiteral(":/background.rgb"),
                               QStringLiteral(":/background@2x.rgb")};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const QImage loaded =
                RawPicture(paths[i], PictureSize * Scales[i], QImage::Format_RGB888);
            // A failure in initTestCase() makes QtTest skip the test functions, so none of them
            // runs on a null picture.
            QVERIFY2(!loaded.isNull(),
                     qPrintable(paths[i] + QStringLiteral(" is not in the resources")));
            m_pictures[i] = loaded.convertToFormat(QImage::Format_ARGB32);
        }
    }

    void fills_the_window_opaquely_data()
    {
        QTest::addColumn<int>("scale");
        addRowsAtEachScale("picture");
    }

    void fills_the_window_opaquely()
    {
        QFETCH(int, scale);
        const QImage &image = picture(scale);

        QCOMPARE(image.size(), PictureSize * scale);
        const auto seeThrough = findPixel(image, image.rect(), [&image](QPoint point, QRgb) {
            return qAlpha(image.pixel(point)) != 255;
        });
        QVERIFY2(!seeThrough, describe(image, seeThrough, " and not opaque").constData());
    }

    void area_has_colour_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRgb>("low");
        QTest::addColumn<QRgb>("high");

        const auto exactly = [](const char *name, const QRect &area, QRgb colour) {
            addRowsAtEachScale(name, area, colour, colour);
        };

        // The edge rows leave out x 0, 1, 364 and 365, and the edge columns leave out y 0 and 201.
        // Those corner pixels belong to edge_corner_joins_its_edges(), which accepts the colour of
        // either side.
        exactly("top edge", span(2, 0, 363, 0), EdgeTop);
        exactly("left edge, outer column", span(0, 1, 0, 200), EdgeLeftOuter);
        exactly("left edge, inner column", span(1, 1, 1, 200), EdgeLeftInner);
        exactly("right edge, inner column", span(364, 1, 364, 200), EdgeRightInner);
        exactly("right edge, outer column", span(365, 1, 365, 200), Black);
        // Here each channel may take any value from 0 to 8.
        addRowsAtEachScale("bottom edge", span(2, 201, 363, 201), Black, NearBlack);

        exactly("title separator, dark row", span(4, 12, 362, 12), SeparatorDark);
        exactly("title separator, light row", span(4, 13, 362, 13), SeparatorLight);

        exactly("circuit outline, top side", span(263, 43, 314, 43), Grey);
        exactly("circuit outline, bottom side", span(263, 104, 314, 104), Grey);
        exactly("circuit outline, left side above the coil", span(263, 43, 263, 52), Grey);
        exactly("circuit outline, left side below the coil", span(263, 91, 263, 104), Grey);
        // The right side breaks off after y 66 and resumes at 78. The plates fill 67 to 71 and 73
        // to 77, which leaves row 72 between them.
        exactly("circuit outline, right side above the capacitor", span(314, 43, 314, 66), Grey);
        exactly("circuit outline, right side below the capacitor", span(314, 78, 314, 104), Grey);
        exactly("capacitor, upper plate", span(306, 67, 322, 71), Silver);
        exactly("capacitor, lower plate", span(306, 73, 322, 77), Silver);
        exactly("upper terminal dot, middle", span(288, 28, 290, 30), Silver);
        exactly("lower terminal dot, middle", span(289, 119, 291, 120), Silver);
        addRowsAtEachScale("fraction bar", span(282, 147, 342, 148), FormulaDarkest,
                           FormulaBrightest);

        // The rows from here on cover ground that must stay bare, fitted closely to the drawn
        // parts. Inside the circuit, for instance, x runs from 271, one past the coil's box, to
        // 305, one short of the capacitor's plates. Moving a part means adjusting the panel rows
        // beside it.
        exactly("panel below the title separator", span(2, 14, 363, 26), Panel);
        exactly("panel beside the title separator, left", span(2, 12, 3, 13), Panel);
        exactly("panel beside the title separator, right", span(363, 12, 363, 13), Panel);
        exactly("panel under OT", span(350, 14, 362, 23), Panel);
        exactly("panel left of the labels", span(2, 14, 20, 178), Panel);
        // This row and the two after it give left, top, width and height, unlike the spans. LT
        // covers x 61 to 218, so the row to its left ends at 60 and the one to its right begins at
        // 219.
        exactly("panel under LT", QRect(61, 40, 158, 24), Panel);
        exactly("panel under CT", QRect(63, 90, 158, 24), Panel);
        exactly("panel under FL", QRect(60, 142, 164, 25), Panel);
        exactly("panel just left of LT", span(55, 40, 60, 63), Panel);
        exactly("panel just left of CT", span(57, 90, 62, 113), Panel);
        exactly("panel just left of FL", span(55, 142, 59, 166), Panel);
        exactly("panel just right of LT", span(219, 40, 228, 63), Panel);
        exactly("panel just right of CT", span(221, 90, 228, 113), Panel);
        exactly("panel just right of FL", span(224, 142, 233, 166), Panel);
        exactly("panel between the L and C rows", span(2, 64, 228, 89), Panel);
        exactly("panel between the C and F rows", span(2, 114, 228, 141), Panel);
        exactly("panel left of the circuit", span(219, 14, 246, 127), Panel);
        exactly("panel inside the circuit outline", span(271, 44, 305, 103), Panel);
        exactly("panel between the circuit and the formula", span(229, 123, 363, 132), Panel);
        exactly("panel right of the circuit and the formula", span(343, 14, 363, 178), Panel);
        exactly("panel between the formula and the bottom strip", span(2, 168, 363, 178), Panel);
        exactly("panel between the credit and the contact lines", span(149, 179, 237, 198), Panel);
        exactly("panel below the bottom strip", span(2, 199, 363, 200), Panel);
    }

    // Every pixel lies between low and high, channel by channel; a flat fill has
    // low == high.
    void area_has_colour()
    {
        QFETCH(int, scale);
        QFETCH(QRect, area);
        QFETCH(QRgb, low);
        QFETCH(QRgb, high);
        const QImage &image = picture(scale);

        const auto stray = findPixel(image, scaled(area, scale), [low, high](QPoint, QRgb colour) {
            return !withinRange(colour, low, high);
        });
        QVERIFY2(!stray, describe(image, stray).constData());
    }

    void edge_corner_joins_its_edges_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QList<QRgb>>("allowed");

        // Where a row and a column of the edge cross, either one may own the pixel.
        const QList<QRgb> bottomRow{Black, NearBlack};
        addRowsAtEachScale("top left, outer", QPoint(0, 0), QList<QRgb>{EdgeTop, EdgeLeftOuter});
        addRowsAtEachScale("top left, inner", QPoint(1, 0), QList<QRgb>{EdgeTop, EdgeLeftInner});
        addRowsAtEachScale("top right, inner", QPoint(364, 0),
                           QList<QRgb>{EdgeTop, EdgeRightInner});
        addRowsAtEachScale("top right, outer", QPoint(365, 0), QList<QRgb>{EdgeTop, Black});
        // The bottom corners accept the two listed blacks but nothing between them, which is
        // stricter than the range allowed along the bottom edge.
        addRowsAtEachScale("bottom left, outer", QPoint(0, 201),
                           bottomRow + QList<QRgb>{EdgeLeftOuter});
        addRowsAtEachScale("bottom left, inner", QPoint(1, 201),
                           bottomRow + QList<QRgb>{EdgeLeftInner});
        addRowsAtEachScale("bottom right, inner", QPoint(364, 201),
                           bottomRow + QList<QRgb>{EdgeRightInner});
        addRowsAtEachScale("bottom right, outer", QPoint(365, 201), bottomRow);
    }

    void edge_corner_joins_its_edges()
    {
        QFETCH(int, scale);
        QFETCH(QPoint, corner);
        QFETCH(QList<QRgb>, allowed);
        const QImage &image = picture(scale);

        // At 2x the corner is a block of four pixels, and each of them may take any of the allowed
        // colours on its own.
        const auto stray =
            findPixel(image, scaled(QRect(corner, QSize(1, 1)), scale),
                      [&allowed](QPoint, QRgb colour) { return !allowed.contains(colour); });
        QVERIFY2(!stray, describe(image, stray).constData());
    }

    void title_rule_is_dotted_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("area");

        addRowsAtEachScale("upper rule", span(2, 1, 363, 1));
        addRowsAtEachScale("lower rule", span(2, 11, 363, 11));
    }

    void title_rule_is_dotted()
    {
        QFETCH(int, scale);
        QFETCH(QRect, area);
        const QImage &image = picture(scale);
        const QRect pixels = scaled(area, scale);

        const auto stray = findPixel(
            image, pixels, [](QPoint, QRgb colour) { return colour != Dots && colour != Panel; });
        QVERIFY2(!stray, describe(image, stray).constData());

        // With other colours ruled out above, all - dots is the number of panel pixels. A rule
        // that is missing or drawn solid would pass the colour check, so each colour has to fill
        // at least a quarter: at 1x that is 90 of 362 pixels.
        const int dots = countPixels(image, pixels, Dots);
        const int all = pixels.width() * pixels.height();
        QVERIFY2(dots >= all / 4 && all - dots >= all / 4,
                 qPrintable(QStringLiteral("%1 of %2 pixels are dots").arg(dots).arg(all)));
    }

    void area_contains_colour_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRgb>("colour");

        // One exact pixel in each box is enough, so the rest of the shape may be smoothed. The
        // boxes of the lamp, the labels and the coil are repeated in
        // drawing_stays_in_its_box_data() and have to change together with it.
        addRowsAtEachScale("lamp core", span(354, 5, 360, 8), LampCore);
        addRowsAtEachScale("label L", span(26, 41, 54, 58), White);
        addRowsAtEachScale("label C", span(25, 92, 56, 110), White);
        addRowsAtEachScale("label F", span(26, 146, 54, 163), Silver);
        addRowsAtEachScale("coil", span(257, 53, 270, 90), Coil);
        addRowsAtEachScale("lead from the upper terminal", span(287, 32, 291, 42), Grey);
        addRowsAtEachScale("lead from the lower terminal", span(288, 105, 292, 116), Grey);
    }

    void area_contains_colour()
    {
        QFETCH(int, scale);
        QFETCH(QRect, area);
        QFETCH(QRgb, colour);

        // The failure here is that nothing was found, so there is no point for describe() and the
        // message names the colour instead.
        const bool found =
            findPixel(picture(scale), scaled(area, scale), [colour](QPoint, QRgb pixel) {
                return pixel == colour;
            }).has_value();
        QVERIFY2(found, qPrintable(QStringLiteral("no pixel is ") + hexColour(colour)));
    }

    // The surroundings take in the box and a margin of bare panel, which has to stop short of
    // neighbouring shapes. The title's runs from y 2 to 10 because the dotted rules lie at 1 and
    // 11, and to x 353 because the lamp's box begins at 354.
    void drawing_stays_in_its_box_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("surroundings");
        QTest::addColumn<QRect>("box");

        addRowsAtEachScale("title", span(2, 2, 353, 10), span(17, 3, 134, 10));
        addRowsAtEachScale("lamp", span(350, 2, 363, 10), span(354, 5, 360, 8));
        addRowsAtEachScale("label L", span(22, 37, 58, 62), span(26, 41, 54, 58));
        addRowsAtEachScale("label C", span(21, 88, 60, 114), span(25, 92, 56, 110));
        addRowsAtEachScale("label F", span(22, 142, 58, 167), span(26, 146, 54, 163));
        addRowsAtEachScale("circuit", span(229, 14, 363, 127), span(247, 27, 334, 122));
        // Surroundings and box share their rows, so only spill to the left and right counts; above
        // and below the coil the circuit outline goes on. The margin starts at x 253, clear of the
        // letter L, whose box ends at 251.
        addRowsAtEachScale("coil, sideways", span(253, 53, 275, 90), span(257, 53, 270, 90));
        addRowsAtEachScale("letter L of the coil", span(243, 64, 254, 79), span(247, 68, 251, 75));
        addRowsAtEachScale("letter C of the capacitor", span(324, 64, 340, 79),
                           span(327, 68, 334, 75));
        addRowsAtEachScale("formula", span(229, 128, 347, 172), span(234, 133, 342, 167));
        addRowsAtEachScale("credit line", span(2, 168, 193, 200), span(6, 179, 148, 198));
        addRowsAtEachScale("contact lines", span(194, 168, 363, 200), span(238, 179, 356, 198));
    }

    void drawing_stays_in_its_box()
    {
        QFETCH(int, scale);
        QFETCH(QRect, surroundings);
        QFETCH(QRect, box);
        const QImage &image = picture(scale);
        const QRect inside = scaled(box, scale);

        // Without this check a drawing that vanished altogether would pass, as nothing would be
        // left to spill.
        QVERIFY2(findPixel(image, inside, [](QPoint, QRgb colour) { return colour != Panel; }),
                 "nothing is drawn in the box");
        const auto spill =
            findPixel(image, scaled(surroundings, scale), [&inside](QPoint point, QRgb colour) {
                return colour != Panel && !inside.contains(point);
            });
        QVERIFY2(!spill, describe(image, spill, " outside the box").constData());
    }

    void text_is_neutral_grey_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("brightestAtLeast");
        QTest::addColumn<int>("brightestAtMost");

        addRowsAtEachScale("title", span(17, 3, 134, 10), 0xF0, 0xFF);
        addRowsAtEachScale("letter L of the coil", span(247, 68, 251, 75), 0xF0, 0xFF);
        addRowsAtEachScale("letter C of the capacitor", span(327, 68, 334, 75), 0x80, 0xE0);
        addRowsAtEachScale("formula", span(234, 133, 342, 167), qRed(FormulaDarkest),
                           qRed(FormulaBrightest));
        addRowsAtEachScale("credit line", span(6, 179, 148, 198), 0x60, 0xE0);
        addRowsAtEachScale("contact lines", span(238, 179, 356, 198), 0x60, 0xE0);
    }

    // White or grey text smoothed onto the grey panel stays neutral grey; a tint
    // would mean a coloured stroke or a subpixel rendering crept in.
    void text_is_neutral_grey()
    {
        QFETCH(int, scale);
        QFETCH(QRect, box);
        QFETCH(int, brightestAtLeast);
        QFETCH(int, brightestAtMost);
        const QImage &image = picture(scale);

        int brightest = 0;
        // The search also keeps the maximum while it looks for a tint. It has seen the entire box
        // only if no tint was found, so the tint has to be ruled out before brightest is compared.
        // Red alone is enough, because a neutral pixel has equal channels.
        const auto tinted = findPixel(image, scaled(box, scale), [&brightest](QPoint, QRgb colour) {
            brightest = std::max(brightest, qRed(colour));
            return !isNeutralGrey(colour);
        });
        QVERIFY2(!tinted, describe(image, tinted).constData());
        // Bare panel reaches only 0x42, below every lower limit in the table, so text that is
        // missing fails here as well as text that is too faint. The message gives the value in
        // hexadecimal, like the table.
        QVERIFY2(brightest >= brightestAtLeast && brightest <= brightestAtMost,
                 qPrintable(QStringLiteral("brightest grey is %1").arg(brightest, 2, 16)));
    }

private:
    // Scale 1 is index 0 and scale 2 is index 1; at() throws for a scale outside the array.
    const QImage &picture(int scale) const { return m_pictures.at(std::size_t(scale - 1)); }

    std::array<QImage, Scales.size()> m_pictures;
};

QTEST_MAIN(TestBackground)
#include "test_background.moc"
