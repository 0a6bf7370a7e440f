#pragma once

class QRect;
class QWidget;

enum class Band { TopMost, Normal };

// Places the window at `pixels` in the given stacking band, and shows it if
// it is hidden, without making it the active window.
void SetWindowBand(QWidget &window, Band band, const QRect &pixels);
