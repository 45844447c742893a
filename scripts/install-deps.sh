#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Quiet when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libcairo2-dev libfontconfig-dev fonts-dejavu-core
  # PNGs are written at a compression level and with filters of our choosing, which
  # cairo's PNG writer does not offer; zlib checks them in the tests.
  libspng-dev zlib1g-dev
  libpugixml-dev libcurl4-openssl-dev
  clang libclang-rt-14-dev libmuparser-dev libcereal-dev libroaring-dev
  libboost-serialization-dev
  # The X11 display backend (cairo-xlib.pc comes with libcairo2-dev) and its test under Xvfb.
  libx11-dev xvfb
  # The compiler cache of repeated builds; the linker; the include-rule check.
  ccache lld python3
  # The system-call count of bench/registry-read-syscalls.sh.
  strace
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
