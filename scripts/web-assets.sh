#!/usr/bin/env bash
# web-assets.sh RESOURCES SITE: the page's files beside the built program. Each output is remade
# only when its source is newer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
resources=$1
site=$2
page="$root/app/web"
mkdir -p "$site/Sprites" "$site/Sounds" "$site/Music" "$site/Fonts"
newer() { [ ! -e "$2" ] || [ "$1" -nt "$2" ]; }

# Pictures: lossy WebP with exact alpha edges (see the README's web section for the figures). A
# change of quality remakes them all; the stamp sits beside the site, not in it.
quality=${FL_WEBP_QUALITY:-70}
stamp="$site/../webp-quality"
if [ "$(cat "$stamp" 2>/dev/null)" != "$quality" ]; then
  rm -f "$site"/Sprites/*.webp
  echo "$quality" > "$stamp"
fi
# Pictures the painters no longer make do not stay in the page.
for webp in "$site"/Sprites/*.webp; do
  [ -e "$webp" ] && [ ! -e "$resources/Sprites/$(basename "${webp%.webp}").png" ] && rm -f "$webp"
done
for png in "$resources"/Sprites/*.png; do
  out="$site/Sprites/$(basename "${png%.png}").webp"
  newer "$png" "$out" && cwebp -quiet -q "$quality" -alpha_q 100 -m 6 "$png" -o "$out"
done
# Sounds: the desktop's clips (Ogg Vorbis, 44.1 kHz) made smaller for the page: the effects at
# 22 kHz, the music mono at 22 kHz and a lower quality (the README's web section has the figures).
reencode() {  # reencode IN OUT OGGENC-OPTIONS...
  local in=$1 out=$2
  shift 2
  oggdec -Q -o - "$in" | oggenc -Q "$@" -o "$out" -
}
for clip in "$resources"/Sounds/*.ogg; do
  out="$site/Sounds/$(basename "$clip")"
  newer "$clip" "$out" && reencode "$clip" "$out" --resample 22050 -q 0
done
for track in "$resources"/Music/*.ogg; do
  out="$site/Music/$(basename "$track")"
  newer "$track" "$out" && reencode "$track" "$out" --downmix --resample 22050 -q "${FL_MUSIC_QUALITY:--1}"
done
# The font: the game's texts are Latin; the subset keeps Latin-1, punctuation and arrows.
for face in DejaVuSans DejaVuSans-Bold; do
  ttf=/usr/share/fonts/truetype/dejavu/$face.ttf
  out="$site/Fonts/$face.woff2"
  newer "$ttf" "$out" && pyftsubset "$ttf" --output-file="$out" --flavor=woff2 \
    --unicodes='U+0020-007E,U+00A0-00FF,U+2010-2027,U+2190-2193,U+2030-2039' --layout-features='kern,liga'
done
cp "$resources/Sprites/app_icon.png" "$site/icon-256.png"
cp "$page/manifest.webmanifest" "$site/"

# The effects the page decodes up front, and the service worker's list of files with a version
# made from their contents, so a new build replaces the old cache as a whole.
effects=$(cd "$site/Sounds" && ls *.ogg | sed 's/\.ogg$//' | python3 -c 'import json,sys; print(json.dumps(sys.stdin.read().split()))')
sed "s|@EFFECTS@|$effects|" "$page/index.html" > "$site/index.html"
# The home track is requested by no screen: it is stored only if it ever plays.
files=$(cd "$site" && find . -type f ! -name sw.js ! -name bgHome.ogg | sed 's|^\./||' | sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '%s\n' "./" $files | python3 -c 'import json,sys; print(json.dumps(sys.stdin.read().split()))')
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$page/sw.js" > "$site/sw.js"
