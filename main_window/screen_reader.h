#pragma once

#include <QObject>
#include <QString>

#include <optional>

enum class Series;
struct Resonance;
struct TuningCapacitor;
class Field;
class Label;
class QWidget;

// What a screen reader hears of the window beyond what Qt tells it of its
// controls: their names and descriptions, the fields' describing what they
// have in use; and the news that it says at once, wherever the focus is,
// through a notification of no size (a result, a taken unit in words, a
// copy, the on-top state, the tank's figures, each turn of a frequency
// entry, a step, a series chosen, a refusal). How a field's focus is heard is
// Field's own.
class ScreenReader : public QObject
{
    Q_OBJECT

public:
    // The interfaces that the window's controls and the window itself show
    // to assistive technology. With a screen reader on, Qt makes and keeps
    // an interface for each control as the control is created, so a program
    // installs them before it makes its window; Qt keeps each factory once.
    static void InstallInterfaces();

    // Names the window's controls, found by their object names.
    explicit ScreenReader(QWidget &window);

    void announce(const QString &news);
    // Heard, and shown in a tooltip below the window, where it covers none of
    // the window's controls: what a key brought that has no place of its own.
    void tellAndShow(const QString &text);
    // The field's description: what it has in use, and the key that tells
    // the rest.
    void describe(Field &field);
    // What to type into the field, and the keys that work from it.
    static QString Keys(const Field &field);
    // What keeps a computation from the focused field: its own value or
    // number, or else the other field's value.
    void tellMissing(const Field &focused, const Field &other);
    // The unit letter just taken, as the value in words.
    void tellTaken(const Field &field);
    // An entry into the field begun: what it wants, and the text that
    // Escape gives back.
    void tellEntering(const QString &wanted, const QString &before);
    // An entry ended without a solve, heard where the field keeps the focus:
    // a focus moved elsewhere is heard as that.
    void tellGivenBack(const Field &field, const QString &text);
    // A step's new value in words, then the result it gives, in one
    // announcement: a screen reader cuts the field's own new text short.
    // Where the step moved the caret, a screen reader reads the field's line
    // after Up, Down, Page Up or Page Down, as in any text, and the value is
    // left to that.
    void tellStep(const Field &field, const std::optional<Resonance> &latest, bool caretMoved);
    void tellSeries(Series series);
    // A series resistance taken from an entry into the field, 0 for none.
    void tellResistance(const Field &field, double ohms);
    // A tuning capacitor taken from an entry into the field, none where 0
    // cleared it.
    void tellTuning(const Field &field, const std::optional<TuningCapacitor> &capacitor);
    // The indicator's checked state changed; the news is told only once the
    // window is shown, which a restored state at start-up is not.
    void tellOnTop(Label &indicator, bool onTop);

private:
    QWidget &window;
    // Made with the first news, so that start-up does not pay for it.
    Label *notice = nullptr;
};
