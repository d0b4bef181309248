#!/usr/bin/env bash
# The arrow keys steer the snake in the real window: turned left at once, it runs along its row
# instead of into the top wall, then down; E then quits after its box.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop
steer_left_then_down() {
  start_game
  local level head_x head_y
  level=$(open_basic_level) || exit 1
  press "$level" Left
  sleep 0.7
  # Heading up, the snake would have hit the top wall by now; heading left it has 1.4 s, and
  # turned down once more it has over half a second again.
  xdotool search --onlyvisible --name "^Game Over\$" >/dev/null 2>&1 && exit "$TOO_SLOW"
  press "$level" Down
  read -r _ _ head_x head_y <<<"$(find_colour "$level" "rgb(255,0,0)")"
  [[ -n "$head_x" ]] || fail "no head on the screen"
  # The head started at 5520, 1800 twips: 368, 120 pixels at 96 DPI.
  ((head_x < 330)) || fail "the head did not move left: it stands at x $head_x"
  ((head_y > 0)) || fail "the head is not in the field"
  press "$level" e
  answer_box "Quiiter"
  expect_clean_exit
}

retry_if_too_slow steer_left_then_down || exit 1
echo "PASS"
