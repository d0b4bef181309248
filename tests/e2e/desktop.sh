# Helpers for driving the real game on a private X display, as a player would.
# Needs Xvfb, openbox, xdotool, wmctrl, xprop, xwininfo and ImageMagick. Source it, then call
# start_desktop.
#
# A check never races the snake. Where a step must come before a wall, the check holds the game
# (hold_game): a stopped process takes no tick, and the X server keeps the keys and clicks sent
# meanwhile for it, in order. The game then goes on exactly as it would for a player quick enough
# to press the key at that moment, however slow the machine that runs the check.
#
# Nor does a check wait for ever: a game that has gone fails it at once, naming how the game
# ended, and every outside program it runs is given at most TIMEOUT seconds.

TIMEOUT=${E2E_TIMEOUT:-30}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK
export LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp:print_suppressions=0"

# Window widths in twips, for clicks given in twips.
MENU_TWIPS=7815
LEVEL_TWIPS=12690
# On the display's 96 DPI.
TWIPS_PER_PIXEL=15

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Unbounded, import asks the player to pick a window when the one it is given has gone, and
# windowactivate --sync waits for ever for a window that never becomes active.
for program in xdotool xprop xwininfo xkbcomp setxkbmap wmctrl import convert compare; do
  eval "$program() { timeout -k 5 \"\$TIMEOUT\" $program \"\$@\"; }"
done

# A window id that a failed look-up left empty would make xdotool or import wait for a pick.
need_window() {
  [[ -n "$1" ]] || fail "no window to act on"
}

stop_desktop() {
  # The game may have been started in a subshell, and may be held; its pid file names it.
  if [[ -f "$WORK/game.pid" ]]; then
    kill "$(cat "$WORK/game.pid")" 2>/dev/null
    kill -CONT "$(cat "$WORK/game.pid")" 2>/dev/null
  fi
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
  # openbox names itself on the root window before it manages windows, and a window mapped in
  # between may never show; it runs its start-up command once it is ready.
  openbox --startup "touch '$WORK/wm-ready'" >/dev/null 2>&1 &
  WM_PID=$!
  waited=0
  until [[ -e "$WORK/wm-ready" ]]; do
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start"
    ((waited++ < 300)) || fail "openbox did not start within 30s"
    sleep 0.1
  done
}

# Prints the id of the visible window with exactly this title, waiting for it.
wait_window() {
  local title=$1 deadline=$((SECONDS + TIMEOUT)) id
  while ((SECONDS < deadline)); do
    expect_game_running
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
    shows "$title" || return 0
    sleep 0.1
  done
  fail "window \"$title\" still shows after ${TIMEOUT}s"
}

# Whether a window with exactly this title shows now.
shows() {
  xdotool search --onlyvisible --name "^${1}\$" >/dev/null 2>&1
}

# Prints the first of these window titles that shows, waiting for one.
wait_first_window() {
  local deadline=$((SECONDS + TIMEOUT)) title
  while ((SECONDS < deadline)); do
    expect_game_running
    for title in "$@"; do
      if shows "$title"; then
        echo "$title"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "none of the windows $* within ${TIMEOUT}s"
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

# Presses keys in a window of the game.
press() {
  local window=$1
  shift
  need_window "$window"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key "$@"
}

# Answers a message box with its OK button, from the keyboard.
answer_box() {
  local box
  box=$(wait_window "$1") || exit 1
  press "$box" --clearmodifiers Return
  wait_window_gone "$1"
}

# Starts the game, in a process group of its own whose tie to the session is this shell: held
# in the group of whatever started the check, the game would be hung up (SIGHUP) by the kernel
# if that group were orphaned meanwhile, as when the command that started a series of checks
# ends while they run on. A watcher in the game's group notes how it ended.
start_game() {
  [[ -x "$GAME" ]] || fail "no game at $GAME"
  rm -f "$WORK/game.pid" "$WORK/game.status"
  set -m
  {
    "$GAME" 2>"$WORK/game.err" &
    echo $! >"$WORK/game.pid"
    wait $!
    echo $? >"$WORK/game.status"
  } &
  set +m
  await_note "$WORK/game.pid" "$TIMEOUT" || fail "the game did not start within ${TIMEOUT}s"
  GAME_PID=$(<"$WORK/game.pid")
}

# Waits at most this many seconds for a file to be written.
await_note() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    [[ -s "$1" ]] && return 0
    nap 0.05
  done
  [[ -s "$1" ]]
}

# Prints how the game ended, from its watcher's note.
game_ending() {
  local status
  if ! await_note "$WORK/game.status" 5; then
    echo "no exit status noted"
    return 0
  fi
  status=$(<"$WORK/game.status")
  if ((status > 128)); then
    echo "status $status, killed by SIG$(kill -l $((status - 128)))"
  else
    echo "status $status"
  fi
}

game_gone() {
  fail "the game has gone: it ended with $(game_ending)"
}

# Fails at once when the game that the check started has gone.
expect_game_running() {
  [[ -z "${GAME_PID:-}" ]] || kill -0 "$GAME_PID" 2>/dev/null || game_gone
}

# Waits for the game to end by itself and checks that it ended well.
expect_clean_exit() {
  await_note "$WORK/game.status" "$TIMEOUT" || fail "the game did not end within ${TIMEOUT}s"
  local status
  status=$(<"$WORK/game.status")
  GAME_PID=
  if [[ -s "$WORK/game.err" ]]; then
    cat "$WORK/game.err" >&2
    fail "the game wrote to its error output"
  fi
  ((status == 0)) || fail "the game ended with $(game_ending)"
}

hold_game() {
  kill -STOP "$GAME_PID" 2>/dev/null || game_gone
}

release_game() {
  kill -CONT "$GAME_PID" 2>/dev/null || game_gone
}

# Waits, without starting a process of its own (which on a busy machine can take longer than
# the wait): a read that times out on a pipe that nobody writes.
mkfifo "$WORK/nap"
exec {NAP}<>"$WORK/nap"
nap() {
  read -r -t "$1" -u "$NAP"
}

# Lets the held game run for half a tick, so that it takes at most one, and holds it again.
step_game() {
  release_game
  nap 0.02
  hold_game
}

# Answers the greeting box and lets the game run on in steps until its level window is the
# active window. Prints the level's window, the game held a tick or two into play.
#
# The window manager names the active window on the root window, and xprop reports each change
# as it happens; after each step the window manager is given time to act while the game is
# held.
answer_greeting_held() {
  local title=$1 box spy line id deadline=$((SECONDS + TIMEOUT))
  box=$(wait_window "BrellmoorQuorvane") || exit 1
  mkfifo "$WORK/active"
  stdbuf -oL xprop -root -spy _NET_ACTIVE_WINDOW >"$WORK/active" &
  spy=$!
  exec {active}<"$WORK/active"
  # The first report is the window active now: from then on no change is missed.
  read -r -t "$TIMEOUT" line <&"$active" || fail "xprop reports no active window"
  hold_game
  press "$box" --clearmodifiers Return
  while ((SECONDS < deadline)); do
    step_game
    while read -r -t 0.5 line <&"$active"; do
      id=$(printf '%d' "${line##* }" 2>/dev/null)
      if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$title" ]]; then
        kill "$spy"
        exec {active}<&-
        rm "$WORK/active"
        echo "$id"
        return 0
      fi
    done
  done
  fail "\"$title\" did not become the active window within ${TIMEOUT}s"
}

# Prints the box "width height x y" in pixels of the part of a window's client area that shows
# this colour exactly (for example "rgb(255,0,0)"), or nothing when none does.
find_colour() {
  local window=$1 colour=$2
  need_window "$window"
  import -window "$window" "$WORK/shot.png"
  colour_box "$WORK/shot.png" "$colour"
}

# The same for a picture already taken.
colour_box() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" \
    -trim -format "%w %h %X %Y" info: 2>/dev/null | tr -d + | grep -v "^1 1 " || true
}

# The play field of every level, 5895 twips wide from the client area's left edge.
FIELD_PIXELS=$((5895 / TWIPS_PER_PIXEL))

# Prints the place "x y" in pixels of the top-left corner of the head (the only pure red in the
# play field) on a level window, or nothing while the window shows no painted level: a window
# that the game has not painted yet shows whatever lay there before, so its top-left corner, the
# wall, must show in the wall colour.
head_place() {
  local window=$1 corner
  need_window "$window"
  import -window "$window" "$WORK/level.png"
  convert "$WORK/level.png" -crop "${FIELD_PIXELS}x+0+0" +repage "$WORK/field.png"
  corner=$(convert "$WORK/field.png" -format "%[pixel:p{0,0}]" info:)
  [[ $corner == "srgb(128,0,128)" ]] || return 0
  local _w _h x y
  read -r _w _h x y <<<"$(colour_box "$WORK/field.png" "rgb(255,0,0)")"
  [[ -n "$x" ]] && echo "$x $y"
}

# Prints the place of the head once the level window shows it where the test (an arithmetic
# expression of x and y, in pixels) holds; between looks it runs the given command.
await_head() {
  local window=$1 test=$2 deadline=$((SECONDS + TIMEOUT)) place x y
  shift 2
  while ((SECONDS < deadline)); do
    expect_game_running
    place=$(head_place "$window")
    if [[ -n "$place" ]]; then
      read -r x y <<<"$place"
      if (($test)); then
        echo "$place"
        return 0
      fi
    fi
    "$@"
  done
  fail "the head never came to where $test"
}

# Lets the held game run step by step until the head stands where the test holds.
step_until_head() {
  await_head "$1" "$2" step_game
}

# Waits, the game held by a box, until the level shows its head where the test holds.
wait_head() {
  await_head "$1" "$2" nap 0.1
}

# The start place of the head on the basic level, and the snake's step, in pixels.
START_X=$((5520 / TWIPS_PER_PIXEL))
START_Y=$((1800 / TWIPS_PER_PIXEL))
STEP=$((150 / TWIPS_PER_PIXEL))

# Prints the frame of a window as "left top width height title": its client area and the
# borders that the window manager puts around it, the top one (of height title) holding the
# title bar.
frame_of() {
  local window=$1 x y width height left right top bottom
  need_window "$window"
  read -r x y width height <<<"$(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }')"
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')"
  [[ -n "$bottom" ]] || fail "the window manager gives no frame extents for window $window"
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom)) $top"
}

# Moves a box out of the way, below the level windows, so that the whole level shows.
move_box_aside() {
  need_window "$1"
  xdotool windowmove --sync "$1" 0 740 >/dev/null 2>&1 || true
}

# From the start menu: "Play Basic Snake", then OK on the greeting. Prints the level's window,
# the game held.
open_basic_level() {
  local menu
  menu=$(wait_window "Brellmoor Snake Menu") || exit 1
  click_twips "$menu" "$MENU_TWIPS" 1000 1027  # "Play Basic Snake"
  answer_greeting_held "Brellmoor Basic Snake"
}

# From the start menu: a click into the password box (which empties it) and the word.
type_password() {
  local menu
  menu=$(wait_window "Brellmoor Snake Menu") || exit 1
  click_twips "$menu" "$MENU_TWIPS" 1400 3307
  xdotool type --delay 50 "$1"
}

# The password, then a click on "Enter".
enter_password() {
  type_password "$1"
  click_twips "$(wait_window "Brellmoor Snake Menu")" "$MENU_TWIPS" 480 3787
}

# Checks that xdotool sends this keysym from the key at this place of the keyboard (an XKB key
# name such as AD03), as a player's key, and that an X client reads that keysym from it. For a
# keysym that the layout does not have, xdotool would lend it a spare key, which is no key of
# the player's keyboard.
expect_key_sends() {
  local keysym=$1 place=$2 keycode tester window report
  keycode=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n "s/^ *<$place> *= *\([0-9]*\);.*/\1/p")
  [[ -n "$keycode" ]] || fail "no key $place on the keyboard"
  xev -event keyboard >"$WORK/xev" 2>/dev/null &
  tester=$!
  window=$(wait_window "Event Tester") || exit 1
  press "$window" "$keysym"
  local deadline=$((SECONDS + TIMEOUT))
  until report=$(grep -m 1 -o "keycode [0-9]* (keysym [^)]*)" "$WORK/xev"); do
    ((SECONDS < deadline)) || fail "xev saw no key"
    nap 0.1
  done
  kill "$tester"
  [[ $report =~ ^"keycode $keycode (keysym 0x"[0-9a-f]*", $keysym)"$ ]] ||
    fail "the key $keysym comes as \"$report\", not from the key $place (keycode $keycode)"
}
