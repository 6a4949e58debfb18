#!/usr/bin/env bash
# The CPU time the game spends in a window while the player does nothing: the game opens in
# a virtual X display (xvfb-run), waits SECONDS on the screen it opens on (the hall) or on the
# board, and quits; prints the process's user and system CPU seconds. Not a test: a
# measurement to run by hand, e.g. before and after a change to the frame loop.
# Usage: idle_window_cpu.sh MERGE_ROOMS_BINARY [SECONDS=60] [hall|board]
set -euo pipefail
exe=$(realpath "${1:?the merge-rooms binary}")
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screen=${3:-hall}
case "$screen" in
  hall) printf 'wait %s\nquit\n' "$seconds" >"$work/idle.txt" ;;
  board)
    printf '%s\n' "wait 3" "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose" "wait 0.5" \
      "tap-object UI Root/Hall/HallButtons/BtnBoard" "wait 2" "wait $seconds" quit >"$work/idle.txt"
    ;;
  *) echo "idle_window_cpu.sh: the screen is hall or board, not $screen" >&2; exit 2 ;;
esac
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export XDG_CACHE_HOME="$work/cache"  # the game's emoji cache, not the user's
xvfb-run -a -s "-screen 0 800x1000x24 -nolisten tcp" \
  bash -c '"$1" --save-dir "$2/save" --clock 1767225600 --seed 5 --no-guide --script "$2/idle.txt" \
             >"$2/out" 2>"$2/err"; times' _ "$exe" "$work" | tail -1 |
  awk -v s="$seconds" -v scr="$screen" '{ print "idle " s " s in a window on the " scr ": user " $1 ", system " $2 " (CPU of the game)" }'
