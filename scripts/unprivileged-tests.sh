#!/usr/bin/env bash
# Runs the unprivileged cases (gtest filter *Unprivileged*) of the given test
# programs as a user without root's rights, with a scratch folder that user
# owns (programs without such cases are passed over; at least one must have
# some): permission failures never show as root. ctest runs it.
# Run by root, the cases run as uid 65534 through setpriv; the programs are
# copied to a folder that user can reach (the build may lie below a folder
# only root may enter), with the radio-sim tool some of them start. Run by
# anyone else, they run as that user. Each program must run its cases and
# skip none.
# Root without setpriv skips (exit 77), unless ZR_REQUIRE_TEST_ENV=1.
set -uo pipefail

as_user=()
if [[ $(id -u) -eq 0 ]]; then
  uid=65534
  if ! command -v setpriv >/dev/null; then
    if [[ "${ZR_REQUIRE_TEST_ENV:-}" == 1 ]]; then
      echo "the unprivileged pass needs setpriv when run as root" >&2
      exit 1
    fi
    echo "skipped: the unprivileged pass needs setpriv when run as root"
    exit 77
  fi
  as_user=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
else
  uid="$(id -u)"
fi

root="$(mktemp -d /tmp/zr-unprivileged.XXXXXX)" || exit 1
trap 'chmod -R u+rwX "$root" 2>/dev/null; rm -rf "$root"' EXIT
chmod 755 "$root"
bin="$root/bin"
scratch="$root/scratch"
mkdir "$bin" "$scratch"
chmod 700 "$scratch"
[[ ${#as_user[@]} -eq 0 ]] || chown "$uid:$uid" "$scratch"

# Under the sanitizers: the leak checker's suppressions file may lie where
# the user cannot read it, and leaks are checked in the root pass anyway.
san_env=()
[[ -n "${ASAN_OPTIONS:-}" ]] && san_env+=(ASAN_OPTIONS="${ASAN_OPTIONS}:detect_leaks=0")
san_env+=(LSAN_OPTIONS=)

status=0
ran=0
for program in "$@"; do
  name="$(basename "$program")"
  # Only programs that have unprivileged cases; every test program is given,
  # so a case added anywhere runs here.
  QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests --gtest_filter='*Unprivileged*' 2>/dev/null \
    | grep -q '^  ' || continue
  ran=$((ran + 1))
  run="$program"
  if [[ ${#as_user[@]} -gt 0 ]]; then
    run="$bin/$name"
    install -m 755 "$program" "$run"
    # The radio-sim tool, which some cases start from their own folder.
    sim="$(dirname "$program")/radio-sim"
    [[ ! -x "$sim" ]] || install -m 755 "$sim" "$bin/radio-sim"
  fi
  echo "== $name: unprivileged cases as uid $uid"
  out="$(cd "$scratch" && "${as_user[@]}" \
      env HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" XDG_RUNTIME_DIR="$scratch" TMPDIR="$scratch" \
      ZR_UNPRIVILEGED_DIR="$scratch" ZR_REQUIRE_TEST_ENV=1 QT_QPA_PLATFORM=offscreen "${san_env[@]}" \
      "$run" --gtest_filter='*Unprivileged*' 2>&1)"
  rc=$?
  echo "$out" | grep -E '^\[ *(OK|PASSED|SKIPPED|FAILED) *\]'
  if [[ $rc -ne 0 ]] || ! grep -qE '^\[  PASSED  \] [1-9][0-9]* test' <<<"$out" \
      || grep -q '^\[  SKIPPED \]' <<<"$out"; then
    echo "$name: the unprivileged cases did not all run and pass" >&2
    echo "$out" >&2
    status=1
  fi
done
if [[ $ran -eq 0 ]]; then
  echo "no test program has unprivileged cases" >&2
  status=1
fi
exit $status
