#pragma once

#include <QAccessible>

#include "calculator/quantity.h"

class Field;
class Label;
class QColor;
class QRect;
class QWidget;

// The window's controls as its layout has them (layout.h), each named for
// the tests and the tools that look for it.

// An entry field in the field font and colours, holding one blank.
Field *NewField(QWidget *window, const char *name, const QRect &rectangle, Quantity quantity);

// A label in the window's font, aligned at the top left.
Label *NewLabel(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role);

// A label that shows a caption in a font and colour of its own.
Label *NewCaption(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role,
                  int fontPixels, const QColor &colour);
