#pragma once

#include <optional>

class UserLanguage;

// Answers the command line before the toolkit starts, since the toolkit ends
// the program when there is no display, and --help and --version need none.
// Help and version go to standard output; a mistaken option or argument, a
// start without a graphical session, or an answer that standard output could
// not take (or that it cannot, `outputClosed` at the start), is told in one
// line on standard error, all in the user's language. Gives the exit status
// when the program is to end without a window, nothing when the window is
// wanted.
std::optional<int> AnswerCommandLine(int argc, char *argv[], const UserLanguage &language,
                                     bool outputClosed);
