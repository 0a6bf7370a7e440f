#pragma once

#include <QObject>

class Field;
class FieldEntries;
class ScreenReader;
class Tank;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// An entry field's menu: the entries that work the field's value (a solve
// from a frequency, the series of standard values, the tuning range) above
// Qt's own, built when asked for as Qt's are. The pointer opens it, the Menu
// key and Shift+F10 at the caret of the field with the focus.
class FieldMenu : public QObject
{
    Q_OBJECT

public:
    FieldMenu(QWidget &window, Tank &tank, ScreenReader &reader, FieldEntries &entries);

    void serve(Field *field);

private:
    void popUp(Field *field, const QPoint &at);
    void popUpAtCaret();
    // The radio entries that choose the series both fields step through.
    QMenu *seriesMenu(QWidget *parent);

    QWidget &window;
    Tank &tank;
    ScreenReader &reader;
    QAction *solve;
    QAction *tuning;
};
