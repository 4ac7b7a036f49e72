#!/usr/bin/env bash
# tools/install_check.sh [BUILD_DIR]: installs the build into a temporary prefix, makes it read-only and
# starts each lab from there as an ordinary user with a fresh home, under Xvfb. Each must show its window,
# open a shipped example from the installed examples folder (the window title then carries its name),
# and close with status 0 when its window is closed as the close box does. When run as root, the source
# and build trees are hidden from the labs, so that nothing is found there instead of in the prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd -P)
build=$(cd "${1:-build/release}" && pwd -P)

skip() {
  echo "install check skipped: $*"
  exit 0
}
fail() {
  echo "install check: $*" >&2
  status=1
}

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || skip "Xvfb and xdotool are needed"
[ -x "$build/bin/kestrom" ] && [ -x "$build/bin/brenmoor" ] || skip "no labs built in $build"

# The labs run as this user: the caller, or nobody when the caller is root (for whom nothing is read-only).
as_user=()
hide=()
if [ "$(id -u)" -eq 0 ]; then
  id nobody >/dev/null 2>&1 || skip "running as root, and there is no user 'nobody' to start the labs as"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --reset-env --)
  if unshare --mount true 2>/dev/null; then
    hide=(unshare --mount --)
  else
    echo "install check: cannot hide the source tree here (no mount namespace); the labs may see it"
  fi
fi

tmp=$(mktemp -d /tmp/pellinor-install.XXXXXX)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  exit 1
}
chmod -R a-w,a+rX "$prefix"
home=$tmp/home
mkdir -m 700 "$home" "$tmp/runtime"
[ ${#as_user[@]} -eq 0 ] || chown nobody "$home" "$tmp/runtime"

status=0
for expected in bin/kestrom bin/brenmoor lib/pellinor/res/builder.dat \
  share/applications/kestrom.desktop share/applications/brenmoor.desktop share/mime/packages/pellinor.xml \
  share/icons/hicolor/scalable/apps/kestrom.svg share/icons/hicolor/scalable/apps/brenmoor.svg; do
  [ -e "$prefix/$expected" ] || fail "$expected is not installed"
done
for page in help/kestrom/index.html resources/kestrom/index.html assets/help/电学帮助/index.htm \
  assets/help/教育资源/index.htm; do
  [ -e "$prefix/share/pellinor/$page" ] || fail "the help page $page is not installed"
done

# Closes a window as its close box does, with the WM_DELETE_WINDOW message (there is no window manager).
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = int(sys.argv[1])
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.data[1] = 0  # CurrentTime
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
EOF
}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 1 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

# check_lab LAB EXAMPLE: starts LAB on the installed EXAMPLE and closes it again.
check_lab() {
  local lab=$1 example=$2
  local name
  name=$(basename "$example")
  name=${name%.*}
  [ -f "$example" ] || {
    fail "$lab: the example $example is not installed"
    return
  }
  local launch=(env -i HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" DISPLAY="$display" LANG=C.UTF-8 PATH=/usr/bin:/bin
    "$prefix/bin/$lab" "$example")
  if [ ${#hide[@]} -gt 0 ]; then
    # A new mount namespace where an empty folder lies over the source tree (and the build tree in it).
    "${hide[@]}" sh -c 'mount -t tmpfs -o ro,size=4k none "$1" && shift && exec "$@"' sh "$source_dir" \
      "${as_user[@]}" "${launch[@]}" >"$tmp/$lab.log" 2>&1 &
  else
    "${as_user[@]}" "${launch[@]}" >"$tmp/$lab.log" 2>&1 &
  fi
  local pid=$! window= title= windows=()
  # The window is up once it carries the example's name; it can be closed once the modal splash has gone.
  for _ in $(seq 1 150); do
    mapfile -t windows < <(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
    for window in "${windows[@]}"; do
      title=$(xdotool getwindowname "$window" 2>/dev/null) || true
      [[ $title == *"$name"* ]] && break
    done
    [[ $title == *"$name"* && ${#windows[@]} -eq 1 ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$lab showed no window"
  elif [[ $title != *"$name"* ]]; then
    fail "$lab did not open $name.${example##*.}: its title is \"$title\""
  else
    echo "install check: $lab from the prefix shows \"$title\""
  fi
  if [ -n "$window" ] && kill -0 "$pid" 2>/dev/null; then
    close_window "$window"
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  if kill -0 "$pid" 2>/dev/null; then
    fail "$lab did not close within 10 s of its window being closed"
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      echo "  still open: $(xdotool getwindowname "$window")" >&2
    done
    kill "$pid" 2>/dev/null || true
  fi
  local code=0
  wait "$pid" || code=$?
  if [ "$code" -ne 0 ]; then
    fail "$lab ended with status $code"
  elif [ -n "$window" ]; then
    echo "install check: $lab closed cleanly"
  fi
  [ "$status" -eq 0 ] || cat "$tmp/$lab.log" >&2
}

check_lab kestrom "$prefix/share/pellinor/主模块例子/单摆与钉子.exp"
check_lab brenmoor "$prefix/share/pellinor/电学例子/欧姆定律.ele"

[ "$status" -eq 0 ] && echo "install check: passed"
exit $status
