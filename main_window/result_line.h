#pragma once

#include "calculator/resonance.h"

#include <QObject>

#include <optional>

class Label;
class QAction;
class QEvent;
class QPoint;
class QString;
class QWidget;
class ScreenReader;

// The result line and all that reads its result: the text it shows, its
// tooltip with the tank's figures, its menu of copies, and the window's
// commands Copy and Ctrl+I, which it adds to the window. Nothing reads the
// line's text back.
class ResultLine : public QObject
{
    Q_OBJECT

public:
    ResultLine(QWidget &window, Label &line, ScreenReader &reader);

    // The command that Ctrl+C gives without a selection.
    QAction *copyCommand() const { return copy; }

    // Shows a new result, and has it announced where its text is new.
    void show(const Resonance &latest);
    // The same for a caller that tells the result with news of its own.
    void showQuietly(const Resonance &latest);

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
    // Every copy is heard with what it copied.
    void copyText(const QString &text);
    void tellTankFigures();
    QString decimalPoint() const;

    Label &line;
    ScreenReader &reader;
    QAction *copy;
    QAction *tell;
    // Freq, with the values in use that it was computed from; none before
    // the first result.
    std::optional<Resonance> result;
};
