# Sourced by scripts/test.sh: the environments of the file-failure tests.
#  - a 128 KiB tmpfs (room for one data file) for the full-disk cases:
#    ZR_FULL_DISK_DIR;
#  - for a user who is not root, a scratch folder of that user's for the
#    read-only file and folder cases, which then run in the main pass too:
#    ZR_UNPRIVILEGED_DIR;
#  - ZR_REQUIRE_TEST_ENV=1, so a test whose environment is missing fails
#    instead of skipping (the unprivileged pass, which ctest runs through
#    scripts/unprivileged-tests.sh, then fails too when it cannot run).
# Root mounts the tmpfs here. Any other user cannot, so zr_file_env_run runs
# each test command in a user and mount namespace of its own that mounts it
# (as that namespace's root) and then runs the command, in a nested user
# namespace, as the user again: mapped root may write files its user owns
# whatever their mode, which would spoil the read-only cases. Where no such
# namespace can be had, the full-disk cases are skipped and the run says so,
# unless ZR_REQUIRE_TEST_ENV=1 was set by the caller.
# zr_file_env_cleanup undoes everything; the caller runs it from a trap so a
# failed run cleans up too.

ZR_FILE_ENV_ROOT=""
ZR_FILE_ENV_NAMESPACE=""
ZR_FILE_ENV_SKIPPED=""

# Runs "$@" with the full-disk tmpfs mounted at $1, as the calling user, in
# namespaces that end with the command (and take the mount with them).
zr_file_env_in_namespace() {
  local mount="$1"
  shift
  unshare --user --map-root-user --mount -- bash -c '
    mount -t tmpfs -o size=128k,mode=0777 zr-full-disk "$1" || exit 125
    exec unshare --user --map-user="$2" --map-group="$3" -- "${@:4}"' \
    zr-file-env "$mount" "$(id -u)" "$(id -g)" "$@"
}

zr_file_env_setup() {
  local required="${ZR_REQUIRE_TEST_ENV:-}"
  ZR_FILE_ENV_ROOT="$(mktemp -d /tmp/zr-file-tests.XXXXXX)"
  chmod 755 "$ZR_FILE_ENV_ROOT"
  mkdir "$ZR_FILE_ENV_ROOT/full"
  if [[ $(id -u) -eq 0 ]]; then
    mount -t tmpfs -o size=128k,mode=0777 zr-full-disk "$ZR_FILE_ENV_ROOT/full"
  else
    mkdir -m 700 "$ZR_FILE_ENV_ROOT/unprivileged"
    export ZR_UNPRIVILEGED_DIR="$ZR_FILE_ENV_ROOT/unprivileged"
    # The mount must be there, and the command must run without root's
    # rights: a read-only file of the user's stays read-only.
    local probe="$ZR_FILE_ENV_ROOT/read-only"
    touch "$probe" && chmod 444 "$probe"
    if zr_file_env_in_namespace "$ZR_FILE_ENV_ROOT/full" bash -c \
        'mountpoint -q "$1" && [[ $(id -u) -ne 0 && ! -w "$2" ]]' _ \
        "$ZR_FILE_ENV_ROOT/full" "$probe" >/dev/null 2>&1; then
      ZR_FILE_ENV_NAMESPACE=1
    elif [[ "$required" == 1 ]]; then
      echo "the full-disk tests need a user and mount namespace" \
        "(unshare --user --map-root-user --mount), which this machine does not give" >&2
      return 1
    else
      ZR_FILE_ENV_SKIPPED=1
      echo "note: this machine gives no user and mount namespace" \
        "(unshare --user --map-root-user --mount): the full-disk tests are skipped" >&2
      return 0
    fi
  fi
  export ZR_FULL_DISK_DIR="$ZR_FILE_ENV_ROOT/full"
  export ZR_REQUIRE_TEST_ENV=1
}

# Runs a test command where the full-disk tmpfs is mounted.
zr_file_env_run() {
  if [[ -n "$ZR_FILE_ENV_NAMESPACE" ]]; then
    zr_file_env_in_namespace "$ZR_FULL_DISK_DIR" "$@"
  else
    "$@"
  fi
}

zr_file_env_cleanup() {
  if [[ -n "$ZR_FILE_ENV_SKIPPED" ]]; then
    echo "note: the full-disk tests were skipped (no user and mount namespace here)" >&2
  fi
  [[ -n "$ZR_FILE_ENV_ROOT" && -d "$ZR_FILE_ENV_ROOT" ]] || return 0
  if mountpoint -q "$ZR_FILE_ENV_ROOT/full"; then
    umount "$ZR_FILE_ENV_ROOT/full" || umount -l "$ZR_FILE_ENV_ROOT/full" || true
  fi
  chmod -R u+rwX "$ZR_FILE_ENV_ROOT" 2>/dev/null || true
  rm -rf "$ZR_FILE_ENV_ROOT"
  ZR_FILE_ENV_ROOT=""
}
