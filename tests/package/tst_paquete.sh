#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that every file
# is where the desktop looks for it, and that the desktop entry and AppStream data validate.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/paquete/tirobel_1.0_*.deb)
echo "paquete: $(basename "$deb")"

dpkg-deb -I "$deb" | tee "$tmp/control"
grep -q '^ Package: tirobel$' "$tmp/control"
grep -q '^ Version: 1.0$' "$tmp/control"
grep -Eq '^ Depends:.*libqt6widgets6' "$tmp/control" || { echo "no Qt dependency computed"; exit 1; }

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"
fallos=0
for f in usr/bin/tirobel \
         usr/share/applications/org.example.tirobel.desktop \
         usr/share/metainfo/org.example.tirobel.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.example.tirobel.svg \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.example.tirobel.png; do
  if [ ! -s "$raiz/$f" ]; then echo "falta: /$f"; fallos=1; fi
done
[ $fallos -eq 0 ]
file "$raiz/usr/bin/tirobel" | grep -q ELF
[ -x "$raiz/usr/bin/tirobel" ]

# Each icon is the size its folder says.
for lado in 16 32 48 64 128 256; do
  file "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/org.example.tirobel.png" | grep -q "$lado x $lado"
done

desktop-file-validate "$raiz/usr/share/applications/org.example.tirobel.desktop"
grep -q '^Exec=tirobel$' "$raiz/usr/share/applications/org.example.tirobel.desktop"
grep -q '^Icon=org.example.tirobel$' "$raiz/usr/share/applications/org.example.tirobel.desktop"
grep -q '^Categories=Education;Languages;$' "$raiz/usr/share/applications/org.example.tirobel.desktop"
appstreamcli validate --no-net "$raiz/usr/share/metainfo/org.example.tirobel.metainfo.xml"
echo "paquete correcto"
