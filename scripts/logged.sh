# Sourced by the scripts that keep a command's output out of the way:
#
#   run_logged LOG COMMAND...
#
# appends the command's output to LOG; when the command fails, it shows the
# log's last lines, names the log and exits 1.
run_logged() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        echo "--- the last lines of $log" >&2
        tail -n 25 "$log" >&2
        echo "$1 failed; its whole output is in $log" >&2
        exit 1
    fi
}
