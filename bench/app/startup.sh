#!/usr/bin/env bash
# Start-up benchmark: runs the program under its own Xvfb, a fresh
# application folder each run, and prints the medians of kvstart.
# Usage: bench/app/startup.sh [BUILD_DIR] [runs] [KV2004.ini]
# The optional settings file is put beside every run's copy of the program.
set -euo pipefail
case "${1:-}" in
  -h|--help)
    cat <<'EOF2'
usage: bench/app/startup.sh [BUILD_DIR] [runs] [KV2004.ini]
Builds kvelbor and kvstart in BUILD_DIR (default build), starts an Xvfb of its
own and runs the program there `runs` times (default 5), each in a fresh
application folder: time to the main window and to the login, resident memory
and idle CPU at the login, then the login itself (xdotool) to the home page:
its wall time, CPU time and resident memory. Prints every run and the medians.
The optional settings file is put beside every run's copy of the program.
EOF2
    exit 0 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
"$root/scripts/build" "$build" --target kvelbor kvstart
settings=""
[ -n "${3:-}" ] && settings="$(realpath "$3")"

display=":$((90 + RANDOM % 9))"
while [ -e "/tmp/.X${display#:}-lock" ]; do display=":$((90 + RANDOM % 9))"; done
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
DISPLAY="$display" "$build/bin/kvstart" "$build/bin/kvelbor" "$runs" ${settings:+"$settings"}
