#!/usr/bin/env bash
# Every way out of the game ends it cleanly (status 0, nothing on the error output): from the
# menu, from a level in play, and from each kind of box, whether answered with OK or closed with
# the window manager's close command. A window behind an open box cannot be closed.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop

# Asks the window manager to close a window, as its close button does.
close_window() {
  need_window "$1"
  wmctrl -i -c "$1"
}

close_box() {
  local box
  box=$(wait_window "$1") || exit 1
  close_window "$box"
  wait_window_gone "$1"
}

# The basic level with the snake turned left, which gives it about 1.4 s before it hits the wall.
open_basic_level_heading_left() {
  local level
  level=$(open_basic_level) || exit 1
  press "$level" Left
  echo "$level"
}

echo "Exit on the menu"
start_game
click_twips "$(wait_window "Brellmoor Snake Menu")" 7815 600 1987
expect_clean_exit

echo "closing the menu"
start_game
close_window "$(wait_window "Brellmoor Snake Menu")"
expect_clean_exit

echo "the menu cannot be closed behind the box of rules"
start_game
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
click_twips "$menu" 7815 700 1507  # "Info"
wait_window "Info" >/dev/null
close_window "$menu"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended behind the box of rules"
answer_box "Info"
wait_window "Brellmoor Snake Menu" >/dev/null
click_twips "$menu" 7815 600 1987  # "Exit"
expect_clean_exit

hit_the_wall_first() {
  [[ $(wait_first_window "$1" "Game Over") == "Game Over" ]] && exit "$TOO_SLOW"
  return 0
}

close_level_in_play() {
  start_game
  close_window "$(open_basic_level_heading_left)"
  local deadline=$((SECONDS + TIMEOUT))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    xdotool search --onlyvisible --name "^Game Over\$" >/dev/null 2>&1 && exit "$TOO_SLOW"
    ((SECONDS < deadline)) || fail "the game did not end within ${TIMEOUT}s"
    sleep 0.1
  done
  expect_clean_exit
}

exit_level_closing_its_box() {
  start_game
  click_twips "$(open_basic_level_heading_left)" 12690 12120 4087  # "Exit"
  hit_the_wall_first "Quiiter"
  close_box "Quiiter"
  expect_clean_exit
}

echo "closing a level in play"
retry_if_too_slow close_level_in_play || exit 1

echo "Exit on a level, its box closed instead of answered"
retry_if_too_slow exit_level_closing_its_box || exit 1

echo "the Game Over box closed instead of answered"
start_game
open_basic_level >/dev/null
close_box "Game Over"
expect_clean_exit

echo "PASS"
