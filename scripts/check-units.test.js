#!/usr/bin/env node
// The unit scan on a planted tree: each .cpp of a library folder without a
// header of its own stem is named, and a clean tree passes.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { scan } = require('./check-units.js');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'units-'));
function write(file) {
  fs.mkdirSync(path.join(root, path.dirname(file)), { recursive: true });
  fs.writeFileSync(path.join(root, file), '');
}
const why = (file, header) => `${file}: a module unit without its own header (${header})`;
try {
  // The planted tree keeps the repository's folder list.
  fs.mkdirSync(path.join(root, 'cmake'));
  fs.copyFileSync(path.join(__dirname, '..', 'cmake', 'Folders.txt'), path.join(root, 'cmake', 'Folders.txt'));
  write('corvane/frame/nFrame_U.h');
  write('corvane/frame/nFrame_U.cpp');
  write('corvane/frame/nFrame_U_test.cpp');
  write('corvane/frame/Corvane_Package.cpp');
  write('ostrel/package/Ostrel_Package.cpp');
  write('corvane/debts/gps/nGuia_U.h');
  write('corvane/debts/gps/nGuia_U.cpp');
  write('corvane/leaves/nEfeitos_U.h');
  write('corvane/leaves/nEfeitos_U.cpp');
  // Platform folders hold no module units: a lone .cpp there is not the scan's.
  write('platform/framework/nSemCabecalho_U.cpp');
  // Nor does a folder outside the list.
  write('tests/nAvulso_U.cpp');
  assert.deepStrictEqual(scan(root), [], 'a tree whose units all have their header is clean');

  const cases = [
    ['corvane/leaves/nRuvDMAfastamentoParte_U.cpp', 'nRuvDMAfastamentoParte_U.h'],
    ['corvane/debts/gps/nGuiaTerceiros_U.cpp', 'nGuiaTerceiros_U.h'],
    ['corvane/esocial/import/nDemoImportacao_U.cpp', 'nDemoImportacao_U.h'],
    ['ostrel/reinf/nEventoParte_U.cpp', 'nEventoParte_U.h'],
    // A header of the same stem in another folder does not count.
    ['corvane/terminations/nFrame_U.cpp', 'nFrame_U.h'],
  ];
  for (const [file, header] of cases) {
    write(file);
    assert.deepStrictEqual(scan(root), [why(file, header)], file);
    fs.rmSync(path.join(root, file));
  }

  // Several faults are all named, in order.
  write('corvane/leaves/nB_U.cpp');
  write('corvane/leaves/nA_U.cpp');
  assert.deepStrictEqual(scan(root), [why('corvane/leaves/nA_U.cpp', 'nA_U.h'), why('corvane/leaves/nB_U.cpp', 'nB_U.h')]);
} finally {
  fs.rmSync(root, { recursive: true, force: true });
}
