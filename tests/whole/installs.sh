#!/usr/bin/env bash
# An installed game finds its files: started through the link in bin/, it reaches its first scene and saves.
# usage: installs.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$2" --prefix "$work/prefix" > /dev/null

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/prefix/bin/vellumark" --data "$work/data" &
game=$!
until grep -qs AppVersion "$work"/data/prefs.db*; do
  kill -0 $game
  sleep 0.1
done
kill $game
wait $game
test -f "$work/prefix/lib/vellumark/cdn/index.html"
