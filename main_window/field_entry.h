#pragma once

#include <QObject>
#include <QString>

class Field;
class QEvent;

// Something typed into an entry field in place of its quantity. It starts
// with the field emptied and a placeholder that asks for it, and lasts until
// Return takes it, once the text allows, or Escape, Tab or a click elsewhere
// in the window gives the field back the text that it had. Made when asked
// for and deleted when it ends, so that nothing of it costs until then.
class FieldEntry : public QObject
{
    Q_OBJECT

public:
    Field *field() const { return entered; }
    // What the entry asks for and what Return does with it, "Target
    // frequency for C; Return solves", and the text that ending it without
    // taking one gives back.
    virtual QString wanted() const = 0;
    const QString &before() const { return textBefore; }

signals:
    // Return left the entry going, for the reason given.
    void refused(const QString &why);
    // The field has its text before the entry back.
    void givenBack(const QString &text);
    // The entry is over, the field as it is to stay, but for its accessible
    // description, which the window gives it again; the window deletes the
    // entry then.
    void ended();
    // Ctrl+I asked how the text typed so far will be read.
    void echoRequested(const QString &echo);

protected:
    // What the entry asks for: the field's placeholder, its accessible
    // description, and the whole hint as a tooltip, since the field is too
    // narrow for much of the placeholder in its large font.
    struct Asking
    {
        QString placeholder;
        QString description;
        QString tip;
    };

    FieldEntry(Field *field, const Asking &asking);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Return: the text typed is taken, ending the entry, or explained.
    virtual void take(const QString &typed) = 0;
    // How the text typed so far will be read, which the field's tooltip
    // shows as it is typed, before Return: "455 kilohertz".
    virtual QString echo(const QString &typed) const = 0;
    // Return left the entry going: the field's tooltip and accessible
    // description say why.
    void explain(const QString &why);
    // The field shows `text` and has no placeholder or tooltip of its own.
    void end(const QString &text);
    void giveBack();

private:
    void showTip(const QString &tip);
    // The window and every control in it, whose presses end the entry.
    void watchWindow(bool watch);

    Field *entered;
    QString textBefore;
    // The selection and caret that the field had, which ending the entry
    // without taking one gives back with its text.
    int selectionStart;
    int selectionLength;
    int caret;
    QString hint;
};
