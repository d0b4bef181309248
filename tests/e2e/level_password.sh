#!/usr/bin/env bash
# A level password typed into the start menu's text box: the Enter key in the box does nothing,
# a click on "Enter" opens the password's level. E then quits after its box.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

type_password "OWL"
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
press "$menu" Return
# The game takes the click on "Info" after the key: had the key opened the level's greeting
# box, that box would show and hold the click.
click_twips "$menu" "$MENU_TWIPS" 700 1507  # "Info"
[[ $(wait_first_window "Info" "BrellmoorQuorvane") == "Info" ]] ||
  fail "the Enter key in the password box opened a level"
answer_box "Info"
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
click_twips "$menu" "$MENU_TWIPS" 480 3787  # "Enter"
level=$(answer_greeting_held "Brellmoor Quorvane Level3") || exit 1
press "$level" e
release_game
wait_window_gone "Brellmoor Snake Menu"
answer_box "Quiiter"
expect_clean_exit
echo "PASS"
