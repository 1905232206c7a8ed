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

# Pictures: lossy WebP with exact alpha edges (see the README's web section for the figures).
for png in "$resources"/Sprites/*.png; do
  out="$site/Sprites/$(basename "${png%.png}").webp"
  newer "$png" "$out" && cwebp -quiet -q "${FL_WEBP_QUALITY:-80}" -alpha_q 100 -m 6 "$png" -o "$out"
done
# Sounds: the effects at 22 kHz, the music mono at 22 kHz; a track already encoded by the desktop
# build (Resources/Music/<track>.ogg) is used as it is.
for wav in "$resources"/Sounds/*.wav; do
  out="$site/Sounds/$(basename "${wav%.wav}").ogg"
  newer "$wav" "$out" && oggenc -Q --resample 22050 -q 0 "$wav" -o "$out"
done
for track in bgGamePlay_1 bgGamePlay_2 bgHome; do
  out="$site/Music/$track.ogg"
  if [ -e "$resources/Music/$track.ogg" ]; then
    newer "$resources/Music/$track.ogg" "$out" && cp "$resources/Music/$track.ogg" "$out"
  elif [ -e "$resources/Music/$track.wav" ]; then
    newer "$resources/Music/$track.wav" "$out" &&
      oggenc -Q --downmix --resample 22050 -q "${FL_MUSIC_QUALITY:--1}" "$resources/Music/$track.wav" -o "$out"
  fi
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
