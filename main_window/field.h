#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// A single-line entry field that reports when the user or the program moves
// the keyboard focus into it and when the user asks to copy with nothing
// selected, and keeps the number with which its text begins.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    explicit Field(QWidget *parent);

    // LeadingNumber of the current text, read once for each change of the
    // text, so that asking for it costs the same at any length.
    double leadingNumber() const;

signals:
    void gotFocus();
    void copyWithoutSelection();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readLeadingNumber(const QString &text);

    double number = 0;
};
