#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Velmora needs.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config git python3 ccache mold
    libwxgtk3.2-dev libx11-dev libxtst-dev libfontconfig-dev libfreetype-dev
    libsqlite3-dev sqlite3
    libpugixml-dev
    libcurl4-openssl-dev libssl-dev
    zlib1g-dev libjpeg-dev
    libjemalloc-dev
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth x11-apps imagemagick ffmpeg openbox
    fonts-dejavu-core fonts-liberation fonts-droid-fallback
    poppler-utils pandoc
    desktop-file-utils appstream shared-mime-info
)

missing=()
for p in "${PACKAGES[@]}"; do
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
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
