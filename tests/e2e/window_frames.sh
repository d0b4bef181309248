#!/usr/bin/env bash
# The windows as the window manager frames them: a level window opens with its frame centred
# on the screen, whatever its height, and the "Quitter" box shows its whole title "Quiiter" in
# its title bar.
set -uo pipefail
GAME=$1
source "$(dirname "$0")/desktop.sh"
start_desktop

# Checks that a window's frame stands centred on the area that the window manager leaves to
# windows, within 2 pixels, once the window has settled.
expect_frame_centred() {
  local left top width height area_x area_y area_width area_height off_x off_y
  local deadline=$((SECONDS + TIMEOUT))
  IFS=', ' read -r area_x area_y area_width area_height _ <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
  while :; do
    read -r left top width height _ <<<"$(frame_of "$1")"
    # Twice the distance between the centres, to stay with whole numbers.
    off_x=$((2 * left + width - 2 * area_x - area_width))
    off_y=$((2 * top + height - 2 * area_y - area_height))
    ((off_x >= -4 && off_x <= 4 && off_y >= -4 && off_y <= 4)) && return 0
    ((SECONDS < deadline)) ||
      fail "the frame ${width}x${height}+${left}+${top} stands off the centre of ${area_width}x${area_height}+${area_x}+${area_y}"
    nap 0.1
  done
}

# Takes the picture of a window's title bar, the window active, and keeps only its white
# pixels: the title's text, and the marks on the buttons.
title_bar_mask() {
  local window=$1 picture=$2 left top width title
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  read -r left top width _ title <<<"$(frame_of "$window")"
  import -window root -crop "${width}x${title}+${left}+${top}" +repage "$picture"
  convert "$picture" -fuzz 10% -fill black +opaque white -fill white -opaque white "$picture"
}

# Whether the first window's title bar shows the whole title that the second, far wider than
# its title needs, shows: the white text of that title, with a column of bar either side, must
# show in the first one's title bar, pixel for pixel. Both are looked at active.
shows_title_of() {
  local text_width text_x
  title_bar_mask "$2" "$WORK/wide_title.png"
  # The title stands centred in the wide bar, far from the icon and the buttons at its ends.
  read -r text_width _ text_x _ <<<"$(convert "$WORK/wide_title.png" -crop 400x+100+0 +repage \
    -trim -format "%w %h %X %Y" info: | tr -d +)"
  # Until the window manager has drawn the bar as active, its text is not white.
  ((text_width > 10)) || return 1
  convert "$WORK/wide_title.png" -crop "$((text_width + 2))x+$((100 + text_x - 1))+0" +repage \
    "$WORK/title_text.png"
  title_bar_mask "$1" "$WORK/box_title.png"
  [[ $(compare -metric AE -subimage-search "$WORK/box_title.png" "$WORK/title_text.png" \
    null: 2>&1) == "0 @ "* ]]
}

# Checks that a box shows its whole title. The window manager draws a title in its own font and
# cuts it short with "..." where the bar is too narrow, so the check compares what the box's
# title bar shows with the same title in a window far wider than the title needs.
expect_whole_title() {
  local box=$1 title=$2 reference wide deadline=$((SECONDS + TIMEOUT))
  xmessage -title "$title" -geometry 600x40+0+0 "" 2>/dev/null &
  reference=$!
  until wide=$(xdotool search --onlyvisible --name "^${title}\$" | grep -vx "$box" | head -n 1) &&
    [[ -n "$wide" ]]; do
    ((SECONDS < deadline)) || fail "no window to show the title \"$title\" whole"
    nap 0.1
  done
  local shown=false
  while ((SECONDS < deadline)); do
    if shows_title_of "$box" "$wide"; then
      shown=true
      break
    fi
    nap 0.2
  done
  kill "$reference"
  $shown || fail "the box \"$title\" does not show its whole title"
}

# Opens a level with the click at these twips on the menu, shows the "Quitter" box and prints
# the level's window; the box is open.
open_level_and_quit_box() {
  local menu level
  menu=$(wait_window "Brellmoor Snake Menu") || exit 1
  click_twips "$menu" "$MENU_TWIPS" "$1" "$2"
  level=$(answer_greeting_held "$3") || exit 1
  press "$level" e
  release_game
  wait_window "Quiiter" >/dev/null || exit 1
  echo "$level"
}

echo "the basic level"
start_game
level=$(open_level_and_quit_box 1000 1027 "Brellmoor Basic Snake") || exit 1  # "Play Basic Snake"
expect_frame_centred "$level"
expect_whole_title "$(wait_window "Quiiter")" "Quiiter"
answer_box "Quiiter"
expect_clean_exit

echo "level 1, less high"
start_game
level=$(open_level_and_quit_box 1000 547 "Brellmoor Quorvane Level1") || exit 1  # "Play Quorvane"
expect_frame_centred "$level"
answer_box "Quiiter"
expect_clean_exit

echo "PASS"
