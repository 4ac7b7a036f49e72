#!/usr/bin/env bash
# tools/smoke.sh BIN_DIR: starts each lab that was built under Xvfb and checks that it shows a window and keeps running.
set -euo pipefail
bin=$1
status=0
for lab in kestrom brenmoor; do
  [ -x "$bin/$lab" ] || continue
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display "$bin/$lab" >/tmp/smoke-$lab.log 2>&1 &
  pid=$!
  shown=no
  for _ in $(seq 1 50); do
    if DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then shown=yes; break; fi
    sleep 0.2
  done
  if [ "$shown" = yes ] && kill -0 "$pid" 2>/dev/null; then
    echo "smoke: $lab shows its window"
  else
    echo "smoke: $lab showed no window" >&2
    cat /tmp/smoke-$lab.log >&2
    status=1
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
done
exit $status
