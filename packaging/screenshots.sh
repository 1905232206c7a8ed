#!/usr/bin/env bash
# Remakes the screenshots the README and the AppStream metainfo show, with the game's own headless
# renderer, into docs/screenshots/: gameplay.png (the first run's first level), home.png and
# level-select.png (a returning player 30 levels in), map-tool.png (a level being laid out). Run it
# after the look of those screens changes:
#   packaging/screenshots.sh [path/to/frostline]      (default: the release build's; the map tool
#                                                      is taken from the same folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/bin/frostline}
out=$root/docs/screenshots
[ -x "$game" ] || { echo "no game at $game: build first (cmake --build --preset release)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixed=(--headless --mute --seed 3 --clock 2026-12-24T18:00:00 --save-dir "$work/save")

# The first run opens the first level once the launch doors have opened.
"$game" "${fixed[@]}" --frames 240 --screenshot "$out/gameplay.png"

cat >"$work/returning.script" <<SCRIPT
setint help_game 0
setint level_current 30
setint coin_current 140
setint hint 4
wait 3
screenshot $out/home.png
click BtnMenu:1
wait 1.2
click Packs:0
wait 1
screenshot $out/level-select.png
SCRIPT
"$game" "${fixed[@]}" --script "$work/returning.script"

# Nothing is saved: the map tool only shows a board being painted and its steps recorded.
cat >"$work/author.script" <<SCRIPT
click txtLevel
type 384
click txtRowInput
type 4
click txtColumnInput
type 4
click CreateMap
click Item:3
tap 0 0
click Item:2
tap 3 3
click Item:6
tap 2 1
click Btn_Help
tap 0 0
tap 3 3
click tgBottom:1
click tgLeft:2
wait 0.5
screenshot $out/map-tool.png
SCRIPT
"$(dirname "$game")/frostline-editor" --headless --save-dir "$work/save" --script "$work/author.script" >/dev/null
echo "screenshots -> $out"
