#!/usr/bin/env bash
# tools/ordinary_user_tests.sh BIN_DIR: the tests that need file permissions to bind (a save refused by a
# read-only file or folder keeps the old file). Root may write anywhere, so these tests skip themselves
# under root; run by root, this script runs them as nobody instead. It fails when one of them fails or
# skips.
set -euo pipefail
bin=$1
tests=(
  "test_common_base:Files.ReadOnlyFolderRefusesTheSave"
  "test_mechanics_files:FileCommands.SavingOverAReadOnlyFileOrIntoAReadOnlyFolderFailsAndKeepsTheOldFile"
)

tmp=$(mktemp -d /tmp/pellinor-user-tests.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin" "$tmp/work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  id nobody >/dev/null 2>&1 || { echo "ordinary-user tests: running as root, and there is no user 'nobody'" >&2; exit 1; }
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
  chmod 755 "$tmp" "$tmp/bin"
  chown nobody "$tmp/work"
fi

status=0
for entry in "${tests[@]}"; do
  program=${entry%%:*}
  filter=${entry#*:}
  # A copy, since the build tree may lie where that user cannot read; the programs link the lab statically.
  cp "$bin/$program" "$tmp/bin/"
  log=$tmp/$program.log
  ran=yes
  "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$tmp/work" TMPDIR="$tmp/work" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen "$tmp/bin/$program" --gtest_filter="$filter" >"$log" 2>&1 || ran=no
  if [ "$ran" = yes ] && ! grep -q '^\[  SKIPPED \]' "$log" && grep -q '^\[  PASSED  \] 1 test' "$log"; then
    echo "ordinary-user tests: $filter passed as $("${as_user[@]}" id -un)"
  else
    echo "ordinary-user tests: $filter failed or skipped" >&2
    cat "$log" >&2
    status=1
  fi
done
exit $status
