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
answer_box "BrellmoorQuorvane"
level=$(wait_window "Brellmoor Quorvane Level4") || exit 1
[[ -z "$(find_colour "$level" "rgb(255,255,0)")" ]] || fail "a body segment shows before any bonus"
wait_window "Game Over" >/dev/null
# The level is still drawn behind the box: the grown body segment shows in pure yellow.
[[ -n "$(find_colour "$level" "rgb(255,255,0)")" ]] || fail "no body segment grew"
answer_box "Game Over"
expect_clean_exit
echo "PASS"
