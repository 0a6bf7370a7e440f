#include "main_window/mirvane.h"

#include "calculator/decimal_separator.h"
#include "calculator/frequency.h"
#include "calculator/leading_number.h"
#include "calculator/quantity.h"
#include "calculator/standard_values.h"
#include "calculator/tank_figures.h"
#include "calculator/target_frequency.h"
#include "main_window/caret_blink.h"
#include "main_window/field.h"
#include "main_window/frequency_entry.h"
#include "main_window/label.h"
#include "main_window/label_accessible.h"
#include "main_window/layout.h"
#include "main_window/mouse_arguments.h"
#include "main_window/pictures_and_fonts.h"
#include "settings/number_text.h"
#include "settings/settings_store.h"
#include "settings/twips.h"
#include "window_behaviour/drag_window.h"
#include "window_behaviour/stacking.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

namespace {

constexpr QStringView Application = u"Mirvane";
constexpr QStringView Section = u"Setari";

QPalette WithRole(QPalette palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(role, colour);
    return palette;
}

Field *NewField(QWidget *window, const char *name, const QRect &rectangle)
{
    const QFont font = ArialOfPixels(Layout::FieldFontPixels);
    Field *field = nullptr;
    CreateInFont(*window, font, [&] {
        field = new Field(window);
        field->setFont(font);
    });
    field->setObjectName(QLatin1StringView(name));
    field->setGeometry(rectangle);
    QPalette palette = WithRole(field->palette(), QPalette::Base, Layout::FieldBackground);
    field->setPalette(WithRole(palette, QPalette::Text, Layout::FieldText));
    field->setText(QStringLiteral(" "));
    return field;
}

Label *NewLabel(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role)
{
    auto *label = new Label(window, role);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(rectangle);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

Label *NewCaption(QWidget *window, const char *name, const QRect &rectangle, QAccessible::Role role,
                  int fontPixels, const QColor &colour)
{
    Label *label = NewLabel(window, name, rectangle, role);
    label->setFont(ArialOfPixels(fontPixels));
    label->setPalette(WithRole(label->palette(), QPalette::WindowText, colour));
    return label;
}

// To assistive technology the window is a frame, named by its title.
QAccessibleInterface *WindowAccessible(const QString &, QObject *object)
{
    auto *window = qobject_cast<Mirvane *>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// A field's description: what to type, the keys that work from it, and what
// it has in use, which changes with its stored value.
QString FieldDescription(Quantity quantity, std::optional<double> value, QStringView decimalPoint)
{
    QString description =
        quantity == Quantity::Inductance
            ? QStringLiteral("A number ended by u for microhenries or m for millihenries.")
            : QStringLiteral(
                "A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.");
    return description
        .append(u" Return computes the resonant frequency, Ctrl+C copies it, Ctrl+T switches"
                u" always on top and Ctrl+Q closes the window. Ctrl+F solves the field from a"
                u" target frequency; Up and Down step through standard values, Page Up and"
                u" Page Down by a decade. ")
        .append(InUseText(quantity, value, decimalPoint));
}

// The last character of a text, a surrogate pair counting as one.
QString LastCharacter(const QString &text)
{
    const bool pair =
        text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    return text.right(pair ? 2 : 1);
}

// Both fields handle a change alike, before the field shows it: once the
// last character is one of the field's unit letters, the value is stored and
// the text rewritten with the unit text, which the field shows with the
// caret at its end. The rewritten text is handled in turn; it ends on the
// unit text's final letter, which is no unit letter, and so changes nothing.
std::optional<QString> HandleChange(const QString &text, Quantity quantity,
                                    std::optional<double> &value, QString &lastChar, bool ready,
                                    DecimalSeparator separator)
{
    if (!ready)
        return std::nullopt;
    lastChar = LastCharacter(text);
    std::optional<UnitEntry> entry = ApplyUnitLetter(quantity, text, separator);
    if (!entry)
        return std::nullopt;
    value = entry->value;
    return std::move(entry->text);
}

} // namespace

Mirvane::Mirvane(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , LT(NewField(this, "LT", Layout::LT))
    , CT(NewField(this, "CT", Layout::CT))
    // A screen reader announces a notification when it is shown, without
    // moving the focus: the result line is one, shown anew with each result.
    , FL(NewCaption(this, "FL", Layout::FL, QAccessible::Notification, Layout::ResultFontPixels,
                    Layout::ResultText))
    , OT(NewCaption(this, "OT", Layout::OT, QAccessible::CheckBox, Layout::IndicatorFontPixels,
                    Layout::IndicatorText))
    , Close(NewLabel(this, "Close", Layout::Close, QAccessible::PushButton))
    , Compute(NewLabel(this, "Compute", Layout::Compute, QAccessible::PushButton))
    , Stack(new Stacking(*this))
    , StandardSeries(Series::E12)
{
    // Before anything asks for a label's interface, which Qt then keeps: Qt
    // keeps each factory once, however often a window installs it.
    QAccessible::installFactory(&LabelAccessible::Create);
    QAccessible::installFactory(&WindowAccessible);
    setWindowTitle(QStringLiteral("Mirvane"));
    setFixedSize(Layout::WindowSize);
    setFont(ArialOfPixels(11));
    Close->setText(QStringLiteral(" "));
    setTabOrder(LT, CT);
    auto *caretBlink = new CaretBlink(this);
    caretBlink->watch(LT);
    caretBlink->watch(CT);

    LT->setAccessibleName(QStringLiteral("Inductance"));
    DescribeInUse(LT);
    CT->setAccessibleName(QStringLiteral("Capacitance"));
    DescribeInUse(CT);
    FL->setAccessibleName(QStringLiteral("Resonant frequency"));
    FL->setAccessibleDescription(QStringLiteral("Press Return in a field to compute it"));
    OT->setAccessibleName(QStringLiteral("Always on top"));
    OT->setAccessibleDescription(
        QStringLiteral("Shows Top while the window stays above the others"));
    Close->setAccessibleName(QStringLiteral("Close"));
    Close->setAccessibleDescription(QStringLiteral("Saves the window's place and closes it"));
    Compute->setAccessibleName(QStringLiteral("Compute"));
    Compute->setAccessibleDescription(
        QStringLiteral("Computes the resonant frequency of the two entries"));
    LT->installEventFilter(this);
    CT->installEventFilter(this);
    FL->installEventFilter(this);

    LT->setChangeHandling(std::bind_front(&Mirvane::LT_Change, this));
    connect(LT, &Field::gotFocus, this, &Mirvane::LT_GotFocus);
    CT->setChangeHandling(std::bind_front(&Mirvane::CT_Change, this));
    connect(CT, &Field::gotFocus, this, &Mirvane::CT_GotFocus);
    for (Field *field : {LT, CT}) {
        connect(field, &Field::frequencyEntryRequested, this,
                [this, field] { StartFrequencyEntry(field); });
        connect(field, &Field::stepRequested, this,
                [this, field](Step step) { StepStandard(field, step); });
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &at) { Field_ContextMenu(field, at); });
    }
    // Return in a field gives keyboard users the computation that the
    // pointer gets over the circuit drawing.
    connect(LT, &QLineEdit::returnPressed, this, &Mirvane::Compute_Click);
    connect(CT, &QLineEdit::returnPressed, this, &Mirvane::Compute_Click);
    connect(Compute, &Label::clicked, this, &Mirvane::Compute_Click);
    connect(Compute, &Label::mouseMoved, this, &Mirvane::Compute_MouseMove);
    connect(Close, &Label::clicked, this, &Mirvane::CLose_Click);
    connect(Stack, &Stacking::bandChanged, this, &Mirvane::FollowBand);
    // The lamp and the on-top switch from the keyboard, by the same roads as
    // the pointer's; assistive technology names the keys with the actions.
    const QKeySequence closeKeys(Qt::CTRL | Qt::Key_Q);
    const QKeySequence onTopKeys(Qt::CTRL | Qt::Key_T);
    new QShortcut(closeKeys, this, this, &Mirvane::CLose_Click);
    new QShortcut(onTopKeys, this, this, &Mirvane::ToggleOnTop);
    Close->setKeyBinding(closeKeys);
    OT->setKeyBinding(onTopKeys);
    Compute->setKeyBinding(QKeySequence(Qt::Key_Return));
    // As in other calculators, Ctrl+C without a selection and the result
    // line's menu copy the result.
    connect(LT, &Field::copyWithoutSelection, this, &Mirvane::CopyResult);
    connect(CT, &Field::copyWithoutSelection, this, &Mirvane::CopyResult);
    FL->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FL, &QWidget::customContextMenuRequested, this, &Mirvane::FL_ContextMenu);
    connect(OT, &Label::toggleRequested, this, &Mirvane::ToggleOnTop);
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
    // thread draws in a fraction of a millisecond. Bands of fewer rows, of
    // the picture's own pixels, keep the drawing on this thread. An RGB32
    // picture would stay on it in one piece, but converted once it raised a
    // start-up's peak memory by 250 KiB (570 KiB at twice the density) for
    // the same instructions, and stored as RGB32 its pixels take a third
    // more pages than these.
    constexpr int BandRows = 64;
    QPainter painter(this);
    const int rows = Background.height();
    for (int row = 0; row < rows; row += BandRows) {
        painter.drawImage(QPointF(0, qreal(row) / ratio), Background,
                          QRect(0, row, Background.width(), std::min(BandRows, rows - row)));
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

bool Mirvane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    QString tip;
    if (watched == LT || watched == CT) {
        const auto *field = static_cast<const Field *>(watched);
        // A frequency entry's own tooltip tells what it waits for.
        if (Entering(field))
            return false;
        tip = InUseText(QuantityOf(field), ValueOf(field), DecimalPoint());
    } else if (watched == FL) {
        tip = FL_ToolTip();
    }
    auto *widget = static_cast<QWidget *>(watched);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, widget);
    return true;
}

void Mirvane::Form_Load()
{
    Incarca();
    LT->setText(QString());
    CT->setText(QString());
    FL->setText(QString());
    activateWindow();
    LT->setFocus(Qt::OtherFocusReason);
    LReady = true;
    CReady = true;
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
    std::optional<QString> rewritten = HandleChange(Text, Quantity::Inductance, LValue, LLastChar,
                                                    LReady && !Entering(LT), LT->separator());
    if (rewritten)
        Taken(LT);
    return rewritten;
}

void Mirvane::LT_GotFocus()
{
    LT->setText(QString());
}

std::optional<QString> Mirvane::CT_Change(const QString &Text)
{
    std::optional<QString> rewritten = HandleChange(Text, Quantity::Capacitance, CValue, CLastChar,
                                                    CReady && !Entering(CT), CT->separator());
    if (rewritten)
        Taken(CT);
    return rewritten;
}

void Mirvane::CT_GotFocus()
{
    CT->setText(QString());
}

void Mirvane::Compute_Click()
{
    if (ComputationAllowed(LT->leadingNumber(), CT->leadingNumber()))
        Calculeaza();
}

void Mirvane::Compute_MouseMove(short, short, float, float)
{
    Compute_Click();
}

void Mirvane::CLose_Click()
{
    close();
}

// Built when asked for, so that start-up does not pay for a menu that most
// runs never open.
void Mirvane::FL_ContextMenu(const QPoint &at)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QStringLiteral("Copy"), this, &Mirvane::CopyResult);
    copy->setShortcut(QKeySequence::Copy);
    QAction *hertz =
        menu->addAction(QStringLiteral("Copy in hertz"), this, &Mirvane::CopyResultInHertz);
    QAction *details =
        menu->addAction(QStringLiteral("Copy details"), this, &Mirvane::CopyResultDetails);
    for (QAction *entry : {copy, hertz, details})
        entry->setEnabled(!FL->text().isEmpty());
    menu->popup(FL->mapToGlobal(at));
}

// Qt's own entries, built when asked for as the menu is, with the entries
// that work the field's value above them.
void Mirvane::Field_ContextMenu(Field *field, const QPoint &at)
{
    QMenu *menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *first = menu->actions().value(0);
    auto *solve = new QAction(QStringLiteral("Solve from a frequency\u2026"), menu);
    solve->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(solve, &QAction::triggered, this, [this, field] { StartFrequencyEntry(field); });
    menu->insertAction(first, solve);
    menu->insertMenu(first, StandardValuesMenu(menu));
    menu->insertSeparator(first);
    menu->popup(field->mapToGlobal(at));
}

QMenu *Mirvane::StandardValuesMenu(QWidget *parent)
{
    auto *menu = new QMenu(QStringLiteral("Standard values"), parent);
    auto *choice = new QActionGroup(menu);
    for (Series series : AllSeries) {
        QAction *entry = menu->addAction(SeriesName(series).toString(), this,
                                         [this, series] { StandardSeries = series; });
        entry->setCheckable(true);
        entry->setChecked(series == StandardSeries);
        choice->addAction(entry);
    }
    return menu;
}

void Mirvane::StartFrequencyEntry(Field *field)
{
    if (Entry)
        return;
    if (!field->hasFocus())
        field->setFocus(Qt::OtherFocusReason);
    Entry = new FrequencyEntry(field);
    connect(Entry, &FrequencyEntry::solveRequested, this, &Mirvane::SolveFrequencyEntry);
    connect(Entry, &FrequencyEntry::ended, this, &Mirvane::EndFrequencyEntry);
}

void Mirvane::SolveFrequencyEntry(const QString &text)
{
    Field *field = Entry->field() == LT ? LT : CT;
    const Field *other = field == LT ? CT : LT;
    const std::variant<UnitEntry, Missing> solved =
        Solve(QuantityOf(field), text, ValueOf(other), field->separator());
    if (const Missing *missing = std::get_if<Missing>(&solved)) {
        if (*missing == Missing::Solution)
            Entry->explain(NoSolutionText(QuantityOf(other), *ValueOf(other), DecimalPoint()));
        else if (*missing == Missing::Frequency)
            Entry->explain(QStringLiteral("Type a frequency such as 455k"));
        else
            Entry->explain(other == CT ? QStringLiteral("Enter C first")
                                       : QStringLiteral("Enter L first"));
        return;
    }
    const UnitEntry &entry = std::get<UnitEntry>(solved);
    ValueOf(field) = entry.value;
    Entry->end(entry.text);
    DescribeInUse(field);
    Compute_Click();
}

void Mirvane::EndFrequencyEntry()
{
    Entry->deleteLater();
    Entry = nullptr;
}

bool Mirvane::Entering(const Field *field) const
{
    return Entry && Entry->field() == field;
}

void Mirvane::StepStandard(Field *field, Step step)
{
    if (Entering(field))
        return;
    std::optional<double> &value = ValueOf(field);
    const std::optional<UnitEntry> entry = StandardStep(
        QuantityOf(field), StandardSeries, value.value_or(0), step, field->separator());
    if (!entry)
        return;
    value = entry->value;
    field->setText(entry->text);
    DescribeInUse(field);
    Compute_Click();
}

std::optional<double> &Mirvane::ValueOf(const Field *field)
{
    return field == LT ? LValue : CValue;
}

Quantity Mirvane::QuantityOf(const Field *field) const
{
    return field == LT ? Quantity::Inductance : Quantity::Capacitance;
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
    PlaceInBand(Band::TopMost);
}

void Mirvane::NoTopMost()
{
    ShowOnTop(false);
    PlaceInBand(Band::Normal);
}

void Mirvane::ShowOnTop(bool onTop)
{
    // To assistive technology the caption is the checked state of OT, and
    // Incarca sets OnTopFlag ahead of this, so the caption tells the change.
    const bool changed = OT->text().isEmpty() == onTop;
    OT->setText(onTop ? QStringLiteral("Top") : QString());
    OT->adjustSize();
    OnTopFlag = onTop;
    if (!changed)
        return;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(OT, checked);
    QAccessible::updateAccessibility(&event);
    // A screen reader does not present the state of a control without the
    // focus; the restored state at start-up is no change to tell.
    if (isVisible())
        Announce(onTop ? QStringLiteral("Always on top on") : QStringLiteral("Always on top off"));
}

void Mirvane::FollowBand(Band band)
{
    ShowOnTop(band == Band::TopMost);
}

void Mirvane::Incarca()
{
    const QByteArray store = ReadSettingsText(Application);
    const float acrossTwips = TwipsPerPixelX(*this);
    const float downTwips = TwipsPerPixelY(*this);
    const double top = LeadingNumber(ReadSetting(store, Section, u"Top", QStringLiteral("0")));
    const double left = LeadingNumber(ReadSetting(store, Section, u"left", QStringLiteral("0")));
    move(EdgePixels(EdgeTwips(left, acrossTwips), acrossTwips, width()),
         EdgePixels(EdgeTwips(top, downTwips), downTwips, height()));

    StandardSeries = SeriesNamed(ReadSetting(store, Section, u"Series", QString()));

    // An absent edge reads as the text "0", but an absent OnTop means
    // top-most, a state of its own rather than a text: the entry is looked up
    // as it is, and only a present one is read as a number.
    const std::optional<QString> onTop = IniValue(store, Section, u"OnTop");
    OnTopFlag = !onTop || LeadingNumber(*onTop) != 0;
    if (OnTopFlag)
        TopMost();
    else
        NoTopMost();
}

void Mirvane::Salveaza()
{
    // One write for all the entries, so that two windows closing at once
    // leave the entries of one of them rather than a mixture.
    WriteSettings(Application, Section,
                  {{QStringLiteral("Top"), NumberText(TopTwips())},
                   {QStringLiteral("Left"), NumberText(LeftTwips())},
                   {QStringLiteral("OnTop"), NumberText(OnTopFlag ? -1 : 0)},
                   {QStringLiteral("Series"), SeriesName(StandardSeries).toString()}});
}

void Mirvane::Calculeaza()
{
    const double inductance = LValue.value_or(0);
    const double capacitance = CValue.value_or(0);
    const std::optional<double> frequency = ResonantFrequency(inductance, capacitance);
    if (!frequency)
        return;
    Freq = *frequency;
    FreqInductance = inductance;
    FreqCapacitance = capacitance;
    const QString shown = FrequencyText(Freq, DecimalPoint());
    if (shown == FL->text())
        return;
    FL->setText(shown);
    QAccessibleEvent announcement(FL, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&announcement);
}

QString Mirvane::FL_ToolTip() const
{
    if (FL->text().isEmpty())
        return {};
    QStringList lines = TankLines();
    lines.prepend(ComputedFromText(FreqInductance, FreqCapacitance, DecimalPoint()));
    return lines.join(u'\n');
}

QStringList Mirvane::TankLines() const
{
    return TankFigures(FreqInductance, FreqCapacitance, Freq, DecimalPoint());
}

void Mirvane::CopyResult()
{
    if (FL->text().isEmpty())
        return;
    QGuiApplication::clipboard()->setText(FL->text());
    Announce(QStringLiteral("Copied ") + FL->text());
}

void Mirvane::Taken(Field *field)
{
    DescribeInUse(field);
    Announce(SpokenQuantity(QuantityOf(field), *ValueOf(field), DecimalPoint()));
}

void Mirvane::DescribeInUse(Field *field)
{
    field->setAccessibleDescription(
        FieldDescription(QuantityOf(field), ValueOf(field), DecimalPoint()));
}

void Mirvane::Announce(const QString &news)
{
    // Of no size and so never seen, and made with the first news, so that
    // start-up does not pay for it.
    if (!Notice) {
        Notice = NewLabel(this, "Notice", QRect(), QAccessible::Notification);
        Notice->show();
    }
    Notice->setText(news);
    QAccessibleEvent shown(Notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Mirvane::DecimalPoint() const
{
    return DecimalSeparator(locale()).text().toString();
}

void Mirvane::CopyResultInHertz()
{
    if (!FL->text().isEmpty())
        QGuiApplication::clipboard()->setText(HertzText(Freq, DecimalSeparator(locale())));
}

void Mirvane::CopyResultDetails()
{
    if (FL->text().isEmpty())
        return;
    QStringList lines = TankLines();
    lines.prepend(FL->text());
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void Mirvane::PlaceInBand(Band band)
{
    const float acrossTwips = TwipsPerPixelX(*this);
    const float downTwips = TwipsPerPixelY(*this);
    const int across = PixelsFromTwips(float(width()) * acrossTwips, acrossTwips);
    const int down = PixelsFromTwips(float(height()) * downTwips, downTwips);
    const QRect pixels(EdgePixels(LeftTwips(), acrossTwips, across),
                       EdgePixels(TopTwips(), downTwips, down), across, down);
    Stack->place(band, pixels);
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
