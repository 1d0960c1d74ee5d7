#!/usr/bin/env bash
# The shipped quest tables are messages that the stock protobuf compiler can read.
# usage: protoc_reads_tables.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cmake -E tar xf "$2/assets/resources"

decode() {
  protoc -I "$1/src/meta/config" --decode="QRN2.Config.$3" "$2.proto" < "text/Config/Bytes/$2" > decoded
  grep -qF "$4" decoded
}
decode "$1" daily_quest DailyQuestWarpBean 'questId: "31"'
decode "$1" achievement AchievementWarpBean 'level10: 1696'
decode "$1" achievement_limited AchievementLimitedWarpBean 'date: "20361201-20370228"'
