#pragma once

#include "calculator/quantity.h"
#include "calculator/resonance.h"
#include "calculator/tuning_range.h"

#include <QObject>

#include <optional>

class Label;
class QAction;
class QEvent;
class QPoint;
class QString;
class QWidget;
class ScreenReader;
enum class Series;

// The result line and all that reads its result: the text it shows, its
// tooltip with the result's figures and what they are computed from (the
// tank's series resistance among them), its menu of copies, and the window's
// commands that the menu holds (Copy, Copy in hertz, Copy details, Copy
// table, Ctrl+R), Ctrl+I and the key that opens the menu, which it adds to
// the window.
// Before the first result, each command that reads it says that there is
// none. Nothing reads the line's text back.
class ResultLine : public QObject
{
    Q_OBJECT

public:
    // The figures follow the series that `series` holds when they are built.
    ResultLine(QWidget &window, Label &line, ScreenReader &reader, const Series &series);

    // The command that Ctrl+C gives without a selection.
    QAction *copyCommand() const { return copy; }
    // Ctrl+R and the menu's entry, which start the window's entry of the
    // series resistance.
    QAction *resistanceCommand() const { return resistance; }

    // Shows a new result, and has it announced where its text is new.
    void show(const Resonance &latest);
    // The result shown, announced again; or why there is none.
    void tellAgain();
    // Whether the line shows this result's text already.
    bool showing(const Resonance &latest) const;
    // Whether the line is empty for this reason already.
    bool showingNone(const QString &why) const { return !result && noResult == why; }
    // The same for a caller that tells the result with news of its own.
    void showQuietly(const Resonance &latest);
    // The values in use give no result, for the reason given: the line is
    // emptied, its tooltip gives the reason, and a new reason is heard.
    void showNone(const QString &why);
    void showNoneQuietly(const QString &why);

    // The tank's whole series resistance in ohms, 0 for none.
    void setResistance(double ohms);
    // The tuning capacitor, kept while the window is open; none clears it.
    void setTuning(const std::optional<TuningCapacitor> &capacitor);
    const std::optional<TuningCapacitor> &tuning() const { return tuningCapacitor; }
    // The field of this quantity holds a solved value now, or a part: while
    // a solved value is in use the figures name the standard parts nearest
    // to it.
    void useSolved(Quantity field);
    void usePart(Quantity field);

protected:
    // The tooltip, built when it is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Built when asked for, so that start-up does not pay for a menu that
    // most runs never open.
    void popUpMenu(const QPoint &at);
    // Whether there is a result to read; where not, says so.
    bool hasResult();
    // Whether the line's text is new.
    bool display(const Resonance &latest);
    // Whether the reason is new.
    bool displayNone(const QString &why);

    void copyResult();
    void copyInHertz();
    void copyDetails();
    // The tuning capacitor's table where one is set, else the standard
    // values around the field that was given its value last.
    void copyTable();
    // Every copy is heard with what it copied.
    void copyText(const QString &text);
    void tellTankFigures();
    // The line's text for the result.
    QString resultText() const;
    FigureSource figureSource() const;
    QString decimalPoint() const;

    Label &line;
    ScreenReader &reader;
    QAction *copy;
    QAction *hertz;
    QAction *details;
    QAction *tell;
    QAction *resistance;
    QAction *menuKey;
    const Series &series;
    QAction *table;
    // Freq, with the values in use that it was computed from; none before
    // the first result.
    std::optional<Resonance> result;
    // Why the line is empty, where the latest values gave no result.
    QString noResult;
    // The tank's series resistance, 0 for none.
    double ohms = 0;
    std::optional<Quantity> solved;
    std::optional<TuningCapacitor> tuningCapacitor;
    std::optional<Quantity> lastGiven;
};
