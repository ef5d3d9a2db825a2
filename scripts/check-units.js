#!/usr/bin/env node
// The unit scan: every module unit of the two libraries is a .h/.cpp pair
// named after it (docs/modules.md). A rule group that outgrows its module
// becomes a collaborator unit with a header of its own, never a header-less
// partial file of the module's class. Prints "file: why" for each .cpp of a
// library folder (subfolders included) without a .h of the same stem beside
// it and exits 1; exits 0 when the tree is clean. Test files (*_test.cpp)
// and the package unit lists (Corvane_Package.cpp, Ostrel_Package.cpp) are
// not units and are passed over.
//
//   node scripts/check-units.js [ROOT]
'use strict';
const fs = require('fs');
const path = require('path');

// The libraries' folders from cmake/Folders.txt; the platform's lines are
// not module folders.
function readModuleFolders(root) {
  const folders = [];
  for (const line of fs.readFileSync(path.join(root, 'cmake/Folders.txt'), 'utf8').split('\n')) {
    const m = /^([A-Za-z]+)\s+(\S+)/.exec(line);
    if (!m || m[1] === 'platform') continue;
    folders.push(m[2]);
  }
  return folders;
}

const PACKAGE_LISTS = new Set(['Corvane_Package.cpp', 'Ostrel_Package.cpp']);

function isUnitSource(name) {
  return name.endsWith('.cpp') && !name.endsWith('_test.cpp') && !PACKAGE_LISTS.has(name);
}

function walk(root, dir, out) {
  const full = path.join(root, dir);
  if (!fs.existsSync(full)) return;
  for (const entry of fs.readdirSync(full, { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const rel = `${dir}/${entry.name}`;
    if (entry.isDirectory()) walk(root, rel, out);
    else if (isUnitSource(entry.name)) out.push(rel);
  }
}

function scan(root) {
  const files = new Set();
  for (const folder of readModuleFolders(root)) {
    const found = [];
    walk(root, folder, found);
    for (const f of found) files.add(f);
  }
  const problems = [];
  for (const file of [...files].sort()) {
    const header = file.replace(/\.cpp$/, '.h');
    if (!fs.existsSync(path.join(root, header)))
      problems.push(`${file}: a module unit without its own header (${path.posix.basename(header)})`);
  }
  return problems;
}

module.exports = { scan };

if (require.main === module) {
  const root = path.resolve(process.argv[2] || path.join(__dirname, '..'));
  const problems = scan(root);
  for (const p of problems) console.log(p);
  process.exit(problems.length ? 1 : 0);
}
