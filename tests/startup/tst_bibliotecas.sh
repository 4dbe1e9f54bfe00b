#!/usr/bin/env bash
# The program, as built and as installed, loads no library from the folder it is started
# in. Each is started once from an empty folder, to learn every shared library its start
# opens, and then from a folder holding a file of each of those names and of each of its
# DT_NEEDED entries (garbage: loading one would fail); strace watches every file it opens,
# and none of the planted files may be among them.
#   tst_bibliotecas.sh BUILD_DIR PROGRAM
set -euo pipefail
build=$1
construido=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallar() { echo "FALLO: $*"; exit 1; }
command -v strace >/dev/null || fallar "strace is not installed (Debian package strace)"

# The installed program, as the package installs it.
cmake --install "$build" --prefix "$tmp/usr" --strip >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
instalado=$tmp/usr/bin/$(basename "$construido")
[ -x "$instalado" ] || fallar "nothing installed at $instalado"

# Starts a program in folder $1 on the offscreen platform, with no variable of the session
# that runs the tests, under strace; returns once it has built its window (its fonts are
# open) and opened nothing more for a moment, and stops it; fails if it never got there.
# The opens go to file $3.
arrancar() {
  local carpeta=$1 programa=$2 registro=$3
  (cd "$carpeta" && exec env -i PATH=/usr/bin:/bin HOME="$tmp" XDG_RUNTIME_DIR="$tmp" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=offscreen \
    strace -f -qq -e trace=open,openat,openat2 -o "$registro" "$programa" >/dev/null 2>&1) &
  local traza=$! anterior=-1 quieto=0
  for _ in $(seq 300); do
    sleep 0.1
    kill -0 $traza 2>/dev/null || break
    grep -q '\.[ot]tf", .*= [0-9]' "$registro" 2>/dev/null || continue
    local ahora
    ahora=$(wc -l <"$registro")
    if [ "$ahora" = "$anterior" ]; then quieto=$((quieto + 1)); else quieto=0; fi
    anterior=$ahora
    [ $quieto -ge 5 ] && break
  done
  local programaPid
  programaPid=$(head -n 1 "$registro" | cut -d' ' -f1)
  [ -n "$programaPid" ] && kill "$programaPid" 2>/dev/null || true
  wait $traza || true
  grep -q '\.[ot]tf", .*= [0-9]' "$registro"
}

for programa in "$construido" "$instalado"; do
  echo "== $programa"
  readelf -d "$programa" | grep -E 'R(UN)?PATH' || echo "sin RPATH ni RUNPATH"
  mkdir -p "$tmp/vacia" "$tmp/plantada"
  arrancar "$tmp/vacia" "$programa" "$tmp/limpio.log" || { cat "$tmp/limpio.log"; fallar "$programa did not get as far as its window"; }

  # Every shared object the clean start opened, and every name the program needs.
  {
    sed -n 's/.*open[a-z0-9]*(.*"\([^"]*\.so[^"/]*\)".* = [0-9].*/\1/p' "$tmp/limpio.log" | xargs -r -n 1 basename
    readelf -d "$programa" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
  } | sort -u >"$tmp/nombres"
  grep -qx 'libQt6Core.so.6' "$tmp/nombres" || fallar "the clean start opened no Qt library?"
  while read -r nombre; do
    echo "no soy una biblioteca" >"$tmp/plantada/$nombre"
  done <"$tmp/nombres"
  echo "$(wc -l <"$tmp/nombres") bibliotecas plantadas"

  ventana=0
  arrancar "$tmp/plantada" "$programa" "$tmp/plantado.log" || ventana=$?
  # Opened from the planted folder: by a relative path (the start's folder is it) or by
  # its own path.
  abiertas=$(grep -E "open[a-z0-9]*\((AT_FDCWD, )?\"([^/\"]|$tmp/plantada/)" "$tmp/plantado.log" || true)
  [ -z "$abiertas" ] || { echo "$abiertas"; fallar "$programa opened files of the folder it was started in"; }
  [ $ventana -eq 0 ] || fallar "$programa did not get as far as its window from the planted folder"
  rm -rf "$tmp/vacia" "$tmp/plantada"
done
echo "ninguna biblioteca de la carpeta actual"
