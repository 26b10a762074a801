#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build and run with.
# Packages already present are skipped; apt-get update runs only when
# something is missing. sudo is used only when not running as root.
#   --fuzz   also clang and its fuzzing runtime, for the fuzz build only
# Package names are the distribution's unversioned ones, so the script
# works on any current Debian release.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libzip-dev libcurl4-openssl-dev ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libicu-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev libsqlite3-dev
  libjpeg62-turbo-dev libsecret-1-dev
  fonts-dejavu-core fonts-tlwg-loma-ttf
  strace
  # the visiting session reads the service's likes
  sqlite3
  # the window session's screenless X server, mouse and screen dumps
  xvfb xdotool x11-apps netpbm
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
