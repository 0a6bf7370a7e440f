#pragma once

class QTemporaryDir;

// The window saves its place when it closes; this points the settings at a
// folder that the run removes, which also serves Qt as its runtime folder if
// none is set, and picks Qt's offscreen platform unless QT_QPA_PLATFORM names
// one. Called before the application is created.
void UseThrowawaySettings(const QTemporaryDir &folder);
