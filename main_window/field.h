#pragma once

#include <QLineEdit>

class QFocusEvent;

// A single-line entry field that reports when the user or the program moves
// the keyboard focus into it.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    explicit Field(QWidget *parent);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
