#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// A single-line entry field that reports when the user or the program moves
// the keyboard focus into it, and when the user asks to copy with nothing
// selected.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    explicit Field(QWidget *parent);

signals:
    void gotFocus();
    void copyWithoutSelection();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
