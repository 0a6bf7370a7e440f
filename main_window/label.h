#pragma once

#include <QAccessible>
#include <QLabel>

class QAction;
class QMouseEvent;
class QPaintEvent;

// A transparent label that keeps every mouse event over its rectangle, even
// where it shows nothing, so that the window behind it never sees them. To
// assistive technology it is what it stands for on the picture: a text, a
// push button, a check box, a notification or the status bar that holds
// one (see LabelAccessible).
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent, QAccessible::Role standsFor = QAccessible::StaticText);

    QAccessible::Role accessibleRole() const { return role; }

    // The window's command that does what the label's action does, whose
    // keys assistive technology tells; none by default.
    void setCommand(const QAction *action) { commandAction = action; }
    const QAction *command() const { return commandAction; }

    // The press and toggle actions of assistive technology: the first does
    // what a click does, the second asks the window to switch the state that
    // the label shows.
    void click();
    void requestToggle();

signals:
    void clicked();
    void toggleRequested();
    void mouseMoved(short Button, short Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAccessible::Role role;
    const QAction *commandAction = nullptr;
    bool pressed = false;
};
