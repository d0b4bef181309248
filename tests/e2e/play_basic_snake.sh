#!/usr/bin/env bash
# The basic game from the start menu: greeting, play, and with no key pressed the snake runs into
# the top of the field; after the "Game Over" box the program ends by itself.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

open_basic_level >/dev/null
wait_window_gone "Brellmoor Snake Menu"
answer_box "Game Over"
expect_clean_exit
echo "PASS"
