/*
 * Makes the window's fields, labels and commands, already placed, coloured or given their keys.
 * Fields and commands have the given window as parent, which deletes them, so callers hold plain
 * pointers that they must not delete. Colours go through WithRole, which changes one role in a
 * copy of the control's palette and leaves the others as they were.
 */
#include "main_window/controls.h"

#include "main_window/field.h"
#include "main_window/label.h"
#include "main_window/layout.h"
#include "main_window/pictures_and_fonts.h"

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QRect>

namespace {

QPalette WithRole(QPalette palette, QPalette::ColorRole role, const QColor &colour)
{
    // Named without a colour group, the role gets the colour for the active, inactive and disabled
    // states alike.
    palette.setColor(role, colour);
    return palette;
}

} // namespace

Field *NewField(QWidget *window, const char *name, const QRect &rectangle, Quantity quantity,
                Tank &tank)
{
    const QFont font = ArialOfPixels(Layout::FieldFontPixels);
    Field *field = nullptr;
    // The lambda fills in the field by reference, and it has to have run when CreateInFont
    // returns: the next statement dereferences the pointer.
    CreateInFont(*window, font, [&] {
        field = new Field(window, quantity, tank);
        field->setFont(font);
    });
    field->setObjectName(QLatin1StringView(name));
    field->setGeometry(rectangle);
    QPalette palette = WithRole(field->palette(), QPalette::Base, Layout::FieldBackground);
    field->setPalette(WithRole(palette, QPalette::Text, Layout::FieldText));
    // No change handling is installed yet, so the blank is kept as it is.
    field->setText(QStringLiteral(" "));
    return field;
}

Label *NewLabel(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role)
{
    auto *label = new Label(window, role);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(rectangle);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

Label *NewCaption(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role,
                  int fontPixels, const QColor &colour)
{
    Label *label = NewLabel(window, name, rectangle, role);
    label->setFont(ArialOfPixels(fontPixels));
    label->setPalette(WithRole(label->palette(), QPalette::WindowText, colour));
    return label;
}

QAction *NewCommand(QWidget &window, const QString &text, const QKeySequence &keys)
{
    auto *command = new QAction(text, &window);
    command->setShortcut(keys);
    // Being the action's parent only gives the window ownership; the shortcut works once the
    // action is added to a widget.
    window.addAction(command);
    return command;
}
