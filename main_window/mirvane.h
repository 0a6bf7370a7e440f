#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

enum class Band;
enum class Quantity;
enum class Series;
enum class Step;

class Field;
class FrequencyEntry;
class Label;
class Stacking;
class QCloseEvent;
class QEvent;
class QMenu;
class QMouseEvent;
class QPoint;
class QPaintEvent;

// The calculator's one window: two entry fields for L and C, the result
// line, the on-top indicator and two hotspots over a drawn panel, Close over
// the lamp drawn at the right end of its title strip and Compute over the
// circuit drawing. Each act has one road, the handlers it runs through: the
// keys and requests that stand for a pointer's act take the pointer's road.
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
    // The fields' and the result line's tooltips, built when one is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload(short &Cancel);
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void Form_MouseMove(short Button, short Shift, float X, float Y);
    std::optional<QString> LT_Change(const QString &Text);
    void LT_GotFocus();
    std::optional<QString> CT_Change(const QString &Text);
    void CT_GotFocus();
    void Compute_Click();
    void Compute_MouseMove(short Button, short Shift, float X, float Y);
    void CLose_Click();
    void FL_ContextMenu(const QPoint &at);
    void Field_ContextMenu(Field *field, const QPoint &at);
    // The radio entries that choose the series both fields step through.
    QMenu *StandardValuesMenu(QWidget *parent);

    // A field solved for a target frequency: Ctrl+F starts the entry, Return
    // solves it once the other field's value and the frequency allow.
    void StartFrequencyEntry(Field *field);
    void SolveFrequencyEntry(const QString &text);
    void EndFrequencyEntry();
    bool Entering(const Field *field) const;
    // Up, Down, Page Up and Page Down through the chosen series.
    void StepStandard(Field *field, Step step);
    std::optional<double> &ValueOf(const Field *field);
    Quantity QuantityOf(const Field *field) const;

    // Every way of switching the band takes this road: a right press on the
    // background and the requests that stand for it.
    void ToggleOnTop();
    void TopMost();
    void NoTopMost();
    // Every change of OnTopFlag after it is restored goes through here, with
    // the caption of OT that shows it.
    void ShowOnTop(bool onTop);
    // The window manager has moved the window into `band` on its own.
    void FollowBand(Band band);
    // Restores the window's place and on-top state from the settings store.
    void Incarca();
    // Saves the window's place and on-top state to the settings store.
    void Salveaza();
    // Computes the resonant frequency from the stored values and shows it.
    void Calculeaza();

    // The result line's tooltip: the values of the latest result, and the
    // tank's figures for it.
    QString FL_ToolTip() const;
    QStringList TankLines() const;
    void CopyResult();
    void CopyResultInHertz();
    void CopyResultDetails();
    // A unit letter taken: the field tells what it now has in use.
    void Taken(Field *field);
    // The field's accessible description follows its stored value.
    void DescribeInUse(Field *field);
    // What a screen reader says at once, wherever the focus is.
    void Announce(const QString &news);
    QString DecimalPoint() const;
    void PlaceInBand(Band band);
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
    // The news that a screen reader is to say whatever has the focus, such
    // as a taken unit or a copy.
    Label *Notice = nullptr;
    Stacking *Stack;

    bool OnTopFlag = false;
    std::optional<double> LValue;
    std::optional<double> CValue;
    double Freq = 0;
    // The stored values from which Freq was computed.
    double FreqInductance = 0;
    double FreqCapacitance = 0;
    QString LLastChar;
    QString CLastChar;
    bool LReady = false;
    bool CReady = false;

    // Kept in the settings with the window's place.
    Series StandardSeries;
    FrequencyEntry *Entry = nullptr;

    // One press starts at most one move: motion events queued behind the
    // window manager's move would otherwise start a second one after release.
    bool MoveStarted = false;
    // The window saves and ends once: a close that reaches it after the end
    // only closes.
    bool Ended = false;
};
