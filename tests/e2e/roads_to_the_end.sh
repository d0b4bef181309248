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

echo "Exit on the menu"
start_game
click_twips "$(wait_window "Brellmoor Snake Menu")" "$MENU_TWIPS" 600 1987
expect_clean_exit

echo "closing the menu"
start_game
close_window "$(wait_window "Brellmoor Snake Menu")"
expect_clean_exit

echo "the menu cannot be closed behind the box of rules"
start_game
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
click_twips "$menu" "$MENU_TWIPS" 700 1507  # "Info"
wait_window "Info" >/dev/null
close_window "$menu"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended behind the box of rules, with $(game_ending)"
answer_box "Info"
wait_window "Brellmoor Snake Menu" >/dev/null
click_twips "$menu" "$MENU_TWIPS" 600 1987  # "Exit"
expect_clean_exit

# The close command and the click reach the level while the game is held, a tick or two into
# play: the game takes them long before the snake could reach a wall.
echo "closing a level in play"
start_game
level=$(open_basic_level) || exit 1
close_window "$level"
release_game
expect_clean_exit

echo "Exit on a level, its box closed instead of answered"
start_game
level=$(open_basic_level) || exit 1
click_twips "$level" "$LEVEL_TWIPS" 12120 4087  # "Exit"
release_game
close_box "Quiiter"
expect_clean_exit

echo "the Game Over box closed instead of answered"
start_game
open_basic_level >/dev/null || exit 1
release_game
close_box "Game Over"
expect_clean_exit

echo "PASS"
