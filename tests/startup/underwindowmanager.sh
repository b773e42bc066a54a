#!/bin/sh
# underwindowmanager.sh TWM COMMAND...: runs the command in the X server that
# xvfb-run started, under twm, which places every new window itself instead
# of waiting for a click to place it. Ends with the command's status.
wm=$1
shift
rc=$(mktemp)
printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n' >"$rc"
"$wm" -f "$rc" &
wm_pid=$!
# twm takes the screen within a moment of its start.
sleep 1
"$@"
status=$?
kill "$wm_pid"
rm -f "$rc"
exit $status
