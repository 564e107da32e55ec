# Sourced by scripts/test.sh: the environments of the file-failure tests.
#  - a 128 KiB tmpfs (room for one data file) for the full-disk cases:
#    ZR_FULL_DISK_DIR;
#  - ZR_REQUIRE_TEST_ENV=1, so a test whose environment is missing fails
#    instead of skipping (the unprivileged pass, which ctest runs through
#    scripts/unprivileged-tests.sh, then fails too when it cannot run).
# Needs root (mount). zr_file_env_cleanup undoes everything; the
# caller runs it from a trap so a failed run cleans up too.

ZR_FILE_ENV_ROOT=""

zr_file_env_setup() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "the file-failure tests need root (a tmpfs mount)" >&2
    return 1
  fi
  ZR_FILE_ENV_ROOT="$(mktemp -d /tmp/zr-file-tests.XXXXXX)"
  chmod 755 "$ZR_FILE_ENV_ROOT"
  mkdir "$ZR_FILE_ENV_ROOT/full"
  mount -t tmpfs -o size=128k,mode=0777 zr-full-disk "$ZR_FILE_ENV_ROOT/full"
  export ZR_FULL_DISK_DIR="$ZR_FILE_ENV_ROOT/full"
  export ZR_REQUIRE_TEST_ENV=1
}

zr_file_env_cleanup() {
  [[ -n "$ZR_FILE_ENV_ROOT" && -d "$ZR_FILE_ENV_ROOT" ]] || return 0
  if mountpoint -q "$ZR_FILE_ENV_ROOT/full"; then
    umount "$ZR_FILE_ENV_ROOT/full" || umount -l "$ZR_FILE_ENV_ROOT/full" || true
  fi
  rm -rf "$ZR_FILE_ENV_ROOT"
  ZR_FILE_ENV_ROOT=""
}
