#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

enum class Step;

class Field;
class FieldEntries;
class Label;
class OnTop;
class ResultLine;
class ScreenReader;
class Tank;
class QCloseEvent;
class QEvent;
class QMouseEvent;
class QPaintEvent;

// The calculator's one window: two entry fields for L and C, the result
// line, the on-top indicator and two hotspots over a drawn panel: Close, the
// close button, over the lamp drawn at the right end of its title strip, and
// Compute over the circuit drawing. The window lays them out, paints the
// panel and runs the handlers, each of which hands its work to the part that
// does it: Tank keeps the values in use, the fields take what is typed, the
// calculator computes, ResultLine shows the result and what reads it,
// FieldEntries runs what is typed in place of a value, OnTop keeps the
// window above the others, ScreenReader tells assistive technology. Every
// key and request that stands for a pointer's act runs the same handler as
// the pointer's act.
class Mirvane : public QWidget
{
    Q_OBJECT

public:
    explicit Mirvane(QWidget *parent = nullptr);
    ~Mirvane() override;

    // Runs the load handler, then shows the window, which the handler has
    // normally shown already.
    void Load();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload(short &Cancel);
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void Form_MouseMove(short Button, short Shift, float X, float Y);
    std::optional<QString> LT_Change(const QString &Text);
    void LT_GotFocus();
    std::optional<QString> CT_Change(const QString &Text);
    void CT_GotFocus();
    // The change handling that both fields share.
    std::optional<QString> Field_Change(Field *field, const QString &Text);
    void Compute_Click();
    // Return, a click on the drawing and its press action: what they compute
    // is heard even where the result is the same, and what keeps them from
    // one is said.
    void Compute_Asked();
    void Compute_MouseMove(short Button, short Shift, float X, float Y);
    void CLose_Click();
    // F1: what to type into the focused field, and the keys.
    void TellKeys();

    // Up, Down, Page Up and Page Down through the chosen series.
    void StepStandard(Field *field, Step step);
    Field *Other(const Field *field) const;

    // Restores the window's place and on-top state from the settings store.
    void Incarca();
    // Saves the window's place and on-top state to the settings store.
    void Salveaza();
    // Computes the resonant frequency from the stored values and shows it.
    void Calculeaza();
    void EndProgram();

    QImage Background;
    Tank *InUse;
    Field *LT;
    Field *CT;
    Label *FL;
    Label *OT;
    Label *Close;
    Label *Compute;
    OnTop *Top;
    ScreenReader *Reader;
    // Freq is the result line's, with the values it was computed from.
    ResultLine *Shown;
    FieldEntries *Entries;

    // One press starts at most one move: motion events queued behind the
    // window manager's move would otherwise start a second one after release.
    bool MoveStarted = false;
    // The window saves and ends once: a close that reaches it after the end
    // only closes.
    bool Ended = false;
};
