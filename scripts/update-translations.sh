#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: every
# translatable text of the sources is in each translations/*.ts, new ones
# unfinished, and those no longer in the sources are dropped. A translation
# whose text has moved to another class (another context) is carried over to
# it, its words kept, but left unfinished for a translator to review: the same
# words may read differently in their new place. The guesses that lupdate
# makes from similar texts stay unfinished in the same way.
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
# lupdate has carried a moved text's translation over, unfinished; what no
# source uses any more is then of no use to anyone.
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
