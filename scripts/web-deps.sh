#!/usr/bin/env bash
# Installs what the browser build needs: the desktop build's packages (its painters make the
# pictures and sounds) and scripts/web-packages.txt; with --test also Debian's Chromium and the
# npm package that drives it (into tests/web/node_modules, as tests/web/package-lock.json pins it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--test" ]; then
  "$here/deps.sh" "$here/web-packages.txt" "$here/../tests/web/packages.txt"
  [ -d "$here/../tests/web/node_modules/playwright-core" ] ||
    (cd "$here/../tests/web" && npm ci --no-audit --no-fund --ignore-scripts)
else
  "$here/deps.sh" "$here/web-packages.txt"
fi
