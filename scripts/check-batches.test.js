#!/usr/bin/env node
// The batch scan on a planted build: two units of one batch that define a
// helper of one name in the same anonymous namespace are named, whatever
// their signatures; helpers of other namespaces, classes' members, other
// batches and literals are not.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { scan } = require('./check-batches.js');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'batches-'));
function write(file, text) {
  fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
  fs.writeFileSync(path.join(root, file), text);
}
function batch(n, ...sources) {
  write(`build/CMakeFiles/Lib.dir/Unity/unity_${n}_cxx.cxx`,
    sources.map((s) => `#include "${path.join(root, s)}"\n`).join(''));
}
try {
  write('a.cpp', 'namespace corvane {\nnamespace {\nbool EhCampo(const TnField* c, const char* n) { return !c; }\n' +
    'struct TnX { int Inteiro(int v) { return v; } };\n}  // namespace\n}  // namespace corvane\n');
  write('b.cpp', 'namespace corvane {\nnamespace {\nbool EhCampo(const TnField* c, std::string_view n) {\n' +
    '  return c && "}" != n;\n}\n}  // namespace\nvoid TnY::Z() { if (EhCampo(c, "A")) {} }\n}  // namespace corvane\n');
  write('c.cpp', 'namespace corvane {\nnamespace nC_U {\nnamespace {\nbool EhCampo(int) { return true; }\n' +
    'int Inteiro(int v) { return v; }\n}  // namespace\n}  // namespace nC_U\n}  // namespace corvane\n');
  write('d.cpp', 'namespace corvane {\nnamespace {\nint Inteiro(long v) { return v; }\n}  // namespace\n}  // namespace corvane\n');
  batch(0, 'a.cpp', 'b.cpp', 'c.cpp');
  batch(1, 'd.cpp');
  assert.deepStrictEqual(scan(path.join(root, 'build'), root), ['a.cpp, b.cpp: EhCampo in corvane::{anon} of one batch']);

  batch(1, 'd.cpp', 'a.cpp');
  assert.deepStrictEqual(scan(path.join(root, 'build'), root), ['a.cpp, b.cpp: EhCampo in corvane::{anon} of one batch'],
    "a member function is no helper of the unit's namespace");
  console.log('check-batches: planted clashes named');
} finally {
  fs.rmSync(root, { recursive: true, force: true });
}
