#pragma once

class QWidget;

// Lets the window follow the pointer until the left button is released, as a
// press on a title bar would: the window manager moves it, or, where it
// offers no such move, the window follows the pointer by its own moves.
void DragWindow(QWidget &window);
