#!/usr/bin/env bash
# Drives the real lumavo binary in a real X server, as a first-time user would. The headless
# harness steps its own clock, so it cannot see a window that draws once and then stands still.
#
#   real-window-test.sh LUMAVO RATIO     RATIO is the device pixel ratio: 1 or 2
#
# With KEEP_SHOTS=1 the screenshots and logs stay after a pass too.
#
# Positions come from the app's own report (LUMAVO_REPORT=1), in window coordinates; X11 and
# xdotool count physical pixels, which are window coordinates times the ratio.
set -uo pipefail

readonly SKIP=77
# Every wait is bounded, so the whole run stays far inside the ctest timeout.
readonly START_SECONDS=30 VIEW_SECONDS=15 EXIT_SECONDS=15
readonly SCREEN=1600x1000x24 DPI=96
# The control strip is this wide on every screen (Constants::COMPACT_CONTROLS_WIDTH_INCHES).
readonly STRIP_INCHES=0.625
# The scene must have moved this many pixels in half a second.
readonly MIN_CHANGED_PIXELS=50

if [[ $# -ne 2 || ! -x $1 || ! $2 =~ ^[12]$ ]]; then
  echo "usage: $0 LUMAVO_BINARY RATIO(1|2)" >&2
  exit 2
fi
lumavo=$1
ratio=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-window.XXXXXX")
log=$work/report.log
: >"$log"
# Set once the run ended without a failure: only then do its files go.
xvfb="" wm="" app="" step="setting up" tidy=0

source "$(dirname "$0")/../../scripts/x-session.sh"
cleanup() {
  if [[ -n $app ]] && ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    echo "--- lumavo exited with status $?" >&2
    app=""
  fi
  stop_process "$app"
  stop_process "$wm"
  stop_process "$xvfb"
  if ((tidy)) && [[ ${KEEP_SHOTS:-} != 1 ]]; then rm -rf "$work"; else echo "--- kept in $work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "RealWindow ratio $ratio: FAILED at step '$step': $*" >&2
  echo "--- last lines of lumavo's stderr:" >&2
  tail -n 30 "$log" >&2
  exit 1
}
skip() {
  echo "RealWindow ratio $ratio: SKIPPED: $*" >&2
  tidy=1
  exit "$SKIP"
}
ok() { echo "ok - $step${1:+ ($1)}"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- reading the report -------------------------------------------------------------------

# The number of complete lines so far: a line still being written is never read.
mark() { wc -l <"$log"; }

# Prints the first complete report line after line FROM that matches PATTERN, waiting up to
# SECONDS. Fails when lumavo exits first (status 2) or time runs out (status 1).
await() {
  local pattern=$1 seconds=$2 from=${3:-0} deadline found lines
  deadline=$(($(now_ms) + seconds * 1000))
  while :; do
    lines=$(mark)
    if ((lines > from)); then
      found=$(sed -n "$((from + 1)),${lines}p" "$log" | grep -m1 -E "^lumavo-report $pattern\$")
      [[ -n $found ]] && { echo "$found"; return 0; }
    fi
    kill -0 "$app" 2>/dev/null || return 2
    (($(now_ms) < deadline)) || return 1
    sleep 0.05
  done
}
# Like await, but fails the test with MESSAGE.
expect() {
  local line status
  line=$(await "$1" "$2" "${3:-0}")
  status=$?
  ((status == 0)) && { echo "$line"; return 0; }
  ((status == 2)) && fail "lumavo exited while waiting for: $4"
  fail "nothing within $2 s: $4"
}

# The lines of the first layout block after line FROM that was reported for VIEW, at the window
# size "W H" when one is given.
layout_for() {
  local view=$1 from=$2 size=${3:-[0-9]+ [0-9]+} header seq
  header=$(expect "layout [0-9]+ $size $view" "$VIEW_SECONDS" "$from" \
    "a layout report 1 s (app time) after '$view' showed; the app's clock does not run") || exit 1
  seq=$(awk '{print $3}' <<<"$header")
  expect "layout-end $seq" 5 "$from" "the end of layout report $seq" >/dev/null || exit 1
  sed -n "/^lumavo-report layout $seq /,/^lumavo-report layout-end $seq\$/p" "$log"
}

# "x y w h" of the button or rect whose path ends in NAME, in X pixels.
place_of() {
  local kind=$1 name=$2 block=$3
  awk -v kind="$kind" -v name="$name" -v r="$ratio" '
    $2 == kind && ($3 == name || substr($3, length($3) - length(name)) == "/" name) {
      print $4 * r, $5 * r, $6 * r, $7 * r; exit
    }' <<<"$block"
}
centre_of() { awk '{printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2}' <<<"$1"; }

# --- looking at the window ----------------------------------------------------------------

# Saves the part "x y w h" (X pixels, from the window's top-left) of the window as FILE.
shot() {
  local file=$1 x y w h
  read -r x y w h <<<"$2"
  import -window "$win" -crop "${w}x${h}+${x}+${y}" +repage "$work/$file" 2>>"$work/tools.log" ||
    fail "could not capture the window into $file"
}
# The number of pixels that differ between two captures, by more than FUZZ (default 1%).
changed_pixels() {
  compare -metric AE -fuzz "${3:-1%}" "$work/$1" "$work/$2" null: 2>&1 | awk '{printf "%d\n", $1}'
}
# Captures PLACE twice, half a second apart, and fails unless enough pixels moved.
expect_animating() {
  local place=$1 name=$2 changed
  shot "$name-a.png" "$place"
  sleep 0.5
  shot "$name-b.png" "$place"
  changed=$(changed_pixels "$name-a.png" "$name-b.png")
  ((changed >= MIN_CHANGED_PIXELS)) ||
    fail "the viewfinder stood still: $changed pixels changed in 0.5 s between $name-a.png and $name-b.png"
  ok "$changed pixels changed in 0.5 s"
}
visible() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qx "$win"; }
geometry() { xdotool getwindowgeometry "$win" | awk '/Geometry:/ {sub("x", " ", $2); print $2}'; }
click() {
  local x y
  read -r x y <<<"$(centre_of "$1")"
  xdotool mousemove --window "$win" "$x" "$y" click 1
}

# --- the X server and a window manager ------------------------------------------------------

step="start an X server"
command -v Xvfb >/dev/null || skip "Xvfb is not installed, so no X server can be started (scripts/install-deps.sh installs it)"
start_xvfb "$work" "$SCREEN" "$DPI" || skip "$x_problem"
ok "DISPLAY=$DISPLAY"

step="check the tools"
for tool in xdotool import compare convert wmctrl openbox; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

step="start a window manager"
start_openbox "$work" || fail "$x_problem"
ok

# --- lumavo, started for the first time -----------------------------------------------------

step="start lumavo"
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
size=() scale=()
if ((ratio == 2)); then
  # Half the logical size keeps the window, 1280x800 physical pixels, on the screen.
  size=(--size 640x400)
  scale=(QT_SCALE_FACTOR=2)
fi
# Under the sanitizer build, leaks of the system libraries only the desktop platform loads are
# not the app's.
leaks="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
# The unit tests' offscreen platform must not leak in: this is the desktop's xcb.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
  -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u XDG_DATA_HOME -u XDG_STATE_HOME \
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/home/.cache" \
  XDG_RUNTIME_DIR="$work/runtime" LUMAVO_REPORT=1 LSAN_OPTIONS="$leaks" "${scale[@]}" \
  "$lumavo" "${size[@]}" >"$work/stdout.log" 2>"$log" &
app=$!
started=$(now_ms)
platform=$(expect "platform .*" "$START_SECONDS" 0 "the report's first line (is LUMAVO_REPORT read?)") || exit 1
[[ $platform == "lumavo-report platform xcb" ]] || fail "lumavo runs on '${platform#lumavo-report platform }', not on xcb"
ok

step="the first frame"
first=$(expect "first-frame [0-9]+" "$START_SECONDS" 0 "the first frame drawn") || exit 1
ok "${first##* } ms after main, $(($(now_ms) - started)) ms after launch"

step="the Language screen shows"
expect "view languages view" 1 0 "the Language screen as the first view" >/dev/null || exit 1
win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
  [[ -n $win ]] && break
  sleep 0.1
done
[[ -n $win ]] || fail "no visible window of lumavo (pid $app)"
block=$(layout_for "languages view" 0) || exit 1
grep -qx "lumavo-report ratio $ratio" <<<"$block" || fail "the report gives $(grep ' ratio ' <<<"$block"), not ratio $ratio"
read -r lw lh <<<"$(awk 'NR == 1 {print $4, $5}' <<<"$block")"
[[ $(geometry) == "$((lw * ratio)) $((lh * ratio))" ]] ||
  fail "the window is $(geometry) X pixels, but the report says ${lw}x${lh} at ratio $ratio"
german=$(place_of button de/button_btn "$block")
[[ -n $german ]] || fail "no 'de' language button in the report: $block"
shot language.png "0 0 $((lw * ratio)) $((lh * ratio))"
ok "window $win, ${lw}x${lh} at ratio $ratio"

step="a tap on Deutsch opens the camera with its Overview"
from=$(mark)
click "$german"
expect "view viewfinder view" "$VIEW_SECONDS" "$from" "the camera screen after choosing a language" >/dev/null || exit 1
expect "view overview view" "$VIEW_SECONDS" "$from" "the Overview over the camera screen" >/dev/null || exit 1
block=$(layout_for "overview view" "$from") || exit 1
[[ -n $(place_of button ok_btn "$block") ]] || fail "the Overview shows no 'ok_btn': $block"
viewfinder=$(place_of rect viewfinderWindow_mc "$block")
[[ -n $viewfinder ]] || fail "no viewfinder window in the report: $block"
shot overview.png "0 0 $((lw * ratio)) $((lh * ratio))"
ok

step="the scene animates under the Overview"
expect_animating "$viewfinder" overview-viewfinder

step="the controls keep their size in inches"
strip=$(place_of button lightingButton_mc/button_btn "$block")
[[ -n $strip ]] || fail "no lighting button in the report: $block"
read -r _ _ stripWidth _ <<<"$strip"
expected=$(awk -v i="$STRIP_INCHES" -v d="$DPI" 'BEGIN {printf "%d\n", i * d + 0.5}')
((stripWidth >= expected - 3 && stripWidth <= expected + 3)) ||
  fail "the control strip is $stripWidth X pixels wide; $STRIP_INCHES in at $DPI dpi is $expected"
ok "$stripWidth X pixels"

step="Escape dismisses the Overview"
from=$(mark)
xdotool windowactivate --sync "$win" windowfocus --sync "$win" key Escape 2>>"$work/tools.log" ||
  fail "xdotool could not focus the window and press Escape"
expect "view viewfinder view" "$VIEW_SECONDS" "$from" "the viewfinder view after Escape" >/dev/null || exit 1
block=$(layout_for "viewfinder view" "$from") || exit 1
[[ -z $(place_of button ok_btn "$block") ]] || fail "the Overview's ok_btn is still pressable after Escape"
ok

step="a drag over the viewfinder changes the distance"
readout=$(place_of rect distanceHUD_mc "$block")
[[ -n $readout ]] || fail "no distance read-out in the report: $block"
before=$(grep -E '^lumavo-report distance ' "$log" | tail -n 1)
shot readout-before.png "$readout"
read -r cx cy <<<"$(centre_of "$viewfinder")"
from=$(mark)
# Held still past the gesture's wait for a second finger, then dragged upwards: farther.
xdotool mousemove --window "$win" "$cx" "$cy" mousedown 1
sleep 0.3
for i in $(seq 1 10); do
  xdotool mousemove --window "$win" "$cx" "$((cy - 10 * i))"
  sleep 0.03
done
xdotool mouseup 1
dragged=$(now_ms)
after=$(expect "distance [0-9.]+" 5 "$from" "a distance change from the drag") || exit 1
[[ $after != "$before" ]] || fail "the distance stayed at ${before##* }"
# The meter moves with the value and the panel lights up; give the paint a moment.
sleep 0.3
shot readout-after.png "$readout"
changed=$(changed_pixels readout-before.png readout-after.png)
((changed > 0)) || fail "the read-out's pixels did not change (readout-before.png, readout-after.png)"
ok "${before##* } -> $(grep -E '^lumavo-report distance ' "$log" | tail -n 1 | awk '{print $3}'), $changed read-out pixels"

step="a resize keeps the window laid out and alive"
from=$(mark)
xdotool windowsize "$win" 1000 700
block=$(layout_for "viewfinder view" "$from" "$((1000 / ratio)) $((700 / ratio))") || exit 1
read -r lw lh <<<"$(awk 'NR == 1 {print $4, $5}' <<<"$block")"
[[ "$((lw * ratio)) $((lh * ratio))" == "1000 700" && $(geometry) == "1000 700" ]] ||
  fail "after resizing to 1000x700 X pixels the window is $(geometry) and the report says ${lw}x${lh} at ratio $ratio"
moved=$(place_of rect viewfinderWindow_mc "$block")
[[ -n $moved && $moved != "$viewfinder" ]] || fail "the viewfinder kept its place ($viewfinder) after the resize"
outside=$(awk -v w="$lw" -v h="$lh" '$2 == "button" && ($4 < 0 || $5 < 0 || $4 + $6 > w || $5 + $7 > h)' <<<"$block")
[[ -z $outside ]] || fail "buttons outside the ${lw}x${lh} window: $outside"
shot resized.png "0 0 1000 700"
expect_animating "$moved" resized-viewfinder

step="a whole repaint shows what the partial paints left"
# Everything but the scene stands still once the read-outs have dimmed, 3 s after the drag and
# over 1 s. A resize there and back repaints the whole stage at the same layout, so a pixel that
# a partial paint missed shows as a difference.
read -r vx vy vw vh <<<"$moved"
still() {
  shot "$1" "0 0 1000 700"
  convert "$work/$1" -fill black -draw "rectangle $vx,$vy $((vx + vw - 1)),$((vy + vh - 1))" "$work/$1" ||
    fail "could not mask the viewfinder in $1"
}
wait_ms=$((dragged + 4500 - $(now_ms)))
((wait_ms > 0)) && sleep "$(awk -v m="$wait_ms" 'BEGIN {print m / 1000}')"
still partial.png
for _ in $(seq 20); do
  sleep 0.3
  still settled.png
  [[ $(changed_pixels partial.png settled.png 0) == 0 ]] && break
  mv "$work/settled.png" "$work/partial.png"
done
[[ $(changed_pixels partial.png settled.png 0) == 0 ]] ||
  fail "the window around the viewfinder does not stand still (partial.png, settled.png)"
from=$(mark)
xdotool windowsize --sync "$win" 900 650
layout_for "viewfinder view" "$from" "$((900 / ratio)) $((650 / ratio))" >/dev/null || exit 1
from=$(mark)
xdotool windowsize --sync "$win" 1000 700
block=$(layout_for "viewfinder view" "$from" "$((1000 / ratio)) $((700 / ratio))") || exit 1
[[ $(place_of rect viewfinderWindow_mc "$block") == "$moved" ]] ||
  fail "the viewfinder is at $(place_of rect viewfinderWindow_mc "$block") after the resize back, not at $moved"
for _ in $(seq 20); do
  still whole.png
  differing=$(changed_pixels settled.png whole.png 0)
  ((differing == 0)) && break
  sleep 0.1
done
if ((differing != 0)); then
  compare -fuzz 0 "$work/settled.png" "$work/whole.png" -compose src "$work/stale.png" 2>/dev/null
  fail "$differing pixels around the viewfinder differ from a whole repaint (settled.png, whole.png, stale.png)"
fi
ok

step="minimising and restoring brings the window back alive"
xdotool windowminimize --sync "$win" 2>>"$work/tools.log" || fail "xdotool could not minimise the window"
visible && fail "the window still shows after minimising"
xdotool windowactivate "$win" 2>>"$work/tools.log" || fail "xdotool could not restore the window"
for _ in $(seq 50); do
  visible && break
  sleep 0.1
done
visible || fail "the window did not come back within 5 s of restoring it"
expect_animating "$moved" restored-viewfinder

step="closing through the window manager quits cleanly"
wmctrl -i -c "$win" || fail "wmctrl could not ask the window to close"
for _ in $(seq $((EXIT_SECONDS * 10))); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "lumavo still runs $EXIT_SECONDS s after the window was asked to close"
wait "$app"
status=$?
app=""
((status == 0)) || fail "lumavo exited with status $status"
ok

step="the choice is stored"
store=$(find "$work/config" -name '*.ini' | head -n 1)
[[ -n $store ]] || fail "no store file under XDG_CONFIG_HOME ($work/config)"
grep -qx 'lang=de' "$store" || fail "$store does not hold lang=de: $(tr '\n' ' ' <"$store")"
ok "${store#"$work"/}"

tidy=1
echo "RealWindow ratio $ratio: passed in $(($(now_ms) - started)) ms"
