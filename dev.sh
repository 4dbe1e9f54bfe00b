#!/usr/bin/env bash
# Set-up, build, run and test Tirobel on Debian.
#   ./dev.sh run      install what is missing, build and start the program
#   ./dev.sh test     install what is missing, build and run every test headless
#                     (then again under ASan/UBSan with the fuzzers, and the threads' test under TSan)
#   ./dev.sh test ARGS   the same set-up and build, then only `ctest ARGS` (e.g. -R tst_hoja)
#   ./dev.sh analizar    build both ways and run only clang-tidy and clazy (part of `test`)
#   ./dev.sh package  build the Debian package (tirobel_1.0_*.deb) in build/ and lint it
#   ./dev.sh bench    build and run the benchmarks
#   ./dev.sh fuzz     build the sanitizer build and run the three fuzzers at length from their seeds
set -euo pipefail
cd "$(dirname "$0")"

BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# Debian packages needed to build, run and test the program.
PAQUETES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6ct qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools  # lrelease and its CMake commands: the program's catalogue of Qt's texts
  libbenchmark-dev valgrind  # valgrind: the benchmarks count instructions with callgrind
  clang libclang-rt-14-dev libfuzzer-14-dev clang-format clang-tidy clazy
  fonts-liberation fonts-dejavu-core fontconfig
  fonts-noto-cjk  # the glyph generator's font: a test draws the stored glyphs again from it
  fonts-kanjistrokeorders  # the practice sheets' font is cut from it; tests draw its kana alone
  poppler-utils
  strace  # watches which files the program opens at start
  libfuse3-dev  # tst_guardar mounts a FUSE file system of its own, whose folder sync fails
  libcups2-dev cups cups-client
  xvfb xauth xclip xdotool x11-utils xdg-utils openbox
  weston qt6-wayland wl-clipboard  # the Wayland tests: a compositor, Qt's plugin for it, its clipboard
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  desktop-file-utils appstream dpkg-dev file
  lintian python3-debian man-db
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

# compilar DIR [cmake options] [--target T...]
compilar() {
  local dir=$1; shift
  local -a opciones=() objetivos=()
  while [ $# -gt 0 ]; do
    if [ "$1" = --target ]; then objetivos=("${@:2}"); break; fi
    opciones+=("$1"); shift
  done
  cmake -S . -B "$dir" "${opciones[@]}"
  cmake --build "$dir" -j "$JOBS" ${objetivos[@]+--target "${objetivos[@]}"}
}

# The tests built again with ThreadSanitizer.
HILOS=(tst_consulta)

# The project's C++ files: those git tracks and, run by hand, new ones not yet added
# (none of what .gitignore leaves out, like the build folders).
fuentes() {
  git ls-files --cached --others --exclude-standard "$@" | while read -r f; do [ -f "$f" ] && echo "$f"; done
}

# Every C++ file as .clang-format lays it out.
formato() {
  fuentes '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
}

# The sanitizer build, with the fuzzers; the package and X server groups test the
# installed program and run once, in the first build.
compilar_asan() {
  compilar "$BUILD-asan" -DCMAKE_CXX_COMPILER=clang++ -DTIROBEL_WERROR=ON -DTIROBEL_SANITIZE=ON \
    -DTIROBEL_FUZZ=ON -DTIROBEL_BENCH=OFF -DTIROBEL_TOOLS=OFF
}

# clang-tidy as .clang-tidy sets it and clazy's level 1 with missing-qobject-macro, over
# every compiled source of the program, its tests, benchmarks, tools and fuzzers; the
# generated files (moc, resources) are left out. Each reads the compile commands of the
# build that compiles the file: the first build for everything but the fuzzers, which
# only the sanitizer build has. Any finding fails.
analizar() {
  local raiz=$PWD
  local propios="^$raiz/(main\.cpp\$|(transcription|platform|sheet|resources|windows|tests|bench|tools)/)"
  local cabeceras="^$raiz/(transcription|platform|sheet|resources|windows|tests|bench|fuzz|tools)/"
  local salida
  salida=$(mktemp)
  local -a tidy=(run-clang-tidy -j "$JOBS" -quiet -header-filter="$cabeceras")
  local -a clazy=(clazy-standalone --checks=level1,missing-qobject-macro --extra-arg=-Werror
    --ignore-dirs="^$raiz/$BUILD")
  if ! { "${tidy[@]}" -p "$BUILD" "$propios" && "${tidy[@]}" -p "$BUILD-asan" "^$raiz/fuzz/"; } >"$salida" 2>&1; then
    grep -v -e '^clang-tidy' -e 'warnings generated' -e '^Suppressed ' -e '^Use -header-filter' "$salida" || true
    rm -f "$salida"
    echo "clang-tidy: hay avisos" >&2
    return 1
  fi
  if ! { fuentes '*.cpp' | grep -v '^fuzz/' | xargs -P "$JOBS" -n 1 "${clazy[@]}" -p "$BUILD" &&
    fuentes 'fuzz/*.cpp' | xargs -P "$JOBS" -n 1 "${clazy[@]}" -p "$BUILD-asan"; } >"$salida" 2>&1; then
    grep -v 'warnings\? generated' "$salida" || true
    rm -f "$salida"
    echo "clazy: hay avisos" >&2
    return 1
  fi
  rm -f "$salida"
}

# The three fuzzers at once from their seeds, each with `-fork` workers into a corpus
# folder of its own under the sanitizer build, for FUZZ_MINUTOS minutes in all; then
# each one's executions and executions a second. Any crash, leak, timeout or
# out-of-memory input (kept in <fuzzer>-hallazgos/) fails the run.
fuzz_largo() {
  local minutos=${FUZZ_MINUTOS:-25}
  # Workers each, for 15 cores: the transcription's, from its long seeds, makes about
  # ten million executions in 25 minutes with 9; the sheet's two, which draw and paint up
  # to 256 syllables, would not come near them with all the cores, and share the rest.
  local -A trabajos=([fuzz_transcripcion]=${FUZZ_TRABAJOS_TRANSCRIPCION:-9}
    [fuzz_hoja]=${FUZZ_TRABAJOS_HOJA:-3} [fuzz_lamina]=${FUZZ_TRABAJOS_LAMINA:-3})
  # The splitter reads 254 characters, three bytes at most each; a sheet, 256 bytes.
  local -A largo=([fuzz_transcripcion]=800 [fuzz_hoja]=256 [fuzz_lamina]=256)
  local carpeta=$BUILD-asan/fuzz semillas=$PWD/fuzz/semillas f
  local -a procesos=()
  for f in fuzz_transcripcion fuzz_hoja fuzz_lamina; do
    rm -rf "${carpeta:?}/$f-hallazgos"
    mkdir -p "$carpeta/$f-largo" "$carpeta/$f-hallazgos"
    (cd "$carpeta" && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
      DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
      "./$f" -fork="${trabajos[$f]}" -max_total_time=$((minutos * 60)) -max_len="${largo[$f]}" -timeout=60 \
      -artifact_prefix="$f-hallazgos/" "$f-largo" "$semillas/$f" >"$f-largo.log" 2>&1) &
    procesos+=($!)
  done
  local fallos=0 p
  for p in "${procesos[@]}"; do
    wait "$p" || fallos=1
  done
  for f in fuzz_transcripcion fuzz_hoja fuzz_lamina; do
    # The last report of the forked jobs: executions in all, seconds, what they found.
    local linea
    linea=$(grep -E '^#[0-9]+: cov:' "$carpeta/$f-largo.log" | tail -n 1 || true)
    local ejecuciones=0 segundos=1 hallazgos
    if [ -n "$linea" ]; then
      ejecuciones=${linea%%:*}
      ejecuciones=${ejecuciones#\#}
      segundos=$(sed -E 's/.* time: ([0-9]+)s.*/\1/' <<<"$linea")
    fi
    [ "$segundos" -gt 0 ] || segundos=1
    hallazgos=$(find "$carpeta/$f-hallazgos" -type f | wc -l)
    printf '%-20s %2d trabajos  %10d ejecuciones en %5d s  %6d/s  %d hallazgos\n' "$f" "${trabajos[$f]}" \
      "$ejecuciones" "$segundos" $((ejecuciones / segundos)) "$hallazgos"
    [ "$hallazgos" -eq 0 ] || fallos=1
  done
  if [ "$fallos" -ne 0 ]; then
    echo "fuzz: hay hallazgos (build-asan/fuzz/*-hallazgos/, *-largo.log)" >&2
    return 1
  fi
}

probar() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$JOBS" "${@:2}"
}

case "${1:-}" in
  run)
    instalar
    compilar "$BUILD"
    exec "$BUILD/Tirobel"
    ;;
  test)
    instalar
    compilar "$BUILD" -DTIROBEL_WERROR=ON
    if [ $# -gt 1 ]; then
      probar "$BUILD" "${@:2}"
      exit
    fi
    formato
    probar "$BUILD"
    # The same tests again with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
    # with the fuzzers, each run for a short time; before them, the analysers.
    compilar_asan
    analizar
    # intercept_tls_get_addr=0: clang 14's runtime takes some blocks of dynamic TLS for
    # glibc 2.19's, reads a length from before them and LeakSanitizer's tracer then dies
    # at exit (google/sanitizers#1322), reporting no leak; which blocks depends on where
    # malloc puts them, so the crash comes and goes with unrelated changes.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      probar "$BUILD-asan" -LE integracion
    # What runs on threads of its own, once more under ThreadSanitizer: only those tests
    # are built this way.
    compilar "$BUILD-tsan" -DCMAKE_CXX_COMPILER=clang++ -DTIROBEL_WERROR=ON -DTIROBEL_TSAN=ON -DTIROBEL_BENCH=OFF \
      -DTIROBEL_TOOLS=OFF --target "${HILOS[@]}"
    TSAN_OPTIONS=halt_on_error=1 probar "$BUILD-tsan" -R "^($(IFS='|'; echo "${HILOS[*]}"))\$"
    ;;
  analizar)
    instalar
    compilar "$BUILD" -DTIROBEL_WERROR=ON
    compilar_asan
    analizar
    ;;
  package)
    instalar
    compilar "$BUILD"
    (cd "$BUILD" && cpack -G DEB)
    # Every tag at every level; the package is meant to have none.
    lintian --pedantic --display-info --display-experimental --show-overrides "$BUILD"/tirobel_*.deb
    ;;
  bench)
    # Every figure against a floor measured in the same run (README, "Rendimiento"):
    # command 1 and its floors in one process, then whole processes (start-up and the
    # largest sheet) offscreen and on an X server of their own. Further arguments go to
    # Google Benchmark (e.g. --benchmark_filter=orden1/100).
    instalar
    compilar "$BUILD-release" -DCMAKE_BUILD_TYPE=Release
    QT_QPA_PLATFORM=offscreen "$BUILD-release/bench/bench_tirobel" "${@:2}"
    QT_QPA_PLATFORM=offscreen "$BUILD-release/bench/bench_procesos"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
      "$BUILD-release/bench/bench_procesos"
    ;;
  fuzz)
    instalar
    compilar_asan
    fuzz_largo
    ;;
  *)
    sed -n '2,10p' "$0" | sed 's/^# //'
    exit 2
    ;;
esac
