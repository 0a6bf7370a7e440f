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
// commands Copy, Ctrl+I, Ctrl+R and Copy table, which it adds to the window.
// Nothing reads the line's text back.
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
    // The same for a caller that tells the result with news of its own.
    void showQuietly(const Resonance &latest);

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
    // Whether the line's text is new.
    bool display(const Resonance &latest);
    // The commands that read the result are enabled with the first one.
    void copyResult();
    void copyInHertz();
    void copyDetails();
    // The tuning capacitor's table where one is set, else the standard
    // values around the field that was given its value last.
    void copyTable();
    // Every copy is heard with what it copied.
    void copyText(const QString &text);
    void tellTankFigures();
    FigureSource figureSource() const;
    QString decimalPoint() const;

    Label &line;
    ScreenReader &reader;
    QAction *copy;
    QAction *tell;
    QAction *resistance;
    const Series &series;
    QAction *table;
    // Freq, with the values in use that it was computed from; none before
    // the first result.
    std::optional<Resonance> result;
    // The tank's series resistance, 0 for none.
    double ohms = 0;
    std::optional<Quantity> solved;
    std::optional<TuningCapacitor> tuningCapacitor;
    std::optional<Quantity> lastGiven;
};
