#!/usr/bin/env bash
# Builds the Debian package from the build folder, then fails on any error or warning of lintian
# and on any program that hardening-check finds built without Debian's hardening flags.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name 'orlavi_*.deb' | head -n 1)
test -n "$deb"

# Errors and warnings fail; the notes of lower levels are listed for the reader.
if ! lintian --fail-on error,warning --display-info "$deb"; then
  echo "lintian refuse le paquet $(basename "$deb")"
  exit 1
fi

# hardening-check, less two checks that no program of Debian 12 can pass: control flow
# protection (the C library's start files carry no IBT/SHSTK note, so no linked program keeps
# one) and Fortify Source, whose test only sees a call whose buffer size the compiler knew (our
# calls to read, memcpy, ... write into buffers of a size known at run time). That the
# fortified headers are in use is checked instead on every compile command of each program.
dpkg-deb -x "$deb" "$work/root"
status=0
for program in orlavi orlavi-mots orlavi-dico orlavi-entrainement; do
  if ! hardening-check --nocfprotection --nofortify "$work/root/usr/lib/orlavi/$program"; then
    status=1
  fi
  unfortified=$(ninja -C "$build_dir" -t commands "$program" | grep -E ' -c [^ ]+\.cpp$' | grep -v -c -- '-D_FORTIFY_SOURCE=2' || true)
  if [ "$unfortified" != 0 ]; then
    echo "$program : $unfortified fichiers compilés sans -D_FORTIFY_SOURCE=2"
    status=1
  fi
done
exit $status
