#include "main_window/field.h"

#include "calculator/leading_number.h"
#include "calculator/tank.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>

#include <limits>
#include <optional>
#include <utility>

namespace {

std::optional<Step> StepOf(const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return Step::Up;
    case Qt::Key_Down:
        return Step::Down;
    case Qt::Key_PageUp:
        return Step::DecadeUp;
    case Qt::Key_PageDown:
        return Step::DecadeDown;
    default:
        return std::nullopt;
    }
}

// The last character of a text, a surrogate pair counting as one.
QString LastCharacter(const QString &text)
{
    const bool pair =
        text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    return text.right(pair ? 2 : 1);
}

// A line edit hands every new text to its validator before laying it out,
// and takes what the validator makes of it: the one point where a change
// can be rewritten before it is shown.
class ChangeValidator : public QValidator
{
public:
    ChangeValidator(Field::ChangeHandling changeHandling, QObject *parent)
        : QValidator(parent)
        , handling(std::move(changeHandling))
    { }

    State validate(QString &text, int &caret) const override
    {
        if (std::optional<QString> rewritten = handling(text)) {
            text = *std::move(rewritten);
            caret = int(text.size());
        }
        return Acceptable;
    }

private:
    Field::ChangeHandling handling;
};

} // namespace

Field::Field(QWidget *parent, Quantity quantity, Tank &inUse)
    : QLineEdit(parent)
    , unitQuantity(quantity)
    , tank(inUse)
{
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
    // Connected first, so that the number is up to date for every other
    // receiver of the change.
    connect(this, &QLineEdit::textChanged, this, &Field::readLeadingNumber);
}

std::optional<double> Field::value() const
{
    return tank.value(unitQuantity);
}

bool Field::step(Step towards)
{
    const std::optional<UnitEntry> entry =
        StandardStep(unitQuantity, tank.series(), value().value_or(0), towards, separator());
    if (!entry)
        return false;
    tank.setPart(unitQuantity, entry->value);
    setText(entry->text);
    return true;
}

std::optional<QString> Field::takeUnitLetter(const QString &text)
{
    if (!ready || enteringOther)
        return std::nullopt;
    lastChar = LastCharacter(text);
    std::optional<UnitEntry> entry = ApplyUnitLetter(unitQuantity, text, separator());
    if (!entry)
        return std::nullopt;
    tank.setPart(unitQuantity, entry->value);
    return std::move(entry->text);
}

double Field::leadingNumber() const
{
    return number;
}

DecimalSeparator Field::separator() const
{
    return DecimalSeparator(locale());
}

void Field::setChangeHandling(ChangeHandling handling)
{
    delete validator();
    setValidator(handling ? new ChangeValidator(std::move(handling), this) : nullptr);
}

bool Field::event(QEvent *event)
{
    // With nothing selected, Copy is the window's command, which copies the
    // result: the line edit would take the key and copy nothing.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return true;
    }
    // A tooltip of the field's own, such as a frequency entry's, says more
    // than what it has in use.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           InUseText(unitQuantity, value(), separator().text()), this);
        return true;
    }
    return QLineEdit::event(event);
}

void Field::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // The number was read with the old locale's separator.
    if (event->type() == QEvent::LocaleChange)
        readLeadingNumber(text());
}

void Field::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window, or closing the field's own context menu,
    // returns the focus the field already had: that is no new entry.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Qt tells assistive technology of the focus only once this event is
    // over. A screen reader that hears the caret move before that takes the
    // focus for moved in silence, and the emptying that the focus brings
    // moves the caret to the start, unless it stands there already with
    // the text selected: a caret moved over selected text is told as the
    // selection alone, which moves nothing. What else a screen reader hears
    // of the window is in screen_reader.h.
    const int length = int(text().size());
    if (length > 0)
        setSelection(length, -length);
    emit gotFocus();
}

void Field::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<Step> step = StepOf(*event)) {
        event->accept();
        if (!enteringOther)
            emit stepRequested(*step);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Field::readLeadingNumber(const QString &text)
{
    number = LeadingNumber(text, separator().comma());
}
