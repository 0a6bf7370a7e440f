/*
 * Adds the commands that work a field's value to the field's standard edit menu. The constructor
 * makes two window commands and wires them to the entries object. From then on a context menu
 * request or Shift+F10 leads to popUp, which builds a new menu each time. The commands are shared
 * between those menus, while the submenu is made afresh from the tank's current series.
 */
#include "main_window/field_menu.h"

#include "calculator/standard_values.h"
#include "calculator/tank.h"
#include "main_window/controls.h"
#include "main_window/field.h"
#include "main_window/field_entries.h"
#include "main_window/screen_reader.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

FieldMenu::FieldMenu(QWidget &menuWindow, Tank &inUse, ScreenReader &screenReader,
                     FieldEntries &entries)
    : QObject(&menuWindow)
    , window(menuWindow)
    , tank(inUse)
    , reader(screenReader)
    , solve(NewCommand(menuWindow, tr("Solve from a frequency\u2026"),
                       QKeySequence(Qt::CTRL | Qt::Key_F)))
    , tuning(NewCommand(menuWindow, tr("Tuning range\u2026"), QKeySequence(Qt::CTRL | Qt::Key_B)))
{
    connect(solve, &QAction::triggered, &entries, &FieldEntries::startFrequency);
    connect(tuning, &QAction::triggered, &entries, &FieldEntries::startTuning);
    // Neither a line edit nor the desktop takes Shift+F10.
    QAction *menuKey =
        NewCommand(menuWindow, tr("Open the field's menu"), QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, &FieldMenu::popUpAtCaret);
}

void FieldMenu::serve(Field *field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field](const QPoint &at) { popUp(field, at); });
}

void FieldMenu::popUp(Field *field, const QPoint &at)
{
    // The caller owns the menu Qt creates here, so it is set to delete itself on closing. That
    // takes the submenu, its child, along, but not the shared commands, since insertAction takes
    // no ownership.
    QMenu *menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *first = menu->actions().value(0);
    // Each insertion lands directly before Qt's first entry, so the calls stand in the order
    // shown: solve, series, tuning, separator.
    menu->insertAction(first, solve);
    menu->insertMenu(first, seriesMenu(menu));
    menu->insertAction(first, tuning);
    menu->insertSeparator(first);
    menu->popup(field->mapToGlobal(at));
}

void FieldMenu::popUpAtCaret()
{
    // The caret's rectangle is in the field's coordinates, which popUp maps to the screen. With
    // the focus elsewhere no menu opens.
    if (auto *field = qobject_cast<Field *>(window.focusWidget()))
        popUp(field, field->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
}

QMenu *FieldMenu::seriesMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("Standard values"), parent);
    auto *choice = new QActionGroup(menu);
    for (Series series : AllSeries) {
        QAction *entry = menu->addAction(SeriesName(series).toString(), this, [this, series] {
            tank.setSeries(series);
            reader.tellSeries(series);
        });
        entry->setCheckable(true);
        entry->setChecked(series == tank.series());
        // A QActionGroup is exclusive by default, so only one series is checked at a time.
        choice->addAction(entry);
    }
    return menu;
}
