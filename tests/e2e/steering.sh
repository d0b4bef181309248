#!/usr/bin/env bash
# The arrow keys steer the snake in the real window: turned left at once, it runs along its row
# instead of into the top wall, and turned down, down the field. Under the "Quitter" box that E
# then shows the snake stands still, and OK ends the program.
#
# Optionally under another keyboard layout: steering.sh GAME LAYOUT E_KEY, where E_KEY is the
# keysym that LAYOUT puts on the key that carries E on a US keyboard. The letter keys of a
# layout of another script still give the code of the Latin letter at the same place.
set -uo pipefail
GAME=$1
LAYOUT=${2:-}
E_KEY=${3:-e}
source "$(dirname "$0")/desktop.sh"
start_desktop
if [[ -n "$LAYOUT" ]]; then
  setxkbmap -layout "$LAYOUT" || fail "no keyboard layout $LAYOUT"
fi
expect_key_sends "$E_KEY" AD03
start_game

level=$(open_basic_level) || exit 1
press "$level" Left
read -r x y <<<"$(step_until_head "$level" "x < START_X")"
((y > STEP)) || fail "the head went up to $x, $y before it turned left"
turn_y=$y
press "$level" Down
read -r x y <<<"$(step_until_head "$level" "y > turn_y")"
((x < START_X)) || fail "the head stands at $x, $y after it turned down"
press "$level" "$E_KEY"
release_game
box=$(wait_window "Quiiter") || exit 1
move_box_aside "$box"
place=$(wait_head "$level" 1) || exit 1
sleep 1
[[ $(wait_head "$level" 1) == "$place" ]] || fail "the snake moved under the \"Quitter\" box"
answer_box "Quiiter"
expect_clean_exit
echo "PASS"
