// Pulls the icons that the charge manifest names out of the icon packages
// that npm fetched, and writes them in the picture compiler's extract
// format: "icon SET:NAME WIDTH HEIGHT", then "path D" or "evenodd D" for each
// path of the icon's body.
//
//   node extract-icons.js MANIFEST NODE_MODULES OUT
'use strict';
const fs = require('fs');
const path = require('path');

const [manifest, modules, out] = process.argv.slice(2);
const sets = {
  'game-icons': '@iconify-json/game-icons/icons.json',
  mdi: '@iconify-json/mdi/icons.json',
};

const wanted = new Set();
for (const line of fs.readFileSync(manifest, 'utf8').split('\n')) {
  for (const m of line.replace(/#.*/, '').matchAll(/\b(game-icons|mdi):([a-z0-9-]+)/g)) {
    wanted.add(m[1] + ':' + m[2]);
  }
}

const loaded = {};
const lines = [];
let failures = 0;
for (const key of [...wanted].sort()) {
  const [set, name] = key.split(':');
  if (!loaded[set]) loaded[set] = JSON.parse(fs.readFileSync(path.join(modules, sets[set]), 'utf8'));
  const data = loaded[set];
  let icon = data.icons[name];
  let alias = data.aliases && data.aliases[name];
  while (!icon && alias) {
    icon = data.icons[alias.parent];
    alias = data.aliases[alias.parent];
  }
  if (!icon) {
    console.error(`extract-icons: ${key} is not in its package`);
    failures++;
    continue;
  }
  const body = icon.body;
  // Every icon used is plain paths; anything else (groups, transforms,
  // strokes) would be drawn wrong, so it is refused.
  const rest = body.replace(/<path\b[^>]*\/>/g, '').replace(/<path\b[^>]*>\s*<\/path>/g, '').trim();
  if (rest !== '' || /transform=|stroke=/.test(body)) {
    console.error(`extract-icons: ${key} is not plain paths`);
    failures++;
    continue;
  }
  const width = icon.width || data.width || 16;
  const height = icon.height || data.height || 16;
  lines.push(`icon ${key} ${width} ${height}`);
  for (const p of body.match(/<path\b[^>]*>/g)) {
    const d = /\sd="([^"]*)"/.exec(p);
    if (!d) continue;
    lines.push(`${/fill-rule="evenodd"/.test(p) ? 'evenodd' : 'path'} ${d[1]}`);
  }
}
fs.writeFileSync(out, lines.join('\n') + '\n');
process.exit(failures ? 1 : 0);
