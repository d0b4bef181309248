#!/usr/bin/env bash
# On level 4 the bonus lies just above the snake's start: with no key pressed the head eats
# it, the first yellow body segment comes into view, and then the snake runs into the top wall.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

menu=$(wait_window "Brellmoor Snake Menu") || exit 1
[[ -z "$(find_colour "$menu" "rgb(255,255,0)")" ]] || fail "yellow on the menu"
enter_password "HUSK"
level=$(answer_greeting_held "Brellmoor Quorvane Level4") || exit 1
# The head starts 16 steps below the bonus.
step_until_head "$level" 1 >/dev/null || exit 1
[[ -z "$(find_colour "$level" "rgb(255,255,0)")" ]] || fail "a body segment shows before any bonus"
release_game
box=$(wait_window "Game Over") || exit 1
# The level is still drawn behind the box: the grown body segment shows in pure yellow.
move_box_aside "$box"
wait_head "$level" 1 >/dev/null || exit 1
[[ -n "$(find_colour "$level" "rgb(255,255,0)")" ]] || fail "no body segment grew"
answer_box "Game Over"
expect_clean_exit
echo "PASS"
