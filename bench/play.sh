#!/usr/bin/env bash
# What the game costs a player's machine, against a bare Qt Widgets window, on one Xvfb display
# with openbox. Needs a build with the benchmarks (the default) and what tests/e2e needs.
#
#   bash bench/play.sh [BUILD_DIR]      (BUILD_DIR defaults to build)
#
# STARTS (7) sets the number of starts timed, LOOPS (5) the rounds steered, GAME another build
# of the game to measure.
#
# Prints:
# - Start to first painted menu: from just before the program is started to the moment it first
#   hands a painted picture to the X server, for the game (its start menu, 521x290) and for
#   bench/BareWindow.cpp showing a window of the same size, as the median of several starts
#   each. Both are Qt Widgets programs whose every painted frame leaves through Qt's backing
#   store in an xcb put-image call; first_frame_probe, preloaded into both alike, notes the time
#   of the first such call. So both are timed to the same event, by the same means.
# - Wake-ups under the greeting box: the game's context switches (all its threads) per second
#   while the box stands open.
# - CPU in play: the game's CPU time while the snake is steered round a loop on LevelBasic for
#   several seconds, against a bare window of the level's client size (846x297) that repaints
#   all of itself every 40 ms, both measured over the same interval from the kernel's
#   per-thread run time (/proc/PID/task/*/schedstat, in nanoseconds), and their ratio; and
#   the context switches a second of each. The bare window keeps Qt's defaults (it sends its
#   frames to X through shared memory; the game chooses not to).
# - Peak memory (VmHWM) of the game and of that bare window at the end of play.
# Not run by CTest: figures depend on the machine.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd) || exit 1
GAME=${GAME:-$BUILD/menu/brellmoor-snake}
BARE=$BUILD/bench/bare_window
PROBE=$BUILD/bench/libfirst_frame_probe.so
STARTS=${STARTS:-7}
LOOPS=${LOOPS:-5}
TICK_SECONDS=0.04  # the game steps once every 40 ms

# shellcheck source=../tests/e2e/desktop.sh
source "$ROOT/tests/e2e/desktop.sh"
for program in "$GAME" "$BARE" "$PROBE"; do
  [[ -e "$program" ]] || fail "missing $program: build with -DBRELLMOOR_BENCHMARKS=ON"
done

# CPU time in nanoseconds of all threads of a process so far.
cpu_ns() {
  local total=0 task run _
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$task" 2>/dev/null && total=$((total + run))
  done
  echo "$total"
}

# Context switches of all threads of a process so far.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}

peak_kib() {
  awk '/^VmHWM/ { print $2 }' /proc/"$1"/status
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Milliseconds from start to the first painted frame of one start of a program.
first_frame_ms() {
  local file=$WORK/first-frame start pid waited=0
  rm -f "$file"
  start=$(date +%s%N)
  FIRST_FRAME_FILE=$file LD_PRELOAD=$PROBE "$@" >/dev/null 2>&1 &
  pid=$!
  until [[ -s "$file" ]]; do
    ((waited++ < 1000)) || fail "no painted frame from $1 within 10s"
    sleep 0.01
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v start="$start" '{ printf "%.1f\n", ($1 - start) / 1e6 }' "$file"
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

start_desktop

# Taking turns, so that neither program gets the warmer caches.
game_starts=()
bare_starts=()
for ((i = 0; i < STARTS; i++)); do
  game_starts+=("$(first_frame_ms "$GAME")")
  bare_starts+=("$(first_frame_ms "$BARE" 521 290 0)")
done
game_first=$(printf '%s\n' "${game_starts[@]}" | median)
bare_first=$(printf '%s\n' "${bare_starts[@]}" | median)

"$BARE" 846 297 40 >/dev/null 2>&1 &
BARE_PID=$!
start_game
menu=$(wait_window "Brellmoor Snake Menu") || exit 1
wait_window "Bare Window" >/dev/null || exit 1
sleep 1

click_twips "$menu" 7815 1000 1027  # "Play Basic Snake"
wait_window "BrellmoorQuorvane" >/dev/null || exit 1
sleep 0.5
before=$(switches "$GAME_PID")
sleep 2
box_wakeups=$(awk -v n=$(($(switches "$GAME_PID") - before)) 'BEGIN { printf "%.1f", n / 2 }')
answer_box "BrellmoorQuorvane"
wait_window "Brellmoor Basic Snake" >/dev/null || exit 1

# The head starts at 5520,1800 heading up, one 150-twip step a tick, and is a few steps further
# up (about 1200 to 1500) by the time the first key arrives. Left to about 3270, then round a
# square of 10 steps a side (down, left, up, right), clear of the walls (120 to 5520 across,
# 120 to 3960 down) by 6 steps or more even if each turn comes a tick early or late.
steer() {
  xdotool key "$1"
  sleep "$(awk -v n="$2" -v s="$TICK_SECONDS" 'BEGIN { print n * s }')"
}
steer Left 15
game_cpu=$(cpu_ns "$GAME_PID")
bare_cpu=$(cpu_ns "$BARE_PID")
game_switches=$(switches "$GAME_PID")
bare_switches=$(switches "$BARE_PID")
started=$(date +%s%N)
for ((i = 0; i < LOOPS; i++)); do
  steer Down 10
  steer Left 10
  steer Up 10
  steer Right 10
done
game_cpu=$(($(cpu_ns "$GAME_PID") - game_cpu))
bare_cpu=$(($(cpu_ns "$BARE_PID") - bare_cpu))
game_switches=$(($(switches "$GAME_PID") - game_switches))
bare_switches=$(($(switches "$BARE_PID") - bare_switches))
seconds=$(awk -v ns=$(($(date +%s%N) - started)) 'BEGIN { print ns / 1e9 }')
game_peak=$(peak_kib "$GAME_PID")
bare_peak=$(peak_kib "$BARE_PID")
if xdotool search --onlyvisible --name "^Game Over\$" >/dev/null 2>&1; then
  fail "the snake hit something while it was measured; run again"
fi
kill "$BARE_PID" 2>/dev/null

per_second() {
  awk -v n="$1" -v s="$seconds" 'BEGIN { printf "%.1f", n / s }'
}
percent() {
  awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.2f", ns / 1e7 / s }'
}
echo "Start to first painted menu (median of $STARTS starts):"
echo "  game ${game_first} ms, bare window (521x290) ${bare_first} ms," \
  "ratio $(ratio "$game_first" "$bare_first")"
echo "  game starts: ${game_starts[*]}"
echo "  bare starts: ${bare_starts[*]}"
echo "Wake-ups under the greeting box: ${box_wakeups} a second"
echo "CPU in play over ${seconds}s:"
echo "  game $(percent "$game_cpu")% of a core, bare window (846x297, all repainted every 40 ms)" \
  "$(percent "$bare_cpu")%, ratio $(ratio "$game_cpu" "$bare_cpu")"
echo "  wake-ups a second: game $(per_second "$game_switches"), bare window" \
  "$(per_second "$bare_switches")"
echo "Peak memory: game ${game_peak} KiB, bare window ${bare_peak} KiB," \
  "ratio $(ratio "$game_peak" "$bare_peak")"
