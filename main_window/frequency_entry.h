#pragma once

#include <QObject>
#include <QString>

class Field;
class QEvent;

// A target frequency typed into an entry field in place of its quantity. It
// starts with the field emptied and a placeholder that asks for the
// frequency, and lasts until Return solves it, once the other field's value
// and the frequency allow, or Escape, Tab or a click elsewhere in the window
// gives the field back the text that it had. Made
// when asked for and deleted when it ends, so that nothing of it costs until
// then.
class FrequencyEntry : public QObject
{
    Q_OBJECT

public:
    FrequencyEntry(Field *field, const Field *other);

    Field *field() const { return entered; }
    // What the entry asks for, "Target frequency for C", and the text that
    // ending it without a solve gives back.
    QString wanted() const;
    const QString &before() const { return text; }

signals:
    // The field holds the solution, its text and its value; the entry ends.
    void solved();
    // Return left the entry going, for the reason given.
    void refused(const QString &why);
    // The field has its text before the entry back.
    void givenBack(const QString &text);
    // The entry is over, the field as it is to stay, but for its accessible
    // description, which the window gives it again; the window deletes the
    // entry then.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void solve();
    // Return left the entry going: the field's tooltip and accessible
    // description say what is missing.
    void explain(const QString &missing);
    void end(const QString &text);
    void giveBack();
    void showTip(const QString &tip);
    // The window and every control in it, whose presses end the entry.
    void watchWindow(bool watch);

    Field *entered;
    const Field *other;
    QString text;
};
