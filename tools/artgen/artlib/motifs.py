"""Pieces drawn in more than one picture: highlights, sparkles, coins, gems, keys, the cat's head,
corner badges, clocks, padlocks, chests and a stroked lettering for the few numbers and signs
the icons carry. Each takes a centre and a size and draws in its own frame."""

import math
import re

from . import palette as P
from .svg import d


# -- geometry --------------------------------------------------------------------------------
def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)),
             cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_d(cx, cy, ro, ri, n=5, rot=-90):
    """A star with its points softened by quadratic curves through the inner corners."""
    pts = star_pts(cx, cy, ro, ri, n, rot)
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
            for i in range(len(pts))]
    parts = ["M", mids[-1]]
    for i in range(len(pts)):
        parts += ["Q", pts[i], mids[i]]
    return d(*parts, "Z")


def heart_d(cx, cy, w):
    """A heart w wide, centred on (cx, cy)."""
    h = w * 0.9
    top = cy - h * 0.28
    return d("M", cx, cy + h * 0.5,
             "C", cx - w * 0.12, cy + h * 0.38, cx - w * 0.5, cy + h * 0.12, cx - w * 0.5, top,
             "C", cx - w * 0.5, cy - h * 0.56, cx - w * 0.06, cy - h * 0.62, cx, top - h * 0.02,
             "C", cx + w * 0.06, cy - h * 0.62, cx + w * 0.5, cy - h * 0.56, cx + w * 0.5, top,
             "C", cx + w * 0.5, cy + h * 0.12, cx + w * 0.12, cy + h * 0.38, cx, cy + h * 0.5, "Z")


def sparkle_d(cx, cy, r, thin=0.22):
    """A four-pointed twinkle with curved sides."""
    k = r * thin
    return d("M", cx, cy - r, "Q", cx + k, cy - k, cx + r, cy, "Q", cx + k, cy + k, cx, cy + r,
             "Q", cx - k, cy + k, cx - r, cy, "Q", cx - k, cy - k, cx, cy - r, "Z")


def bolt_d(cx, cy, h):
    s = h / 20
    pts = [(2, -10), (-6, 1), (-0.5, 1), (-3, 10), (6, -2.5), (0.5, -2.5), (3.5, -10)]
    parts = []
    for i, (x, y) in enumerate(pts):
        parts += ["M" if i == 0 else "L", cx + x * s, cy + y * s]
    return d(*parts, "Z")


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# -- small marks -----------------------------------------------------------------------------
def shine(c, cx, cy, rx, ry, rot=-30, opacity=0.7):
    """The small white highlight every rounded thing carries on its upper left."""
    with c.g(cx, cy, rot=rot):
        c.ellipse(0, 0, rx, ry, P.WHITE, line=False, opacity=opacity)


def shine_arc(c, cx, cy, r, start=200, end=250, width=2.2, opacity=0.8):
    """A highlight following a round outline, from angle start to end (degrees, y down)."""
    x0, y0 = arc_point(cx, cy, r, start)
    x1, y1 = arc_point(cx, cy, r, end)
    c.stroke(d("M", x0, y0, "A", r, r, 0, 0, 1, x1, y1), P.WHITE, width, opacity)


def sparkle(c, cx, cy, r, fill=P.WHITE, line=True, width=None):
    c.path(sparkle_d(cx, cy, r), fill, line=line, width=width if width is not None else (1.4 if r < 6 else 2))


def glow(c, cx, cy, r, colour, rings=3, opacity=0.22):
    """A soft halo: a few faint discs, widest first."""
    for i in range(rings):
        c.circle(cx, cy, r * (1 - 0.22 * i), colour, line=False, opacity=opacity)


def glow_ellipse(c, cx, cy, rx, ry, colour, rings=3, opacity=0.22):
    for i in range(rings):
        k = 1 - 0.2 * i
        c.ellipse(cx, cy, rx * k, ry * k, colour, line=False, opacity=opacity)


def paw(c, cx, cy, s, fill, opacity=None):
    """A paw print about 2.2 * s wide."""
    c.path(d("M", cx, cy - 0.05 * s, "C", cx + 0.55 * s, cy - 0.05 * s, cx + 0.85 * s, cy + 0.75 * s,
             cx + 0.35 * s, cy + 0.8 * s, "Q", cx, cy + 0.7 * s, cx - 0.35 * s, cy + 0.8 * s,
             "C", cx - 0.85 * s, cy + 0.75 * s, cx - 0.55 * s, cy - 0.05 * s, cx, cy - 0.05 * s, "Z"),
           fill, line=False, opacity=opacity)
    for x, y, rx, ry in ((-0.78, -0.35, 0.26, 0.32), (-0.3, -0.78, 0.27, 0.34),
                         (0.3, -0.78, 0.27, 0.34), (0.78, -0.35, 0.26, 0.32)):
        c.ellipse(cx + x * s, cy + y * s, rx * s, ry * s, fill, line=False, opacity=opacity)


# -- money and gems --------------------------------------------------------------------------
def coin(c, cx, cy, r, face=P.GOLD, edge=P.GOLD_DARK, mark=True):
    """A gold coin seen from the front with a sliver of its edge and a paw print."""
    c.circle(cx, cy + r * 0.13, r, edge)
    c.circle(cx, cy, r, face)
    c.circle(cx, cy, r * 0.72, None, line=P.mix(face, edge, 0.7), width=max(1.2, r * 0.09))
    if mark:
        paw(c, cx, cy + r * 0.08, r * 0.28, P.mix(face, edge, 0.8))
    shine_arc(c, cx, cy, r * 0.86, 195, 250, width=max(1.2, r * 0.12))


def coin_side(c, cx, cy, rx, ry, face=P.GOLD, edge=P.GOLD_DARK):
    """A coin lying flat, for stacks: an ellipse on a short cylinder."""
    h = ry * 0.7
    c.path(d("M", cx - rx, cy, "L", cx - rx, cy + h, "A", rx, ry, 0, 0, 0, cx + rx, cy + h,
             "L", cx + rx, cy, "Z"), edge)
    c.ellipse(cx, cy, rx, ry, face)
    c.ellipse(cx, cy, rx * 0.66, ry * 0.6, None, line=P.mix(face, edge, 0.6), width=1.2)


def gem(c, cx, cy, r, colour=P.DIAMOND, dark=None, light=None):
    """A cut gem seen from the front, r half its width."""
    dark = dark or P.darker(colour, 0.28)
    light = light or P.lighter(colour, 0.55)
    top, girdle, tw = cy - r * 0.62, cy - r * 0.12, r * 0.5
    outline = [(cx - tw, top), (cx + tw, top), (cx + r, girdle), (cx, cy + r * 0.95), (cx - r, girdle)]
    c.poly(outline, colour)
    c.poly([(cx - tw, top), (cx + tw, top), (cx + r * 0.42, girdle), (cx - r * 0.42, girdle)], light, line=False)
    c.poly([(cx + r * 0.42, girdle), (cx + r, girdle), (cx, cy + r * 0.95)], dark, line=False)
    c.poly([(cx - r * 0.42, girdle), (cx + r * 0.42, girdle), (cx, cy + r * 0.95)],
           P.mix(colour, dark, 0.35), line=False)
    c.poly(outline, None)
    c.line(cx - r, girdle, cx + r, girdle, P.OUTLINE, 1.2, opacity=0.5)
    sparkle(c, cx - r * 0.28, top + r * 0.22, r * 0.22, P.WHITE, line=False)


def key(c, cx, cy, size, metal=P.IRON, dark=P.IRON_DARK, stone=None, rot=45):
    """A key size long, its bow up-left of the centre and its bit down-right (rot turns it)."""
    s = size / 48
    with c.g(cx, cy, s, rot=rot):
        c.path(d("M", -4, -3.5, "L", 21, -3.5, "L", 21, 3.5, "L", 17, 3.5, "L", 17, 9, "L", 12, 9,
                 "L", 12, 3.5, "L", 8, 3.5, "L", 8, 7, "L", 4, 7, "L", 4, 3.5, "L", -4, 3.5, "Z"), metal)
        c.circle(-13, 0, 11.5, metal)
        c.circle(-13, 0, 11.5 * 0.62, P.lighter(metal, 0.25), line=False)
        if stone:
            gem(c, -13, 1, 7, stone)
        else:
            c.circle(-13, 0, 4.2, dark)
        shine_arc(c, -13, 0, 9, 190, 250, width=2.4)
        c.line(-1, -1.2, 18, -1.2, P.WHITE, 1.4, opacity=0.6)


# -- the cat ---------------------------------------------------------------------------------
def cat_head(c, cx, cy, size, fur=P.FUR, stripe=P.FUR_DARK, hat=None):
    """The shop cat's head, size wide (ears included), centred on (cx, cy).
    hat: None, "toque", "cap", "visor" or "bow" (a bow tie under the chin)."""
    s = size / 200
    with c.g(cx, cy, s):
        c.path(d("M", -76, -12, "L", -84, -102, "L", -16, -58, "Z"), fur)
        c.path(d("M", 76, -12, "L", 84, -102, "L", 16, -58, "Z"), fur)
        c.path(d("M", -68, -34, "L", -70, -80, "L", -32, -54, "Z"), P.EAR, line=False)
        c.path(d("M", 68, -34, "L", 70, -80, "L", 32, -54, "Z"), P.EAR, line=False)
        c.ellipse(0, 16, 96, 82, fur)
        c.stroke(d("M", -28, -60, "Q", 0, -44, 28, -60), stripe, 9)
        c.stroke(d("M", -18, -42, "Q", 0, -32, 18, -42), stripe, 8)
        c.ellipse(0, 54, 46, 30, P.CREAM, line=False)
        c.ellipse(-36, 10, 13, 17, P.EYE, line=False)
        c.ellipse(36, 10, 13, 17, P.EYE, line=False)
        c.circle(-32, 3, 5.5, P.WHITE, line=False)
        c.circle(40, 3, 5.5, P.WHITE, line=False)
        c.path(d("M", -10, 38, "L", 10, 38, "L", 0, 49, "Z"), P.NOSE)
        c.stroke(d("M", 0, 49, "Q", 0, 60, -13, 62, "M", 0, 49, "Q", 0, 60, 13, 62), P.OUTLINE, 3.2)
        c.ellipse(-62, 40, 13, 8, P.PINK, line=False, opacity=0.55)
        c.ellipse(62, 40, 13, 8, P.PINK, line=False, opacity=0.55)
        if hat == "toque":
            c.path(d("M", -46, -62, "L", -46, -86, "C", -84, -90, -78, -138, -38, -128, "C", -32, -158, 32, -158,
                     38, -128, "C", 78, -138, 84, -90, 46, -86, "L", 46, -62, "Z"), P.WHITE)
            c.rect(-48, -82, 96, 22, P.GREY_LIGHT, rx=6)
        elif hat == "cap":
            c.path(d("M", -62, -54, "C", -62, -130, 62, -130, 62, -54, "Z"), P.BLUE)
            c.path(d("M", 30, -58, "Q", 96, -66, 110, -46, "Q", 80, -38, 30, -44, "Z"), P.BLUE_DARK)
            c.circle(0, -112, 9, P.BLUE_DARK)
            shine(c, -30, -88, 14, 7, -30, 0.5)
        elif hat == "visor":
            c.path(d("M", -74, -50, "Q", 0, -92, 74, -50, "L", 70, -34, "Q", 0, -72, -70, -34, "Z"), P.GREEN)
            c.path(d("M", -58, -40, "Q", 0, -70, 58, -40, "Q", 64, -14, 0, -20, "Q", -64, -14, -58, -40, "Z"),
                   P.GREEN_DARK, fill_opacity=0.9)
            c.stroke(d("M", -40, -38, "Q", 0, -52, 40, -38), P.WHITE, 6, opacity=0.45)
        elif hat == "bow":
            c.path(d("M", 0, 100, "L", -38, 84, "L", -38, 116, "Z", "M", 0, 100, "L", 38, 84, "L", 38, 116, "Z"), P.RED)
            c.circle(0, 100, 9, P.RED_DARK)


# -- corner badges ---------------------------------------------------------------------------
def badge(c, cx, cy, r, kind, colour=None):
    """A round badge with a white sign: "plus", "up", "down", "bolt", "percent", "clock"."""
    colour = colour or {"plus": P.BADGE_ADD, "up": P.BADGE_UP, "down": P.BADGE_DOWN,
                        "bolt": P.BADGE_SPEED, "percent": P.PURPLE, "clock": P.BADGE_DOWN}[kind]
    c.circle(cx, cy, r, colour)
    k = r / 10
    if kind == "plus":
        c.stroke(d("M", cx - 5.2 * k, cy, "L", cx + 5.2 * k, cy, "M", cx, cy - 5.2 * k, "L", cx, cy + 5.2 * k),
                 P.WHITE, 3.4 * k)
    elif kind in ("up", "down"):
        sgn = -1 if kind == "up" else 1
        c.path(d("M", cx, cy + sgn * 6.4 * k, "L", cx + 5.8 * k, cy + sgn * 0.4 * k, "L", cx + 2.4 * k,
                 cy + sgn * 0.4 * k, "L", cx + 2.4 * k, cy - sgn * 5.6 * k, "L", cx - 2.4 * k, cy - sgn * 5.6 * k,
                 "L", cx - 2.4 * k, cy + sgn * 0.4 * k, "L", cx - 5.8 * k, cy + sgn * 0.4 * k, "Z"),
               P.WHITE, line=False)
    elif kind == "bolt":
        c.path(bolt_d(cx, cy, 14 * k), P.WHITE, line=False)
    elif kind == "percent":
        c.stroke(d("M", cx + 4.4 * k, cy - 5 * k, "L", cx - 4.4 * k, cy + 5 * k), P.WHITE, 2.4 * k)
        c.circle(cx - 3.6 * k, cy - 3.4 * k, 2.2 * k, None, line=P.WHITE, width=1.9 * k)
        c.circle(cx + 3.6 * k, cy + 3.4 * k, 2.2 * k, None, line=P.WHITE, width=1.9 * k)
    elif kind == "clock":
        c.circle(cx, cy, 6 * k, None, line=P.WHITE, width=2 * k)
        c.stroke(d("M", cx, cy - 3.4 * k, "L", cx, cy, "L", cx + 2.6 * k, cy + 1.6 * k), P.WHITE, 2 * k)


def speed_lines(c, x, y, length, gap=5, n=3, colour=P.OUTLINE, width=2.4):
    """Short horizontal motion lines ending at x, the middle one longest."""
    for i in range(n):
        k = 1.0 if i == n // 2 else 0.65
        yy = y + (i - (n - 1) / 2) * gap
        c.line(x - length * k, yy, x, yy, colour, width)


# -- things with faces -----------------------------------------------------------------------
def clock(c, cx, cy, r, rim=P.BLUE, hour=300, minute=0):
    c.circle(cx, cy, r, rim)
    c.circle(cx, cy, r * 0.78, P.WHITE)
    for i in range(12):
        x0, y0 = arc_point(cx, cy, r * 0.66, i * 30)
        x1, y1 = arc_point(cx, cy, r * (0.56 if i % 3 == 0 else 0.61), i * 30)
        c.line(x0, y0, x1, y1, P.OUTLINE, 1.6 if i % 3 == 0 else 1)
    hx, hy = arc_point(cx, cy, r * 0.36, hour - 90)
    mx, my = arc_point(cx, cy, r * 0.55, minute - 90)
    c.stroke(d("M", hx, hy, "L", cx, cy, "L", mx, my), P.OUTLINE, 2.6)
    c.circle(cx, cy, 1.8, P.RED, line=False)
    shine_arc(c, cx, cy, r * 0.9, 200, 245, width=1.8, opacity=0.7)


def padlock(c, cx, cy, size, body=P.GOLD, dark=P.GOLD_DARK):
    """A padlock size tall, centred on (cx, cy)."""
    s = size / 40
    with c.g(cx, cy, s):
        c.path(d("M", -10, -2, "L", -10, -10, "A", 10, 10, 0, 0, 1, 10, -10, "L", 10, -2), None, line=P.OUTLINE, width=8.5)
        c.path(d("M", -10, -2, "L", -10, -10, "A", 10, 10, 0, 0, 1, 10, -10, "L", 10, -2), None, line=P.STEEL, width=4.5)
        c.rect(-15, -3, 30, 23, body, rx=5)
        c.circle(0, 6, 3.6, dark, line=False)
        c.rect(-1.6, 6, 3.2, 8, dark, line=False)
        c.line(-11, 0.5, -11, 15, P.WHITE, 2, opacity=0.55)


def chest(c, cx, cy, size, body=P.WOOD, trim=P.IRON, dark=None, lid_open=False, inner=P.GOLD_LIGHT, stone=None):
    """A treasure chest size wide, centred on (cx, cy); lid_open shows it lifted with a glow."""
    s = size / 56
    dark = dark or P.darker(body, 0.25)
    with c.g(cx, cy, s):
        if lid_open:
            glow(c, 0, -6, 26, inner, 3, 0.35)
            c.path(d("M", -24, -4, "L", -22, -24, "Q", 0, -34, 22, -24, "L", 24, -4, "Z"), P.darker(body, 0.45))
            c.ellipse(0, -4, 22, 5, inner, line=False)
            for x in (-10, 0, 9):
                coin(c, x, -6 + abs(x) * 0.1, 5.2)
        else:
            c.path(d("M", -26, -4, "L", -26, -12, "Q", -26, -26, -12, -27, "L", 12, -27, "Q", 26, -26, 26, -12,
                     "L", 26, -4, "Z"), body)
            c.stroke(d("M", -20, -22, "Q", -16, -25, -8, -25), P.WHITE, 2, opacity=0.5)
            for x in (-15, 15):
                c.rect(x - 3.5, -26.5, 7, 22.5, trim, rx=1.5)
        c.rect(-26, -4, 52, 26, body, rx=3)
        c.line(-24, 8, 24, 8, dark, 1.6, opacity=0.7)
        for x in (-15, 15):
            c.rect(x - 3.5, -4, 7, 26, trim, rx=1.5)
        c.rect(-6, -8, 12, 13, trim, rx=2.5)
        if stone:
            gem(c, 0, -2.5, 4.2, stone)
        else:
            c.circle(0, -3, 2, P.OUTLINE, line=False)
            c.rect(-0.9, -3, 1.8, 4.5, P.OUTLINE, line=False)
        if lid_open:
            sparkle(c, -20, -30, 5)
            sparkle(c, 21, -26, 4)


def price_tag(c, cx, cy, size, colour=P.YELLOW, rot=-20):
    s = size / 40
    with c.g(cx, cy, s, rot=rot):
        c.path(d("M", -18, -10, "L", 8, -10, "L", 20, 0, "L", 8, 10, "L", -18, 10, "Q", -20, 10, -20, 8,
                 "L", -20, -8, "Q", -20, -10, -18, -10, "Z"), colour)
        c.circle(11, 0, 2.6, P.WHITE)
        coin_mark(c, -5, 0, 6.5)


def coin_mark(c, cx, cy, r):
    """A small flat coin: a gold disc with a paw."""
    c.circle(cx, cy, r, P.GOLD, width=1.8)
    paw(c, cx, cy + r * 0.1, r * 0.32, P.GOLD_DARK)


# -- lettering -------------------------------------------------------------------------------
# Glyphs in a box one unit tall (y down), as absolute path data; "w" is the advance.
GLYPHS = {
    "x": ("M0.06 0.36L0.52 0.98M0.52 0.36L0.06 0.98", 0.62),
    "h": ("M0.07 0L0.07 0.98M0.07 0.6Q0.12 0.36 0.32 0.36Q0.54 0.36 0.54 0.6L0.54 0.98", 0.66),
    "2": ("M0.05 0.24Q0.1 0 0.3 0Q0.56 0 0.56 0.26Q0.56 0.44 0.32 0.66L0.04 0.98L0.6 0.98", 0.68),
    "4": ("M0.44 0.98L0.44 0L0.02 0.68L0.62 0.68", 0.68),
    "5": ("M0.56 0.02L0.14 0.02L0.08 0.46Q0.2 0.37 0.32 0.37Q0.6 0.38 0.6 0.67Q0.6 0.98 0.3 0.98"
          "Q0.12 0.98 0.03 0.86", 0.68),
    "1": ("M0.12 0.2L0.34 0L0.34 0.98", 0.5),
    "+": ("M0.32 0.24L0.32 0.84M0.02 0.54L0.62 0.54", 0.68),
}


def _offset(data, dx):
    """The glyph's path tokens with every x moved by dx."""
    out, cmd, count = [], None, 0
    for t in re.findall(r"[A-Za-z]|-?\d*\.?\d+", data):
        if t.isalpha():
            cmd, count = t, 0
            out.append(t)
            continue
        v = float(t)
        is_x = count % 7 == 5 if cmd == "A" else count % 2 == 0
        out.append(v + dx if is_x else v)
        count += 1
    return out


def lettering(c, text, cx, cy, h, fill=P.WHITE, weight=0.2, edge=2.2):
    """text drawn as thick rounded strokes with the outline round them, centred on (cx, cy),
    h tall. Only the glyphs above are known."""
    total = sum(GLYPHS[ch][1] for ch in text) - 0.06
    x = -total / 2
    parts = []
    for ch in text:
        data, w = GLYPHS[ch]
        parts += _offset(data, x)
        x += w
    data = d(*parts)
    with c.g(cx, cy - h / 2, h):
        c.outlined_stroke(data, fill, weight * h, edge)
