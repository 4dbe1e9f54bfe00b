#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it as the desktop
# sees it: the program and its link, the icons, the desktop entry and AppStream data.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallar() { echo "FALLO: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/paquete/tirobel_1.0_*.deb)
echo "paquete: $(basename "$deb")"

dpkg-deb -I "$deb" | tee "$tmp/control"
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = tirobel ] || fallar "Package"
[ "$(campo Version)" = 1.0 ] || fallar "Version"
campo Depends | grep -q 'libqt6widgets6' || fallar "no Qt dependency computed"

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"
fallos=0
for f in usr/bin/Tirobel \
         usr/share/applications/org.example.tirobel.desktop \
         usr/share/metainfo/org.example.tirobel.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.example.tirobel.svg \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.example.tirobel.png; do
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

echo "paquete correcto"
