#pragma once

#include <optional>

// Answers the command line before the toolkit starts, since the toolkit ends
// the program when there is no display, and --help and --version need none.
// Help, version and a mistaken option are printed, and the program ended, by
// QCommandLineParser; an argument that is no option, or a start without a
// graphical session, is told on standard error. Gives the exit status when
// the program is to end without a window, nothing when the window is wanted.
std::optional<int> AnswerCommandLine(int argc, char *argv[]);
