/*
 * Shows the tank's resonant frequency, or keeps the reason why there is none, and serves it to the
 * clipboard, the tooltip and the screen reader. showInUse fetches the state from the tank and
 * stores it; the copy and tell commands work from that stored result and pass through hasResult
 * first. Storing a result clears the reason, and storing a reason clears the result.
 */
#include "main_window/result_line.h"

#include "calculator/frequency.h"
#include "calculator/tank.h"
#include "calculator/tank_figures.h"
#include "calculator/value_table.h"
#include "main_window/controls.h"
#include "main_window/label.h"
#include "main_window/screen_reader.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include <utility>

ResultLine::ResultLine(QWidget &window, Label &resultLine, ScreenReader &screenReader,
                       const Tank &inUse)
    : QObject(&resultLine)
    , line(resultLine)
    , reader(screenReader)
    , tank(inUse)
    // Keys that neither a line edit nor the desktop takes.
    , copy(NewCommand(window, tr("&Copy"), QKeySequence::Copy))
    , hertz(
          NewCommand(window, tr("Copy in &hertz"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)))
    , details(
          NewCommand(window, tr("Copy &details"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)))
    , tell(NewCommand(window, tr("Tell the tank's figures"), QKeySequence(Qt::CTRL | Qt::Key_I)))
    , resistance(
          NewCommand(window, tr("Series &resistance\u2026"), QKeySequence(Qt::CTRL | Qt::Key_R)))
    , menuKey(NewCommand(window, tr("Open the result's menu"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10)))
    , table(NewCommand(window, tr("Copy &table"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)))
{
    connect(copy, &QAction::triggered, this, &ResultLine::copyResult);
    connect(hertz, &QAction::triggered, this, &ResultLine::copyInHertz);
    connect(details, &QAction::triggered, this, &ResultLine::copyDetails);
    connect(tell, &QAction::triggered, this, &ResultLine::tellTankFigures);
    // The key has no pointer position to go by, so the menu opens at the line's lower left corner.
    connect(menuKey, &QAction::triggered, this, [this] { popUpMenu(QPoint(0, line.height())); });
    connect(table, &QAction::triggered, this, &ResultLine::copyTable);
    line.installEventFilter(this);
    line.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&line, &QWidget::customContextMenuRequested, this, &ResultLine::popUpMenu);
}

// The line is updated whatever telling says; telling decides only whether a change is announced.
// resultText() can be used here because putResult has just stored the latest result.
void ResultLine::showInUse(Telling telling)
{
    const std::optional<Resonance> latest = tank.resonance();
    const QString why = latest ? QString() : tank.noResonanceReason();
    const bool changed = latest ? putResult(*latest) : putReason(why);
    if (changed && telling == Telling::Heard)
        reader.announce(latest ? resultText() : why);
}

bool ResultLine::showsInUse() const
{
    const std::optional<Resonance> latest = tank.resonance();
    // Without a resonance, the line is up to date only if it holds no result and its stored reason
    // is the tank's present one.
    return latest ? showing(*latest) : !result && noResult == tank.noResonanceReason();
}

void ResultLine::tellAgain()
{
    if (hasResult())
        reader.announce(resultText());
}

bool ResultLine::putResult(const Resonance &latest)
{
    noResult.clear();
    // Compared before the assignment below, which would make the two equal every time.
    const bool same = showing(latest);
    // Stored even if the text stays the same, because the copies in hertz, the details and the
    // table use the values behind the text.
    result = latest;
    if (same)
        return false;
    line.setText(resultText());
    return true;
}

bool ResultLine::putReason(const QString &why)
{
    const bool shown = result.has_value();
    // The exchange stands in its own statement so that the new reason is stored even when a result
    // was shown; inside the return's || it would be skipped then.
    const bool newReason = std::exchange(noResult, why) != why;
    result.reset();
    line.setText(QString());
    return shown || newReason;
}

// Every move over the drawing computes again: only a new text is shown and
// announced.
bool ResultLine::showing(const Resonance &latest) const
{
    // Equal frequencies settle it without formatting. Otherwise two frequencies that round to the
    // same text count as the same.
    return result
           && (result->frequency == latest.frequency
               || FrequencyText(result->frequency, decimalPoint())
                      == FrequencyText(latest.frequency, decimalPoint()));
}

bool ResultLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    if (result || !noResult.isEmpty())
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           result ? ResonanceSummary(figureSource(), decimalPoint()) : noResult,
                           &line);
    else
        QToolTip::hideText();
    // Returning true ends the event here, so the widget's own tooltip handling does not run after
    // it.
    return true;
}

void ResultLine::popUpMenu(const QPoint &at)
{
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself on closing. The actions are only lent to it and outlast it.
    auto *menu = new QMenu(&line);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({copy, hertz, details, table});
    menu->addSeparator();
    menu->addAction(resistance);
    menu->popup(line.mapToGlobal(at));
}

// More than a query: with no result it also tells and shows the reason. Commands that read result
// call it first, since reading an empty optional is undefined.
bool ResultLine::hasResult()
{
    if (result)
        return true;
    reader.tellAndShow(noResult.isEmpty() ? tr("No result yet") : noResult);
    return false;
}

void ResultLine::copyResult()
{
    if (hasResult())
        copyText(resultText());
}

void ResultLine::copyInHertz()
{
    if (hasResult())
        copyText(HertzText(result->frequency, DecimalSeparator(line.locale())));
}

void ResultLine::copyDetails()
{
    if (hasResult())
        copyText(ResonanceDetails(figureSource(), decimalPoint()));
}

void ResultLine::copyTable()
{
    if (!hasResult())
        return;
    const QString point = decimalPoint();
    const std::optional<TuningCapacitor> &capacitor = tank.tuning();
    // If neither value has been given yet, the table is made as if the inductance had been given
    // last.
    const Quantity given = tank.lastGiven().value_or(Quantity::Inductance);
    const bool inductance = given == Quantity::Inductance;
    // A tuning capacitor takes precedence over the chosen series. Otherwise the value given last
    // is passed first and its partner second: after a capacitance, that is capacitance, then
    // inductance.
    const QString text =
        capacitor
            ? TuningTable(*capacitor, result->inductance, point)
            : StandardValuesTable(given, tank.series(),
                                  inductance ? result->inductance : result->capacitance,
                                  inductance ? result->capacitance : result->inductance, point);
    // Values of one sign but negative give a result, and no table.
    if (text.isEmpty()) {
        reader.announce(tr("No table for these values"));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    reader.announce(capacitor ? tr("Copied the tuning table")
                              : tr("Copied the table of standard values"));
}

void ResultLine::copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    reader.announce(tr("Copied %1").arg(text));
}

// The frequency first, with the values it comes from, which begin the
// summary.
void ResultLine::tellTankFigures()
{
    if (hasResult())
        reader.announce(
            resultText().append(u'\n').append(ResonanceSummary(figureSource(), decimalPoint())));
}

// Needs a stored result, as does figureSource: neither checks for one.
QString ResultLine::resultText() const
{
    return FrequencyText(result->frequency, decimalPoint());
}

FigureSource ResultLine::figureSource() const
{
    return tank.figureSource(*result);
}

QString ResultLine::decimalPoint() const
{
    // Asked of the line's locale at each call, so a later change of locale shows in the next text
    // made.
    return DecimalSeparator(line.locale()).text().toString();
}
