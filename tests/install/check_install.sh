#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it from <prefix>/bin, through the links;
# then validates the desktop entry and the AppStream metainfo.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

test -L "$prefix/bin/orlavi-mots"
test -f "$prefix/lib/orlavi/bd2pass4.db"
test -f "$prefix/lib/orlavi/Aide-Orlavi.chm"
out=$("$prefix/bin/orlavi-mots" anagrammes chien)
expected=$'CHIEN =\n\nCHIEN\nCHINE\nNICHE\n3 anagrammes'
if [ "$out" != "$expected" ]; then
  echo "orlavi-mots through the link printed:"; echo "$out"; exit 1
fi

test -f "$prefix/lib/orlavi/lexique.gaddag"
top=$("$prefix/bin/orlavi-mots" top --nombre 1 CHEVAUX)
if [ "$top" != "118  H6  CHEVAUX" ]; then
  echo "orlavi-mots top through the link printed:"; echo "$top"; exit 1
fi

desktop-file-validate "$prefix/share/applications/org.example.orlavi.Orlavi.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.orlavi.Orlavi.metainfo.xml" > /dev/null
test -f "$prefix/share/icons/hicolor/scalable/apps/org.example.orlavi.Orlavi.svg"
test -f "$prefix/share/icons/hicolor/48x48/apps/org.example.orlavi.Orlavi.png"
test -f "$prefix/share/man/man1/orlavi-mots.1.gz"
test -L "$prefix/bin/orlavi-entrainement"
test -x "$prefix/lib/orlavi/orlavi-entrainement"
desktop-file-validate "$prefix/share/applications/org.example.orlavi.Entrainement.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.orlavi.Entrainement.metainfo.xml" > /dev/null
test -f "$prefix/share/icons/hicolor/scalable/apps/org.example.orlavi.Entrainement.svg"
test -f "$prefix/share/icons/hicolor/48x48/apps/org.example.orlavi.Entrainement.png"
echo "installation vérifiée"
