#pragma once

#include "calculator/result_figures.h"

#include <QList>
#include <QObject>

#include <memory>

class Mirvane;
class QAccessibleInterface;
class QAction;
class QByteArray;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QRect;
class QString;
class QTemporaryDir;
class QWidget;
class QWindow;

// Drives the real window under the offscreen platform, as a user would:
// keys into the fields, the pointer over the hotspots and the background.
// Each test function starts a new run of the program with a settings folder
// of its own.
class WindowFixture : public QObject
{
    Q_OBJECT

public:
    WindowFixture();
    ~WindowFixture() override;

protected:
    // Pointer events go to the native window, which hands them to whatever
    // lies under the pointer, as the platform's own events do.
    QWindow *screen() const;
    QPoint centreOf(const char *control) const;
    void hoverCompute();
    // Types into a field the way a user reaches it: by a click, which empties it.
    void typeInto(QLineEdit *field, const QString &keys);
    QAccessibleInterface *accessibleOf(const char *control) const;
    // The offscreen platform has no bridge to send the news to, and the news
    // is heard with a real screen reader (tests/e2e/screen_reader.sh). Here:
    // the notification that carries it, in its status bar, and what it says
    // last.
    QString news() const;
    void activateAnotherWindowAndBack();
    // A new run of the program, with the settings that the last one saved.
    void reopen();
    QByteArray storeText() const;
    // The tooltip that a pointer resting over the widget shows.
    QString toolTipOf(QWidget *widget);
    // Where the tooltip shown now lies, on the screen; empty where none is.
    QRect shownToolTip() const;
    // Opens the result line's menu as a right press does, and gives its
    // entries once it stays open after the release.
    QList<QAction *> resultMenuEntries();
    void clickEntry(QAction *entry);
    // Opens a field's context menu as a right press does.
    QMenu *fieldMenu(QLineEdit *field);
    // The series of that name in a field's menu of standard values.
    void chooseSeries(const QString &name);
    // A result from L and C in henries and farads, as the window computes
    // it with the E12 series that a new run starts with, for the calculator
    // to write the figures that the window should show (ResonanceSummary,
    // ResonanceDetails).
    static FigureSource resultOf(double inductance, double capacitance,
                                 std::optional<double> resistance = std::nullopt);
    // Whether TEXT, a line each, holds the tolerance band of that result.
    static bool holdsBand(const QString &text, const FigureSource &result,
                          QStringView decimalPoint = u".");

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<Mirvane> window;
    QLineEdit *LT = nullptr;
    QLineEdit *CT = nullptr;
    QLabel *FL = nullptr;
    QLabel *OT = nullptr;

private slots:
    void init();
    void cleanup();
};
