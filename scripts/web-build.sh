#!/usr/bin/env bash
# Builds the browser page into build-web/site/ (index.html at the top):
#   the desktop build's painters make the pictures and sounds (build/, only those targets);
#   emscripten builds the game (build-web/); then the page's files are made from them:
#   pictures as lossy WebP, sounds and music as Ogg Vorbis, the font as a WOFF2 subset,
#   the manifest and a service worker that keeps every file for offline play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web-deps.sh"
jobs=${FL_WEB_JOBS:-$(nproc)}
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release -j "$jobs" --target fl_sprites fl_sounds fl_resources >/dev/null
resources="$root/build/bin/Resources"
# Debian's emscripten finds its optimizer's modules only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/lib/nodejs:/usr/share/nodejs}
emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFL_WEB_RESOURCES="$resources" >/dev/null
cmake --build "$root/build-web" -j "$jobs"
site="$root/build-web/site"
"$root/scripts/web-assets.sh" "$resources" "$site"
echo "page built: $site/index.html"
