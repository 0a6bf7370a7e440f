#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: every
# translatable text of the sources is in each translations/*.ts, new ones
# unfinished, and those no longer in the sources are dropped. A translation
# whose text has moved to another class (another context) is carried over to
# it as finished, since the words are the same; lupdate alone carries it over
# but marks it unfinished, as it does the guesses from similar texts, which
# stay unfinished for a translator to review.
#
#   bash scripts/update-translations.sh [DIR]   (translations/ by default)
#
# DIR is where the .ts files are updated; the test of the translations
# points it at a copy.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-translations}
qt_bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
for tool in lupdate lconvert; do
    [ -x "$qt_bin/$tool" ] || {
        echo "$qt_bin/$tool not found: install qt6-l10n-tools (bash scripts/install-deps.sh build)" >&2
        exit 1
    }
done

for ts in "$dir"/mirvane_*.ts; do
    "$qt_bin/lupdate" -silent -locations none -no-ui-lines -extensions cpp,h -I . \
        calculator settings main_window window_behaviour startup -ts "$ts"
    python3 - "$ts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
messages = [m for c in tree.getroot().iter("context") for m in c.iter("message")]

def key(message):
    return (message.findtext("source"), message.findtext("comment"))

# What translators wrote, finished or kept from a vanished text.
written = {}
for message in messages:
    translation = message.find("translation")
    if translation is not None and translation.get("type") in (None, "vanished", "obsolete"):
        written.setdefault(key(message), set()).add(translation.text or "")
for message in messages:
    translation = message.find("translation")
    if (translation is not None and translation.get("type") == "unfinished"
            and translation.text and translation.text in written.get(key(message), ())):
        del translation.attrib["type"]
# Once carried over, what no source uses any more is of no use to anyone.
for context in list(tree.getroot().iter("context")):
    for message in list(context.iter("message")):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            context.remove(message)
    if context.find("message") is None:
        tree.getroot().remove(context)
tree.write(path, encoding="utf-8", xml_declaration=True)
PYTHON
    # Back to the layout that lupdate writes, so that the next run's
    # differences are only those of the texts.
    "$qt_bin/lconvert" -locations none -i "$ts" -o "$ts"
done
