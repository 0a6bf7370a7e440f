/*
 * Shows one Mirvane window at a device pixel ratio of two, grabs it into an image and checks
 * sizes, colours and sharpness on that image. Qt Test runs initTestCase first and the other slots
 * in the order they are declared, and they share the window and the grab. Later slots grab a
 * single field, then move and close the window to check the stored position.
 */
#include "main_window/mirvane.h"
#include "settings/settings_store.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

// Runs with QT_SCALE_FACTOR=2: the window keeps its layout in logical pixels
// and draws every picture and text at the device's resolution.
class TestHiDpi : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so the directory is removed after the window is destroyed.
    QTemporaryDir config;
    std::unique_ptr<Mirvane> window;
    QImage shot;

    // Takes a logical position and reads the top left device pixel of its 2 × 2 block, without the
    // alpha byte.
    QRgb at(int x, int y) const { return shot.pixel(2 * x, 2 * y) & 0xFFFFFF; }

private slots:
    void initTestCase()
    {
        // Must be set before the window is created and loaded, so that settings go to the
        // temporary directory.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        window = std::make_unique<Mirvane>();
        window->Load();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The tests double coordinates by a fixed 2. A failure here keeps the other slots from
        // running.
        QCOMPARE(window->devicePixelRatio(), 2.0);
        shot = window->grab().toImage();
    }

    void the_window_has_twice_the_device_pixels()
    {
        QCOMPARE(window->size(), QSize(366, 202));
        QCOMPARE(shot.size(), QSize(732, 404));
    }

    void the_picture_regions_are_where_the_layout_puts_them_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<uint>("colour");
        QTest::newRow("panel") << QPoint(150, 130) << 0x424242u;
        QTest::newRow("panel by the fields") << QPoint(240, 100) << 0x424242u;
        QTest::newRow("top edge") << QPoint(100, 0) << 0x636363u;
        QTest::newRow("left edge, outer") << QPoint(0, 100) << 0x585858u;
        QTest::newRow("left edge, inner") << QPoint(1, 100) << 0x464646u;
        QTest::newRow("right edge, inner") << QPoint(364, 100) << 0x363636u;
        QTest::newRow("right edge, outer") << QPoint(365, 100) << 0x000000u;
        QTest::newRow("separator, dark row") << QPoint(200, 12) << 0x080808u;
        QTest::newRow("separator, light row") << QPoint(200, 13) << 0x393939u;
        QTest::newRow("circuit outline") << QPoint(280, 43) << 0x808080u;
        QTest::newRow("field background") << QPoint(200, 45) << 0x404040u;
    }

    void the_picture_regions_are_where_the_layout_puts_them()
    {
        QFETCH(QPoint, pixel);
        QFETCH(uint, colour);
        QCOMPARE(QString::number(at(pixel.x(), pixel.y()), 16), QString::number(colour, 16));
        // The opposite corner of the block must have the same colour.
        QCOMPARE(QString::number(shot.pixel(2 * pixel.x() + 1, 2 * pixel.y() + 1) & 0xFFFFFF, 16),
                 QString::number(colour, 16));
    }

    void the_lamp_core_is_lit()
    {
        bool lit = false;
        for (int y = 10; y <= 17; ++y)
            for (int x = 708; x <= 721; ++x)
                lit = lit || (shot.pixel(x, y) & 0xFFFFFF) == 0xB5FF00;
        QVERIFY(lit);
    }

    // A picture scaled up from 366 × 202 is made of uniform 2 × 2 blocks; one
    // drawn for the device has edges that fall inside them.
    void the_drawn_labels_are_sharp()
    {
        // Counts the blocks that are not uniform, out of 18 × 29. The loops start at even
        // positions so that each block covers one logical pixel.
        int edges = 0;
        for (int y = 82; y < 118; y += 2)
            for (int x = 52; x < 110; x += 2) {
                const QRgb p = shot.pixel(x, y);
                edges += p != shot.pixel(x + 1, y) || p != shot.pixel(x, y + 1)
                         || p != shot.pixel(x + 1, y + 1);
            }
        QVERIFY2(edges > 20, qPrintable(QString::number(edges)));
    }

    void field_texts_are_twice_the_size()
    {
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("LT"));
        field->setText(QStringLiteral("100 uH"));
        const QImage text = field->grab().toImage();
        QCOMPARE(text.size(), QSize(316, 48));
        // With no matching pixel the height comes out as -1 - 48 + 1 = -48, and the check fails.
        int top = text.height();
        int bottom = -1;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if ((text.pixel(x, y) & 0xFFFFFF) == 0xFFFFC0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The digits of a 19 px font stand about 14 px high, 28 device pixels.
        QVERIFY2(bottom - top + 1 >= 24, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    }

    // Last: it closes the window.
    void stored_positions_count_logical_pixels()
    {
        window->move(40, 30);
        window->close();
        const QByteArray saved = ReadSettingsText(u"Mirvane");
        // Positions are stored at 15 units a logical pixel: 40 · 15 = 600 and 30 · 15 = 450.
        // Device pixels would give twice that. The blank stands in the place of a minus.
        QCOMPARE(ReadSetting(saved, u"Setari", u"Left", {}), QStringLiteral(" 600"));
        QCOMPARE(ReadSetting(saved, u"Setari", u"Top", {}), QStringLiteral(" 450"));
    }
};

// Widgets need the full application object, which the guiless variant does not create.
QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
