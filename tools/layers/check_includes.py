#!/usr/bin/env python3
"""Checks the include rules of the layers: every #include in src/ (and reference/) names only
what its layer may use. Prints one line per broken rule, `file:line: rule`, and exits 1 when
there is any.

    python3 tools/layers/check_includes.py [--root DIR]

The layers, by folder:
  src/engine/         engine/, the standard library, nlohmann, fmt; system headers only in
                      src/engine/platform/, where the device's services are implemented, and
                      libcurl only in src/engine/net/, where HTTP is implemented
  src/game/           engine/, game/, the standard library, nlohmann, fmt
  src/platform/<x>/   engine/, platform/, its device library (SDL), the standard library, nlohmann, fmt;
                      src/platform/web/ emscripten's headers in place of SDL
  src/app/            anything
  reference/          engine/, game/, reference/, the standard library, nlohmann, fmt

The build enforces the same by giving each library only its own include roots (see
CMakeLists.txt); this check also catches what an include path cannot: system headers
(/usr/include holds SDL2/ and unistd.h for everyone) and a layer's own sources that are not
built yet."""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

# The C++20 standard library and the C headers it keeps.
STD_HEADERS = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
string_view syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map
unordered_set utility valarray variant vector version
assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h
stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
""".split())
# Shipped with the compiler rather than the system: the coroutine fallback of older toolchains and
# the demangler.
TOOLCHAIN_HEADERS = {"cxxabi.h"}

OWN_ROOTS = {"engine", "game", "platform", "app", "reference"}
COMMON_LIBRARIES = {"std", "nlohmann", "fmt"}

# Layer -> (what it may include, how the rule reads in a report).
RULES = {
    "engine": ({"engine"} | COMMON_LIBRARIES, "the engine may include only engine/, the standard library, nlohmann and fmt"),
    "engine-platform": ({"engine", "system"} | COMMON_LIBRARIES,
                        "the engine's platform folder may include only engine/, system headers, the standard library, "
                        "nlohmann and fmt"),
    "engine-net": ({"engine", "curl"} | COMMON_LIBRARIES,
                   "the engine's net folder may include only engine/, libcurl, the standard library, nlohmann and fmt"),
    "game": ({"engine", "game"} | COMMON_LIBRARIES,
             "the game may include only engine/, game/, the standard library, nlohmann and fmt"),
    "platform": ({"engine", "platform", "SDL"} | COMMON_LIBRARIES,
                 "a platform backend may include only engine/, platform/, SDL, the standard library, nlohmann and fmt"),
    "platform-web": ({"engine", "platform", "emscripten"} | COMMON_LIBRARIES,
                     "the browser's backend may include only engine/, platform/, emscripten, the standard library, "
                     "nlohmann and fmt"),
    "app": (None, "the app may include anything"),
    "reference": ({"engine", "game", "reference"} | COMMON_LIBRARIES,
                  "the reference library may include only engine/, game/, reference/, the standard library, nlohmann "
                  "and fmt"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(rel):
    """The layer of a file, by its path relative to the root; None for a file outside them."""
    parts = rel.split("/")
    if parts[0] == "reference":
        return "reference"
    if parts[0] != "src" or len(parts) < 3:
        return None
    if parts[1] == "engine":
        return {"platform": "engine-platform", "net": "engine-net"}.get(parts[2], "engine")
    if parts[1] == "platform" and parts[2] == "web":
        return "platform-web"
    if parts[1] in ("game", "platform", "app"):
        return parts[1]
    return None


def kind_of(bracket, name):
    """What an include names: one of our roots, a library, the standard library or the system."""
    first = name.split("/")[0]
    if bracket == '"':
        return first if "/" in name and first in OWN_ROOTS else "unrooted"
    if name in STD_HEADERS or name in TOOLCHAIN_HEADERS or first == "experimental":
        return "std"
    if first in ("nlohmann", "fmt"):
        return first
    if first == "SDL2" or re.match(r"SDL[A-Za-z0-9_]*\.h$", name):
        return "SDL"
    if first == "CLI":
        return "CLI11"
    if first == "curl":
        return "curl"
    if first == "emscripten":
        return "emscripten"
    return "system"


def check_file(path, rel):
    layer = layer_of(rel)
    if layer is None:
        return []
    allowed, rule = RULES[layer]
    problems = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            bracket, name = m.groups()
            shown = f"{bracket}{name}{'>' if bracket == '<' else chr(34)}"
            kind = kind_of(bracket, name)
            if kind == "unrooted":
                problems.append(f"{rel}:{number}: {shown} is not spelt from a source root (engine/, game/, …)")
            elif allowed is not None and kind not in allowed:
                problems.append(f"{rel}:{number}: {shown}: {rule}")
    return problems


def check_tree(root):
    problems = []
    for top in ("src", "reference"):
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    problems += check_file(path, os.path.relpath(path, root).replace(os.sep, "/"))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                        help="the tree to check (holding src/ and reference/); default: this repository")
    args = parser.parse_args(argv)
    if not os.path.isdir(os.path.join(args.root, "src")):
        print(f"check_includes: no src/ under {args.root}", file=sys.stderr)
        return 2
    problems = check_tree(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"check_includes: {len(problems)} include{'s' if len(problems) != 1 else ''} break the layer rules",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
