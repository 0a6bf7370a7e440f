#!/usr/bin/python3
# Calls every method that the program's accessible objects export on the
# accessibility bus, as read from their introspection, with the arguments
# missing, extra, of the wrong type and at their extremes:
#   dbus_fuzz.py BUS PID [SKIP]
#   dbus_fuzz.py BUS PID --expected    makes only the calls of EXPECTED
# BUS is the accessibility bus's address and PID the program's process; an
# object named SKIP (the close button) is spared the action that would end
# the program. Every call must be answered, with a reply or an error, within
# a second; the first that is not ends the run with its description. A few
# calls on each text must be answered as EXPECTED says. Prints the number of
# calls made, then how many a reply answered and how many each error.
import itertools
import os
import sys
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

# A second for an answer, scaled as every deadline of the tests is.
ANSWER_MS = int(1000 * float(os.environ.get("MIRVANE_TEST_TIMEOUT_SCALE") or 1))
ROOT = "/org/a11y/atspi/accessible/root"
PROPERTIES = "org.freedesktop.DBus.Properties"
INT_MIN, INT_MAX = -(2**31), 2**31 - 1

# Values of each basic type: a plain one first, then the extremes.
VALUES = {
    "i": [0, INT_MIN, INT_MAX, -1, 1],
    "u": [0, 2**32 - 1, 1],
    "n": [0, -(2**15), 2**15 - 1],
    "q": [0, 2**16 - 1],
    "x": [0, -(2**63), 2**63 - 1],
    "t": [0, 2**64 - 1],
    "y": [0, 255],
    "b": [False, True],
    "d": [0.0, float("nan"), float("inf"), float("-inf"), -1e308],
    "s": ["", "x" * 100000, "\u00b5\U0001f600", "org.a11y.atspi.Text"],
    "o": ["/", ROOT],
    "g": ["", "a{sv}"],
}
# Something of another type for each type, and for a container.
OTHER = {"i": "s", "u": "s", "n": "s", "q": "s", "x": "s", "t": "s", "y": "s", "b": "s",
         "d": "s", "s": "i", "o": "i", "g": "i", "v": "i"}


def plain(signature):
    """A value of a complete single type: the first of VALUES, an empty container."""
    if signature in VALUES:
        return VALUES[signature][0]
    if signature == "v":
        return GLib.Variant("i", 0)
    if signature.startswith("a{"):
        return {}
    if signature.startswith("a"):
        return []
    if signature.startswith("("):
        return tuple(plain(item) for item in split(signature[1:-1]))
    raise ValueError(signature)


def extremes(signature):
    if signature in VALUES:
        return VALUES[signature]
    if signature == "v":
        return [GLib.Variant("i", INT_MAX), GLib.Variant("s", ""), GLib.Variant("ai", [])]
    if signature.startswith("a") and not signature.startswith("a{"):
        item = signature[1:]
        return [[], [plain(item)] * 1000]
    return [plain(signature)]


def split(signature):
    """The complete types of a signature, in order."""
    types, depth, start = [], 0, 0
    for index, char in enumerate(signature):
        if char in "({":
            depth += 1
        elif char in ")}":
            depth -= 1
        if depth == 0 and char != "a":
            types.append(signature[start:index + 1])
            start = index + 1
    return types


TEXT = "org.a11y.atspi.Text"
# (method, signature, arguments, the answer): the ranges that once hung the
# program, in the forms that got past its first guard, and a question that
# Qt left unanswered.
EXPECTED = [
    ("GetRangeExtents", "ii", (INT_MIN, INT_MAX), "org.freedesktop.DBus.Error.InvalidArgs"),
    ("GetRangeExtents", "iiui", (INT_MIN, INT_MAX, 0, 0), "org.freedesktop.DBus.Error.InvalidArgs"),
    ("GetRangeExtents", "iiu", (INT_MIN, INT_MAX, 0), "(iiii)"),
    ("GetRangeExtents", "", (), "org.freedesktop.DBus.Error.InvalidArgs"),
    ("GetBoundedRanges", "iiiiuuu", (0, 0, 366, 202, 0, 0, 0), "(a(iisv))"),
]


def expect(bus, name, path, method, signature, values, answer):
    try:
        reply = bus.call_sync(name, path, TEXT, method, GLib.Variant(f"({signature})", values),
                              None, Gio.DBusCallFlags.NO_AUTO_START, ANSWER_MS, None)
        got = reply.get_type_string()
    except GLib.Error as error:
        got = Gio.DBusError.get_remote_error(error) or error.message
    if got != answer:
        sys.exit(f"{TEXT}.{method}{values} at {path}: {got}, expected {answer}")


# How the calls were answered: by a reply, or by each error's name.
ANSWERS = {}


def call(bus, name, path, interface, method, types, values):
    parameters = GLib.Variant("(" + "".join(types) + ")", tuple(values))
    try:
        bus.call_sync(name, path, interface, method, parameters, None,
                      Gio.DBusCallFlags.NO_AUTO_START, ANSWER_MS, None)
        ANSWERS["reply"] = ANSWERS.get("reply", 0) + 1
        return
    except GLib.Error as error:
        remote = Gio.DBusError.get_remote_error(error) or error.message
        ANSWERS[remote] = ANSWERS.get(remote, 0) + 1
        if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) or \
                error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.CLOSED) or \
                "NoReply" in error.message or "ServiceUnknown" in error.message or \
                "Disconnected" in error.message:
            described = ", ".join(repr(value)[:40] for value in values)
            sys.exit(f"{interface}.{method}({described}) [{''.join(types)}] at {path}: "
                     f"{error.message}")


def argument_lists(types):
    """(types, values) for every form of call of a method that takes `types`."""
    values = [plain(kind) for kind in types]
    yield types, values
    # Missing: every shorter list, none at all among them.
    for length in range(len(types)):
        yield types[:length], values[:length]
    # Extra: one or two more.
    yield types + ["i"], values + [INT_MAX]
    yield types + ["s", "v"], values + ["x", GLib.Variant("i", 0)]
    # Wrong types, one argument at a time, and all at once.
    for index, kind in enumerate(types):
        other = OTHER.get(kind, "i")
        yield types[:index] + [other] + types[index + 1:], \
            values[:index] + [plain(other)] + values[index + 1:]
    if types:
        yield ["s"] * len(types), ["x"] * len(types)
        yield ["ai"], [[INT_MAX] * 10]
    # Extremes, one argument at a time, and every pair of the integers'
    # extremes in two places (ranges).
    for index, kind in enumerate(types):
        for value in extremes(kind)[1:]:
            yield types, values[:index] + [value] + values[index + 1:]
    numbers = [index for index, kind in enumerate(types) if kind == "i"]
    for first, second in itertools.combinations(numbers, 2):
        for a, b in itertools.product([INT_MIN, -1, INT_MAX], repeat=2):
            changed = list(values)
            changed[first], changed[second] = a, b
            yield types, changed


def introspected(bus, name, path):
    reply = bus.call_sync(name, path, "org.freedesktop.DBus.Introspectable", "Introspect",
                          None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                          ANSWER_MS, None)
    return ElementTree.fromstring(reply.unpack()[0])


def objects(bus, name):
    """The paths of the program's accessible objects, from the root down."""
    seen, waiting = [], [ROOT]
    while waiting:
        path = waiting.pop()
        if path in seen or not path.startswith("/org/a11y/atspi/accessible"):
            continue
        seen.append(path)
        reply = bus.call_sync(name, path, "org.a11y.atspi.Accessible", "GetChildren", None,
                              None, Gio.DBusCallFlags.NO_AUTO_START, ANSWER_MS, None)
        waiting.extend(child_path for _, child_path in reply.unpack()[0])
    return seen


def program_name(bus, pid):
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, None, Gio.DBusCallFlags.NONE, ANSWER_MS,
                          None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                              GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                              ANSWER_MS, None).unpack()[0]
        if owner == pid:
            return name
    sys.exit(f"process {pid} is not on the accessibility bus")


def object_name(bus, name, path):
    reply = bus.call_sync(name, path, PROPERTIES, "Get",
                          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None,
                          Gio.DBusCallFlags.NO_AUTO_START, ANSWER_MS, None)
    return reply.unpack()[0]


def main():
    address, pid = sys.argv[1], int(sys.argv[2])
    skip = sys.argv[3] if len(sys.argv) > 3 else None
    only_expected = skip == "--expected"
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    name = program_name(bus, pid)
    calls = 0
    paths = objects(bus, name)
    # A path that names no object, and one that names none of the program's.
    for path in paths + [ROOT[:-4] + "4294967295", ROOT[:-4] + "x"]:
        try:
            tree = introspected(bus, name, path)
        except GLib.Error:
            tree = introspected(bus, name, ROOT)
        spared = skip is not None and path in paths and object_name(bus, name, path) == skip
        interfaces = {interface.get("name"): interface for interface in tree.iter("interface")}
        if TEXT in interfaces and path in paths:
            for row in EXPECTED:
                expect(bus, name, path, *row)
                calls += 1
        if only_expected:
            continue
        for interface_name, interface in interfaces.items():
            methods = [(method.get("name"),
                        [arg.get("type") for arg in method.iter("arg")
                         if arg.get("direction", "in") == "in"])
                       for method in interface.iter("method")]
            # Every property by Get, with its arguments in every form, and Set
            # with values of its type.
            for prop in interface.iter("property"):
                forms = [(["s", "s"], [interface_name, prop.get("name")]), ([], []),
                         (["s"], [interface_name]),
                         (["s", "s", "i"], [interface_name, prop.get("name"), INT_MAX]),
                         (["i", "i"], [0, 0])]
                forms += [(["s", "s", "v"], [interface_name, prop.get("name"),
                                             GLib.Variant(prop.get("type"), value)])
                          for value in extremes(prop.get("type"))[:3]]
                for types, values in forms:
                    call(bus, name, path, PROPERTIES, "Get" if len(types) < 3 else "Set",
                         types, values)
                    calls += 1
            for method_name, types in methods:
                # Each method also as a property, as Qt's adaptor reads them.
                call(bus, name, path, PROPERTIES, "Get", ["s", "s"],
                     [interface_name, method_name[3:] if method_name.startswith("Get")
                      else method_name])
                calls += 1
                for forms_types, values in argument_lists(types):
                    if spared and method_name == "DoAction" and forms_types == ["i"] \
                            and values[0] in (0, 1, -1):
                        continue
                    call(bus, name, path, interface_name, method_name, forms_types, values)
                    calls += 1
        for types, values in [(["s"], [interface]) for interface in interfaces] + \
                list(argument_lists(["s"])):
            call(bus, name, path, PROPERTIES, "GetAll", types, values)
            calls += 1
        call(bus, name, path, "org.a11y.atspi.Accessible", "Frobnicate", [], [])
        calls += 1
    print(calls, " ".join(f"{answer}={count}" for answer, count in sorted(ANSWERS.items())))


main()
