#!/usr/bin/env bash
# Every translatable text of the sources has a finished German and French
# translation: the translation sources are brought up to date in a copy, as
# scripts/update-translations.sh brings them, and then no text that the
# sources have may be unfinished or empty there, nor lose or gain a place
# marker (%1, %n) or an accelerator (&) of its source.
#
#   bash tests/translations_complete.sh SOURCE_DIR
set -euo pipefail
SOURCE=$(realpath "${1:?usage: $0 SOURCE_DIR}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$SOURCE"/translations/mirvane_*.ts "$WORK"/
bash "$SOURCE/scripts/update-translations.sh" "$WORK"
python3 - "$WORK"/mirvane_*.ts <<'PYTHON'
import os
import re
import sys
import xml.etree.ElementTree as ET

def markers(text):
    return sorted(re.findall(r"%L?\d+|%n", text))

def accelerators(text):
    return text.replace("&&", "").count("&")

missing = 0
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if kind == "unfinished" or not (translation.text or "").strip():
                missing += 1
                print("FAIL: %s: %s: %r is not translated" % (
                    os.path.basename(path), context.findtext("name"), message.findtext("source")))
                continue
            source, text = message.findtext("source"), translation.text
            for what, of in (("place markers", markers), ("accelerators", accelerators)):
                if of(source) != of(text):
                    missing += 1
                    print("FAIL: %s: %s: %r has the %s %s of %r, not %s" % (
                        os.path.basename(path), context.findtext("name"), text, what, of(text),
                        source, of(source)))
if missing:
    print("%d texts lack a translation or its markers: bash scripts/update-translations.sh, "
          "then mend them in translations/*.ts" % missing)
    sys.exit(1)
print("ok: every text is translated in", ", ".join(os.path.basename(p) for p in sys.argv[1:]))
PYTHON
