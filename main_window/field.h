#pragma once

#include "calculator/decimal_separator.h"
#include "calculator/standard_values.h"

#include <QLineEdit>

#include <functional>
#include <optional>

class QEvent;
class QFocusEvent;
class QKeyEvent;

// A single-line entry field that reports when the user or the program moves
// the keyboard focus into it, when the user asks to copy with nothing
// selected, for a frequency entry (Ctrl+F) or for a step through standard
// values (Up, Down, Page Up, Page Down), and keeps the number with which its
// text begins.
class Field : public QLineEdit
{
    Q_OBJECT

public:
    explicit Field(QWidget *parent);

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
    void copyWithoutSelection();
    void frequencyEntryRequested();
    void stepRequested(Step step);

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readLeadingNumber(const QString &text);

    double number = 0;
};
