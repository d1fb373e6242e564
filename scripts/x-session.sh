# A private X session for the scripts that drive the real binary: an Xvfb on a display of its
# own and openbox on it, and a way to stop what they started. Sourced, not run. A function that
# fails leaves the reason in $x_problem.

# stop_process PID: asks, waits up to 5 s, then kills.
stop_process() {
  local pid=$1
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# start_xvfb WORK SCREEN DPI: sets $xvfb and exports DISPLAY. -displayfd picks a free display,
# so parallel runs never race for a number.
start_xvfb() {
  local work=$1 screen=$2 dpi=$3
  Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    x_problem="Xvfb did not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
    return 1
  fi
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY
  unset XAUTHORITY WAYLAND_DISPLAY
}

# start_openbox WORK: sets $wm once the window manager has taken the screen. The close button
# of a real desktop asks the window to close (WM_DELETE_WINDOW); only a window manager sends that.
start_openbox() {
  local work=$1
  mkdir -p "$work/wm"
  HOME=$work/wm XDG_CONFIG_HOME=$work/wm XDG_CACHE_HOME=$work/wm openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    if ! kill -0 "$wm" 2>/dev/null; then
      x_problem="openbox exited: $(tail -n 3 "$work/openbox.log" | tr '\n' ' ')"
      return 1
    fi
    sleep 0.1
  done
  x_problem="openbox did not take the screen within 10 s"
  return 1
}
