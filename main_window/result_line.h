#pragma once

#include "calculator/resonance.h"

#include <QObject>
#include <QString>

#include <optional>

class Label;
class QAction;
class QEvent;
class QPoint;
class QString;
class QWidget;
class ScreenReader;
class Tank;

// Whether a new result, or a new reason for none, is heard as it is shown:
// not where the caller tells it with news of its own.
enum class Telling { Heard, Quiet };

// The result line and all that reads its result: the text it shows, its
// tooltip with the result's figures and what they are computed from (the
// values the result came from and the rest of the tank), its menu of
// copies, and the window's commands that the menu holds (Copy, Copy in hertz, Copy details, Copy
// table, Ctrl+R), Ctrl+I and the key that opens the menu, which it adds to
// the window.
// Before the first result, each command that reads it says that there is
// none. Nothing reads the line's text back.
class ResultLine : public QObject
{
    Q_OBJECT

public:
    ResultLine(QWidget &window, Label &line, ScreenReader &reader, const Tank &tank);

    // The command that Ctrl+C gives without a selection.
    QAction *copyCommand() const { return copy; }
    // Ctrl+R and the menu's entry, which start the window's entry of the
    // series resistance.
    QAction *resistanceCommand() const { return resistance; }

    // Shows the result of the tank's values in use, or empties the line and
    // gives the reason in its tooltip where they give none; a new text or
    // reason is heard as `telling` says.
    void showInUse(Telling telling);
    // Whether the line shows what the values in use give already: the same
    // result's text, or no result for the same reason.
    bool showsInUse() const;
    // The result shown, announced again; or why there is none.
    void tellAgain();

protected:
    // The tooltip, built when it is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Built when asked for, so that start-up does not pay for a menu that
    // most runs never open.
    void popUpMenu(const QPoint &at);
    // Whether there is a result to read; where not, says so.
    bool hasResult();
    // Each returns whether the line's text, or the reason, is new.
    bool putResult(const Resonance &latest);
    bool putReason(const QString &why);
    // Whether the line shows this result's text already.
    bool showing(const Resonance &latest) const;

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
    const Tank &tank;
    QAction *copy;
    QAction *hertz;
    QAction *details;
    QAction *tell;
    QAction *resistance;
    QAction *menuKey;
    QAction *table;
    // Freq, with the values in use that it was computed from; none before
    // the first result.
    std::optional<Resonance> result;
    // Why the line is empty, where the latest values gave no result.
    QString noResult;
};
