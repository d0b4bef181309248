#!/usr/bin/env bash
# A level password typed into the start menu opens its level; E then quits after its box.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

menu=$(wait_window "Brellmoor Snake Menu")
click_twips "$menu" 7815 1400 3307  # the password box, which empties on the click
xdotool type --delay 50 "OWL"
click_twips "$menu" 7815 480 3787  # "Enter"
answer_box "BrellmoorQuorvane"
level=$(wait_window "Brellmoor Quorvane Level3")
wait_window_gone "Brellmoor Snake Menu"
xdotool windowactivate --sync "$level" >/dev/null 2>&1 || true
xdotool key e
answer_box "Quiiter"
expect_clean_exit
echo "PASS"
