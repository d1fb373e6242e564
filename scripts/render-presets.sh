#!/bin/sh
# Renders the nine example presets with `lumavo render` into docs/preset-1.png ... preset-9.png,
# the pictures of the README. Usage: scripts/render-presets.sh [LUMAVO_BINARY] [OUTPUT_DIR]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
lumavo=${1:-$root/build/lumavo}
out=${2:-$root/docs}

if [ ! -x "$lumavo" ]; then
    echo "render-presets.sh: no lumavo binary at $lumavo (build first, or pass its path)" >&2
    exit 1
fi
mkdir -p "$out"

# One preset a line: number, lighting, distance, focal length, mode, aperture, shutter, ISO, tripod.
# The same records as the Examples screen; in the automatic modes the camera works out the
# missing value as it does on screen.
while read -r n lighting distance focal mode aperture shutter iso tripod; do
    QT_QPA_PLATFORM=offscreen "$lumavo" render -o "$out/preset-$n.png" --size 1024x640 \
        --lighting "$lighting" --distance "$distance" --focal "$focal" --mode "$mode" \
        --aperture "$aperture" --shutter "$shutter" --iso "$iso" --tripod "$tripod"
    echo "$out/preset-$n.png"
done <<'PRESETS'
1 0.8  0    0.6  aperture 2.8 1000 200  off
2 1    1    0    aperture 11  200  100  off
3 0.7  0.5  0.75 shutter  5.6 50   100  off
4 0.35 0.4  0.1  aperture 2.8 160  1600 off
5 1    0.1  1    aperture 18  1250 1600 off
6 1    1    0.75 shutter  22  100  400  off
7 0.2  0.33 1    shutter  2.8 2.5  100  off
8 0.63 0.6  0.33 aperture 22  2.5  200  on
9 0.65 1    0.6  manual   2.8 400  100  off
PRESETS
