#!/usr/bin/env bash
# The version is one text everywhere: the four programs' --version (the window programs without
# a display), the package, its changelog and the AppStream files.
set -euo pipefail
build_dir=$1
fail() { echo "$1"; exit 1; }

expected=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build_dir/orlavi" --version)
expected=${expected#orlavi }
[ -n "$expected" ] || fail "orlavi --version n'a rien écrit"
for program in orlavi-mots orlavi-dico orlavi-entrainement; do
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build_dir/$program" --version)
  first=${first%%$'\n'*}
  [ "$first" = "$program $expected" ] || fail "$program --version : « $first », attendu « $program $expected »"
done

package=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
[ "$package" = "$expected" ] || fail "paquet : « $package », attendu « $expected »"
changelog=$(head -n 1 "$build_dir/packaged/changelog")
[ "$changelog" = "orlavi ($expected) unstable; urgency=medium" ] || fail "changelog : « $changelog »"
for metainfo in "$build_dir"/packaged/*.metainfo.xml; do
  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
  [ "$release" = "$expected" ] || fail "$(basename "$metainfo") : « $release », attendu « $expected »"
done
for page in "$build_dir"/packaged/*.1; do
  grep -q "^\.TH .* \"Orlavi $expected\"" "$page" || fail "$(basename "$page") : pas de version $expected"
done
echo "version $expected partout"
