#!/bin/sh
# Builds the renderer demo into a folder with the game's page (index.html, paw.js, fonts), to be
# served by any static server and looked at in a browser:
#   tests/web/demo/build.sh OUT_DIR && (cd OUT_DIR && python3 -m http.server 8000)
# It also compiles every source of the browser's platform layer with the game's own flags.
set -eu
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=${1:?usage: build.sh OUT_DIR}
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

# The game builds with threads; each source must compile that way too.
for source in "$root"/src/platform/web/*.cpp; do
    em++ $flags -pthread -c "$source" -o "$work/$(basename "$source").o"
done

# A sprite rasterised as the build does (twice its nominal size), by name and by content path.
mkdir -p "$work/generated/sprites/icons" "$work/content/pictures"
rsvg-convert -z 2 "$root/content/sprites/icons/Gold.svg" -o "$work/generated/sprites/icons/Gold.png"
cp "$work/generated/sprites/icons/Gold.png" "$work/content/pictures/Gold.png"

# EM_ASM names its arguments $0, $1…
em++ $flags -Wno-dollar-in-identifier-extension "$root/tests/web/demo/demo.cpp" "$root/src/platform/web/WebRenderer.cpp" \
    "$root/src/platform/web/WebClipboard.cpp" "$root/src/engine/core/Log.cpp" \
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
