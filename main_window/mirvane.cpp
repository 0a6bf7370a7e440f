#include "main_window/mirvane.h"

#include "calculator/frequency.h"
#include "calculator/quantity.h"
#include "calculator/standard_values.h"
#include "calculator/tank.h"
#include "main_window/caret_blink.h"
#include "main_window/controls.h"
#include "main_window/field.h"
#include "main_window/field_entries.h"
#include "main_window/field_menu.h"
#include "main_window/label.h"
#include "main_window/layout.h"
#include "main_window/mouse_arguments.h"
#include "main_window/pictures_and_fonts.h"
#include "main_window/result_line.h"
#include "main_window/screen_reader.h"
#include "settings/window_settings.h"
#include "window_behaviour/drag_window.h"
#include "window_behaviour/on_top.h"
#include "window_behaviour/window_twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

Mirvane::Mirvane(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , InUse(new Tank(this))
    , LT(NewField(this, "LT", Layout::LT, Quantity::Inductance, *InUse))
    , CT(NewField(this, "CT", Layout::CT, Quantity::Capacitance, *InUse))
    // To assistive technology the result line is a notification, which
    // never takes the focus; ScreenReader tells each result as news.
    , FL(NewCaption(this, "FL", Layout::FL, QAccessible::Notification, Layout::ResultFontPixels,
                    Layout::ResultText))
    , OT(NewCaption(this, "OT", Layout::OT, QAccessible::CheckBox, Layout::IndicatorFontPixels,
                    Layout::IndicatorText))
    , Close(NewLabel(this, "Close", Layout::Close, QAccessible::PushButton))
    , Compute(NewLabel(this, "Compute", Layout::Compute, QAccessible::PushButton))
    , Top(new OnTop(*this, *OT))
    , Reader(new ScreenReader(*this))
    , Shown(new ResultLine(*this, *FL, *Reader, *InUse))
    , Entries(new FieldEntries(*this, *InUse, *Reader))
{
    setWindowTitle(QStringLiteral("Mirvane"));
    setFixedSize(Layout::WindowSize);
    setFont(ArialOfPixels(11));
    Close->setText(QStringLiteral(" "));
    setTabOrder(LT, CT);
    auto *caretBlink = new CaretBlink(this);
    caretBlink->watch(LT);
    caretBlink->watch(CT);
    auto *fieldMenu = new FieldMenu(*this, *InUse, *Reader, *Entries);

    QAction *closeCommand = NewCommand(*this, tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(closeCommand, &QAction::triggered, this, &Mirvane::CLose_Click);
    QAction *onTopCommand =
        NewCommand(*this, tr("Always on top"), QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(onTopCommand, &QAction::triggered, Top, &OnTop::Toggle);
    // Neither a line edit nor the desktop takes F1.
    QAction *keysCommand = NewCommand(*this, tr("Tell the keys"), QKeySequence(Qt::Key_F1));
    connect(keysCommand, &QAction::triggered, this, &Mirvane::TellKeys);
    // Return reaches Compute_Click as the fields' own key, which a frequency
    // entry takes over; the command is not the window's, and only names it.
    auto *computeCommand = new QAction(tr("Compute"), this);
    computeCommand->setShortcut(QKeySequence(Qt::Key_Return));
    connect(computeCommand, &QAction::triggered, this, &Mirvane::Compute_Asked);
    Close->setCommand(closeCommand);
    OT->setCommand(onTopCommand);
    Compute->setCommand(computeCommand);

    LT->setChangeHandling(std::bind_front(&Mirvane::LT_Change, this));
    connect(LT, &Field::gotFocus, this, &Mirvane::LT_GotFocus);
    CT->setChangeHandling(std::bind_front(&Mirvane::CT_Change, this));
    connect(CT, &Field::gotFocus, this, &Mirvane::CT_GotFocus);
    connect(InUse, &Tank::valueChanged, this, [this](Quantity quantity) {
        Reader->describe(quantity == Quantity::Inductance ? *LT : *CT);
    });
    for (Field *field : {LT, CT}) {
        Reader->describe(*field);
        connect(field, &Field::stepRequested, this,
                [this, field](Step step) { StepStandard(field, step); });
        fieldMenu->serve(field);
        // Return in a field gives keyboard users the computation that the
        // pointer gets over the circuit drawing.
        connect(field, &QLineEdit::returnPressed, computeCommand, &QAction::trigger);
    }
    connect(Shown->resistanceCommand(), &QAction::triggered, Entries,
            &FieldEntries::startResistance);
    connect(Entries, &FieldEntries::solved, this, [this](const QString &news) {
        Calculeaza();
        if (!news.isEmpty())
            Reader->announce(news);
    });
    connect(Compute, &Label::clicked, computeCommand, &QAction::trigger);
    connect(Compute, &Label::mouseMoved, this, &Mirvane::Compute_MouseMove);
    connect(Close, &Label::clicked, closeCommand, &QAction::trigger);
    connect(OT, &Label::toggleRequested, onTopCommand, &QAction::trigger);
    connect(Top, &OnTop::changed, this, [this](bool onTop) { Reader->tellOnTop(*OT, onTop); });
}

Mirvane::~Mirvane()
{
    // QWidget's destructor closes the window, which takes the focus from a
    // field: an entry going on would give the field its text back, and the
    // field asks its change handling about its text once more, when the
    // window's own members are gone.
    delete Entries;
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
        Top->Toggle();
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

std::optional<QString> Mirvane::Field_Change(Field *field, const QString &Text)
{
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
        const bool same = Shown->showsInUse();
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

void Mirvane::TellKeys()
{
    auto *field = qobject_cast<Field *>(focusWidget());
    Reader->tellAndShow(ScreenReader::Keys(field ? *field : *LT));
}

void Mirvane::StepStandard(Field *field, Step step)
{
    const int caret = field->cursorPosition();
    if (!field->step(step))
        return;
    // As after a solve, but heard with the new value.
    Shown->showInUse(Telling::Quiet);
    Reader->tellStep(*field, InUse->resonance(), field->cursorPosition() != caret);
}

Field *Mirvane::Other(const Field *field) const
{
    return field == LT ? CT : LT;
}

void Mirvane::Incarca()
{
    const WindowSettings saved = ReadWindowSettings();
    MoveToTwips(*this, saved.left, saved.top);
    InUse->setSeries(saved.series);
    Top->Restore(saved.onTop);
}

void Mirvane::Salveaza()
{
    WriteWindowSettings({.top = TopTwips(*this),
                         .left = LeftTwips(*this),
                         .onTop = Top->OnTopFlag(),
                         .series = InUse->series()});
}

void Mirvane::Calculeaza()
{
    Shown->showInUse(Telling::Heard);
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
