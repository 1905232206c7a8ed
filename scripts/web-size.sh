#!/usr/bin/env bash
# web-size.sh [SITE]: the page's download as a server sends it (brotli, quality 11), by kind of file.
# The music is listed apart: the service worker stores both game-play tracks at install, the home
# track (which no screen plays) only if it is ever fetched.
set -euo pipefail
site=${1:-$(cd "$(dirname "$0")/.." && pwd)/build-web/site}
cd "$site"
declare -A raw br
total_raw=0 total_br=0
for f in $(find . -type f | sed 's|^\./||' | sort); do
  case "$f" in
    Music/*) kind="music (per track, on first play)";;
    Sprites/*) kind=pictures;; Sounds/*) kind=effects;; Fonts/*) kind=font;;
    frostline.wasm|frostline.js) kind=code;; frostline.data) kind="data (levels, texts)";;
    *) kind="page, manifest, worker, icon";;
  esac
  r=$(stat -c %s "$f"); b=$(brotli -c -q 11 "$f" | wc -c)
  raw[$kind]=$(( ${raw[$kind]:-0} + r )); br[$kind]=$(( ${br[$kind]:-0} + b ))
  case "$kind" in music*) ;; *) total_raw=$((total_raw + r)); total_br=$((total_br + b));; esac
  # What a first visit fetches: the service worker stores every file but the home track.
  [ "$f" != Music/bgHome.ogg ] && visit_br=$(( ${visit_br:-0} + b ))
done
printf '%-36s %10s %10s\n' kind bytes brotli
for k in code "data (levels, texts)" pictures effects font "page, manifest, worker, icon"; do
  printf '%-36s %10d %10d\n' "$k" "${raw[$k]:-0}" "${br[$k]:-0}"
done
printf '%-36s %10d %10d\n' "total before any music" "$total_raw" "$total_br"
for t in Music/*.ogg; do
  printf '%-36s %10d %10d\n' "$t" "$(stat -c %s "$t")" "$(brotli -c -q 11 "$t" | wc -c)"
done
printf '%-36s %10s %10d\n' "first visit (all but the home track)" "" "$visit_br"
