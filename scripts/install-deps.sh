#!/usr/bin/env bash
# Installs the Debian packages the game builds on. As root it installs what is missing;
# otherwise it prints the apt-get line to run and stops.
# When another install holds the package manager's lock, it waits for it (up to
# VELSPAN_APT_LOCK_WAIT seconds, default 600) and then fails with a clear message.
set -euo pipefail
packages=(cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev nlohmann-json3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev llvm)  # the sanitizer build and the fuzz targets; llvm symbolizes reports
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

wait_limit="${VELSPAN_APT_LOCK_WAIT:-600}"
started=$SECONDS
# Runs apt-get, retrying while another package manager holds a lock it needs. apt waits for the
# dpkg lock itself (DPkg::Lock::Timeout) but not for the package-list lock of an update, so both
# are retried here on apt's own "could not get lock" message.
apt_get() {
  local err
  err=$(mktemp)
  while true; do
    local left=$((wait_limit - (SECONDS - started)))
    [ $left -lt 0 ] && left=0
    if apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    cat "$err" >&2
    if ! grep -qiE "could not get lock|unable to acquire the dpkg frontend lock|unable to lock" "$err"; then
      rm -f "$err"
      return 1
    fi
    if [ $((SECONDS - started)) -ge "$wait_limit" ]; then
      rm -f "$err"
      echo "install-deps: another package install still holds the package manager's lock after ${wait_limit}s;" >&2
      echo "  let it finish (or set VELSPAN_APT_LOCK_WAIT to wait longer) and run this again." >&2
      return 1
    fi
    echo "install-deps: another package install holds the package manager's lock; waiting..." >&2
    sleep 5
  done
}

export DEBIAN_FRONTEND=noninteractive
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
