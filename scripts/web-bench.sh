#!/usr/bin/env bash
# The page's download, first-frame and frame-work figures (README, "Web"): builds the page, then
# measures it in Debian's Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web-deps.sh" --test
"$root/scripts/web-build.sh" >/dev/null
"$root/scripts/web-size.sh"
node "$root/tests/web/bench.mjs" "$@"
