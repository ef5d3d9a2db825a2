#!/usr/bin/env node
// The batch scan: a batched target compiles its units sixteen to a compiler
// run (CMake's Unity/unity_*_cxx.cxx files), so the helpers two units of a
// batch define in anonymous namespaces meet. A second definition of one
// signature is refused by the compiler, but one of another signature only
// joins the overload set, and a call of the other unit may bind to it
// without a word (a literal binds to `const char*` before `string_view`).
// The scan names every function that two units of a batch define under one
// name in the same anonymous namespace; rename one of them, or write the
// helper once in a header both include.
//
//   node scripts/check-batches.js BUILD_DIR
'use strict';
const fs = require('fs');
const path = require('path');

// The source without comments and literals, which may hold braces.
function bare(text) {
  return text
    .replace(/R"(\w*)\([\s\S]*?\)\1"/g, '""')
    .replace(/\/\*[\s\S]*?\*\//g, ' ')
    .replace(/\/\/[^\n]*/g, '')
    .replace(/"(\\.|[^"\\\n])*"/g, '""')
    .replace(/'(\\.|[^'\\\n])'/g, "''");
}

const kPalavras = new Set(['if', 'for', 'while', 'switch', 'return', 'catch', 'sizeof', 'decltype']);

// "namespace::{anon} name" of each function a source defines directly in an
// anonymous namespace (at any depth of namespaces, outside classes and bodies).
function helpers(source) {
  const text = bare(source);
  const found = new Set();
  const stack = [];  // a namespace's name ('' anonymous) or null for any other brace
  const token = /namespace\s+([\w:]*)\s*\{|\{|\}/g;
  let last = 0;
  for (let m; (m = token.exec(text));) {
    const before = text.slice(last, m.index);
    last = token.lastIndex;
    if (m[0] === '{' && stack.length && stack.every((s) => s !== null) && stack.includes('')) {
      const head = before.split(/[;}]/).pop().trim();
      const f = /(?:^|[\s*&:>])(\w+)\s*\(([^()]*(\([^()]*\))?[^()]*)\)\s*(const)?\s*(noexcept)?\s*(->\s*[\w:<>]+)?\s*$/.exec(head);
      if (f && !kPalavras.has(f[1]) && !/=/.test(head.slice(0, head.indexOf('(')))) {
        found.add(`${stack.map((s) => s || '{anon}').join('::')} ${f[1]}`);
      }
    }
    if (m[1] !== undefined) stack.push(m[1]);
    else if (m[0] === '{') stack.push(null);
    else stack.pop();
  }
  return found;
}

function batches(build) {
  const out = [];
  (function walk(dir) {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (/^unity_.+_cxx\.cxx$/.test(e.name) && path.basename(dir) === 'Unity') out.push(p);
    }
  })(build);
  return out.sort();
}

function scan(build, root) {
  const problems = [];
  for (const batch of batches(build)) {
    const sources = [...fs.readFileSync(batch, 'utf8').matchAll(/#include "([^"]+)"/g)].map((m) => m[1]);
    const owners = new Map();
    for (const source of sources) {
      if (!fs.existsSync(source)) continue;
      const name = root ? path.relative(root, source) : source;
      for (const h of helpers(fs.readFileSync(source, 'utf8'))) {
        if (!owners.has(h)) owners.set(h, []);
        owners.get(h).push(name);
      }
    }
    for (const [h, files] of owners)
      if (files.length > 1) problems.push(`${files.join(', ')}: ${h.split(' ')[1]} in ${h.split(' ')[0]} of one batch`);
  }
  return problems;
}

module.exports = { scan, helpers };

if (require.main === module) {
  const build = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build'));
  const problems = scan(build, path.resolve(__dirname, '..'));
  for (const p of problems) console.log(p);
  process.exit(problems.length ? 1 : 0);
}
