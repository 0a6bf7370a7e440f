#!/usr/bin/env bash
# The result's figures as Copy details gives them through the real keyboard
# and the X clipboard: the Q and bandwidth from a series resistance typed
# with Ctrl+R, the standard parts after a solve, and the band of the series
# chosen in a field's menu.
source "$(dirname "$0")/harness.sh"

start_desktop
start_mirvane
wait_until 10 "the window to be active" is_active

note "Ctrl+R 10 with 100 uH and 10 nF gives Q and the bandwidth"
type_text 100u
xdotool key Tab
type_text 10n
xdotool key Return
expect_details "159.15 KHz"
xdotool key ctrl+r
type_text 10
xdotool key Return
wait_until 10 "C to be given back" clipboard_holds "10 nF"
expect_details "Q 10.0, bandwidth 15.915 KHz"

note "C solved for 455k names the best pair of E12 parts"
xdotool key ctrl+f
type_text 455k
xdotool key Return
wait_until 10 "C to be solved" clipboard_holds "1.2235 nF"
expect_details "1.2 nF and 22 pF in parallel: 455.29 KHz"
expect_tolerance_band E12

note "E24 chosen in C's menu gives its band instead"
choose_series "$CT_SPOT" 2
expect_tolerance_band E24
xdotool key ctrl+q
expect_exit 0
