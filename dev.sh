#!/usr/bin/env bash
# Set-up, build, run and test Tirobel on Debian.
#   ./dev.sh run      install what is missing, build and start the program
#   ./dev.sh test     install what is missing, build and run every test headless
#   ./dev.sh package  build the Debian package (tirobel_1.0_*.deb) in build/
#   ./dev.sh bench    build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

BUILD=${BUILD:-build}
JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages needed to build, run and test the program.
PAQUETES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fontconfig
  poppler-utils
  xvfb xauth xclip xdotool x11-utils
  desktop-file-utils appstream dpkg-dev file
)

instalar() {
  local faltan=()
  for p in "${PAQUETES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltan[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
}

compilar() {
  cmake -S . -B "$BUILD" "$@" >/dev/null
  cmake --build "$BUILD" -j "$JOBS"
}

case "${1:-}" in
  run)
    instalar
    compilar
    exec "$BUILD/tirobel"
    ;;
  test)
    instalar
    compilar
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
    ;;
  package)
    instalar
    compilar
    (cd "$BUILD" && cpack -G DEB)
    ;;
  bench)
    instalar
    compilar -DCMAKE_BUILD_TYPE=Release
    for b in "$BUILD"/bench/bench_*; do QT_QPA_PLATFORM=offscreen "$b"; done
    ;;
  *)
    sed -n '2,6p' "$0" | sed 's/^# //'
    exit 2
    ;;
esac
