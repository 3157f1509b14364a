#!/usr/bin/env bash
# Makes data/charges/icons.txt anew: fetches the icon packages that
# package-lock.json pins (npm ci checks their integrity) into a scratch
# directory and extracts the icons that charges.txt names. Run it after
# naming a new icon in charges.txt or changing a package's version, and
# commit icons.txt with the manifest. The build itself reads only the
# committed extract and needs neither npm nor node nor the network.
#
# Needs node and npm (Debian: apt-get install nodejs npm).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "refresh-icons: $tool is needed (apt-get install nodejs npm)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null)
{
  cat <<'HEAD'
# The SVG path data of the icons that charges.txt names, as extracted by
# refresh-icons.sh from the npm packages that package-lock.json pins; do not
# edit by hand. The path data is the packages' own, unchanged; varloms-blz
# changes the drawings when it makes pictures of them (see SOURCES.md).
#
#   game-icons:*  icons of game-icons.net by Lorc, Delapouite and the other
#                 game-icons.net authors, from @iconify-json/game-icons,
#                 CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/)
#   mdi:*         Material Design Icons by Pictogrammers, from @iconify-json/mdi,
#                 Apache License 2.0 (LICENSE-Apache-2.0.txt beside this file)
#
# Format: "icon SET:NAME WIDTH HEIGHT", then "path D" or "evenodd D" for
# each path of the icon's body.
HEAD
  node -e 'const p = require(process.argv[1]); for (const k of Object.keys(p.dependencies)) {
             const v = require(process.argv[2] + "/" + k + "/package.json");
             console.log("# " + v.name + " " + v.version + " (" + v.license + ")"); }' \
    "$work/package.json" "$work/node_modules"
} >"$work/icons.txt"
node "$here/extract-icons.js" "$here/charges.txt" "$work/node_modules" "$work/extract.txt"
cat "$work/extract.txt" >>"$work/icons.txt"
mv "$work/icons.txt" "$here/icons.txt"
echo "refresh-icons: $(grep -c '^icon ' "$here/icons.txt") icons written to data/charges/icons.txt"
