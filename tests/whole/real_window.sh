#!/usr/bin/env bash
# The real game in a real window: a mouse accepts the agreement and passes the first level, the keyboard quits,
# and the save shows it. A start that cannot succeed says why in one line.
# usage: real_window.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
if [[ -z ${IN_XVFB-} ]]; then
  IN_XVFB=1 exec xvfb-run --auto-servernum --server-args "-screen 0 800x700x24" "$0" "$@"
fi
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
build=$2
size=360x640
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 $game 2> /dev/null; rm -rf "$work"' EXIT

fail() {
  echo "$1"
  exit 1
}

# until_true "CHECK" MOVE...: repeats the move until the check holds.
until_true() {
  local check=$1 deadline=$((SECONDS + 90))
  shift
  until eval "$check"; do
    ((SECONDS < deadline)) || fail "never true: $check"
    "$@"
    sleep 0.3
  done
}

# saved CONDITION: reads a copy of the save, since the game holds the folder.
saved() {
  rm -rf "$work/copy"
  mkdir "$work/copy"
  cp "$work"/data/prefs.db{,-wal} "$work/copy" 2> /dev/null
  echo "expect pref $*" | "$build/vellumark-playtest" --data "$work/copy" --offline &> /dev/null
}

# refuses "PART OF THE MESSAGE" COMMAND...
refuses() {
  local message=$1
  shift
  if timeout 60 "$@" &> "$work/said"; then fail "succeeded: $*"; fi
  [[ $(wc -l < "$work/said") == 1 ]] && grep -q "^vellumark: .*$message" "$work/said" ||
    fail "expected one line about \"$message\", not: $(cat "$work/said")"
}

# Scripted play tells where things are on a screen of this size.
"$build/vellumark-playtest" --data "$work/rehearsal" --size $size > "$work/looks" <<'SCRIPT'
until button accept
wait 1
look
tap accept
until button skip
wait 1
look
tap skip
until word
wait 2
look
play 1
until button continue
tap continue
until word RAW
wait 2
back
wait 1
look
SCRIPT
# places REGEX: "X Y" for each button or tile whose name ends so.
places() { grep -oP "$1\",\"x\":\K\d+,\"y\":\d+" "$work/looks" | sed 's/,"y":/ /'; }
mapfile -t tiles < <(places '"letter":"[A-Z]' | head -3)

point() { xdotool windowfocus "$window" mousemove --window "$window" $1; }
click() { point "$(places "/$1")" && xdotool click 1; }
running() { kill -0 $game 2> /dev/null; }

# The letters lie in an order of chance, so every order is tried.
swipe_every_order() {
  for order in "0 1 2" "0 2 1" "1 0 2" "1 2 0" "2 0 1" "2 1 0"; do
    for tile in $order; do
      point "${tiles[tile]}"
      [[ $order != $tile* ]] || xdotool mousedown 1
      sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.3
  done
}

# The back key leads from a level to the settings, and two presses at home quit.
head_for_exit() {
  xdotool key Escape sleep 0.2 key Escape sleep 1
  click home 2> /dev/null || true
  sleep 1.5
}

"$build/vellumark" --data "$work/data" --size $size &> "$work/output" &
game=$!
until_true 'window=$(xdotool search --onlyvisible --name Vellumark)' true
until_true 'saved IsCCPAAccepted 1' click accept
refuses "in use" "$build/vellumark" --data "$work/data"
until_true 'saved IsFilmheadDone 1' click skip
until_true 'saved UnlockLevelIndex 1' swipe_every_order
until_true '! running' head_for_exit
wait $game || fail "the game ended with status $?"
game=
saved UnlockLevelIndex 1 || fail "the save does not show the level"
[[ ! -s $work/output ]] || fail "a plain run printed: $(cat "$work/output")"

refuses "no display" env -u DISPLAY "$build/vellumark" --data "$work/data"
refuses "--nonsense" "$build/vellumark" --nonsense
# With the machine's own sound, or its lack of any.
refuses "cannot write" env -u SDL_AUDIODRIVER "$build/vellumark" --data /dev/null/data
