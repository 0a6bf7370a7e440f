#pragma once

#include <QObject>
#include <QString>

class Field;
class FieldEntry;
class ScreenReader;
class Tank;
class QWidget;

// The entries typed into the field with the focus in place of its quantity
// (a target frequency, the series resistance, the tuning capacitor or the
// band it is to cover): each started where none is going on, seen through
// to its end, with the field's change handling off while it lasts.
class FieldEntries : public QObject
{
    Q_OBJECT

public:
    FieldEntries(QWidget &window, Tank &tank, ScreenReader &reader);
    ~FieldEntries() override;

    // Ctrl+F: the field solved for a target frequency.
    void startFrequency();
    // Ctrl+R: the tank's series resistance.
    void startResistance();
    // Ctrl+B: in C the tuning capacitor, in L the band that it is to cover,
    // which solves the coil.
    void startTuning();

signals:
    // A solve has put its value into the field and the tank; `news` is told
    // after the result, whose own news would cut it short.
    void solved(const QString &news);

private:
    // The field with the focus, where no entry is going on.
    Field *focusedField();
    void start(FieldEntry *entry);
    void end();

    QWidget &window;
    Tank &tank;
    ScreenReader &reader;
    FieldEntry *entry = nullptr;
};
