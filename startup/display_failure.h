#pragma once

// The toolkit ends a program whose display cannot be reached with an abort
// and advice to reinstall it. While the application object is being made,
// that end is turned into one line on standard error and exit status 1:
// "mirvane: cannot connect to the X display :1". It watches the messages the
// toolkit prints anyway, so it adds nothing to a start that succeeds. The
// line is in the user's language.
class UserLanguage;
void WatchForUnreachableDisplay(const UserLanguage &language);
void EndWatchForUnreachableDisplay();
