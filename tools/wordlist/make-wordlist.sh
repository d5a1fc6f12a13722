#!/usr/bin/env bash
# Rebuilds data/mots.txt and data/mots-longs.txt from Debian's French dictionaries, from a fresh Debian 12 machine:
# installs what the pipeline needs (apt-get, through sudo when not root), then runs it.
# It prints every step with its figures and takes under a minute once the packages are in.
#   tools/wordlist/make-wordlist.sh            writes data/mots.txt and data/mots-longs.txt
#   tools/wordlist/make-wordlist.sh --check    compares instead (status 1 when either differs)
# Not part of the build: the build reads the committed lists.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=(python3 hunspell hunspell-tools hunspell-fr-comprehensive wfrench)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installation des paquets manquants : ${missing[*]}"
  $sudo apt-get update -qq
  # hunspell-fr-comprehensive replaces the other French hunspell variants (they conflict).
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

exec env LC_ALL=C.UTF-8 PYTHONDONTWRITEBYTECODE=1 python3 tools/wordlist/make_wordlist.py "$@"
