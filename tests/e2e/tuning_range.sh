#!/usr/bin/env bash
# A builder's way to a tuning range by keyboard alone, in the language of the
# locale given (C.UTF-8 by default): Ctrl+B in C takes a tuning capacitor and
# Copy details gives its band with the coil, Ctrl+B in L solves the coil for
# a band, and Copy table gives the X clipboard the capacitor's 11 rows.
source "$(dirname "$0")/harness.sh"
export LC_ALL=${2:-C.UTF-8}

nbsp=$'\u00a0'
case $LC_ALL in
de_DE*)
    tuning_line="Abstimmung 4–20 pF mit 2 pF Streukapazität: 107,30 MHz bis 205,47 MHz"
    band_line="Abstimmung 10–365 pF mit 15 pF Streukapazität: 530,00 KHz bis 2,0663 MHz"
    header=$'C (pF)\tC mit Streukapazität (pF)\tf (MHz)'
    coil="237,3 uH" row=$'45,5\t60,5\t1,32828'
    ;;
fr_FR*)
    tuning_line="Accord 4–20 pF avec 2 pF de capacité parasite$nbsp: 107,30 MHz à 205,47 MHz"
    band_line="Accord 10–365 pF avec 15 pF de capacité parasite$nbsp: 530,00 KHz à 2,0663 MHz"
    header=$'C (pF)\tC avec capacité parasite (pF)\tf (MHz)'
    coil="237,3 uH" row=$'45,5\t60,5\t1,32828'
    ;;
*)
    tuning_line="Tuning 4–20 pF with 2 pF stray: 107.30 MHz to 205.47 MHz"
    band_line="Tuning 10–365 pF with 15 pF stray: 530.00 KHz to 2.0663 MHz"
    header=$'C (pF)\tC with stray (pF)\tf (MHz)'
    coil="237.3 uH" row=$'45.5\t60.5\t1.32828'
    ;;
esac

# The clipboard holds the header and 11 rows, the one given among them.
table_holds() {
    local table
    table=$(timeout "$(scaled 2)" xclip -o -selection clipboard 2>/dev/null) || return 1
    [ "$(wc -l <<<"$table")" = 12 ] && [ "$(head -n 1 <<<"$table")" = "$header" ] &&
        grep -qxF "$row" <<<"$table"
}

start_desktop
start_mirvane
wait_until 10 "the window to be active" is_active

note "Ctrl+B 4-20p+2p in C with 0.1 uH gives the tuning band in Copy details"
type_text 0.1u
xdotool key Tab
type_text 22p
xdotool key Return
xdotool key ctrl+b
type_text 4-20p+2p
xdotool key Return
expect_focused_text "22 pF"
expect_details "$tuning_line"

note "Ctrl+B 530k-1700k in L with 10-365p+15p set solves L, whose band covers it"
xdotool key ctrl+b
type_text 10-365p+15p
xdotool key Return
expect_focused_text "22 pF"
xdotool key shift+Tab
xdotool key ctrl+b
type_text 530k-1700k
xdotool key Return
expect_focused_text "$coil"
expect_details "$band_line"

note "Copy table gives the capacitor's 11 rows"
xdotool key ctrl+shift+t
wait_until 10 "the clipboard to hold the header and 11 rows with \"$row\"" table_holds
xdotool key ctrl+q
expect_exit 0
