#!/usr/bin/env bash
# The real binary in a real X server under random input, as a restless user would give it:
#
#   stress-window.sh LUMAVO EVENTS SEED [SECONDS]
#
# Clicks, drags, hovers, wheel notches, keys and window resizes go in through xdotool, drawn
# from SEED, until EVENTS actions or SECONDS have passed. After each action lumavo must still
# run and keep its window; every PROBE_EVERY actions Back must bring the camera screen, whose
# picture must move. Resident memory is sampled as it goes into memory.csv. A failure prints
# the seed and step to replay, and keeps the run's files.
set -uo pipefail

readonly PROBE_EVERY=40 SAMPLE_EVERY=10
readonly SCREEN=1920x1200x24 DPI=96
# The scene must have moved this many pixels in half a second.
readonly MIN_CHANGED_PIXELS=50

if [[ $# -lt 3 || ! -x $1 || ! $2 =~ ^[0-9]+$ || ! $3 =~ ^[0-9]+$ || ! ${4:-0} =~ ^[0-9]+$ ]]; then
  echo "usage: $0 LUMAVO_BINARY EVENTS SEED [SECONDS]" >&2
  exit 2
fi
lumavo=$(realpath "$1") events=$2 seed=$3 seconds=${4:-0}
RANDOM=$seed

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-stress-window.XXXXXX")
xvfb="" wm="" app="" step=0 action="starting" failed=0
source "$(dirname "$0")/../scripts/x-session.sh"
cleanup() {
  stop_process "$app"; stop_process "$wm"; stop_process "$xvfb"
  if ((failed)); then echo "the run's files are kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
  failed=1
  echo "stress-window: FAILED, seed $seed, step $step ($action): $*" >&2
  echo "--- last lines of lumavo's stderr:" >&2
  tail -n 20 "$work/lumavo.log" >&2
  exit 1
}

# --- an X server, a window manager and lumavo ---------------------------------------------

for tool in Xvfb xdotool import compare openbox wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done
start_xvfb "$work" "$SCREEN" "$DPI" || fail "$x_problem"
start_openbox "$work" || fail "$x_problem"
mkdir -p "$work/home" "$work/config/Lumavo/Lumavo" "$work/runtime"
chmod 700 "$work/runtime"

languages=(da de en es fr id it pl pt ro sv ru uk ko)
printf '[General]\nlang=%s\n' "${languages[RANDOM % ${#languages[@]}]}" >"$work/config/Lumavo/Lumavo/Lumavo.ini"
HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
  "$lumavo" --size 1280x800 >"$work/lumavo.log" 2>&1 &
app=$!
win=""
for _ in $(seq 300); do
  win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
  [[ -n $win ]] && break
  kill -0 "$app" 2>/dev/null || fail "lumavo exited at start"
  sleep 0.1
done
[[ -n $win ]] || fail "no window within 30 s"

# --- actions ----------------------------------------------------------------------------

size() { xdotool getwindowgeometry "$win" | awk '/Geometry:/ {sub("x", " ", $2); print $2}'; }
read -r width height <<<"$(size)"
point() { echo $((RANDOM % width)) $((RANDOM % height)); }
move() { xdotool mousemove --window "$win" "$1" "$2"; }

click() { local x y; read -r x y <<<"$(point)"; action="click at $x,$y"; move "$x" "$y"; xdotool click 1; }
hover() {
  local x y n
  for ((n = 1 + RANDOM % 6; n > 0; n--)); do read -r x y <<<"$(point)"; move "$x" "$y"; done
  action="hover to $x,$y"
}
drag() {
  local x y n
  read -r x y <<<"$(point)"
  action="drag from $x,$y"
  move "$x" "$y"; xdotool mousedown 1
  for ((n = 1 + RANDOM % 8; n > 0; n--)); do
    x=$(((x + RANDOM % 161 - 80 + width) % width)) y=$(((y + RANDOM % 161 - 80 + height) % height))
    move "$x" "$y"
  done
  xdotool mouseup 1
}
wheel() {
  local x y button=$((4 + RANDOM % 2)) notches=$((1 + RANDOM % 4))
  read -r x y <<<"$(point)"
  action="$notches wheel notches $([[ $button == 4 ]] && echo up || echo down) at $x,$y"
  move "$x" "$y"; xdotool click --repeat "$notches" --delay 15 "$button"
}
key() {
  local keys=(Escape Escape space a Return Tab)
  local k=${keys[RANDOM % ${#keys[@]}]}
  action="key $k"; xdotool key --window "$win" "$k"
}
resize() {
  local shapes=("1280 800" "1920 1080" "1024 768" "768 1024" "800 1280" "640 400" "1440 900" "1200 1200")
  local w h
  read -r w h <<<"${shapes[RANDOM % ${#shapes[@]}]}"
  action="resize to ${w}x$h"
  xdotool windowsize "$win" "$w" "$h"
  sleep 0.2
  read -r width height <<<"$(size)"
}
wait_a_while() { action="wait"; sleep "0.$((RANDOM % 6))"; }

alive() {
  kill -0 "$app" 2>/dev/null || { wait "$app"; fail "lumavo exited with status $?"; }
  xdotool search --pid "$app" 2>/dev/null | grep -qx "$win" || fail "the window is gone"
}
# Back a few times reaches the camera screen, whose scene moves: the window still paints.
probe() {
  local changed
  action="probe: Back to the camera, then two captures 0.5 s apart"
  for _ in 1 2 3; do xdotool key --window "$win" Escape; sleep 0.6; done
  import -window "$win" "$work/probe-a.png" 2>>"$work/tools.log" || fail "could not capture the window"
  sleep 0.5
  import -window "$win" "$work/probe-b.png" 2>>"$work/tools.log" || fail "could not capture the window"
  changed=$(compare -metric AE -fuzz 1% "$work/probe-a.png" "$work/probe-b.png" null: 2>&1 | awk '{printf "%d", $1}')
  ((changed >= MIN_CHANGED_PIXELS)) || fail "the picture stood still: $changed pixels changed in 0.5 s"
}
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$app/status"; }

echo "seconds,step,resident_kb" >"$work/memory.csv"
start=$SECONDS
echo "stress-window: seed $seed, up to $events actions$( ((seconds)) && echo " or $seconds s"), DISPLAY=$DISPLAY"
for ((step = 1; step <= events; step++)); do
  ((seconds && SECONDS - start >= seconds)) && { step=$((step - 1)); break; }
  r=$((RANDOM % 100))
  if ((r < 30)); then click
  elif ((r < 42)); then drag
  elif ((r < 54)); then hover
  elif ((r < 66)); then wheel
  elif ((r < 80)); then key
  elif ((r < 84)); then resize
  else wait_a_while
  fi
  alive
  ((step % PROBE_EVERY == 0)) && probe
  ((step % SAMPLE_EVERY == 0)) && echo "$((SECONDS - start)),$step,$(resident_kb)" >>"$work/memory.csv"
done
((step > events)) && step=$events
alive
echo "$((SECONDS - start)),$step,$(resident_kb)" >>"$work/memory.csv"
# The memory curve, a line a minute (or ten lines for a short run).
awk -F, -v total=$((SECONDS - start)) 'NR > 1 {
    every = total >= 600 ? 60 : (total >= 10 ? int(total / 10) : 1)
    if ($1 >= next_at) { printf "  %4d s  step %6d  %6.1f MB\n", $1, $2, $3 / 1024; next_at = $1 + every }
    if (min == "" || $3 < min) min = $3; if ($3 > max) max = $3; last = $3
  } END { printf "resident memory: %.1f MB at least, %.1f MB at most, %.1f MB at the end\n", min / 1024, max / 1024, last / 1024 }' \
  "$work/memory.csv"
[[ -n ${KEEP_MEMORY:-} ]] && cp "$work/memory.csv" "$KEEP_MEMORY"
echo "stress-window: seed $seed, $step actions in $((SECONDS - start)) s: lumavo stayed alive and kept painting"
