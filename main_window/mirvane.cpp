#include "main_window/mirvane.h"

#include "calculator/decimal_separator.h"
#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/resonance.h"
#include "calculator/standard_values.h"
#include "calculator/tuning_range.h"
#include "main_window/band_entry.h"
#include "main_window/caret_blink.h"
#include "main_window/controls.h"
#include "main_window/field.h"
#include "main_window/frequency_entry.h"
#include "main_window/label.h"
#include "main_window/layout.h"
#include "main_window/mouse_arguments.h"
#include "main_window/pictures_and_fonts.h"
#include "main_window/resistance_entry.h"
#include "main_window/result_line.h"
#include "main_window/screen_reader.h"
#include "main_window/tuning_entry.h"
#include "settings/twips.h"
#include "settings/window_settings.h"
#include "window_behaviour/drag_window.h"
#include "window_behaviour/stacking.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

Mirvane::Mirvane(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , LT(NewField(this, "LT", Layout::LT, Quantity::Inductance))
    , CT(NewField(this, "CT", Layout::CT, Quantity::Capacitance))
    // To assistive technology the result line is a notification, which
    // never takes the focus; ScreenReader tells each result as news.
    , FL(NewCaption(this, "FL", Layout::FL, QAccessible::Notification, Layout::ResultFontPixels,
                    Layout::ResultText))
    , OT(NewCaption(this, "OT", Layout::OT, QAccessible::CheckBox, Layout::IndicatorFontPixels,
                    Layout::IndicatorText))
    , Close(NewLabel(this, "Close", Layout::Close, QAccessible::PushButton))
    , Compute(NewLabel(this, "Compute", Layout::Compute, QAccessible::PushButton))
    , Stack(new Stacking(*this, OnTopFlag))
    , Reader(new ScreenReader(*this))
    , Shown(new ResultLine(*this, *FL, *Reader, StandardSeries))
    , SolveCommand(Command(tr("Solve from a frequency\u2026"), QKeySequence(Qt::CTRL | Qt::Key_F),
                           &Mirvane::StartFrequencyEntry))
    , CloseCommand(Command(tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_Q), &Mirvane::CLose_Click))
    , OnTopCommand(
          Command(tr("Always on top"), QKeySequence(Qt::CTRL | Qt::Key_T), &Mirvane::ToggleOnTop))
    // Return reaches Compute_Click as the fields' own key, which a frequency
    // entry takes over; the command is not the window's, and only names it.
    , ComputeCommand(new QAction(tr("Compute"), this))
    // Neither a line edit nor the desktop takes Shift+F10 or F1.
    , MenuCommand(Command(tr("Open the field's menu"), QKeySequence(Qt::SHIFT | Qt::Key_F10),
                          &Mirvane::OpenFieldMenu))
    , KeysCommand(Command(tr("Tell the keys"), QKeySequence(Qt::Key_F1), &Mirvane::TellKeys))
    , TuningCommand(Command(tr("Tuning range\u2026"), QKeySequence(Qt::CTRL | Qt::Key_B),
                            &Mirvane::StartTuningEntry))
    , StandardSeries(Series::E12)
{
    setWindowTitle(QStringLiteral("Mirvane"));
    setFixedSize(Layout::WindowSize);
    setFont(ArialOfPixels(11));
    Close->setText(QStringLiteral(" "));
    setTabOrder(LT, CT);
    auto *caretBlink = new CaretBlink(this);
    caretBlink->watch(LT);
    caretBlink->watch(CT);

    ComputeCommand->setShortcut(QKeySequence(Qt::Key_Return));
    connect(ComputeCommand, &QAction::triggered, this, &Mirvane::Compute_Asked);
    Close->setCommand(CloseCommand);
    OT->setCommand(OnTopCommand);
    Compute->setCommand(ComputeCommand);

    LT->setChangeHandling(std::bind_front(&Mirvane::LT_Change, this));
    connect(LT, &Field::gotFocus, this, &Mirvane::LT_GotFocus);
    CT->setChangeHandling(std::bind_front(&Mirvane::CT_Change, this));
    connect(CT, &Field::gotFocus, this, &Mirvane::CT_GotFocus);
    for (Field *field : {LT, CT}) {
        Reader->describe(*field);
        connect(field, &Field::valueChanged, this, [this, field] {
            Reader->describe(*field);
            // Every new value is a part; a solve says otherwise once its
            // value is in use.
            Shown->usePart(field->quantity());
        });
        connect(field, &Field::stepRequested, this,
                [this, field](Step step) { StepStandard(field, step); });
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &at) { Field_ContextMenu(field, at); });
        // Return in a field gives keyboard users the computation that the
        // pointer gets over the circuit drawing.
        connect(field, &QLineEdit::returnPressed, ComputeCommand, &QAction::trigger);
    }
    connect(Shown->resistanceCommand(), &QAction::triggered, this, &Mirvane::StartResistanceEntry);
    connect(Compute, &Label::clicked, ComputeCommand, &QAction::trigger);
    connect(Compute, &Label::mouseMoved, this, &Mirvane::Compute_MouseMove);
    connect(Close, &Label::clicked, CloseCommand, &QAction::trigger);
    connect(OT, &Label::toggleRequested, OnTopCommand, &QAction::trigger);
    connect(Stack, &Stacking::bandChanged, this, &Mirvane::FollowBand);
}

Mirvane::~Mirvane()
{
    // An entry that lasts until the window closes gives nothing back.
    delete Entry;
    // QWidget's destructor closes the window, which takes the focus from a
    // field, and the field asks its change handling about its text once
    // more: by then the window's own members are gone.
    LT->setChangeHandling(nullptr);
    CT->setChangeHandling(nullptr);
}

void Mirvane::Load()
{
    Form_Load();
    show();
}

void Mirvane::paintEvent(QPaintEvent *)
{
    // Only the picture drawn for this screen's density is read, and only
    // when it is first needed: start-up waits for it.
    const int ratio = devicePixelRatio() > 1 ? 2 : 1;
    if (Background.isNull() || Background.devicePixelRatio() != ratio) {
        Background = RawPicture(ratio > 1 ? QStringLiteral(":/background@2x.rgb")
                                          : QStringLiteral(":/background.rgb"),
                                Layout::WindowSize * ratio, QImage::Format_RGB888);
        Background.setDevicePixelRatio(ratio);
    }
    // Qt's raster engine shares an image of 96 rows or more out among worker
    // threads, which start-up would then create for a picture that one
    // thread draws in a fraction of a millisecond. Strips of fewer rows, of
    // the picture's own pixels, keep the drawing on this thread. An RGB32
    // picture would stay on it in one piece, but costs more memory, converted
    // or stored (bench/README.md).
    constexpr int StripRows = 64;
    QPainter painter(this);
    const int rows = Background.height();
    for (int row = 0; row < rows; row += StripRows) {
        painter.drawImage(QPointF(0, qreal(row) / ratio), Background,
                          QRect(0, row, Background.width(), std::min(StripRows, rows - row)));
    }
}

void Mirvane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ThemeChange)
        FollowDesktopFont();
    QWidget::changeEvent(event);
}

void Mirvane::mousePressEvent(QMouseEvent *event)
{
    MoveStarted = false;
    const MouseArguments arguments = PressArguments(*event, *this);
    Form_MouseDown(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

void Mirvane::mouseMoveEvent(QMouseEvent *event)
{
    const MouseArguments arguments = MoveArguments(*event, *this);
    Form_MouseMove(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

void Mirvane::closeEvent(QCloseEvent *event)
{
    if (Ended) {
        event->accept();
        return;
    }
    short Cancel = 0;
    Form_Unload(Cancel);
    event->setAccepted(Cancel == 0);
}

void Mirvane::Form_Load()
{
    Incarca();
    LT->setText(QString());
    CT->setText(QString());
    FL->setText(QString());
    activateWindow();
    LT->setFocus(Qt::OtherFocusReason);
    // LReady, then CReady.
    LT->setReady();
    CT->setReady();
}

void Mirvane::Form_Unload(short &)
{
    Salveaza();
    EndProgram();
}

void Mirvane::Form_MouseDown(short Button, short, float, float)
{
    if (Button == 2)
        ToggleOnTop();
}

void Mirvane::Form_MouseMove(short Button, short, float, float)
{
    if (Button != 1 || MoveStarted)
        return;
    MoveStarted = true;
    DragWindow(*this);
}

std::optional<QString> Mirvane::LT_Change(const QString &Text)
{
    return Field_Change(LT, Text);
}

void Mirvane::LT_GotFocus()
{
    LT->setText(QString());
}

std::optional<QString> Mirvane::CT_Change(const QString &Text)
{
    return Field_Change(CT, Text);
}

void Mirvane::CT_GotFocus()
{
    CT->setText(QString());
}

// An entry typed in place of the quantity has letters of its own.
std::optional<QString> Mirvane::Field_Change(Field *field, const QString &Text)
{
    if (Entering(field))
        return std::nullopt;
    std::optional<QString> rewritten = field->takeUnitLetter(Text);
    if (rewritten)
        Reader->tellTaken(*field);
    return rewritten;
}

void Mirvane::Compute_Click()
{
    if (ComputationAllowed(LT->leadingNumber(), CT->leadingNumber()))
        Calculeaza();
}

void Mirvane::Compute_Asked()
{
    // With both values in use, Return computes, and says the result or why
    // there is none again where nothing new is shown.
    if (LT->value() && CT->value()
        && ComputationAllowed(LT->leadingNumber(), CT->leadingNumber())) {
        const std::optional<Resonance> latest = InUse();
        const bool same = latest ? Shown->showing(*latest) : Shown->showingNone(NoResultReason());
        Compute_Click();
        if (same)
            Shown->tellAgain();
        return;
    }
    auto *field = qobject_cast<Field *>(focusWidget());
    if (!field)
        field = LT;
    Reader->tellMissing(*field, *Other(field));
}

void Mirvane::Compute_MouseMove(short, short, float, float)
{
    Compute_Click();
}

void Mirvane::CLose_Click()
{
    close();
}

// Qt's own entries, built when asked for as the menu is, with the entries
// that work the field's value above them.
void Mirvane::Field_ContextMenu(Field *field, const QPoint &at)
{
    QMenu *menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, SolveCommand);
    menu->insertMenu(first, StandardValuesMenu(menu));
    menu->insertAction(first, TuningCommand);
    menu->insertSeparator(first);
    menu->popup(field->mapToGlobal(at));
}

void Mirvane::OpenFieldMenu()
{
    if (auto *field = qobject_cast<Field *>(focusWidget()))
        Field_ContextMenu(field,
                          field->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
}

void Mirvane::TellKeys()
{
    auto *field = qobject_cast<Field *>(focusWidget());
    Reader->tellAndShow(ScreenReader::Keys(field ? *field : *LT));
}

QMenu *Mirvane::StandardValuesMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("Standard values"), parent);
    auto *choice = new QActionGroup(menu);
    for (Series series : AllSeries) {
        QAction *entry = menu->addAction(SeriesName(series).toString(), this, [this, series] {
            StandardSeries = series;
            Reader->tellSeries(series);
        });
        entry->setCheckable(true);
        entry->setChecked(series == StandardSeries);
        choice->addAction(entry);
    }
    return menu;
}

QAction *Mirvane::Command(const QString &text, const QKeySequence &keys, void (Mirvane::*handler)())
{
    auto *command = new QAction(text, this);
    command->setShortcut(keys);
    connect(command, &QAction::triggered, this, handler);
    addAction(command);
    return command;
}

void Mirvane::StartFrequencyEntry()
{
    Field *field = EntryField();
    if (!field)
        return;
    auto *entry = new FrequencyEntry(field, Other(field));
    // From the values in use, as the solve itself: the focus may have emptied
    // the other field's text. Return and the pointer over the drawing keep
    // the guard on the texts.
    connect(entry, &FrequencyEntry::solved, this, [this, field] {
        Shown->useSolved(field->quantity());
        Calculeaza();
    });
    StartEntry(entry);
}

void Mirvane::StartResistanceEntry()
{
    Field *field = EntryField();
    if (!field)
        return;
    auto *entry = new ResistanceEntry(field);
    connect(entry, &ResistanceEntry::taken, Shown, &ResultLine::setResistance);
    connect(entry, &ResistanceEntry::taken, this,
            [this, field](double ohms) { Reader->tellResistance(*field, ohms); });
    StartEntry(entry);
}

void Mirvane::StartTuningEntry()
{
    Field *field = EntryField();
    if (!field)
        return;
    if (field->quantity() == Quantity::Capacitance) {
        auto *entry = new TuningEntry(field);
        connect(entry, &TuningEntry::taken, Shown, &ResultLine::setTuning);
        connect(entry, &TuningEntry::taken, this,
                [this, field](const std::optional<TuningCapacitor> &capacitor) {
                    Reader->tellTuning(*field, capacitor);
                });
        StartEntry(entry);
        return;
    }
    auto *entry = new BandEntry(field, Shown->tuning(), StandardSeries);
    // Told after the result is shown, whose news would cut it short.
    connect(entry, &BandEntry::solved, this, [this](const QString &coverage) {
        Shown->useSolved(Quantity::Inductance);
        Calculeaza();
        Reader->announce(coverage);
    });
    StartEntry(entry);
}

// The window's focus stays with its field while a menu is open.
Field *Mirvane::EntryField()
{
    auto *field = qobject_cast<Field *>(focusWidget());
    if (Entry || !field)
        return nullptr;
    if (!field->hasFocus())
        field->setFocus(Qt::OtherFocusReason);
    return field;
}

void Mirvane::StartEntry(FieldEntry *entry)
{
    Entry = entry;
    connect(Entry, &FieldEntry::ended, this, &Mirvane::EndEntry);
    connect(Entry, &FieldEntry::refused, Reader, &ScreenReader::announce);
    connect(Entry, &FieldEntry::echoRequested, Reader, &ScreenReader::announce);
    Field *field = Entry->field();
    connect(Entry, &FieldEntry::givenBack, this,
            [this, field](const QString &text) { Reader->tellGivenBack(*field, text); });
    Reader->tellEntering(Entry->wanted(), Entry->before());
}

void Mirvane::EndEntry()
{
    Reader->describe(*Entry->field());
    Entry->deleteLater();
    Entry = nullptr;
}

bool Mirvane::Entering(const Field *field) const
{
    return Entry && Entry->field() == field;
}

void Mirvane::StepStandard(Field *field, Step step)
{
    const int caret = field->cursorPosition();
    if (Entering(field) || !field->step(StandardSeries, step))
        return;
    // As after a solve, but heard with the new value.
    const std::optional<Resonance> latest = InUse();
    if (latest)
        Shown->showQuietly(*latest);
    else
        Shown->showNoneQuietly(NoResultReason());
    Reader->tellStep(*field, latest, field->cursorPosition() != caret);
}

Field *Mirvane::Other(const Field *field) const
{
    return field == LT ? CT : LT;
}

void Mirvane::ToggleOnTop()
{
    if (OnTopFlag)
        NoTopMost();
    else
        TopMost();
}

void Mirvane::TopMost()
{
    ShowOnTop(true);
    PlaceInLayer();
}

void Mirvane::NoTopMost()
{
    ShowOnTop(false);
    PlaceInLayer();
}

// Incarca sets OnTopFlag ahead of this: the restored state is no change.
void Mirvane::ShowOnTop(bool onTop)
{
    const bool changed = OnTopFlag != onTop;
    OT->setText(onTop ? QStringLiteral("Top") : QString());
    OT->adjustSize();
    OnTopFlag = onTop;
    if (changed)
        Reader->tellOnTop(*OT, onTop);
}

void Mirvane::FollowBand(Band band)
{
    ShowOnTop(band == Band::TopMost);
}

void Mirvane::Incarca()
{
    const WindowSettings saved = ReadWindowSettings();
    const float acrossTwips = TwipsPerPixelX(*this);
    const float downTwips = TwipsPerPixelY(*this);
    move(EdgePixels(EdgeTwips(saved.left, acrossTwips), acrossTwips, width()),
         EdgePixels(EdgeTwips(saved.top, downTwips), downTwips, height()));
    StandardSeries = saved.series;
    OnTopFlag = saved.onTop;
    if (OnTopFlag)
        TopMost();
    else
        NoTopMost();
}

void Mirvane::Salveaza()
{
    WriteWindowSettings(
        {.top = TopTwips(), .left = LeftTwips(), .onTop = OnTopFlag, .series = StandardSeries});
}

void Mirvane::Calculeaza()
{
    if (const std::optional<Resonance> latest = InUse())
        Shown->show(*latest);
    else
        Shown->showNone(NoResultReason());
}

std::optional<Resonance> Mirvane::InUse() const
{
    return ResonanceOf(LT->value().value_or(0), CT->value().value_or(0));
}

QString Mirvane::NoResultReason() const
{
    return NoResonanceText(LT->value(), CT->value());
}

void Mirvane::PlaceInLayer()
{
    const float acrossTwips = TwipsPerPixelX(*this);
    const float downTwips = TwipsPerPixelY(*this);
    const int across = PixelsFromTwips(float(width()) * acrossTwips, acrossTwips);
    const int down = PixelsFromTwips(float(height()) * downTwips, downTwips);
    const QRect pixels(EdgePixels(LeftTwips(), acrossTwips, across),
                       EdgePixels(TopTwips(), downTwips, down), across, down);
    Stack->place(pixels);
}

void Mirvane::EndProgram()
{
    Ended = true;
    // Nothing runs after the end: the controls' signals are cut, and a
    // disabled window receives no further input.
    for (QObject *control : children())
        control->blockSignals(true);
    setEnabled(false);
    QCoreApplication::exit(0);
}

float Mirvane::LeftTwips() const
{
    return float(x()) * TwipsPerPixelX(*this);
}

float Mirvane::TopTwips() const
{
    return float(y()) * TwipsPerPixelY(*this);
}
