# Helpers for driving the real game on a private X display, as a player would.
# Needs Xvfb, openbox, xdotool, wmctrl and xprop. Source it, then call start_desktop.

TIMEOUT=${E2E_TIMEOUT:-30}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK
export LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp:print_suppressions=0"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A window id that a failed look-up left empty would make xdotool or import wait for a pick.
need_window() {
  [[ -n "$1" ]] || fail "no window to act on"
}

stop_desktop() {
  # The game may have been started in a subshell; its pid file names it.
  [[ -f "$WORK/game.pid" ]] && kill "$(cat "$WORK/game.pid")" 2>/dev/null
  [[ -n "${WM_PID:-}" ]] && kill "$WM_PID" 2>/dev/null
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
  return 0
}

# Starts Xvfb on a display that it picks itself (so parallel runs never share one), and openbox.
start_desktop() {
  local display_file=$WORK/display waited=0
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap stop_desktop EXIT
  until [[ -s "$display_file" ]]; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
    ((waited++ < 300)) || fail "Xvfb did not start within 30s"
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  waited=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    ((waited++ < 300)) || fail "openbox did not start within 30s"
    sleep 0.1
  done
}

# Prints the id of the visible window with exactly this title, waiting for it.
wait_window() {
  local title=$1 deadline=$((SECONDS + TIMEOUT)) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled \"$title\" within ${TIMEOUT}s"
}

# Waits until no visible window has this title.
wait_window_gone() {
  local title=$1 deadline=$((SECONDS + TIMEOUT))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$title\" still shows after ${TIMEOUT}s"
}

# Clicks a point given in twips from the top left of a window's client area. The scale comes
# from the window's width against its width in twips.
click_twips() {
  local window=$1 width_twips=$2 x=$3 y=$4 width
  need_window "$window"
  width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool mousemove --window "$window" $((x * width / width_twips)) $((y * width / width_twips))
  xdotool click 1
}

# Answers a message box with its OK button, from the keyboard.
answer_box() {
  local box
  box=$(wait_window "$1") || exit 1
  press "$box" --clearmodifiers Return
  wait_window_gone "$1"
}

start_game() {
  [[ -x "$GAME" ]] || fail "no game at $GAME"
  "$GAME" 2>"$WORK/game.err" &
  GAME_PID=$!
  echo "$GAME_PID" >"$WORK/game.pid"
}

# Prints the first of these window titles that shows, waiting for one.
wait_first_window() {
  local deadline=$((SECONDS + TIMEOUT)) title
  while ((SECONDS < deadline)); do
    for title in "$@"; do
      if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
        echo "$title"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "none of the windows $* within ${TIMEOUT}s"
}

# Waits for the game to end by itself and checks that it ended well.
expect_clean_exit() {
  local deadline=$((SECONDS + TIMEOUT))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end within ${TIMEOUT}s"
    sleep 0.1
  done
  wait "$GAME_PID"
  local status=$?
  GAME_PID=
  if [[ -s "$WORK/game.err" ]]; then
    cat "$WORK/game.err" >&2
    fail "the game wrote to its error output"
  fi
  ((status == 0)) || fail "the game ended with status $status"
}

# Prints the box "width height x y" in pixels of the part of a window's client area that shows
# this colour exactly (for example "rgb(255,0,0)"), or nothing when none does.
find_colour() {
  local window=$1 colour=$2
  need_window "$window"
  import -window "$window" "$WORK/shot.png"
  convert "$WORK/shot.png" -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -trim -format "%w %h %X %Y" info: 2>/dev/null | grep -v "^1 1 " || true
}

# From the start menu: "Play Basic Snake", then OK on the greeting. Prints the level's window.
open_basic_level() {
  local menu
  menu=$(wait_window "Brellmoor Snake Menu") || exit 1
  click_twips "$menu" 7815 1000 1027  # "Play Basic Snake"
  answer_box "BrellmoorQuorvane"
  wait_window "Brellmoor Basic Snake"
}

# From the start menu: a click into the password box (which empties it), the word, "Enter".
enter_password() {
  local menu
  menu=$(wait_window "Brellmoor Snake Menu") || exit 1
  click_twips "$menu" 7815 1400 3307
  xdotool type --delay 50 "$1"
  click_twips "$menu" 7815 480 3787
}

# Presses keys in a window of the game.
press() {
  local window=$1
  shift
  need_window "$window"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key "$@"
}

# A check whose step must come before the snake hits a wall exits with this status when a slow
# machine let the wall come first.
TOO_SLOW=75

# Runs such a check in a subshell, up to three times.
retry_if_too_slow() {
  local attempt status
  for attempt in 1 2 3; do
    ("$@")
    status=$?
    ((status == TOO_SLOW)) || return "$status"
    kill "$(cat "$WORK/game.pid")" 2>/dev/null
    echo "the snake hit the wall first; once more"
  done
  fail "the snake hit the wall first three times"
}
