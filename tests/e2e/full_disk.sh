#!/usr/bin/env bash
# Closing on a disk that has room for the lock file but not for a new copy of
# the settings: the old file stays whole, the program says why on standard
# error and still ends as usual. Needs a real tmpfs, so root.
source "$(dirname "$0")/harness.sh"

DISK=$WORK/disk
mkdir -p "$DISK"
# 8k is two pages: the settings file and a filler; the lock file is empty.
if ! mount -t tmpfs -o size=8k tmpfs "$DISK" 2>/dev/null; then
    echo "SKIP: cannot mount a tmpfs here (it needs root and a system that allows mounts)"
    exit 77
fi
trap 'end_process "$MIRVANE_PID"; umount "$DISK" || true; cleanup' EXIT

export XDG_CONFIG_HOME=$DISK
SETTINGS_DIR=$XDG_CONFIG_HOME/Mirvane
SETTINGS=$SETTINGS_DIR/Mirvane.conf
write_settings '[Other]' 'x=1' '[Setari]' 'Top= 1500' 'Left= 3000' 'OnTop= 0'
cp "$SETTINGS" "$WORK/before.conf"
head -c 4096 /dev/zero >"$SETTINGS_DIR/filler"

start_desktop
start_mirvane
expect_position 200 100
expect_band normal
# A save that succeeded would now write OnTop=-1.
right_press "${BACKGROUND_SPOTS[0]}"
expect_band above
click_at 1 "$LAMP"
expect_exit 0

cmp -s "$SETTINGS" "$WORK/before.conf" || fail "the settings file changed on a full disk"
mapfile -t complaints < <(grep -F "$SETTINGS" "$WORK/mirvane.log" || true)
((${#complaints[@]} == 1)) ||
    fail "expected one line naming $SETTINGS on standard error, found ${#complaints[@]}"
[[ ${complaints[0]} == *"the disk is full (No space left on device)"* ]] ||
    fail "the line does not give the reason: ${complaints[0]}"
leftovers=$(ls -A "$SETTINGS_DIR" | tr '\n' ' ')
[ "$leftovers" = "Mirvane.conf Mirvane.conf.lock filler " ] ||
    fail "the failed save left behind: $leftovers"

note "with room again, the next close saves"
rm "$SETTINGS_DIR/filler"
start_mirvane
expect_position 200 100
right_press "${BACKGROUND_SPOTS[0]}"
expect_band above
click_at 1 "$LAMP"
expect_exit 0
expect_settings 200 100 above
grep -qx '\[Other\]' "$SETTINGS" || fail "the [Other] section is gone"
