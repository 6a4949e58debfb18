#!/usr/bin/env bash
# The real window under a virtual X display: the game opens its window, plays to the main
# scene, takes a screenshot and quits by script, once showing frames through the window's
# surface and once through SDL's renderer (SDL_FRAMEBUFFER_ACCELERATION=1); then a second run is closed the way the
# window's close button closes it (SDL turns SIGTERM into the same quit event) and must end
# cleanly with the save written. Usage: smoke.sh MERGE_ROOMS_BINARY WORK_DIR
set -uo pipefail

exe=$(realpath "${1:?the merge-rooms binary}")
work=${2:?a scratch folder}

if [ -z "${MR_SMOKE_IN_XVFB:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "window smoke test skipped: xvfb-run is not installed (apt-get install xvfb xauth)"
    exit 77
  fi
  # -a picks a free display number (it checks the X lock files).
  MR_SMOKE_IN_XVFB=1 exec timeout 60 xvfb-run -a -s "-screen 0 800x1000x24 -nolisten tcp" \
    bash "$0" "$exe" "$work"
fi

fail() {
  echo "window smoke test FAILED: $*"
  for f in "$work"/*.err "$work"/*/merge-rooms.log; do
    [ -f "$f" ] && { echo "--- $f"; tail -n 20 "$f"; }
  done
  exit 1
}

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# In the sanitizer build the X and GL drivers the window loads keep allocations until exit
# (some from libraries already unloaded, so no suppression can name them); leaks of our own
# code are checked by every headless test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$work"
mkdir -p "$work"

# 1. A scripted session in the window.
cat >"$work/smoke.txt" <<'SCRIPT'
wait 3.5
screenshot window
state
quit
SCRIPT
scripted() {  # scripted RUN_NAME PRESENT_LOG_LINE [ENV...]
  local run=$1 present=$2
  shift 2
  env "$@" timeout 20 "$exe" --save-dir "$work/$run" --clock 1767225600 --seed 5 --no-guide \
    --script "$work/smoke.txt" >"$work/$run.out" 2>"$work/$run.err"
  rc=$?
  [ $rc -eq 0 ] || fail "the scripted window run $run ended with $rc"
  grep -q "the window shows frames through $present" "$work/$run.err" ||
    fail "the window run $run did not show frames through $present"
  png="$work/$run/screenshots/window.png"
  [ -s "$png" ] || fail "no screenshot at $png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  shown="$work/$run/screenshots/window-window.png"
  [ -s "$shown" ] || fail "no picture of what the window showed at $shown"
  grep -q '"window":true' "$work/$run.out" || fail "the state does not report a window"
  grep -q '"scene":"main_scene"' "$work/$run.out" || fail "the window run did not reach the main scene"
  shown=$(grep -o '"framesShown":[0-9]*' "$work/$run.out" | head -1 | cut -d: -f2)
  [ "${shown:-0}" -gt 10 ] || fail "the window showed ${shown:-no} frames"
}
scripted run1 "its surface"
scripted run1gl "SDL's" SDL_FRAMEBUFFER_ACCELERATION=1

# 2. Closed from outside while it plays: exit 0, the save file is there and whole.
"$exe" --save-dir "$work/run2" --clock 1767225600 --seed 5 --no-guide >"$work/run2.out" 2>"$work/run2.err" &
pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/run2/save.json" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/run2/save.json" ] || { kill -9 $pid 2>/dev/null; fail "the window run wrote no save file"; }
kill -TERM $pid
waited=0
while kill -0 $pid 2>/dev/null && [ $waited -lt 50 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
if kill -0 $pid 2>/dev/null; then
  kill -9 $pid
  fail "the window did not close within 5 s"
fi
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "closing the window ended the game with $rc"
grep -q '"KeyPlayerDBO"' "$work/run2/save.json" || fail "the save file lost the player record"
# 3. No display at all: a clear message and exit code 3, not a game no one can see.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$exe" --save-dir "$work/run3" \
  --frames 5 >"$work/run3.out" 2>"$work/run3.err"
rc=$?
[ $rc -eq 3 ] || fail "with no display the game ended with $rc instead of 3"
grep -q "cannot open the game window: no display found" "$work/run3.err" ||
  fail "with no display the message does not say so"

echo "window smoke test passed: $shown frames shown, screenshot $(stat -c %s "$png") bytes"
