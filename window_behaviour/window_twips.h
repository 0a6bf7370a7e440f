#pragma once

class QRect;
class QWidget;

// The window's place in twips, in which the settings keep it and the
// stacking request takes it, from the screen the window is on.

// Twips per logical pixel of the screen the widget is on, across and down.
float TwipsPerPixelX(const QWidget &widget);
float TwipsPerPixelY(const QWidget &widget);

// The window's left and top edges in twips.
float LeftTwips(const QWidget &window);
float TopTwips(const QWidget &window);

// Moves the window to edges read in twips, brought within what a window
// position can be.
void MoveToTwips(QWidget &window, double left, double top);

// The window's rectangle in whole pixels, from its place and size in twips,
// each rounded to the nearest pixel, a half to the even neighbour.
QRect PixelRectangle(const QWidget &window);
