// What a mouse move over the circuit drawing costs the window, against a move
// over the bare background, in one process and through the path that the
// window system's events take: each move over `Compute` runs the guard, the
// computation and the formatting of the result, and hands the result line
// the text that it already shows. That text must not be painted again.
//
//   mirvane_events [MOVES]   (100000 of each kind by default)

#include "main_window/mirvane.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// Counts the paint events that a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Successive moves go to different points, so that none of them is a move
// to where the pointer already is.
struct Path
{
    QRect area;

    QPoint At(int step) const
    {
        return area.topLeft() + QPoint(step % area.width(), (step / area.width()) % area.height());
    }
};

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

int main(int argc, char *argv[])
{
    const int moves = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (moves <= 0) {
        std::fprintf(stderr, "usage: %s [MOVES]\n", argv[0]);
        return 2;
    }
    // The window saves its place when it closes; that goes to a folder that
    // the run removes, which also serves Qt as its runtime folder if needed.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", settings.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    Mirvane window;
    window.Load();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    auto *inductance = window.findChild<QLineEdit *>(QStringLiteral("LT"));
    auto *capacitance = window.findChild<QLineEdit *>(QStringLiteral("CT"));
    auto *result = window.findChild<QLabel *>(QStringLiteral("FL"));
    auto *compute = window.findChild<QWidget *>(QStringLiteral("Compute"));
    if (!inductance || !capacitance || !result || !compute) {
        std::fprintf(stderr, "the window lacks LT, CT, FL or Compute\n");
        return 1;
    }
    inductance->setText(QStringLiteral("100u"));
    capacitance->setText(QStringLiteral("10n"));

    // Inside the hotspot, and below the result line where only the panel is.
    const Path overCompute{compute->geometry().adjusted(1, 1, -1, -1)};
    const Path overBackground{QRect(10, 180, 200, 15)};
    QWindow *surface = window.windowHandle();
    const auto move = [surface](QPoint at) {
        qt_handleMouseEvent(surface, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, 0);
        // The paint that a change asks for is a posted event.
        QCoreApplication::sendPostedEvents();
    };

    move(overCompute.At(0));
    QCoreApplication::processEvents();
    const QString shown = result->text();
    PaintCounter resultPaints(result);
    PaintCounter windowPaints(&window);

    // Blocks of each kind take turns, so that a drift of the machine's speed
    // during the run falls on both alike.
    constexpr int Block = 1000;
    std::vector<double> computeNs, backgroundNs;
    computeNs.reserve(std::size_t(moves));
    backgroundNs.reserve(std::size_t(moves));
    using Clock = std::chrono::steady_clock;
    for (int done = 0; done < moves; done += Block) {
        for (const auto &[path, times] :
             {std::pair{&overCompute, &computeNs}, std::pair{&overBackground, &backgroundNs}}) {
            for (int step = done; step < std::min(moves, done + Block); ++step) {
                const auto start = Clock::now();
                move(path->At(step));
                times->push_back(
                    std::chrono::duration<double, std::nano>(Clock::now() - start).count());
            }
        }
    }
    QCoreApplication::processEvents();

    const double overComputeNs = Median(computeNs);
    const double overBackgroundNs = Median(backgroundNs);
    std::printf("%d mouse moves of each kind, median cost per move:\n", moves);
    std::printf("  over Compute     %9.0f ns   (result \"%s\")\n", overComputeNs,
                qUtf8Printable(shown));
    std::printf("  over background  %9.0f ns\n", overBackgroundNs);
    std::printf("  ratio            %9.2f\n", overComputeNs / overBackgroundNs);
    std::printf("  paints of the result line %d, of the window %d\n", resultPaints.count,
                windowPaints.count);

    if (shown.isEmpty() || result->text() != shown) {
        std::fprintf(stderr, "the result line shows \"%s\", expected an unchanged result\n",
                     qUtf8Printable(result->text()));
        return 1;
    }
    if (resultPaints.count != 0) {
        std::fprintf(stderr, "an unchanged result was painted again\n");
        return 1;
    }
    return 0;
}
