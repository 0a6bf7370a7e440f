#include "main_window/result_line.h"

#include "calculator/frequency.h"
#include "calculator/tank_figures.h"
#include "calculator/value_table.h"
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
                       const Series &chosenSeries)
    : QObject(&resultLine)
    , line(resultLine)
    , reader(screenReader)
    , copy(new QAction(tr("&Copy"), &window))
    , tell(new QAction(tr("Tell the tank's figures"), &window))
    , resistance(new QAction(tr("Series &resistance\u2026"), &window))
    , series(chosenSeries)
    , table(new QAction(tr("Copy &table"), &window))
{
    copy->setShortcut(QKeySequence::Copy);
    tell->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    resistance->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(copy, &QAction::triggered, this, &ResultLine::copyResult);
    connect(tell, &QAction::triggered, this, &ResultLine::tellTankFigures);
    table->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(table, &QAction::triggered, this, &ResultLine::copyTable);
    for (QAction *command : {copy, tell, table})
        command->setEnabled(false);
    for (QAction *command : {copy, tell, resistance, table})
        window.addAction(command);
    line.installEventFilter(this);
    line.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&line, &QWidget::customContextMenuRequested, this, &ResultLine::popUpMenu);
}

void ResultLine::show(const Resonance &latest)
{
    if (display(latest))
        reader.tellResult(line);
}

void ResultLine::showQuietly(const Resonance &latest)
{
    display(latest);
}

bool ResultLine::display(const Resonance &latest)
{
    const std::optional<Resonance> before = std::exchange(result, latest);
    copy->setEnabled(true);
    tell->setEnabled(true);
    table->setEnabled(true);
    // Every move over the drawing computes again: only a new text is shown
    // and announced.
    if (before && before->frequency == latest.frequency)
        return false;
    const QString shown = FrequencyText(latest.frequency, decimalPoint());
    if (before && FrequencyText(before->frequency, decimalPoint()) == shown)
        return false;
    line.setText(shown);
    return true;
}

void ResultLine::setResistance(double resistanceOhms)
{
    ohms = resistanceOhms;
}

void ResultLine::setTuning(const std::optional<TuningCapacitor> &capacitor)
{
    tuningCapacitor = capacitor;
}

void ResultLine::useSolved(Quantity field)
{
    solved = field;
    lastGiven = field;
}

void ResultLine::usePart(Quantity field)
{
    lastGiven = field;
    if (solved == field)
        solved.reset();
}

bool ResultLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    if (result)
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           ResonanceSummary(figureSource(), decimalPoint()), &line);
    else
        QToolTip::hideText();
    return true;
}

void ResultLine::popUpMenu(const QPoint &at)
{
    auto *menu = new QMenu(&line);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copy);
    QAction *hertz = menu->addAction(tr("Copy in &hertz"), this, &ResultLine::copyInHertz);
    QAction *details = menu->addAction(tr("Copy &details"), this, &ResultLine::copyDetails);
    for (QAction *entry : {hertz, details})
        entry->setEnabled(result.has_value());
    menu->addAction(table);
    menu->addSeparator();
    menu->addAction(resistance);
    menu->popup(line.mapToGlobal(at));
}

void ResultLine::copyResult()
{
    copyText(FrequencyText(result->frequency, decimalPoint()));
}

void ResultLine::copyInHertz()
{
    copyText(HertzText(result->frequency, DecimalSeparator(line.locale())));
}

void ResultLine::copyDetails()
{
    copyText(ResonanceDetails(figureSource(), decimalPoint()));
}

void ResultLine::copyTable()
{
    const QString point = decimalPoint();
    const bool inductance = lastGiven.value_or(Quantity::Inductance) == Quantity::Inductance;
    const QString text =
        tuningCapacitor
            ? TuningTable(*tuningCapacitor, result->inductance, point)
            : StandardValuesTable(inductance ? Quantity::Inductance : Quantity::Capacitance, series,
                                  inductance ? result->inductance : result->capacitance,
                                  inductance ? result->capacitance : result->inductance, point);
    // Values of one sign but negative give a result, and no table.
    if (text.isEmpty()) {
        reader.announce(tr("No table for these values"));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    reader.announce(tuningCapacitor ? tr("Copied the tuning table")
                                    : tr("Copied the table of standard values"));
}

void ResultLine::copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    reader.announce(tr("Copied %1").arg(text));
}

void ResultLine::tellTankFigures()
{
    reader.announce(ResonanceSummary(figureSource(), decimalPoint()));
}

FigureSource ResultLine::figureSource() const
{
    return {result->inductance, result->capacitance, result->frequency, series, ohms, solved,
            tuningCapacitor};
}

QString ResultLine::decimalPoint() const
{
    return DecimalSeparator(line.locale()).text().toString();
}
