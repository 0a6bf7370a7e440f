// What a mouse move over the circuit drawing costs the window, against a move
// over the bare background, in one process and through the path that the
// window system's events take: each move over `Compute` runs the guard, the
// computation and the formatting of the result, and hands the result line
// the text that it already shows. That text must not be painted again.
//
// The same move with a megabyte and with ten megabytes of digits in the
// first field, against the move with a short text, shows that hovering costs
// the same at any length; and a unit letter typed at the end of a megabyte of
// digits, against a plain digit typed there, shows what the rewrite of the
// field costs beyond the key itself.
//
//   mirvane_events [MOVES [KEYS [LONG]]]
//
// MOVES of each kind (100000 by default), KEYS of each kind (40), and LONG
// digits for the megabyte (1048576; ten times as many for the ten megabytes).

#include "bench/throwaway_settings.h"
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
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

// A window shown with its fields filled, and how to reach its parts.
struct Subject
{
    explicit Subject(const QString &inductance)
    {
        window.Load();
        LT = window.findChild<QLineEdit *>(QStringLiteral("LT"));
        CT = window.findChild<QLineEdit *>(QStringLiteral("CT"));
        FL = window.findChild<QLabel *>(QStringLiteral("FL"));
        compute = window.findChild<QWidget *>(QStringLiteral("Compute"));
        if (!QTest::qWaitForWindowExposed(&window) || !LT || !CT || !FL || !compute)
            return;
        LT->setText(inductance);
        CT->setText(QStringLiteral("10n"));
        overCompute = Path{compute->geometry().adjusted(1, 1, -1, -1)};
        ready = true;
    }

    // The paint that a change asks for is a posted event.
    void move(QPoint at)
    {
        QWindow *surface = window.windowHandle();
        qt_handleMouseEvent(surface, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, 0);
        QCoreApplication::sendPostedEvents();
    }

    Mirvane window;
    QLineEdit *LT = nullptr;
    QLineEdit *CT = nullptr;
    QLabel *FL = nullptr;
    QWidget *compute = nullptr;
    Path overCompute;
    bool ready = false;
};

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double NanosecondsOf(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

const char *Verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "not met";
}

} // namespace

int main(int argc, char *argv[])
{
    const int moves = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int keys = argc > 2 ? std::atoi(argv[2]) : 40;
    const int digits = argc > 3 ? std::atoi(argv[3]) : 1 << 20;
    if (moves <= 0 || keys <= 0 || digits <= 0 || digits > (1 << 26)) {
        std::fprintf(stderr, "usage: %s [MOVES [KEYS [LONG]]]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    UseThrowawaySettings(settings);
    QApplication application(argc, argv);

    // Leading zeros keep the number, and so the result, of the short text.
    const auto zeros = [](int count) { return QString(count, u'0') + QStringLiteral("100u"); };
    Subject shortText(QStringLiteral("100u"));
    Subject megabyte(zeros(digits));
    Subject tenMegabytes(zeros(10 * digits));
    Subject *const subjects[] = {&shortText, &megabyte, &tenMegabytes};
    int primed = 0;
    for (Subject *subject : subjects) {
        if (!subject->ready) {
            std::fprintf(stderr, "a window was never shown, or lacks LT, CT, FL or Compute\n");
            return 1;
        }
        subject->move(subject->overCompute.At(primed++));
    }
    QCoreApplication::processEvents();
    const QString shown = shortText.FL->text();
    for (Subject *subject : subjects) {
        if (shown.isEmpty() || subject->FL->text() != shown) {
            std::fprintf(stderr, "the result lines differ: \"%s\" and \"%s\"\n",
                         qUtf8Printable(shown), qUtf8Printable(subject->FL->text()));
            return 1;
        }
    }
    PaintCounter resultPaints(shortText.FL);
    PaintCounter windowPaints(&shortText.window);

    // Below the result line, where only the panel is.
    const Path overBackground{QRect(10, 180, 200, 15)};
    struct Kind
    {
        Subject *subject;
        const Path *path;
        std::vector<double> ns;
    };
    Kind overCompute{&shortText, &shortText.overCompute, {}};
    Kind background{&shortText, &overBackground, {}};
    Kind overMegabyte{&megabyte, &megabyte.overCompute, {}};
    Kind overTenMegabytes{&tenMegabytes, &tenMegabytes.overCompute, {}};
    Kind *const kinds[] = {&overCompute, &background, &overMegabyte, &overTenMegabytes};

    // Blocks of each kind take turns, so that a drift of the machine's speed
    // during the run falls on all alike.
    constexpr int Block = 1000;
    for (Kind *kind : kinds)
        kind->ns.reserve(std::size_t(moves));
    for (int done = 0; done < moves; done += Block) {
        for (Kind *kind : kinds) {
            for (int step = done; step < std::min(moves, done + Block); ++step) {
                kind->ns.push_back(
                    NanosecondsOf([kind, step] { kind->subject->move(kind->path->At(step)); }));
            }
        }
    }
    QCoreApplication::processEvents();

    const double computeNs = Median(overCompute.ns);
    const double backgroundNs = Median(background.ns);
    const double megabyteRatio = Median(overMegabyte.ns) / computeNs;
    const double tenMegabytesRatio = Median(overTenMegabytes.ns) / computeNs;
    std::printf("%d mouse moves of each kind, median cost per move:\n", moves);
    std::printf("  over Compute     %9.0f ns   (result \"%s\")\n", computeNs,
                qUtf8Printable(shown));
    std::printf("  over background  %9.0f ns\n", backgroundNs);
    std::printf("  ratio            %9.2f\n", computeNs / backgroundNs);
    std::printf("  paints of the result line %d, of the window %d\n", resultPaints.count,
                windowPaints.count);
    std::printf("  over Compute, %d digits in LT      %9.0f ns   ratio to a short text %5.2f"
                "   goal <= 1.20: %s\n",
                digits, Median(overMegabyte.ns), megabyteRatio, Verdict(megabyteRatio, 1.2));
    std::printf("  over Compute, %d digits in LT     %9.0f ns   ratio to a short text %5.2f"
                "   goal <= 1.20: %s\n",
                10 * digits, Median(overTenMegabytes.ns), tenMegabytesRatio,
                Verdict(tenMegabytesRatio, 1.2));

    if (shortText.FL->text() != shown) {
        std::fprintf(stderr, "the result line shows \"%s\", expected an unchanged result\n",
                     qUtf8Printable(shortText.FL->text()));
        return 1;
    }
    if (resultPaints.count != 0) {
        std::fprintf(stderr, "an unchanged result was painted again\n");
        return 1;
    }

    // Each key goes to the same text, set again between keys and not timed;
    // the two kinds take turns.
    QLineEdit *field = megabyte.LT;
    const QString typedOn(digits, u'1');
    std::vector<double> plainNs, unitNs;
    for (int key = 0; key < keys; ++key) {
        for (const auto &[code, times] :
             {std::pair{Qt::Key_5, &plainNs}, std::pair{Qt::Key_U, &unitNs}}) {
            field->setText(typedOn);
            QCoreApplication::sendPostedEvents();
            // clang 14 captures no structured binding by name.
            times->push_back(NanosecondsOf([field, keyCode = code] {
                QTest::keyClick(field, keyCode);
                QCoreApplication::sendPostedEvents();
            }));
        }
    }
    const double plainKeyNs = Median(plainNs);
    const double unitKeyNs = Median(unitNs);
    std::printf("%d keys of each kind at the end of %d digits in LT, median cost per key:\n", keys,
                digits);
    std::printf("  plain digit      %9.0f ns\n", plainKeyNs);
    std::printf("  unit letter      %9.0f ns   ratio %5.2f   goal <= 1.10: %s\n", unitKeyNs,
                unitKeyNs / plainKeyNs, Verdict(unitKeyNs / plainKeyNs, 1.1));
    if (!field->text().endsWith(u"1 uH")) {
        std::fprintf(stderr, "the unit letter was not taken: the field ends in \"%s\"\n",
                     qUtf8Printable(field->text().right(8)));
        return 1;
    }
    return 0;
}
