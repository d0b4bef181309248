#!/usr/bin/env bash
# The basic game from the start menu. The greeting box holds the snake: after a second under it
# (the snake would reach the top wall in less than half of one) the level shows with the head
# at its start. With no key pressed the snake then runs into the top of the field; after the
# "Game Over" box the program ends by itself.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

menu=$(wait_window "Brellmoor Snake Menu") || exit 1
click_twips "$menu" "$MENU_TWIPS" 1000 1027  # "Play Basic Snake"
wait_window "BrellmoorQuorvane" >/dev/null
sleep 1
! shows "Game Over" || fail "the game was lost under the greeting box"
level=$(answer_greeting_held "Brellmoor Basic Snake") || exit 1
# Let go in steps of at most a tick from the greeting's answer on, the snake has gone no more
# than a few steps when the level first shows.
read -r x y <<<"$(step_until_head "$level" 1)"
((x == START_X && y >= START_Y - 3 * STEP)) ||
  fail "the head stands at $x, $y when the level shows, not at its start $START_X, $START_Y"
release_game
wait_window "Game Over" >/dev/null
wait_window_gone "Brellmoor Snake Menu"
# The level still shows behind the box: the head lies against the top wall.
box=$(wait_window "Game Over") || exit 1
move_box_aside "$box"
read -r x y <<<"$(wait_head "$level" 1)"
((x == START_X && y < STEP)) || fail "the head ended at $x, $y, not against the top wall"
answer_box "Game Over"
expect_clean_exit
echo "PASS"
