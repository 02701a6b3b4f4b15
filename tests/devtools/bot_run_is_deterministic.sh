#!/usr/bin/env bash
# Two headless, offline bot runs of one level with the same seed print the same outcome line and
# write the same log.
# Usage: bot_run_is_deterministic.sh GAME_BINARY [SCENE] [FRAMES]
set -euo pipefail
bin="$1"
scene="${2:-Level1}"
frames="${3:-1500}"
cd "$(dirname "$0")/../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  mkdir -p "$work/$1"
  VANTREL_DATA="$work/$1" "$bin" --headless --offline --bot --scene "$scene" --seed 11 --frames "$frames" \
    2>"$work/$1.err" </dev/null | grep '^bot ' || { tail -n 20 "$work/$1.err" >&2; exit 1; }
}
first="$(run a)"
second="$(run b)"
echo "first:  $first"
echo "second: $second"
[[ "$first" =~ ^bot\ scene=$scene\ result=(cleared|lost)\ time=[0-9]+\.[0-9]\ deaths=[0-9]+\ kills=[0-9]+\ shots=[0-9]+$ ]] ||
  { echo "the outcome line is malformed" >&2; exit 1; }
[ "$first" = "$second" ] || { echo "the same seed gave two outcomes" >&2; exit 1; }
# The data folders differ by name only; the log is otherwise the same line for line.
sed "s|$work/a|DATA|g" "$work/a.err" >"$work/a.log"
sed "s|$work/b|DATA|g" "$work/b.err" >"$work/b.log"
grep -q 'AIPlayer: switched on' "$work/a.log" || { echo "the bot never switched on" >&2; exit 1; }
diff -q "$work/a.log" "$work/b.log" >/dev/null ||
  { echo "the same seed gave two logs:" >&2; diff "$work/a.log" "$work/b.log" | head -n 20 >&2; exit 1; }
echo "logs: $(wc -l <"$work/a.log") lines, the same"
