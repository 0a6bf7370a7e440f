#pragma once

#include <QAccessible>

#include "calculator/quantity.h"

class Field;
class Label;
class QAction;
class QKeySequence;
class QString;
class Tank;
class QColor;
class QRect;
class QWidget;

// The window's controls as its layout has them (layout.h), each named for
// the tests and the tools that look for it.

// An entry field in the field font and colours, holding one blank, for the
// tank's value of `quantity`.
Field *NewField(QWidget *window, const char *name, const QRect &rectangle, Quantity quantity,
                Tank &tank);

// A label in the window's font, aligned at the top left.
Label *NewLabel(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role);

// A label that shows a caption in a font and colour of its own.
Label *NewCaption(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role,
                  int fontPixels, const QColor &colour);

// A command of the window: one action for its menu entry, its keys, and the
// keys that assistive technology names for it.
QAction *NewCommand(QWidget &window, const QString &text, const QKeySequence &keys);
