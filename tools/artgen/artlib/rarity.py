"""Rarity markings (an icon, a list row and an item frame per rarity) and the quality stars.

Colour alone never tells two rarities apart: each has its own gem shape (round, rhombus,
pentagon, hexagon, star, eight-point star) and as many pips as its rank (one to six)."""

from . import palette as P
from .motifs import regular, rounded_star_d, shine
from .svg import d

ORDER = list(P.RARITY)


def rank(rarity):
    """1 for the plainest rarity, counting in the palette's order."""
    return ORDER.index(rarity) + 1


def colour(rarity):
    return P.RARITY[rarity]


def gem_outline(rarity, cx, cy, r):
    """The rarity's gem as (kind, data): kind "circle" or "path"."""
    n = rank(rarity)
    if n == 1:
        return "circle", None
    if n == 2:
        pts = [(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]
    elif n == 3:
        pts = regular(cx, cy + r * 0.06, r, 5)
    elif n == 4:
        pts = regular(cx, cy, r, 6, rot=0)
    elif n == 5:
        return "path", rounded_star_d(cx, cy + r * 0.08, r * 1.08, r * 0.5, 5)
    else:
        return "path", rounded_star_d(cx, cy, r * 1.08, r * 0.58, 8, rot=-90)
    parts = []
    for i, p in enumerate(pts):
        parts += ["M" if i == 0 else "L", p]
    return "path", d(*parts, "Z")


def rarity_gem(c, rarity, cx, cy, r):
    col = colour(rarity)
    kind, data = gem_outline(rarity, cx, cy, r)
    if kind == "circle":
        c.circle(cx, cy, r * 0.9, col)
        c.circle(cx, cy, r * 0.55, P.lighter(col, 0.35), line=False)
    else:
        c.path(data, col)
        _, inner = gem_outline(rarity, cx, cy, r * 0.55)
        c.path(inner, P.lighter(col, 0.35), line=False)
    shine(c, cx - r * 0.32, cy - r * 0.36, r * 0.14, r * 0.24, 35, 0.85)


def pips(c, rarity, cx, cy, r, gap, fill=None, ring=None):
    """rank(rarity) pips in a row centred on (cx, cy)."""
    n = rank(rarity)
    fill = fill or colour(rarity)
    x0 = cx - (n - 1) * gap / 2
    for i in range(n):
        c.circle(x0 + i * gap, cy, r, fill, line=ring or True, width=1.6)


def icon(rarity):
    def draw(c):
        rarity_gem(c, rarity, 24, 19, 15)
        pips(c, rarity, 24, 41, 2.6, 6.6)
    return draw


def row(rarity):
    def draw(c):
        col = colour(rarity)
        c.rect(2, 2, 396, 60, P.mix(col, P.WHITE, 0.78), rx=16, line=P.darker(col, 0.15), width=3)
        c.rect(8, 8, 384, 14, P.WHITE, rx=7, line=False, opacity=0.45)
        c.rect(2, 2, 56, 60, col, rx=16, line=False)
        c.rect(40, 2, 18, 60, col, line=False)
        c.rect(2, 2, 396, 60, None, rx=16, line=P.darker(col, 0.15), width=3)
        c.circle(30, 32, 21, P.mix(col, P.WHITE, 0.85), line=P.darker(col, 0.15), width=2.4)
        rarity_gem(c, rarity, 30, 32, 15)
        pips(c, rarity, 392 - 12 - (rank(rarity) - 1) * 6, 32, 4, 12, ring=P.darker(col, 0.2))
    return draw


def frame(rarity):
    def draw(c):
        col = colour(rarity)
        dark = P.darker(col, 0.2)
        c.rect(4, 4, 120, 120, P.mix(col, P.WHITE, 0.82), rx=20, line=dark, width=3)
        c.rect(9, 9, 110, 110, None, rx=16, line=col, width=7)
        c.rect(15, 15, 98, 98, None, rx=12, line=P.WHITE, width=2, opacity=0.7)
        for x, y in ((15, 15), (113, 15), (15, 113), (113, 113)):
            c.circle(x, y, 4.2, P.lighter(col, 0.3), line=dark, width=1.8)
        n = rank(rarity)
        plate_w = 20 + (n - 1) * 12
        c.rect(64 - plate_w / 2, 108, plate_w, 17, col, rx=8.5, line=dark, width=2.4)
        pips(c, rarity, 64, 116.5, 3.8, 12, fill=P.WHITE, ring=dark)
        c.circle(64, 12, 11.5, col, line=dark, width=2.4)
        kind, data = gem_outline(rarity, 64, 12, 7.5)
        if kind == "circle":
            c.circle(64, 12, 6, P.WHITE, line=False)
        else:
            c.path(data, P.WHITE, line=False)
    return draw


def quality(level):
    def draw(c):
        col = P.QUALITY[level - 1]
        c.path(rounded_star_d(16, 12.5, 11.5, 5.4), col)
        c.path(rounded_star_d(16, 13, 5, 2.4), P.lighter(col, 0.45), line=False)
        x0 = 16 - (level - 1) * 5.6 / 2
        for i in range(level):
            c.circle(x0 + i * 5.6, 27.5, 2.3, col, width=1.3)
    return draw


PICTURES = {"icon": (48, 48, icon), "row": (400, 64, row), "frame": (128, 128, frame)}
QUALITY_LEVELS = [1, 2, 3, 4, 5]
QUALITY_SIZE = 32
