#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it as the desktop
# and Debian's tools see it: the program and its link, the desktop entry and AppStream
# data, the manual pages, the copyright file and the changelog; then lintian --pedantic
# must have nothing at all to say about it.
set -euo pipefail
build=$1
fuentes=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallar() { echo "FALLO: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/paquete/tirobel_1.0_*.deb)
echo "paquete: $(basename "$deb")"

# Control fields. The description was once a CMake list, its lines joined by ";".
dpkg-deb -I "$deb" | tee "$tmp/control"
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = tirobel ] || fallar "Package"
[ "$(campo Version)" = 1.0 ] || fallar "Version"
campo Depends | grep -q 'libqt6widgets6' || fallar "no Qt dependency computed"
campo Depends | grep -q 'libcups2' || fallar "no libcups2 dependency: printing loads it at run time"
campo Maintainer | grep -Eq '^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$' || fallar "Maintainer is not 'Name <address>': $(campo Maintainer)"
! dpkg-deb -f "$deb" Description | grep -n '^ *;' || fallar "a description line begins with ';'"

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"
fallos=0
for f in usr/bin/Tirobel \
         usr/share/applications/org.example.tirobel.desktop \
         usr/share/metainfo/org.example.tirobel.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.example.tirobel.svg \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.example.tirobel.png \
         usr/share/doc/tirobel/copyright usr/share/doc/tirobel/changelog.gz \
         usr/share/man/man1/{tirobel,Tirobel}.1.gz usr/share/man/es/man1/{tirobel,Tirobel}.1.gz; do
  if [ ! -s "$raiz/$f" ]; then echo "falta: /$f"; fallos=1; fi
done
[ $fallos -eq 0 ]

# The program is installed by the name it shows; the lower-case name is a relative link
# to it, for the terminal.
bin=$raiz/usr/bin
[ "$(ls "$bin")" = "$(printf 'Tirobel\ntirobel')" ] || fallar "/usr/bin holds: $(ls "$bin" | tr '\n' ' ')"
[ -f "$bin/Tirobel" ] && [ ! -L "$bin/Tirobel" ] && [ -x "$bin/Tirobel" ] || fallar "/usr/bin/Tirobel is not a plain executable"
file "$bin/Tirobel" | grep -q 'ELF.*executable' || fallar "$(file "$bin/Tirobel")"
[ "$(readlink "$bin/tirobel")" = Tirobel ] || fallar "/usr/bin/tirobel -> $(readlink "$bin/tirobel")"
# Its libraries are the system's: no RUNPATH, which could name another folder.
! readelf -d "$bin/Tirobel" | grep -E 'R(UN)?PATH' || fallar "/usr/bin/Tirobel has a RUNPATH"

# Each icon is the size its folder says.
for lado in 16 32 48 64 128 256; do
  file "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/org.example.tirobel.png" | grep -q "$lado x $lado"
done

# The menu entry starts the program by a name in /usr/bin, and tells docks the window
# class the program gives its windows.
entrada=$raiz/usr/share/applications/org.example.tirobel.desktop
desktop-file-validate "$entrada"
valor() { sed -n "s/^$1=//p" "$entrada"; }
[ "$(valor Exec)" = Tirobel ] || fallar "Exec=$(valor Exec)"
[ -x "$bin/$(valor Exec)" ] || fallar "Exec names nothing in /usr/bin"
[ "$(valor StartupWMClass)" = Tirobel ] || fallar "StartupWMClass=$(valor StartupWMClass)"
[ "$(valor Icon)" = org.example.tirobel ] || fallar "Icon=$(valor Icon)"
[ "$(valor Categories)" = 'Education;Languages;' ] || fallar "Categories=$(valor Categories)"

metainfo=$raiz/usr/share/metainfo/org.example.tirobel.metainfo.xml
appstreamcli validate --no-net "$metainfo"
binarios=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo" | sort | tr '\n' ' ')
[ "$binarios" = "$(ls "$bin" | sort | tr '\n' ' ')" ] || fallar "AppStream provides '$binarios'"

# A manual page in English and one in Spanish for each name in /usr/bin, whose NAME line
# gives both names.
for nombre in $(ls "$bin"); do
  for carpeta in man/man1 man/es/man1; do
    pagina=$raiz/usr/share/$carpeta/$nombre.1.gz
    resumen=$(lexgrog "$pagina" | sed 's/^[^:]*: "//; s/"$//')
    [ "$(echo "$resumen" | cut -d' ' -f1 | tr '\n' ' ')" = "tirobel Tirobel " ] || fallar "NAME line of $carpeta/$nombre: $resumen"
  done
done
lexgrog "$raiz/usr/share/man/man1/tirobel.1.gz" | grep -q ' - show how a Spanish name is written in Japanese katakana"' \
  || fallar "the English page is not in English"
lexgrog "$raiz/usr/share/man/es/man1/tirobel.1.gz" | grep -q ' - muestra cómo se escribe un nombre español en katakana japonés"' \
  || fallar "the Spanish page is not in Spanish"

# The changelog is Debian's, for this version, signed by the maintainer.
zcat "$raiz/usr/share/doc/tirobel/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$(campo Version)" ] || fallar "changelog version"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Maintainer)" = "$(campo Maintainer)" ] || fallar "changelog maintainer"

# The copyright file as Debian's own parser reads it (lintian checks the format only for
# source packages): every licence named has its text, every licence given is named,
# every pattern covers files of the source tree, and each font package the package
# depends on or recommends has its entry among the stand-in fonts.
/usr/bin/python3 - "$raiz/usr/share/doc/tirobel/copyright" "$fuentes" "$(campo Depends), $(campo Recommends)" <<'EOF'
import os, re, sys
from debian.copyright import Copyright, globs_to_re

ruta, fuentes, relaciones = sys.argv[1:]
with open(ruta, encoding="utf-8") as f:
    c = Copyright(f, strict=True)
fallos = []
textos = {p.license.synopsis: p.license.text for p in c.all_license_paragraphs()}
usadas = set()
archivos = []
for raiz, carpetas, nombres in os.walk(fuentes):
    carpetas[:] = [d for d in carpetas if not d.startswith((".git", "build"))]
    archivos += [os.path.relpath(os.path.join(raiz, n), fuentes) for n in nombres]
for p in c.all_files_paragraphs():
    nombre = p.license.synopsis
    usadas.add(nombre)
    if not p.license.text and not textos.get(nombre):
        fallos.append(f"Files: {' '.join(p.files)}: no text for licence {nombre!r}")
    if not p.copyright:
        fallos.append(f"Files: {' '.join(p.files)}: no Copyright")
    for patron in p.files:
        if not any(globs_to_re([patron]).match(a) for a in archivos):
            fallos.append(f"Files: {patron} matches nothing in the source tree")
comentario = " ".join((c.header.comment or "").split())
fuentes_sustitutas = dict(re.findall(r"\(package ([a-z0-9.+-]+)\):.*?License: (.+?)\.(?:\s|$)", comentario))
for paquete, licencia in fuentes_sustitutas.items():
    usadas.add(licencia)
    if licencia not in textos:
        fallos.append(f"stand-in fonts of {paquete}: no License paragraph {licencia!r}")
for paquete in re.findall(r"(?:^|,)\s*(fonts-[a-z0-9.+-]+)", relaciones):
    if paquete not in fuentes_sustitutas:
        fallos.append(f"{paquete} is depended on or recommended, but has no stand-in fonts entry")
for nombre in textos:
    if nombre not in usadas:
        fallos.append(f"License: {nombre} is named by no Files paragraph and no stand-in font")
for f in fallos:
    print("copyright:", f)
sys.exit(1 if fallos else 0)
EOF

# Not a single tag, at any level, overridden or not. Lintian run as root warns about
# that first: the one line allowed.
set +e
lintian --pedantic --display-info --display-experimental --show-overrides "$deb" >"$tmp/lintian.txt" 2>&1
estado=$?
set -e
grep -vx 'running with root privileges is not recommended!' "$tmp/lintian.txt" >"$tmp/etiquetas.txt" || true
if [ $estado -ne 0 ] || [ -s "$tmp/etiquetas.txt" ]; then
  echo "lintian (exit $estado):"
  cat "$tmp/etiquetas.txt"
  exit 1
fi
echo "paquete correcto"
