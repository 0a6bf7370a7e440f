#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

enum class Band;
enum class Series;
enum class Step;
struct Resonance;

class Field;
class FieldEntry;
class Label;
class ResultLine;
class ScreenReader;
class Stacking;
class QAction;
class QCloseEvent;
class QEvent;
class QKeySequence;
class QMenu;
class QMouseEvent;
class QPoint;
class QPaintEvent;

// The calculator's one window: two entry fields for L and C, the result
// line, the on-top indicator and two hotspots over a drawn panel: Close, the
// close button, over the lamp drawn at the right end of its title strip, and
// Compute over the circuit drawing. The window lays them out, paints the
// panel and runs the handlers, each of which hands its work to the part that
// does it: the fields keep their values in use, the calculator computes,
// ResultLine shows the result and what reads it, Stacking keeps the stacking
// layer, ScreenReader tells assistive technology. Every key and request that
// stands for a pointer's act runs the same handler as the pointer's act.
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
    void Field_ContextMenu(Field *field, const QPoint &at);
    // Shift+F10: the focused field's menu, at its caret, as the Menu key
    // opens it.
    void OpenFieldMenu();
    // F1: what to type into the focused field, and the keys.
    void TellKeys();
    // The radio entries that choose the series both fields step through.
    QMenu *StandardValuesMenu(QWidget *parent);

    // A command of the window: its menu entry, its keys, and the keys that
    // assistive technology names for it.
    QAction *Command(const QString &text, const QKeySequence &keys, void (Mirvane::*handler)());

    // Ctrl+F: the field with the focus solved for a target frequency.
    void StartFrequencyEntry();
    // Ctrl+R: the tank's series resistance typed into the field with the
    // focus.
    void StartResistanceEntry();
    // Ctrl+B: in C the tuning capacitor typed, in L the band that it is to
    // cover, which solves the coil.
    void StartTuningEntry();
    // The field with the focus, for an entry into it, where none is going on.
    Field *EntryField();
    void StartEntry(FieldEntry *entry);
    void EndEntry();
    bool Entering(const Field *field) const;
    // Up, Down, Page Up and Page Down through the chosen series.
    void StepStandard(Field *field, Step step);
    Field *Other(const Field *field) const;

    // Every way of switching the stacking layer runs this: a right press on
    // the background and the commands that stand for it.
    void ToggleOnTop();
    void TopMost();
    void NoTopMost();
    // Every change of OnTopFlag after it is restored goes through here, with
    // the caption of OT that shows it.
    void ShowOnTop(bool onTop);
    // The window manager has moved the window into the stacking layer
    // `band` on its own.
    void FollowBand(Band band);
    // Restores the window's place and on-top state from the settings store.
    void Incarca();
    // Saves the window's place and on-top state to the settings store.
    void Salveaza();
    // Computes the resonant frequency from the stored values and shows it.
    void Calculeaza();
    // The resonance of the values in use, where they give one.
    std::optional<Resonance> InUse() const;
    // Why the values in use give none, where they do not.
    QString NoResultReason() const;

    // The window's own rectangle, in the stacking layer that OnTopFlag asks for.
    void PlaceInLayer();
    void EndProgram();
    float LeftTwips() const;
    float TopTwips() const;

    QImage Background;
    Field *LT;
    Field *CT;
    Label *FL;
    Label *OT;
    Label *Close;
    Label *Compute;
    Stacking *Stack;
    ScreenReader *Reader;
    // Freq is the result line's, with the values it was computed from.
    ResultLine *Shown;
    QAction *SolveCommand;
    QAction *CloseCommand;
    QAction *OnTopCommand;
    QAction *ComputeCommand;
    QAction *MenuCommand;
    QAction *KeysCommand;
    QAction *TuningCommand;

    bool OnTopFlag = false;
    // LValue, CValue and the rest of what the window keeps for each field are
    // the fields' own.

    // Kept in the settings with the window's place.
    Series StandardSeries;
    FieldEntry *Entry = nullptr;

    // One press starts at most one move: motion events queued behind the
    // window manager's move would otherwise start a second one after release.
    bool MoveStarted = false;
    // The window saves and ends once: a close that reaches it after the end
    // only closes.
    bool Ended = false;
};
