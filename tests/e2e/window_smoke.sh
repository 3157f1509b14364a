#!/usr/bin/env bash
# Starts the real program in an SDL2 window on a virtual X display and drives
# it with real key events: the title, any key, F1, Esc, Shift-F1, exit 0.
# It runs in an empty scratch directory: the program finds its data beside
# itself in the run directory, and whatever it writes stays in the scratch.
set -u
program=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER
# The system's display libraries (D-Bus, the X and GL drivers SDL loads) keep
# memory until the process ends; the sanitizer build would call that a leak.
# The program's own memory is checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

has_colour() { # screenshot of the whole display holds the colour?
  import -window root "$work/shot.png" 2>/dev/null || return 1
  local n
  n=$(convert "$work/shot.png" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:mean>0]' info:)
  [ "$n" = 1 ]
}
fail() { echo "window smoke: $*"; exit 1; }

# Without a display the program says so and ends with exit status 1.
out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>/dev/null)
status=$?
[ $status -eq 1 ] || fail "without a display: exit status $status, not 1"
[ "$out" = "No graphics available!" ] || fail "without a display it said: $out"

(cd "$work" && "$program") &
pid=$!
win=$(timeout 20 xdotool search --sync --name '^Varloms$' | head -n1) || fail "no window"
sleep 0.5
has_colour '#AAAAAA' || fail "no title screen (light grey band)"
xdotool key --window "$win" space
# The main screen shows a record of the roll, which stays two seconds
# before the program reads keys again.
sleep 2.5
has_colour '#FF5555' || fail "no main screen (light red background)"
xdotool key --window "$win" F1
sleep 0.5
has_colour '#FF55FF' || fail "no help introduction (light magenta box)"
xdotool key --window "$win" Escape
sleep 0.5
has_colour '#FF55FF' && fail "Esc did not end help"
xdotool key --window "$win" shift+F1
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { kill $pid; fail "Shift-F1 did not end the program"; }
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"
echo "window smoke: passed"
