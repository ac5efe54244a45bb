#!/bin/sh
# Builds the browser platform layer's demo into a folder with the game's page (index.html,
# paw.js, fonts), then drive.py serves it and looks at it in headless chromium:
#   tests/web/demo/build.sh [--threads] OUT_DIR && tests/web/demo/drive.py OUT_DIR
# --threads builds it as the game is built, with pthreads (the page then needs cross-origin
# isolation, which drive.py's server gives). Every source of the platform layer is also compiled
# with the game's own flags.
set -eu
threads=
if [ "${1:-}" = "--threads" ]; then
    # Growing shared memory makes JavaScript reads of it slower; the demo takes that.
    threads="-pthread -sPTHREAD_POOL_SIZE=2 -Wno-pthreads-mem-growth"
    shift
fi
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=${1:?usage: build.sh [--threads] OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# emscripten's JavaScript optimiser needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The engine's log formats with fmt; only its headers are needed here (header-only).
mkdir -p "$work/include"
ln -s /usr/include/fmt "$work/include/fmt"
flags="-std=c++20 -fexceptions -O2 -Wall -Wextra -Wpedantic -Werror -I$root/src -isystem $work/include -DFMT_HEADER_ONLY"
# Where the module finds its content (the files preloaded below).
defines="-DPAW_DEFAULT_CONTENT_DIR=\"/content\" -DPAW_DEFAULT_GENERATED_DIR=\"/generated\""

for source in "$root"/src/platform/web/*.cpp; do
    em++ $flags -pthread -c "$source" -o "$work/$(basename "$source").o"
done

# A sprite rasterised as the build does (twice its nominal size), by name and by content path,
# and a short sound.
mkdir -p "$work/generated/sprites/icons" "$work/content/pictures" "$work/content/Sounds"
rsvg-convert -z 2 "$root/content/sprites/icons/Gold.svg" -o "$work/generated/sprites/icons/Gold.png"
cp "$work/generated/sprites/icons/Gold.png" "$work/content/pictures/Gold.png"
python3 - "$work/content/Sounds/Beep.wav" <<'PY'
import math, struct, sys, wave
rate = 22050
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / rate)))
                             for i in range(rate // 4)))
PY

# EM_ASM names its arguments $0, $1…
em++ $flags $defines $threads -Wno-dollar-in-identifier-extension "$root/tests/web/demo/demo.cpp" \
    "$root/src/platform/web/WebRenderer.cpp" "$root/src/platform/web/WebClipboard.cpp" \
    "$root/src/platform/web/WebAudioDevice.cpp" "$root/src/engine/audio/AudioDevice.cpp" \
    "$root/src/engine/audio/SilentAudioDevice.cpp" "$root/src/engine/audio/WavFile.cpp" \
    "$root/src/engine/core/Content.cpp" "$root/src/engine/core/Log.cpp" \
    --js-library "$root/web/library.js" -lidbfs.js \
    --preload-file "$work/generated@/generated" --preload-file "$work/content@/content" \
    -sALLOW_MEMORY_GROWTH=1 \
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_paw_pointer,_paw_wheel,_paw_console,_paw_pause \
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString,stringToNewUTF8 \
    -o "$out/pawmporium.js"

cp "$root/web/index.html" "$root/web/paw.js" "$out/"
mkdir -p "$out/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/fonts/"
echo "built $out"
