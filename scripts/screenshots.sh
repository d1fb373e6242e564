#!/bin/sh
# Writes pictures of the screens for looking at, with `lumavo screenshot` and `lumavo render`:
# the start-up hint, the tour, About, the Language screen and Examples on a wide and two narrow
# stages, in English and in languages with long words or another script, the start-up hint on a
# desktop in every language, and one photo per stage shape.
# Usage: scripts/screenshots.sh [LUMAVO_BINARY] [OUTPUT_DIR]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
lumavo=${1:-$root/build/lumavo}
out=${2:-$root/build/screenshots}

if [ ! -x "$lumavo" ]; then
    echo "screenshots.sh: no lumavo binary at $lumavo (build first, or pass its path)" >&2
    exit 1
fi
mkdir -p "$out"

# shot FILE [screenshot options]
shot() {
    file=$out/$1
    shift
    QT_QPA_PLATFORM=offscreen "$lumavo" screenshot -o "$file" --dpi 160 "$@"
    echo "$file"
}

for size in 1920x1080 1024x768 768x1024; do
    for lang in en de; do
        shot "overview-$lang-$size.png" --size "$size" --lang "$lang"
        shot "explanations-intro-$lang-$size.png" --size "$size" --lang "$lang" --view "explanations view"
        shot "examples-$lang-$size.png" --size "$size" --lang "$lang" --view "examples view"
    done
    shot "about-page-$size.png" --size "$size" --view "about view"
    shot "languages-$size.png" --size "$size" --view "languages view"
    QT_QPA_PLATFORM=offscreen "$lumavo" render -o "$out/photo-$size.png" --size "$size" --dpi 160
    echo "$out/photo-$size.png"
done
shot "about-page-ru-768x1024.png" --size 768x1024 --lang ru --view "about view"
for size in 1024x768 768x1024; do
    shot "languages-ko-$size.png" --size "$size" --lang ko --view "languages view"
done
# On a desktop the start-up hint speaks of the mouse wheel.
for lang in da de en es fr id it pl pt ro sv ru uk ko; do
    shot "wheel-overview-$lang.png" --lang "$lang" --touch off
done
