/*
 * Checks the window's settings on their way between WindowSettings and the text of the store.
 * Reading is tried on bytes held in memory, writing on a real file compared byte for byte, and a
 * round trip then joins the two. Each slot ending in _data fills the rows that the slot of the
 * same name fetches one by one. Before every row init points XDG_CONFIG_HOME at a fresh temporary
 * folder, and the tests that write depend on that.
 */
#include "settings/window_settings.h"

#include "calculator/standard_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// QCOMPARE finds this by the namespace of its argument, to print settings that differ; inside the
// unnamed namespace below it would not be found. The caller owns the returned array.
char *toString(const WindowSettings &settings)
{
    return QTest::toString(u"top %1, left %2, %3, %4"_s.arg(settings.top)
                               .arg(settings.left)
                               .arg(settings.onTop ? u"on top"_s : u"normal"_s)
                               .arg(SeriesName(settings.series)));
}

namespace {

// What a first run starts with.
constexpr WindowSettings FirstRun{.top = 0, .left = 0, .onTop = true, .series = Series::E12};

// A store whose section holds only these entries.
QByteArray SectionWith(const QByteArray &entries)
{
    return "[Setari]\n" + entries + '\n';
}

} // namespace

class TestWindowSettings : public QObject
{
    Q_OBJECT

private:
    // Each case a store of its own, empty until it writes.
    std::unique_ptr<QTemporaryDir> folder;

    // A missing store and an empty one both give no bytes. No expected text below is empty, so a
    // write that left no file still shows as a difference.
    QByteArray storeBytes() const
    {
        QFile file(SettingsFilePath(u"Mirvane"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        // Runs before each row, not just each slot. Replacing the pointer destroys the previous
        // QTemporaryDir, which removes its folder with whatever the last row wrote.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->path()));
    }

    void the_store_text_gives_the_settings_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<WindowSettings>("settings");
        QTest::newRow("no store") << QByteArray() << FirstRun;
        QTest::newRow("empty section") << "[Setari]\n"_ba << FirstRun;
        // The entries are good ones, but under another section's heading they must count for
        // nothing.
        QTest::newRow("section missing")
            << "[Other]\nTop= 1230\nLeft=-150\nOnTop= 0\nSeries=E24\n"_ba << FirstRun;
        QTest::newRow("as written") << "[Setari]\nTop= 1230\nLeft=-150\nOnTop= 0\nSeries=E24\n"_ba
                                    << WindowSettings{1230, -150, false, Series::E24};

        // Gives only the two edges, so these rows also show that a missing OnTop reads as true and
        // a missing Series as E12.
        const auto edges = [](const char *top, const char *left) {
            return SectionWith("Top="_ba + top + "\nLeft=" + left);
        };
        QTest::newRow("negative edges")
            << edges("-150", "-4500") << WindowSettings{-150, -4500, true, Series::E12};
        QTest::newRow("fractions")
            << edges(" 97.5", "-0.25") << WindowSettings{97.5, -0.25, true, Series::E12};
        // The number ends at the first character that cannot belong to it: " 15 twips" gives 15.
        QTest::newRow("text after the number")
            << edges(" 1200xyz", " 15 twips") << WindowSettings{1200, 15, true, Series::E12};
        QTest::newRow("no number") << edges("abc", "") << FirstRun;

        // Any number but 0 means on top. The 0.5 row would fail if the value were cut to a whole
        // number first. Text without a number counts as 0 and gives false, unlike a missing entry,
        // which gives true. The quotes in the row's name keep a leading space visible.
        const auto onTop = [](const char *text, bool flag) {
            QTest::addRow("OnTop \"%s\"", text)
                << SectionWith("OnTop="_ba + text) << WindowSettings{0, 0, flag, Series::E12};
        };
        onTop("-1", true);
        onTop(" 1", true);
        onTop(" 1200xyz", true);
        onTop(" 0.5", true);
        onTop(" 0", false);
        onTop("-0", false);
        onTop("abc", false);
        onTop("", false);

        // Case and surrounding spaces do not matter, so " e48 " is E48, while a name that is no
        // series, such as E13, falls back to E12.
        const auto series = [](const char *text, Series named) {
            QTest::addRow("Series \"%s\"", text)
                << SectionWith("Series="_ba + text) << WindowSettings{0, 0, true, named};
        };
        series("E96", Series::E96);
        series(" e48 ", Series::E48);
        series("E13", Series::E12);
        series("", Series::E12);
    }

    void the_store_text_gives_the_settings()
    {
        QFETCH(QByteArray, store);
        QFETCH(WindowSettings, settings);
        QCOMPARE(WindowSettingsFrom(store), settings);
    }

    // Byte for byte as earlier runs wrote the store, so that a store they
    // left is read as before and rewritten in place.
    void the_settings_are_written_as_the_store_keeps_them_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<WindowSettings>("settings");
        QTest::addColumn<QByteArray>("after");
        // A number that is not negative has a space where the minus would stand, and true is
        // written as -1. All four entries are written, even those at their first values.
        QTest::newRow("first run, not moved")
            << QByteArray() << FirstRun << "[Setari]\nTop= 0\nLeft= 0\nOnTop=-1\nSeries=E12\n"_ba;
        QTest::newRow("moved off the screen, normal band")
            << QByteArray() << WindowSettings{1230, -150, false, Series::E24}
            << "[Setari]\nTop= 1230\nLeft=-150\nOnTop= 0\nSeries=E24\n"_ba;
        QTest::newRow("fractions") << QByteArray() << WindowSettings{97.5, -0.25, true, Series::E96}
                                   << "[Setari]\nTop= 97.5\nLeft=-0.25\nOnTop=-1\nSeries=E96\n"_ba;
        // Only the section's own entries change. The remark and [Other] stay, OnTop, left and Top
        // keep their places, "left" is found despite its case and written as "Left", and the
        // missing Series goes in at the section's end, before [Other].
        QTest::newRow("over an earlier store")
            << "; mine\n[Setari]\nOnTop= 0\nleft= 30\nTop= 15\n[Other]\nx=1\n"_ba
            << WindowSettings{1230, -150, true, Series::E6}
            << "; mine\n[Setari]\nOnTop=-1\nLeft=-150\nTop= 1230\nSeries=E6\n[Other]\nx=1\n"_ba;
    }

    void the_settings_are_written_as_the_store_keeps_them()
    {
        QFETCH(QByteArray, before);
        QFETCH(WindowSettings, settings);
        QFETCH(QByteArray, after);
        // The folder has to be made first, as QFile creates none. The file closes at the end of
        // this block, which puts its buffered bytes on disk before WriteWindowSettings runs.
        if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(SettingsFilePath(u"Mirvane")).absolutePath()));
            QFile file(SettingsFilePath(u"Mirvane"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        QVERIFY(WriteWindowSettings(settings));
        QCOMPARE(storeBytes(), after);
    }

    void what_is_written_reads_back_data()
    {
        QTest::addColumn<WindowSettings>("settings");
        QTest::newRow("first run") << FirstRun;
        QTest::newRow("negative, normal band") << WindowSettings{-150, -4500, false, Series::E6};
        // 0.1f has no exact binary form, so the text needs enough digits to lead back to the very
        // same float.
        QTest::newRow("fractions") << WindowSettings{97.5, 0.1f, true, Series::E48};
        QTest::newRow("far beyond any screen")
            << WindowSettings{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                              false, Series::E96};
        // About 1.4E-45, the least a float can hold above 0; a fixed number of decimals would turn
        // it into 0.
        QTest::newRow("smallest") << WindowSettings{std::numeric_limits<float>::denorm_min(),
                                                    -1E-20f, true, Series::E24};
    }

    void what_is_written_reads_back()
    {
        QFETCH(WindowSettings, settings);
        QVERIFY(WriteWindowSettings(settings));
        QCOMPARE(ReadWindowSettings(), settings);
    }

    void a_store_that_cannot_be_written_is_told()
    {
        // A file where the store's folder would be, which no one can write
        // into, root included.
        QFile file(folder->filePath(u"Mirvane"_s));
        // Opening for writing already creates the file, which is all the obstacle needs.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Has to come before the call. It also demands the warning: the test fails if no message
        // that matches arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Cannot save the settings"_s));
        QVERIFY(!WriteWindowSettings({1230, -150, false, Series::E24}));
    }
};

// Only a QCoreApplication is made, as nothing here needs a window or a platform plugin.
QTEST_GUILESS_MAIN(TestWindowSettings)
#include "test_window_settings.moc"
