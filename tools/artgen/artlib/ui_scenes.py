"""The full-screen backgrounds (the world map and the loading screen), the map's road, pin, bubble
and node ring, and the reward glow, the title ribbon and the divider.

The road runs through STAGE_SPOTS, stage 1 at the bottom to stage 7 at the top, and only ever
climbs, so a fill revealed from the bottom uncovers it in stage order."""

import math
import random

from . import palette as P
from .geometry import blob_d, ring_d
from .motifs import paw, shine_arc
from .svg import d

LINE = P.UI_LINE
MAP_W, MAP_H = 1080, 1920

# Where the road passes each stage, in reference px of the 1080 x 1920 map.
STAGE_SPOTS = [(540, 1740), (300, 1480), (780, 1220), (310, 960), (770, 700), (330, 440), (560, 190)]

MEADOW = "#C4E5A4"
MEADOW_LIGHT = "#D4EDB8"
MEADOW_DARK = "#B0D88F"
HILL = "#9FCF86"
HILL_DARK = "#86BA6E"
WATER = "#A8DCF0"
WATER_EDGE = "#7EBFDB"
SAND = "#F2DFB4"
SAND_EDGE = "#C9A46A"
ROAD_DOT = "#B07A45"


# -- the road --------------------------------------------------------------------------------
def route_segments():
    """Cubic pieces from each stage spot to the next; their control points keep the y order of
    the ends, so the curve only climbs."""
    segs = []
    for (x0, y0), (x1, y1) in zip(STAGE_SPOTS, STAGE_SPOTS[1:]):
        k = 0.45 * (y0 - y1)
        segs.append(((x0, y0), (x0, y0 - k), (x1, y1 + k), (x1, y1)))
    return segs


def bezier(seg, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
            u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3)


def route_points(per_segment=80):
    pts = [STAGE_SPOTS[0]]
    for seg in route_segments():
        pts += [bezier(seg, i / per_segment) for i in range(1, per_segment + 1)]
    return pts


def route_d():
    parts = ["M", STAGE_SPOTS[0]]
    for _, p1, p2, p3 in route_segments():
        parts += ["C", p1, p2, p3]
    return d(*parts)


def evenly(pts, step):
    """Points every step px of arc length along a polyline."""
    out, left = [pts[0]], step
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        pos = 0.0
        while seg - pos >= left:
            pos += left
            t = pos / seg
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
            left = step
        left -= seg - pos
    return out


def distance_to(pts, x, y):
    return min(math.hypot(px - x, py - y) for px, py in pts)


def map_path(c):
    data = route_d()
    c.stroke(data, SAND_EDGE, 58, opacity=0.9)
    c.stroke(data, SAND, 48)
    for x, y in evenly(route_points(), 38)[1:-1]:
        c.circle(x, y, 6.5, ROAD_DOT, line=False)


# -- the map ---------------------------------------------------------------------------------
POND = (880, 1650)
RIVER = ((-40, 1150), (240, 1030), (420, 1190), (620, 1100), (820, 1010), (960, 1020), (1120, 1090))


def river_d():
    p = RIVER
    return d("M", p[0], "C", p[1], p[2], p[3], "C", p[4], p[5], p[6])


def river_points():
    p = RIVER
    return ([bezier((p[0], p[1], p[2], p[3]), i / 60) for i in range(61)] +
            [bezier((p[3], p[4], p[5], p[6]), i / 60) for i in range(1, 61)])


def bridge(c, road):
    """Planks where the road crosses the river, laid along the road."""
    water = river_points()
    _, (bx, by) = min((distance_to(water, x, y), (x, y)) for x, y in road)
    i = min(range(len(road)), key=lambda j: math.hypot(road[j][0] - bx, road[j][1] - by))
    (ax, ay), (cx, cy) = road[max(i - 3, 0)], road[min(i + 3, len(road) - 1)]
    angle = math.degrees(math.atan2(cy - ay, cx - ax))
    with c.g(bx, by, rot=angle):
        c.rect(-84, -50, 168, 100, P.WOOD, rx=8, width=LINE)
        for x in range(-72, 73, 18):
            c.line(x, -46, x, 46, P.WOOD_DARK, 2.4, opacity=0.7)
        for y in (-52, 52):
            c.rect(-90, y - 7, 180, 14, P.WOOD_DARK, rx=7, width=3)


def tree(c, x, y, s, kind):
    with c.g(x, y, s):
        c.ellipse(0, 4, 30, 9, P.SHADOW, line=False, opacity=0.16)
        if kind == "pine":
            c.rect(-6, -14, 12, 18, P.WOOD_DARK, width=3)
            for i, (w, top) in enumerate(((34, -66), (28, -88), (20, -108))):
                base = top + 44
                c.path(d("M", -w, base, "L", 0, top, "L", w, base, "Q", 0, base + 7, -w, base, "Z"),
                       P.mix(P.GREEN_DARK, P.GREEN, 0.3 + 0.2 * i), width=3)
        else:
            c.rect(-7, -22, 14, 26, P.WOOD, width=3)
            c.path(blob_d(0, -52, 36, 32, 7, 3), P.GREEN, width=3)
            c.ellipse(-12, -62, 10, 7, P.GREEN_LIGHT, line=False, opacity=0.7)
            for fx, fy in ((14, -44), (-6, -40), (8, -64)):
                c.circle(fx, fy, 3.6, P.RED, width=2)


def hill(c, x, y, w, h, colour=HILL):
    c.path(d("M", x - w / 2, y, "C", x - w * 0.3, y - h * 1.3, x + w * 0.3, y - h * 1.3, x + w / 2, y, "Z"),
           colour, line=P.darker(colour, 0.14), width=3)
    c.path(d("M", x - w * 0.28, y - h * 0.62, "Q", x - w * 0.1, y - h * 0.92, x + w * 0.08, y - h * 0.9),
           None, line=P.WHITE, width=6, opacity=0.3)


def map_bg(c):
    rng = random.Random(7)
    road, water = route_points(), river_points()
    c.rect(0, 0, MAP_W, MAP_H, MEADOW, line=False)
    for x, y, rx, ry, colour in ((200, 300, 300, 200, MEADOW_LIGHT), (880, 560, 260, 180, MEADOW_DARK),
                                 (160, 820, 240, 170, MEADOW_DARK), (900, 1420, 280, 190, MEADOW_LIGHT),
                                 (200, 1700, 300, 200, MEADOW_LIGHT), (860, 1840, 260, 150, MEADOW_DARK),
                                 (540, 620, 200, 130, MEADOW_LIGHT), (560, 1360, 180, 110, MEADOW_DARK)):
        c.path(blob_d(x, y, rx, ry, 6, 14, x * 0.01), colour, line=False, opacity=0.9)
    # Distant mountains along the top, then rolling hills down the sides.
    for x, w, h in ((140, 420, 150), (520, 480, 190), (920, 440, 160)):
        c.path(d("M", x - w / 2, 250, "L", x - w * 0.08, 250 - h, "Q", x, 250 - h * 1.08, x + w * 0.08, 250 - h,
                 "L", x + w / 2, 250, "Z"), "#B9C9D6", line="#9AAEBF", width=3)
        c.path(d("M", x - w * 0.18, 250 - h * 0.62, "L", x - w * 0.08, 250 - h, "Q", x, 250 - h * 1.08,
                 x + w * 0.08, 250 - h, "L", x + w * 0.18, 250 - h * 0.62, "Q", x, 250 - h * 0.72,
                 x - w * 0.18, 250 - h * 0.62, "Z"), P.WHITE, line=False, opacity=0.9)
    c.rect(0, 240, MAP_W, 40, MEADOW_DARK, line=False)
    for x, y, w, h in ((60, 300, 300, 90), (330, 290, 280, 70), (760, 300, 320, 90), (1040, 290, 260, 80),
                       (0, 1120, 260, 120), (1080, 820, 300, 140), (1060, 1560, 260, 120), (20, 1960, 340, 150)):
        hill(c, x, y, w, h, HILL if y % 3 else HILL_DARK)
    c.stroke(river_d(), WATER_EDGE, 104)
    c.stroke(river_d(), WATER, 92)
    for dy, op in ((-18, 0.55), (16, 0.35)):
        pts = [(x, y + dy) for x, y in river_points()[6::10]]
        for (x0, y0), (x1, y1) in zip(pts[::2], pts[1::2]):
            c.line(x0, y0, x1, y1, P.WHITE, 5, opacity=op)
    c.path(blob_d(*POND, 110, 64, 5, 6), WATER, line=WATER_EDGE, width=5)
    c.ellipse(POND[0] - 30, POND[1] - 14, 40, 12, P.WHITE, line=False, opacity=0.45)
    bridge(c, road)
    # Trees, rocks and flowers keep clear of the road and the stage spots.
    spots = []
    for _ in range(4000):
        if len(spots) == 22:
            break
        x, y = 60 + rng.random() * 960, 330 + rng.random() * 1540
        clear = (distance_to(road, x, y) > 130 and distance_to(water, x, y) > 110
                 and math.hypot((x - POND[0]) / 1.6, y - POND[1]) > 110
                 and all(math.hypot(x - sx, y - sy) > 120 for sx, sy in spots))
        if clear:
            spots.append((x, y))
    spots.sort(key=lambda p: p[1])
    for i, (x, y) in enumerate(spots):
        if i % 5 == 4:
            c.ellipse(x, y, 26, 16, P.STONE, line=P.STONE_DARK, width=3)
            c.ellipse(x - 8, y - 6, 8, 4, P.WHITE, line=False, opacity=0.5)
        elif i % 5 == 2:
            for fx, fy, colour in ((0, 0, P.WHITE), (22, 10, P.PINK), (-18, 14, P.YELLOW), (6, 24, P.WHITE)):
                c.circle(x + fx, y + fy, 6, colour, line=P.darker(colour, 0.3), width=2)
                c.circle(x + fx, y + fy, 2, P.YELLOW_DARK, line=False)
        else:
            tree(c, x, y, 0.9 + 0.3 * rng.random(), "pine" if i % 2 else "round")
    for _ in range(60):
        x, y = rng.random() * MAP_W, 300 + rng.random() * 1600
        if distance_to(road, x, y) > 60 and distance_to(water, x, y) > 70:
            c.path(d("M", x - 7, y, "Q", x - 5, y - 9, x - 2, y - 12, "M", x + 6, y, "Q", x + 5, y - 8, x + 8, y - 11),
                   None, line=MEADOW_DARK, width=3.4)


def map_marker(c):
    c.ellipse(36, 91, 13, 4.4, P.SHADOW, line=False, opacity=0.25)
    c.path(d("M", 36, 90, "C", 27, 74, 6, 58, 6, 34, "A", 30, 30, 0, 1, 1, 66, 34, "C", 66, 58, 45, 74, 36, 90, "Z"),
           P.RED, width=LINE)
    c.circle(36, 34, 20, P.WHITE, width=3)
    paw(c, 36, 37, 7.4, P.RED)
    shine_arc(c, 36, 34, 25, 200, 250, width=4, opacity=0.6)


def map_bubble(c):
    body = d("M", 26, 4, "L", 94, 4, "A", 22, 22, 0, 0, 1, 116, 26, "L", 116, 30, "A", 22, 22, 0, 0, 1, 94, 52,
             "L", 71, 52, "L", 60, 67, "L", 49, 52, "L", 26, 52, "A", 22, 22, 0, 0, 1, 4, 30, "L", 4, 26,
             "A", 22, 22, 0, 0, 1, 26, 4, "Z")
    c.path(body, P.WHITE, width=LINE)
    c.outlined_stroke(d("M", 45, 28, "L", 55, 38, "L", 75, 17), "#4CB860", 8, 3)


def map_node_ring(c):
    c.ellipse(80, 86, 76, 68, P.SHADOW, line=False, opacity=0.14)
    c.circle(80, 80, 60, P.WHITE, line=False, opacity=0.35)
    c.path(ring_d(80, 80, 74, 74, 60, 60), P.CREAM_WHITE, width=LINE)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        c.circle(80 + 67 * math.cos(a), 80 + 67 * math.sin(a), 3.2, P.GOLD, line=False)
    shine_arc(c, 80, 80, 67, 200, 245, width=4, opacity=0.8)


# -- the loading screen and small pieces -----------------------------------------------------
def loading_bg(c):
    c.rect(0, 0, MAP_W, MAP_H, "#F8DDB5", line=False)
    for i in range(8):
        c.circle(540, 860, 980 - i * 80, "#FCEBD2", line=False, opacity=0.14)
    for row in range(12):
        for col in range(7):
            x = col * 190 + (95 if row % 2 else 0) - 20
            y = row * 170 + 60
            with c.g(x, y, rot=-16 if (row + col) % 2 else 14):
                paw(c, 0, 0, 24, "#E9BE8C", opacity=0.45)


def glow(c):
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        c.poly([(96, 96), (96 + 94 * math.cos(a0), 96 + 94 * math.sin(a0)),
                (96 + 94 * math.cos(a1), 96 + 94 * math.sin(a1))], P.YELLOW_LIGHT, line=False, opacity=0.3)
    for r, colour, op in ((92, P.YELLOW_LIGHT, 0.14), (74, P.YELLOW_LIGHT, 0.2), (56, P.WHITE, 0.24),
                          (38, P.WHITE, 0.32), (22, P.WHITE, 0.45)):
        c.circle(96, 96, r, colour, line=False, opacity=op)


def ribbon(c):
    dark, darker = P.RED_DARK, P.darker(P.RED_DARK, 0.25)
    for flip in (False, True):
        x = (lambda v: 480 - v) if flip else (lambda v: v)
        c.poly([(x(4), 40), (x(84), 40), (x(84), 106), (x(4), 106), (x(28), 73)], dark, width=LINE)
        c.poly([(x(48), 88), (x(84), 106), (x(84), 88)], darker, width=3)
    c.rect(48, 12, 384, 78, P.RED_DARK, rx=12, width=LINE)
    c.rect(50, 14, 380, 68, P.RED, rx=10, line=False)
    c.rect(66, 20, 348, 10, P.WHITE, rx=5, line=False, opacity=0.3)
    c.line(62, 76, 418, 76, P.RED_LIGHT, 2.4, opacity=0.6)


def divider(c):
    c.rect(16, 4, 368, 4, P.WOOD_DARK, rx=2, line=False)
    c.rect(16, 4, 368, 1.6, P.WHITE, rx=0.8, line=False, opacity=0.3)
    for x in (7, 393):
        c.circle(x, 6, 4.4, P.WOOD_DARK, line=False)
    c.poly([(200, 1.4), (209, 6), (200, 10.6), (191, 6)], P.GOLD, width=2)


PICTURES = {
    "map_bg": (MAP_W, MAP_H, map_bg),
    "map_path": (MAP_W, MAP_H, map_path),
    "map_marker": (72, 96, map_marker),
    "map_bubble": (120, 72, map_bubble),
    "map_node_ring": (160, 160, map_node_ring),
    "loading_bg": (MAP_W, MAP_H, loading_bg),
    "glow": (192, 192, glow),
    "ribbon": (480, 120, ribbon),
    "divider": (400, 12, divider),
}
