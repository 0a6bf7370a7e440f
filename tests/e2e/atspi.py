#!/usr/bin/python3
# What a screen reader sees of the running program, through the AT-SPI bus:
#   atspi.py show NAME          prints the role, states, actions, their keys
#                               and the text of the control named NAME
#   atspi.py do NAME ACTION     performs one of its actions
#   atspi.py words NAME         prints the word that a screen reader asks for
#                               at the end of the text of NAME, and at -1
#   atspi.py extents NAME START END...
#                               prints, a line each range, the box on the
#                               screen around the characters of NAME from
#                               START to END: x, y, width and height
#   atspi.py listen LOG         writes a line to LOG for every change of a
#                               checked, showing or focused state, until ended
# The program is the process MIRVANE_PID; the listener knows it by its name.
import os
import sys

import pyatspi
from gi.repository import Atspi, GLib

APPLICATION = "mirvane"

# libatspi's own limits on an answer, 800 ms a call and 15 s for an
# application that is starting, scaled as every deadline of the tests is.
SCALE = float(os.environ.get("MIRVANE_TEST_TIMEOUT_SCALE") or 1)
Atspi.set_timeout(int(800 * SCALE), int(15000 * SCALE))


# The program's process is found through the bus, without asking every
# application for its name: one that is busy, such as Orca, could hold the
# question up for D-Bus's whole time-out.
def application():
    pid = int(os.environ["MIRVANE_PID"])
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application of process {pid} on the accessibility bus")


def control(name):
    found = pyatspi.findDescendant(application(), lambda obj: obj is not None and obj.name == name)
    if found is None:
        sys.exit(f"no control named {name!r}")
    return found


def states(obj):
    return sorted(pyatspi.stateToString(state) for state in obj.getState().getStates())


# The names of the actions, each with the keys that do the same.
def actions_and_keys(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getKeyBinding(i)) for i in range(action.nActions)]


def actions(obj):
    return [name for name, _ in actions_and_keys(obj)]


def shown_text(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def show(name):
    obj = control(name)
    print(f"role: {obj.getRoleName()}")
    print(f"states: {' '.join(states(obj))}")
    print(f"actions: {' '.join(actions(obj))}")
    print(f"keys: {' '.join(keys for _, keys in actions_and_keys(obj))}")
    text = shown_text(obj)
    if text is not None:
        print(f"text: {text}")


def do(name, wanted):
    obj = control(name)
    names = actions(obj)
    if wanted not in names:
        sys.exit(f"{name!r} has no action {wanted!r}, only {names}")
    obj.queryAction().doAction(names.index(wanted))


# Orca asks for the word at the caret, which is often at the end.
def words(name):
    text = control(name).queryText()
    for offset in (text.characterCount, -1):
        print(text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START))


def extents(name, *offsets):
    text = control(name).queryText()
    for start, end in zip(offsets[::2], offsets[1::2]):
        print(*text.getRangeExtents(int(start), int(end), pyatspi.DESKTOP_COORDS))


def listen(path):
    log = open(path, "a", buffering=1)

    def on_event(event):
        source = event.source
        try:
            if source.getApplication().name != APPLICATION:
                return
            line = f"{event.type} {event.detail1} {source.getRoleName()} {source.name!r}"
            text = shown_text(source)
            if text is not None:
                line += f" text={text!r}"
        except Exception as error:  # the object may be gone by now
            line = f"{event.type} {event.detail1} unreadable: {error}"
        log.write(line + "\n")

    for kind in ("checked", "showing", "focused"):
        pyatspi.Registry.registerEventListener(on_event, f"object:state-changed:{kind}")
    log.write("listening\n")
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    commands = {"show": show, "do": do, "words": words, "extents": extents, "listen": listen}
    commands[command](*arguments)
