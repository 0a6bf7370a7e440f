#pragma once

#include "settings/settings_store.h"

#include <QByteArrayView>
#include <QList>

enum class Series;

// What the window keeps of itself between runs, in the user's store.
struct WindowSettings
{
    // The edges in twips from the screen's top left corner, as stored: not
    // yet brought onto any screen.
    float top;
    float left;
    bool onTop; // OnTopFlag
    Series series; // the standard values that the fields step through

    friend bool operator==(const WindowSettings &, const WindowSettings &) = default;
};

// The settings in a store's text, an entry that is absent read as its
// default: a first run's window stands at the screen's top left corner, on
// top. The store's entries are text: one that holds no number reads as 0, an
// unknown series as E12.
WindowSettings WindowSettingsFrom(QByteArrayView store);

// The store's entries that hold the settings, in the order and the spelling
// in which they are written.
QList<Setting> WindowSettingsEntries(const WindowSettings &settings);

// The settings in the user's store.
WindowSettings ReadWindowSettings();

// The settings written to the user's store in one write, so that two windows
// closing at once leave the entries of one of them rather than a mixture;
// false where the store could not be written (WriteSettings).
bool WriteWindowSettings(const WindowSettings &settings);
