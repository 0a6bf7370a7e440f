#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QLineEdit;

// A target frequency typed into an entry field in place of its quantity. It
// starts with the field emptied and a placeholder that asks for the
// frequency, and lasts until Return solves it or Escape, Tab or a click
// elsewhere gives the field back the text that it had. Made when asked for
// and deleted when it ends, so that nothing of it costs until then.
class FrequencyEntry : public QObject
{
    Q_OBJECT

public:
    explicit FrequencyEntry(QLineEdit *field);

    QLineEdit *field() const { return entered; }

    // Return left the entry going: the field's tooltip and accessible
    // description say what is missing.
    void explain(const QString &missing);
    // Ends the entry with this text in the field.
    void end(const QString &text);

signals:
    void solveRequested(const QString &text);
    // The entry is over, the field as it is to stay; the window deletes the
    // entry then.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTip(const QString &tip);

    QLineEdit *entered;
    QString text;
    QString placeholder;
    QString toolTip;
    QString description;
};
