#!/usr/bin/env bash
# tools/ordinary_user_tests.sh BIN_DIR: the tests that need file permissions to bind (a save refused by a
# read-only file or folder keeps the old file). Root may write anywhere, so these tests skip themselves
# under root. This script runs the test programs that hold them, takes the tests that skipped, and runs
# those again as an ordinary user: nobody when it runs as root, else the user it runs as. It fails when
# one of them fails or skips again, and says why when they could not be run at all.
#
# The scratch folder is made in $TMPDIR (else /tmp); it must allow programs to run, and under root the
# user nobody must be able to enter it.
set -euo pipefail
bin=$1
programs=(test_common_base test_mechanics_files)

fail() {
  echo "ordinary-user tests: $*" >&2
  exit 1
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/pellinor-user-tests.XXXXXX") || fail "cannot make a scratch folder in ${TMPDIR:-/tmp}"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/work"
# Set the modes outright, whatever the umask gave.
chmod 755 "$tmp" "$tmp/bin"
chmod 700 "$tmp/work"

if findmnt -no OPTIONS -T "$tmp" 2>/dev/null | tr ',' '\n' | grep -qx noexec; then
  fail "$tmp lies on a file system mounted noexec, where no program may run; set TMPDIR to a folder on another one"
fi

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id nobody >/dev/null 2>&1 || fail "running as root, and there is no user 'nobody'"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
  chown nobody "$tmp/work"
fi
user=$("${as_user[@]}" id -un)

# A folder on the way to $tmp that the user may not enter, named.
closed_folder() {
  local path=$tmp
  while [ "$path" != / ]; do
    path=$(dirname "$path")
    "${as_user[@]}" test -x "$path" || { ls -ld "$path"; return; }
  done
  ls -ld "$tmp"
}

status=0
for program in "${programs[@]}"; do
  [ -x "$bin/$program" ] || fail "$bin/$program is missing: build the tests first"
  # The tests that skip here; run by an ordinary user, none does and this is empty.
  skipped=$({ "$bin/$program" 2>&1 || true; } | sed -n 's/^\[  SKIPPED \] \([^ ]*\) ([0-9]* ms)$/\1/p' | paste -sd:)
  if [ -z "$skipped" ] && [ ${#as_user[@]} -eq 0 ]; then
    echo "ordinary-user tests: $program skips nothing as $user"
    continue
  fi
  [ -n "$skipped" ] || { echo "ordinary-user tests: $program skips nothing as root"; continue; }

  # A copy, since the build tree may lie where that user cannot read; the programs link the lab statically.
  install -m 755 "$bin/$program" "$tmp/bin/$program"
  "${as_user[@]}" test -x "$tmp/bin/$program" ||
    fail "$user may not run $tmp/bin/$program: a folder on the way is closed to that user: $(closed_folder)"
  "${as_user[@]}" test -w "$tmp/work" || fail "$user may not write into $tmp/work: $(ls -ld "$tmp/work")"

  log=$tmp/$program.log
  rc=0
  "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$tmp/work" TMPDIR="$tmp/work" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen "$tmp/bin/$program" --gtest_filter="$skipped" >"$log" 2>&1 || rc=$?
  if [ $rc -eq 126 ] || [ $rc -eq 127 ]; then
    cat "$log" >&2
    fail "$tmp/bin/$program could not be started as $user (exit status $rc)"
  fi
  expected=$(tr ':' '\n' <<<"$skipped" | wc -l)
  if [ $rc -eq 0 ] && ! grep -q '^\[  SKIPPED \]' "$log" && grep -q "^\[  PASSED  \] $expected test" "$log"; then
    echo "ordinary-user tests: ${skipped//:/ } passed as $user"
  else
    echo "ordinary-user tests: ${skipped//:/ } failed or skipped as $user (exit status $rc):" >&2
    cat "$log" >&2
    status=1
  fi
done
exit $status
