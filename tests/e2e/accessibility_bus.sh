# Sourced after harness.sh by the tests that need an accessibility bus of
# their own: a private session bus, at-spi-bus-launcher and
# at-spi2-registryd, with no service started on demand, so that nothing is
# left running afterwards. The program then finds the bus as it finds a
# desktop's. Orca, when started, speaks into its debug log alone.
SESSION_BUS_PID= LAUNCHER_PID= REGISTRY_PID= LISTENER_PID= ORCA_PID=

children_of() {
    local stat rest parent
    for stat in /proc/[0-9]*/stat; do
        rest=$(cat "$stat" 2>/dev/null) || continue
        read -r _ parent _ <<<"${rest##*) }"
        [ "$parent" != "$1" ] || { stat=${stat#/proc/}; echo "${stat%/stat}"; }
    done
}

# Ends a process that is not this shell's child, and waits until it is gone.
end_process_of() {
    kill "$1" 2>/dev/null || return 0
    local tries=0
    while [ -n "$(process_state "$1")" ] && [ "$(process_state "$1")" != Z ] && ((tries++ < 40)); do
        sleep 0.05
    done
}

end_accessibility() {
    end_process "$ORCA_PID"
    end_process "$LISTENER_PID"
    end_process "$MIRVANE_PID"
    end_process "$REGISTRY_PID"
    # The accessibility bus first, so that the launcher that started it is
    # there to collect it rather than leave it to init.
    local bus
    if [ -n "$LAUNCHER_PID" ]; then
        for bus in $(children_of "$LAUNCHER_PID"); do
            end_process_of "$bus"
        done
    fi
    end_process "$LAUNCHER_PID"
    end_process "$SESSION_BUS_PID"
    cleanup
}
trap end_accessibility EXIT

bus_address_written() {
    [ -s "$WORK/session-bus-address" ]
}

accessibility_bus_known() {
    ACCESSIBILITY_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) || return 1
    ACCESSIBILITY_BUS=${ACCESSIBILITY_BUS//[[:space:]]/}
}

registry_running() {
    dbus-send --bus="$ACCESSIBILITY_BUS" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry \
        2>/dev/null | grep -q true
}

# start_accessibility_bus [ON]: the bus, with the desktop's accessibility
# and its screen reader on, or with ON=0 off until org.a11y.Status says so.
start_accessibility_bus() {
    local on=${1:-1}
    # Nothing here is started by the bus itself, so nothing outlives the test.
    cat >"$WORK/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$WORK/session-bus.conf" --nofork --print-address=3 \
        3>"$WORK/session-bus-address" 2>"$WORK/session-bus.log" &
    SESSION_BUS_PID=$!
    wait_until 10 "the session bus" bus_address_written
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS GSETTINGS_BACKEND=memory
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y="$on" --screen-reader="$on" \
        >"$WORK/launcher.log" 2>&1 &
    LAUNCHER_PID=$!
    # The registry asks the launcher where the accessibility bus is.
    wait_until 20 "the accessibility bus" accessibility_bus_known
    /usr/libexec/at-spi2-registryd >"$WORK/registryd.log" 2>&1 &
    REGISTRY_PID=$!
    wait_until 20 "the accessibility registry" registry_running
}

# The text with each run of blanks and line breaks as one blank: Orca's log
# indents the further lines of an utterance.
squeezed() {
    tr -s ' \n' '  '
}

orca_spoke() {
    local log said
    log=$(squeezed <"$WORK/orca.log" 2>/dev/null) || return 1
    said=$(printf '%s' "$1" | squeezed)
    [[ $log == *"SPEECH OUTPUT: '$said'"* ]]
}

# expect_spoken TEXT: Orca has said TEXT as one utterance.
expect_spoken() {
    wait_until 20 "Orca to say \"$1\"" orca_spoke "$1"
}

start_orca() {
    /usr/bin/python3 "$(dirname "$0")/orca_log.py" "$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    expect_spoken "Screen reader on."
    grep -q "SPEECH: Not available" "$WORK/orca.log" || fail "Orca found a speech server"
}
