#!/usr/bin/env bash
# Every executable and shared object the build makes (listed by CMake in file $1) has no
# empty and no relative entry in its RUNPATH or RPATH: such an entry names the folder the
# program is started from, not one of its own.
set -euo pipefail
lista=$1
fallos=0
n=0
while read -r binario; do
  [ -n "$binario" ] || continue
  [ -f "$binario" ] || { echo "FALLO: not built: $binario"; fallos=1; continue; }
  n=$((n + 1))
  while read -r ruta; do
    # The entries, one a line, kept empty where they are (a leading, trailing or double colon).
    while IFS= read -r entrada; do
      case $entrada in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *) echo "FALLO: $binario: entry '$entrada' in [$ruta]"; fallos=1 ;;
      esac
    done < <(printf '%s\n' "$ruta" | tr ':' '\n')
  done < <(readelf -d "$binario" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
done <"$lista"
[ $n -gt 0 ] || { echo "FALLO: $lista lists nothing"; exit 1; }
echo "$n binarios comprobados"
exit $fallos
