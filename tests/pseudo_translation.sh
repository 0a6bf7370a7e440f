#!/usr/bin/env bash
# Builds a pseudo-translation of every translatable text of the sources, as
# KDE's x-test does: each text in brackets, ⟦Copy⟧, with its place markers and
# accelerators kept. A window run under it shows at a glance which texts skip
# the translation.
#
#   bash tests/pseudo_translation.sh SOURCE_DIR OUTPUT.qm
set -euo pipefail
SOURCE=$(realpath "${1:?usage: $0 SOURCE_DIR OUTPUT.qm}")
OUTPUT=${2:?usage: $0 SOURCE_DIR OUTPUT.qm}
qt_bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$SOURCE"
"$qt_bin/lupdate" -silent -locations none -no-ui-lines -extensions cpp,h -I . \
    calculator settings main_window window_behaviour startup -ts "$WORK/pseudo.ts"
python3 - "$WORK/pseudo.ts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
tree.getroot().set("language", "en")
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = "\u27e6%s\u27e7" % message.findtext("source")
tree.write(path, encoding="utf-8", xml_declaration=True)
PYTHON
"$qt_bin/lrelease" -silent "$WORK/pseudo.ts" -qm "$OUTPUT"
