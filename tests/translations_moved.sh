#!/usr/bin/env bash
# A translation whose text has moved to another class keeps its words in the
# new place but waits there, unfinished, for a translator to look at it,
# while a translation that stays where it was stays finished. The texts are
# the sources' own, as they stand: a first run of the update script on an
# empty translation source names them and their classes, and a small fixture
# then holds one of them, finished, under a class that no longer has it.
#
#   bash tests/translations_moved.sh SOURCE_DIR
set -euo pipefail
SOURCE=$(realpath "${1:?usage: $0 SOURCE_DIR}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
update() { bash "$SOURCE/scripts/update-translations.sh" "$WORK" >/dev/null; }

printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n</TS>\n' \
    >"$WORK/mirvane_de.ts"
update
python3 - "$WORK/mirvane_de.ts" "$WORK/texts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

# Two plain texts of two messages: one to move away, one to keep.
texts = [(c.findtext("name"), m.findtext("source"))
         for c in ET.parse(sys.argv[1]).getroot().iter("context") for m in c.iter("message")
         if m.get("numerus") != "yes" and m.find("comment") is None]
(moved_to, moved), (kept_in, kept) = texts[0], texts[1]
with open(sys.argv[1], "w", encoding="utf-8") as ts:
    ts.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n')
    for context, source, words in (("GoneAway", moved, "Alte Wörter"), (kept_in, kept, "Bleibt")):
        ts.write("<context><name>%s</name><message><source>%s</source>"
                 "<translation>%s</translation></message></context>\n"
                 % (escape(context), escape(source), words))
    ts.write("</TS>\n")
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("\n".join((moved_to, moved, kept_in, kept)))
PYTHON
update
python3 - "$WORK/mirvane_de.ts" "$WORK/texts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

moved_to, moved, kept_in, kept = open(sys.argv[2], encoding="utf-8").read().split("\n")
found = {(c.findtext("name"), m.findtext("source")): m.find("translation")
         for c in ET.parse(sys.argv[1]).getroot().iter("context") for m in c.iter("message")}
failures = 0
for context, source, words, kind in ((moved_to, moved, "Alte Wörter", "unfinished"),
                                     (kept_in, kept, "Bleibt", None)):
    translation = found.get((context, source))
    got = None if translation is None else (translation.text, translation.get("type"))
    if got != (words, kind):
        failures += 1
        print("FAIL: %s: %a: want %a, got %a" % (context, source, (words, kind), got))
for context, source in found:
    if context == "GoneAway":
        failures += 1
        print("FAIL: %a stays under the class it left" % source)
if failures:
    sys.exit(1)
print("ok: a moved translation waits for review under %s; one kept in %s stays finished"
      % (moved_to, kept_in))
PYTHON
