#!/usr/bin/env bash
# The installed game's size: the stripped program and its assets, as `cmake --install` lays them out.
set -euo pipefail
build=${1:-build/release}
budget=$((3 * 1024 * 1024))
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" --strip >/dev/null
bytes=$(du -sb "$root" | cut -f1)
program=$(du -sb "$root/bin" | cut -f1)
awk -v all="$bytes" -v prog="$program" -v budget="$budget" 'BEGIN {
  mb = 1048576
  printf "installed game (program %.2f MB + assets %.2f MB): %.2f MB (budget %.2f MB)\n", prog / mb, (all - prog) / mb, all / mb, budget / mb
}'
