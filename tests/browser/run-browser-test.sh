#!/usr/bin/env bash
# ctest's entry: run-browser-test.sh TAVIREL TEST_LIBRARY WEB_DIR ARTIFACTS [SCRIPT]
# (SCRIPT: web-client.test.mjs unless named). Exits 77 (skipped) when node,
# chromium or playwright-core is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
chromium=${TAVIREL_CHROMIUM:-/usr/bin/chromium}
if ! command -v node >/dev/null 2>&1; then echo "SKIP: node is not installed"; exit 77; fi
if [ ! -x "$chromium" ]; then echo "SKIP: $chromium is not installed"; exit 77; fi
if [ ! -d "$here/node_modules/playwright-core" ]; then
  # npm ci from the lock file; offline machines skip rather than fail.
  (cd "$here" && npm ci --no-audit --no-fund --silent >/dev/null 2>&1) \
    || { echo "SKIP: playwright-core could not be installed (npm ci in tests/browser)"; exit 77; }
fi
exec node "$here/${5:-web-client.test.mjs}" --tavirel "$1" --preload "$2" --web "$3" --artifacts "$4" --chromium "$chromium"
