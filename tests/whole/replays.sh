#!/usr/bin/env bash
# Two runs of a script with one seed give the same answers and screenshots; another seed gives others.
# usage: replays.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME SEED
run() {
  mkdir "$work/$1"
  cd "$work/$1"
  "$build/vellumark-playtest" --data "$work/$1-data" --seed "$2" --now "2027-03-10 09:00:00" --level 68 \
    > answers <<'SCRIPT'
play 3
wait 1.5
shot passed.png
clock 86400
play 2
look
monkey 300
look
shot monkey.png
play 1
wait 0.3
shot last.png
SCRIPT
}

run first 7
run second 7
run other 8
diff -r "$work/first" "$work/second"
if cmp -s "$work/first/answers" "$work/other/answers"; then
  echo "the seed changes nothing"
  exit 1
fi
