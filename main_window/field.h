#pragma once

#include "calculator/decimal_separator.h"
#include "calculator/quantity.h"
#include "calculator/standard_values.h"

#include <QLineEdit>

#include <functional>
#include <optional>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class Tank;

// An entry field for one quantity, L or C. It holds what the window keeps
// for the field but its value in use, which is the tank's: the last
// character that its change handling took (LLastChar or CLastChar) and
// whether that handling is on (LReady or CReady). It reports when the user or the program
// moves the keyboard focus into it and when the user asks for a step through
// standard values (Up, Down, Page Up, Page Down), keeps the number with which
// its text begins, and tells what it has in use when the pointer rests on it.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    Field(QWidget *parent, Quantity quantity, Tank &tank);

    Quantity quantity() const { return unitQuantity; }

    // The tank's value of the field's quantity; the field's text may show
    // other digits, or nothing, meanwhile.
    std::optional<double> value() const;

    // To the standard value of the tank's series that the step leads to from
    // the value in use (StandardStep), text and value; false where there is
    // none.
    bool step(Step towards);

    // Turns the change handling on, once the window has loaded.
    void setReady() { ready = true; }
    // While something else is typed into the field in place of its quantity,
    // its change handling is off and it asks for no steps.
    void setEntering(bool entering) { enteringOther = entering; }

    // The change handling of the field's text: once its last character is
    // one of the field's unit letters, the value is stored and the rewritten
    // text returned, which ends on no unit letter. Nothing while the
    // handling is off or the text keeps as it is.
    std::optional<QString> takeUnitLetter(const QString &text);

    // LeadingNumber of the current text, read once for each change of the
    // text, so that asking for it costs the same at any length.
    double leadingNumber() const;

    // The decimal separator of the field's locale, which follows the
    // window's: what a comma is in the field's numbers, and the separator of
    // the numbers written into it.
    DecimalSeparator separator() const;

    // What every new text of the field becomes, asked before the field lays
    // the text out and shows it, so that a rewritten text is laid out once:
    // the rewritten text, with the caret at its end, or nothing to take the
    // text as it is. A rewritten text is asked about in turn. The field also
    // asks about its unchanged text when it loses the focus or Return is
    // pressed. An empty handling takes every text as it is.
    using ChangeHandling = std::function<std::optional<QString>(const QString &text)>;
    void setChangeHandling(ChangeHandling handling);

signals:
    void gotFocus();
    void stepRequested(Step step);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readLeadingNumber(const QString &text);

    const Quantity unitQuantity;
    Tank &tank;
    double number = 0;
    QString lastChar;
    bool ready = false;
    bool enteringOther = false;
};
