#!/usr/bin/env node
// The include scan on a planted tree: each include that points the wrong way,
// and each using-directive in a header, is named with its file and line, and
// a clean tree passes.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { scan } = require('./check-includes.js');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'includes-'));
function write(file, ...includes) {
  fs.mkdirSync(path.join(root, path.dirname(file)), { recursive: true });
  fs.writeFileSync(path.join(root, file), includes.map((i) => `#include "${i}"\n`).join(''));
}
try {
  // The planted tree keeps the repository's folder list.
  fs.mkdirSync(path.join(root, 'cmake'));
  fs.copyFileSync(path.join(__dirname, '..', 'cmake', 'Folders.txt'), path.join(root, 'cmake', 'Folders.txt'));
  write('platform/framework/nBase_U.h');
  write('platform/host/nHost_U.h', 'platform/framework/nBase_U.h');
  write('corvane/frame/nFrame_U.h', 'platform/framework/nBase_U.h');
  write('corvane/registries/company/nCargo_U.cpp', 'corvane/frame/nFrame_U.h', 'nCargo_U.h');
  write('corvane/registries/company/nCargo_U.h');
  write('platform/payroll/engine/nMotor_U.h', 'platform/payroll/rules/nRegraBase_U.h');
  write('platform/payroll/rules/nRegraBase_U.h');
  write('platform/payroll/engine/nMotor_U_test.cpp', 'platform/payroll/engine/nMotor_U.h');
  assert.deepStrictEqual(scan(root), [], 'a tree whose includes point down is clean');

  const cases = [
    ['corvane/frame/nVolta_U.cpp', 'corvane/registries/company/nCargo_U.h',
      'corvane/frame/nVolta_U.cpp:1: "corvane/registries/company/nCargo_U.h": corvane/frame comes before corvane/registries/company in the building order'],
    ['platform/framework/nSobe_U.cpp', 'corvane/frame/nFrame_U.h',
      'platform/framework/nSobe_U.cpp:1: "corvane/frame/nFrame_U.h": the framework includes only itself'],
    ['platform/payroll/nSobe_U.cpp', 'corvane/frame/nFrame_U.h',
      'platform/payroll/nSobe_U.cpp:1: "corvane/frame/nFrame_U.h": platform never includes system code'],
    ['corvane/registries/company/nHostDaqui_U.cpp', 'platform/host/nHost_U.h',
      'corvane/registries/company/nHostDaqui_U.cpp:1: "platform/host/nHost_U.h": system code never includes the host'],
    ['ostrel/transactions/nOutra_U.cpp', 'corvane/frame/nFrame_U.h',
      'ostrel/transactions/nOutra_U.cpp:1: "corvane/frame/nFrame_U.h": the two libraries reach each other only by class name'],
    ['corvane/registries/company/nRelativo_U.cpp', '../../frame/nFrame_U.h',
      'corvane/registries/company/nRelativo_U.cpp:1: "../../frame/nFrame_U.h": name the path from the repository root'],
    ['corvane/registries/company/nNu_U.cpp', 'nFrame_U.h',
      'corvane/registries/company/nNu_U.cpp:1: "nFrame_U.h": outside corvane/registries/company, name it "corvane/frame/nFrame_U.h"'],
    ['platform/payroll/rules/nRegra_U.cpp', 'platform/payroll/engine/nMotor_U.h',
      'platform/payroll/rules/nRegra_U.cpp:1: "platform/payroll/engine/nMotor_U.h": the payroll\'s rules comes before its engine'],
    ['platform/framework/sql/nVizinho_U.cpp', 'nBase_U.h',
      'platform/framework/sql/nVizinho_U.cpp:1: "nBase_U.h": outside platform/framework/sql, name it "platform/framework/nBase_U.h"'],
  ];
  fs.writeFileSync(path.join(root, 'corvane/frame/nAberto_U.h'), '#pragma once\nnamespace corvane {\n  using namespace fw;\n}\n');
  assert.deepStrictEqual(scan(root), ['corvane/frame/nAberto_U.h:3: a header never writes `using namespace`: qualify the names'],
    'a using-directive in a header');
  fs.rmSync(path.join(root, 'corvane/frame/nAberto_U.h'));

  for (const [file, include, expected] of cases) {
    write(file, include);
    assert.deepStrictEqual(scan(root), [expected], file);
    fs.rmSync(path.join(root, file));
  }
} finally {
  fs.rmSync(root, { recursive: true, force: true });
}
