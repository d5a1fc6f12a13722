#!/usr/bin/env bash
# Screenshots of the About window (docs/apropos.png) and of the help viewer at the structure
# page (docs/aide-structure.png), taken under Xvfb. More help pages may be named as arguments,
# for instance: tools/screenshot-extras.sh html/accueil.htm
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh > /dev/null
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" build/orlavi-extras-shots docs "$@"
echo "docs/apropos.png docs/aide-structure.png"
