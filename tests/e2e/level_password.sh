#!/usr/bin/env bash
# A level password typed into the start menu opens its level; E then quits after its box.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
start_game

enter_password "OWL"
answer_box "BrellmoorQuorvane"
level=$(wait_window "Brellmoor Quorvane Level3") || exit 1
wait_window_gone "Brellmoor Snake Menu"
press "$level" e
answer_box "Quiiter"
expect_clean_exit
echo "PASS"
