#!/usr/bin/env bash
# The basic game from the start menu. The greeting box holds the level's clock: after ten
# seconds under it the clock still shows a single digit when the level shows, with the head
# still at its start. With no key pressed the snake then runs into the top of the field; after
# the "Game Over" box the program ends by itself.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop

# Prints the width in pixels of the clock's text on a level window. Its underline runs under
# the whole text and every digit is as wide as any other, so the width tells how many digits
# the clock shows.
clock_width() {
  local width
  import -window "$1" "$WORK/clock.png"
  # The label "TimeCount": 3495 by 495 twips at 6120, 2040.
  convert "$WORK/clock.png" -crop "$((3495 / TWIPS_PER_PIXEL))x$((495 / TWIPS_PER_PIXEL))+$((6120 / TWIPS_PER_PIXEL))+$((2040 / TWIPS_PER_PIXEL))" \
    +repage "$WORK/clock.png"
  read -r width _ <<<"$(colour_box "$WORK/clock.png" "rgb(0,0,255)")"
  [[ -n "$width" ]] || fail "no clock on the level"
  echo "$width"
}

echo "the clock with one digit, the greeting answered at once"
start_game
level=$(open_basic_level) || exit 1
step_until_head "$level" 1 >/dev/null || exit 1
one_digit=$(clock_width "$level") || exit 1
press "$level" e
release_game
answer_box "Quiiter"
expect_clean_exit

echo "ten seconds under the greeting"
start_game
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
click_twips "$menu" "$MENU_TWIPS" 1000 1027  # "Play Basic Snake"
wait_window "BrellmoorQuorvane" >/dev/null
sleep 10.5
level=$(answer_greeting_held "Brellmoor Basic Snake") || exit 1
# Let go in steps of at most a tick from the greeting's answer on, the snake has gone no more
# than a few steps when the level first shows.
read -r x y <<<"$(step_until_head "$level" 1)"
((x == START_X && y >= START_Y - 3 * STEP)) ||
  fail "the head stands at $x, $y when the level shows, not at its start $START_X, $START_Y"
clock=$(clock_width "$level") || exit 1
((clock == one_digit)) || fail "the clock ran under the greeting box"
release_game
wait_window_gone "Brellmoor Snake Menu"
box=$(wait_window "Game Over") || exit 1
# The level still shows behind the box: the head lies against the top wall.
move_box_aside "$box"
read -r x y <<<"$(wait_head "$level" 1)"
((x == START_X && y < STEP)) || fail "the head ended at $x, $y, not against the top wall"
answer_box "Game Over"
expect_clean_exit
echo "PASS"
