#!/usr/bin/env node
// The include scan: every #include "..." of the tree points the way
// docs/layers.md allows. Prints "file:line: why" for each one that does not
// and exits 1; exits 0 when the tree is clean.
//
//   node scripts/check-includes.js [ROOT]
//
// An include outside the unit's own folder names its path from the root; a
// bare name must be a file of the unit's folder (it is looked up by its file
// name in the tree, unit names being unique, to say which path to write).
// A header writes no `using namespace`.
'use strict';
const fs = require('fs');
const path = require('path');

// The tree's folders, each library's in its building order, from the one list
// CMakeLists.txt also reads (cmake/Folders.txt): a system folder may include
// its own and the earlier folders of its library.
function readFolders(root) {
  const kinds = new Map();
  for (const line of fs.readFileSync(path.join(root, 'cmake/Folders.txt'), 'utf8').split('\n')) {
    const m = /^([A-Za-z]+)\s+(\S+)/.exec(line);
    if (!m) continue;
    if (!kinds.has(m[1])) kinds.set(m[1], []);
    kinds.get(m[1]).push(m[2]);
  }
  return kinds;
}
const FREE = ['tests', 'bench'];  // test and benchmark programs may include anything
let PLATFORM_LAYERS = [];
let LIBRARIES = [];

function owner(file) {
  const candidates = ['platform/framework', ...PLATFORM_LAYERS, 'platform/host', ...LIBRARIES.flat(), ...FREE];
  let best = null;
  for (const c of candidates)
    if ((file === c || file.startsWith(c + '/')) && (!best || c.length > best.length)) best = c;
  return best;
}

// Why `from` may not include `to` (both owner folders), or null when it may.
// The payroll layer's rooms, each including only the earlier ones (its test
// files and its test support aside).
const PAYROLL_ROOMS = ['formulas', 'legal', 'rules', 'debts', 'engine'];

function roomRefusal(file, target) {
  const room = (f) => {
    const m = /^platform\/payroll\/([^/]+)\//.exec(f);
    return m && PAYROLL_ROOMS.includes(m[1]) ? m[1] : null;
  };
  const from = room(file);
  const to = room(target);
  if (!from || !to || from === to || /_test\.cpp$/.test(file)) return null;
  if (PAYROLL_ROOMS.indexOf(to) > PAYROLL_ROOMS.indexOf(from))
    return `the payroll's ${from} comes before its ${to}`;
  return null;
}

function refusal(from, to) {
  if (from === to || FREE.includes(from)) return null;
  if (from === 'platform/framework') return to === 'platform/framework' ? null : 'the framework includes only itself';
  if (PLATFORM_LAYERS.includes(from) || from === 'platform/host') {
    if (to.startsWith('platform/') && to !== 'platform/host') return null;
    return to === 'platform/host' ? 'the platform layers never include the host' : 'platform never includes system code';
  }
  if (to === 'platform/host') return 'system code never includes the host';
  if (to.startsWith('platform/')) return null;
  for (const library of LIBRARIES) {
    if (!library.includes(from)) continue;
    if (!library.includes(to)) return 'the two libraries reach each other only by class name';
    if (library.indexOf(to) > library.indexOf(from)) return `${from} comes before ${to} in the building order`;
    return null;
  }
  return null;
}

function walk(root, dir, out) {
  for (const entry of fs.readdirSync(path.join(root, dir), { withFileTypes: true })) {
    if (entry.name.startsWith('.') || entry.name === 'node_modules' || (dir === '' && /^build/.test(entry.name)))
      continue;
    const rel = dir ? `${dir}/${entry.name}` : entry.name;
    if (entry.isDirectory()) walk(root, rel, out);
    else if (/\.(h|cpp)$/.test(entry.name)) out.push(rel);
  }
}

function scan(root) {
  const kinds = readFolders(root);
  PLATFORM_LAYERS = (kinds.get('platform') || []).filter((f) => f !== 'platform/framework' && f !== 'platform/host');
  LIBRARIES = [...kinds.entries()].filter(([k]) => k !== 'platform').map(([, folders]) => folders);
  const files = [];
  walk(root, '', files);
  const byName = new Map();
  for (const f of files) {
    const name = path.posix.basename(f);
    byName.set(name, byName.has(name) ? null : f);  // null: the name is not unique
  }
  const problems = [];
  for (const file of files) {
    const from = owner(file);
    if (!from) continue;
    const lines = fs.readFileSync(path.join(root, file), 'utf8').split('\n');
    lines.forEach((text, i) => {
      // A header names every other namespace's names with it: a directive
      // would open them to every file that reads it.
      if (file.endsWith('.h') && /^\s*using\s+namespace\s/.test(text)) {
        problems.push(`${file}:${i + 1}: a header never writes \`using namespace\`: qualify the names`);
        return;
      }
      const m = /^\s*#\s*include\s+"([^"]+)"/.exec(text);
      if (!m) return;
      const where = `${file}:${i + 1}`;
      const name = m[1];
      const dir = path.posix.dirname(file);
      if (name.includes('..')) {
        problems.push(`${where}: "${name}": name the path from the repository root`);
        return;
      }
      let target;
      if (fs.existsSync(path.join(root, dir, name))) target = path.posix.join(dir, name);
      else if (name.includes('/')) target = name;
      else {
        target = byName.get(name);
        if (target === undefined) return;  // a generated or outside header
        if (target === null) {
          problems.push(`${where}: "${name}": more than one file has this name; name its path`);
          return;
        }
        problems.push(`${where}: "${name}": outside ${dir}, name it "${target}"`);
        return;
      }
      const to = owner(target);
      if (!to) return;
      const why = refusal(from, to) || roomRefusal(file, target);
      if (why) problems.push(`${where}: "${name}": ${why}`);
    });
  }
  return problems;
}

module.exports = { scan, refusal };

if (require.main === module) {
  const root = path.resolve(process.argv[2] || path.join(__dirname, '..'));
  const problems = scan(root);
  for (const p of problems) console.log(p);
  process.exit(problems.length ? 1 : 0);
}
