#!/usr/bin/env python3
"""Compares PNG pictures pixel by pixel: how many pixels differ and by how much at most.

    python3 tools/pngdiff/pngdiff.py before.png after.png [more pairs...]

Prints one line per pair (size, differing pixels, largest channel difference, the box the
differences lie in) and exits 1 when any pair differs or cannot be read. Reads the 8-bit RGB and
RGBA pictures the game writes with nothing but the standard library.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 4 else bytes(_with_alpha(line)))
        previous = line
    return width, height, rows


def _with_alpha(line):
    for i in range(0, len(line), 3):
        yield from line[i : i + 3]
        yield 255


def compare(a, b):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return f"{a} {b}: sizes differ ({wa}x{ha} and {wb}x{hb})", False
    count, largest, box = 0, 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            pa, pb = ra[y][4 * x : 4 * x + 4], rb[y][4 * x : 4 * x + 4]
            if pa != pb:
                count += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(pa, pb)))
                box = [x, y, x, y] if box is None else [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    where = f", within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if box else ""
    return f"{a} {b}: {wa}x{ha}, {count} pixels differ, largest channel difference {largest}{where}", count == 0


def main(args):
    if not args or len(args) % 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    same = True
    for a, b in zip(args[::2], args[1::2]):
        try:
            line, equal = compare(a, b)
        except (OSError, ValueError, zlib.error) as e:
            line, equal = f"{a} {b}: {e}", False
        print(line)
        same = same and equal
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
