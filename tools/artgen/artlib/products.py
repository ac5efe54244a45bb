"""The product pictures, 48 x 48: potions, weapons and armour, paper goods, trinkets, and the
foods and drinks. DRAW maps each product's name to its drawing."""

import math

from . import palette as P
from .geometry import (blob_d, bottle_d, ellipse_d, hatch, polygon_ellipse, ring_d, round_rect_bottom_d,
                       scallop_d, segments_d, smooth_closed_d, zigzag_d)
from .motifs import bolt_d, gem, glow, glow_ellipse, heart_d, paw, rounded_star_d, shine, shine_arc, sparkle
from .svg import d

SIZE = 48


# -- potions ---------------------------------------------------------------------------------
def emblem(c, kind, cx, cy, s, colour=P.WHITE, opacity=0.92):
    """The sign on a potion: heart (health), star (mana), leaf (cure), bolt (stamina), cross."""
    if kind == "heart":
        c.path(heart_d(cx, cy, 9 * s), colour, line=False, opacity=opacity)
    elif kind == "star":
        c.path(rounded_star_d(cx, cy, 5.6 * s, 2.6 * s), colour, line=False, opacity=opacity)
    elif kind == "leaf":
        c.path(d("M", cx - 4 * s, cy + 4 * s, "Q", cx - 5 * s, cy - 4 * s, cx + 4.5 * s, cy - 4.5 * s,
                 "Q", cx + 4 * s, cy + 4 * s, cx - 4 * s, cy + 4 * s, "Z"), colour, line=False, opacity=opacity)
        c.line(cx - 4 * s, cy + 4 * s, cx + 1.5 * s, cy - 1.5 * s, P.GREEN_DARK, 1.2 * s, opacity=0.7)
    elif kind == "bolt":
        c.path(bolt_d(cx, cy, 12 * s), colour, line=False, opacity=opacity)
    elif kind == "cross":
        c.rect(cx - 1.6 * s, cy - 5.5 * s, 3.2 * s, 11 * s, colour, rx=1 * s, line=False, opacity=opacity)
        c.rect(cx - 4.6 * s, cy - 2.8 * s, 9.2 * s, 3.2 * s, colour, rx=1 * s, line=False, opacity=opacity)


def bubbles(c, pts):
    for x, y, r in pts:
        c.circle(x, y, r, P.WHITE, line=False, opacity=0.55)


def round_flask(c, liquid, cx=24, cy=30, r=13, neck_w=9, top=9, level=-0.25, mark="heart", mark_s=1.0,
                cork=P.WOOD, collar=None):
    """A round-bottomed flask: a neck from top, a ball of radius r round (cx, cy)."""
    hw = neck_w / 2
    join = cy - math.sqrt(r * r - hw * hw)
    outline = d("M", cx - hw, top, "L", cx - hw, join, "A", r, r, 0, 1, 0, cx + hw, join, "L", cx + hw, top, "Z")
    c.path(outline, P.GLASS)
    ri = r - 1.6
    level_y = cy + level * r
    half = math.sqrt(max(ri * ri - (level_y - cy) ** 2, 0))
    large = 1 if level_y < cy else 0
    c.path(d("M", cx - half, level_y, "Q", cx - half / 2, level_y - 1.8, cx, level_y,
             "Q", cx + half / 2, level_y + 1.8, cx + half, level_y, "A", ri, ri, 0, large, 1, cx - half, level_y, "Z"),
           liquid, line=False)
    c.path(outline, None)
    emblem(c, mark, cx, cy + r * 0.2, mark_s)
    bubbles(c, [(cx + r * 0.45, cy - r * 0.05, 1.3), (cx + r * 0.25, cy + r * 0.5, 0.9)])
    shine_arc(c, cx, cy, r - 3.4, 195, 245, width=2.4)
    c.rect(cx - hw - 1.5, top - 1, neck_w + 3, 3.4, P.GLASS, rx=1.7)
    c.rect(cx - hw + 0.8, top - 6, neck_w - 1.6, 6, cork, rx=1.4)
    if collar:
        c.rect(cx - hw - 0.6, join - 3.6, neck_w + 1.2, 3.2, collar, rx=1.4)


def square_flask(c, liquid, mark, cx=24, top=10, neck_w=9, x0=11, x1=37, shoulder=18, y1=44, r=6,
                 level=24, cork=P.WOOD, collar=None, cap=None):
    """A square-shouldered bottle; cap draws a metal stopper in place of the cork."""
    outline = bottle_d(cx, top, neck_w, shoulder, x0, x1, y1, r)
    c.path(outline, P.GLASS)
    c.path(round_rect_bottom_d(x0 + 1.6, x1 - 1.6, level, y1 - 1.6, r - 1.4), liquid, line=False)
    c.path(outline, None)
    emblem(c, mark, cx, (level + y1) / 2 + 0.5, 1.15)
    bubbles(c, [(x1 - 5, level + 4, 1.3), (x1 - 7.5, y1 - 6, 0.9)])
    c.stroke(d("M", x0 + 3.4, shoulder + r, "L", x0 + 3.4, y1 - r - 2), P.WHITE, 2.4, opacity=0.75)
    c.rect(cx - neck_w / 2 - 1.5, top - 1, neck_w + 3, 3.4, P.GLASS, rx=1.7)
    if collar:
        c.rect(cx - neck_w / 2 - 0.8, shoulder - 4, neck_w + 1.6, 3.6, collar, rx=1.4)
    if cap:
        c.path(d("M", cx - neck_w / 2 + 0.5, top - 1, "L", cx - neck_w / 2 + 0.5, top - 4,
                 "Q", cx, top - 9, cx + neck_w / 2 - 0.5, top - 4, "L", cx + neck_w / 2 - 0.5, top - 1, "Z"), cap)
        c.circle(cx, top - 8.2, 2.2, cap)
    else:
        c.rect(cx - neck_w / 2 + 0.8, top - 6, neck_w - 1.6, 6, cork, rx=1.4)


def lux_flask(c, liquid, mark):
    """The finest bottle: a cut crystal full to the neck, a gold crown stopper and gold wings."""
    glow(c, 24, 29, 21, P.lighter(liquid, 0.3), 3, 0.2)
    for side in (-1, 1):
        c.path(d("M", 24 + side * 11, 26, "Q", 24 + side * 22, 18, 24 + side * 21, 30,
                 "Q", 24 + side * 18, 28, 24 + side * 17, 34, "Q", 24 + side * 15, 30, 24 + side * 12, 32, "Z"), P.GOLD)
    body = [(24, 14), (35, 22), (35, 36), (24, 45), (13, 36), (13, 22)]
    c.poly(body, liquid)
    c.poly([(24, 14), (35, 22), (24, 27), (13, 22)], P.lighter(liquid, 0.3), line=False)
    c.poly([(35, 22), (35, 36), (24, 45), (24, 27)], P.darker(liquid, 0.18), line=False)
    c.stroke(d("M", 13, 22, "L", 24, 27, "L", 35, 22, "M", 24, 27, "L", 24, 45), P.WHITE, 1, opacity=0.45)
    c.poly(body, None)
    emblem(c, mark, 24, 34, 1.0)
    c.rect(20, 9, 8, 6, P.GOLD, rx=1.5)
    c.path(d("M", 18.5, 9.5, "L", 18, 3.5, "L", 21.3, 6, "L", 24, 2, "L", 26.7, 6, "L", 30, 3.5, "L", 29.5, 9.5, "Z"), P.GOLD)
    c.circle(24, 6.2, 1.4, P.RED, line=False)
    sparkle(c, 40, 10, 3.6)
    sparkle(c, 8, 40, 2.8)
    c.stroke(d("M", 16, 23.5, "L", 16, 31), P.WHITE, 2.2, opacity=0.8)


def hp_potion(c):
    round_flask(c, P.RED, mark="heart")


def mp_potion(c):
    round_flask(c, P.BLUE, mark="star")


def cure_potion(c):
    round_flask(c, P.GREEN, mark="leaf", level=-0.4)


def med_hp_potion(c):
    round_flask(c, P.RED, cy=29, r=15.5, neck_w=10, top=8, mark="heart", mark_s=1.25, collar=P.GOLD)
    sparkle(c, 41, 9, 3.4)


def high_potion(c, liquid, mark):
    square_flask(c, liquid, mark, collar=P.GOLD, cap=P.GOLD)
    c.circle(24, 35.5, 6.4, None, line=P.GOLD, width=1.8)
    sparkle(c, 42, 12, 3.6)
    sparkle(c, 6, 20, 2.6)


def stamina_potion(c):
    square_flask(c, P.YELLOW, "bolt", x0=12, x1=36, level=22, cork=P.WOOD)


def holy_water(c):
    c.ellipse(24, 5, 8, 2.6, None, line=P.GOLD, width=2.2)
    round_flask(c, P.BLUE_LIGHT, cy=30, r=13, top=11, level=-0.45, mark="cross", cork=P.WHITE)
    for x, y, r in ((9, 14, 2.8), (39, 18, 2.4)):
        sparkle(c, x, y, r)


# -- blades ----------------------------------------------------------------------------------
def sword(c, blade=P.STEEL, edge=P.STEEL_LIGHT, guard=P.GOLD, grip=P.LEATHER, pommel=P.GOLD, gem_colour=None):
    with c.g(24, 24, rot=45):
        c.poly([(-4.2, 10), (-4.2, -17), (0, -24.5), (4.2, -17), (4.2, 10)], blade)
        c.poly([(-4.2, 10), (-4.2, -17), (0, -24.5), (0, 10)], edge, line=False)
        c.poly([(-4.2, 10), (-4.2, -17), (0, -24.5), (4.2, -17), (4.2, 10)], None)
        c.line(0, -16, 0, 7, P.darker(blade, 0.2), 1.3, opacity=0.8)
        c.rect(-2.7, 13, 5.4, 9.5, grip, rx=1.5)
        c.line(-2.7, 16.5, 2.7, 15.5, P.darker(grip, 0.3), 1.1)
        c.line(-2.7, 19.5, 2.7, 18.5, P.darker(grip, 0.3), 1.1)
        c.rect(-12, 9.5, 24, 5, guard, rx=2.5)
        c.circle(0, 24.5, 3.5, pommel)
        if gem_colour:
            gem(c, 0, 12, 3.2, gem_colour)


def iron_sword(c):
    sword(c, guard="#C9A04A", pommel="#C9A04A")


def blade(c):
    """A curved sabre with a round guard."""
    with c.g(25, 24, rot=40):
        outline = d("M", -3.6, 9, "L", -3.8, -6, "Q", -3, -18, 5, -25, "Q", 5.5, -14, 4, -4, "L", 4, 9, "Z")
        c.path(outline, P.STEEL)
        c.path(d("M", -3.6, 9, "L", -3.8, -6, "Q", -3, -18, 5, -25, "Q", 0, -14, 0.2, 9, "Z"), P.STEEL_LIGHT, line=False)
        c.path(outline, None)
        c.ellipse(0, 10.5, 8.5, 3, P.TEAL)
        c.rect(-2.6, 13, 5.2, 9, P.NAVY, rx=1.5)
        c.line(-2.6, 16, 2.6, 15, P.BLUE_LIGHT, 1.1)
        c.line(-2.6, 19, 2.6, 18, P.BLUE_LIGHT, 1.1)
        c.circle(0, 24, 3, P.TEAL)


def exp_blade(c):
    glow(c, 24, 24, 22, P.PURPLE_LIGHT, 3, 0.22)
    with c.g(24, 24, rot=45):
        c.poly([(-5, 8), (-5, -16), (0, -25), (5, -16), (5, 8)], "#8FE3FF")
        c.poly([(-5, 8), (-5, -16), (0, -25), (0, 8)], "#D8F6FF", line=False)
        c.poly([(-5, 8), (-5, -16), (0, -25), (5, -16), (5, 8)], None)
        c.line(0, -15, 0, 5, P.PURPLE, 1.6, opacity=0.7)
        c.rect(-2.7, 12, 5.4, 10, P.PURPLE_DARK, rx=1.5)
        c.path(d("M", -14, 6, "Q", -7, 12, 0, 9.5, "Q", 7, 12, 14, 6, "Q", 10, 14, 0, 14, "Q", -10, 14, -14, 6, "Z"), P.GOLD)
        gem(c, 0, 11.5, 3.4, P.PURPLE)
        c.circle(0, 24.5, 3.4, P.GOLD)
    sparkle(c, 38, 31, 3.6)
    sparkle(c, 13, 9, 3)
    sparkle(c, 33, 41, 2.2)


def axe(c):
    with c.g(22, 26, s=0.9, rot=32):
        c.rect(-2.6, -21, 5.2, 44, P.WOOD, rx=2.2)
        c.line(-0.9, -16, -0.9, 18, P.WOOD_LIGHT, 1.3, opacity=0.9)
        c.rect(-3.2, 14, 6.4, 7, P.LEATHER, rx=1.8)
        head = d("M", 1.5, -19, "L", 8, -18, "Q", 16, -25.5, 20, -21, "Q", 23.5, -8, 19.5, 5,
                 "Q", 15, 1, 8, -2, "L", 1.5, -2, "Z")
        c.path(head, P.STEEL)
        c.path(d("M", 20, -21, "Q", 23.5, -8, 19.5, 5, "Q", 18.5, -8, 16.5, -19, "Z"), P.STEEL_LIGHT, line=False)
        c.path(head, None)
        c.path(d("M", -2, -17, "L", -9, -15, "L", -9, -7, "L", -2, -5, "Z"), P.STEEL_DARK)
        c.rect(-3.6, -20, 7.2, 19, P.IRON, rx=1.8)
        c.circle(0, -15.5, 1.2, P.OUTLINE, line=False)
        c.circle(0, -5.5, 1.2, P.OUTLINE, line=False)


# -- armour ----------------------------------------------------------------------------------
SHIELD = d("M", 8, 8, "Q", 24, 3, 40, 8, "L", 40, 21, "Q", 39, 36, 24, 45, "Q", 9, 36, 8, 21, "Z")
SHIELD_IN = d("M", 12.5, 11.5, "Q", 24, 8, 35.5, 11.5, "L", 35.5, 21, "Q", 34.5, 33, 24, 40,
              "Q", 13.5, 33, 12.5, 21, "Z")


def shield(c):
    c.path(SHIELD, P.IRON)
    c.path(SHIELD_IN, P.BLUE, width=1.8)
    c.path(d("M", 24, 8.6, "L", 24, 40, "Q", 34.5, 33, 35.5, 21, "L", 35.5, 11.5, "Q", 30, 9.5, 24, 8.6, "Z"),
           P.BLUE_DARK, line=False, opacity=0.35)
    paw(c, 24, 23, 4.2, P.GOLD)
    for x, y in ((10.5, 9.8), (37.5, 9.8), (10.5, 22), (37.5, 22), (24, 42.2)):
        c.circle(x, y, 1, P.STEEL_LIGHT, line=False)
    shine(c, 16, 15, 2.2, 4, 20)


def exp_shield(c):
    glow(c, 24, 25, 23, P.GOLD_LIGHT, 3, 0.25)
    c.path(SHIELD, P.GOLD)
    c.path(SHIELD_IN, P.PURPLE, width=1.8)
    c.path(d("M", 24, 8.6, "L", 24, 40, "Q", 34.5, 33, 35.5, 21, "L", 35.5, 11.5, "Q", 30, 9.5, 24, 8.6, "Z"),
           P.PURPLE_DARK, line=False, opacity=0.4)
    c.path(rounded_star_d(24, 23, 10, 4.6), P.GOLD_LIGHT, width=1.8)
    gem(c, 24, 23, 4.6, P.RED)
    shine(c, 16, 15, 2.2, 4, 20)
    sparkle(c, 42, 6, 3.6)
    sparkle(c, 5, 33, 3)


def armor(c):
    body = d("M", 15, 11, "Q", 24, 16, 33, 11, "L", 37, 17, "Q", 35, 28, 36, 40, "Q", 24, 45, 12, 40,
             "Q", 13, 28, 11, 17, "Z")
    c.path(body, P.STEEL)
    c.path(d("M", 24, 14.5, "Q", 29, 13.6, 33, 11, "L", 37, 17, "Q", 35, 28, 36, 40, "Q", 30, 42.6, 24, 43, "Z"),
           P.STEEL_DARK, line=False, opacity=0.45)
    c.path(body, None)
    c.stroke(d("M", 24, 15, "L", 24, 36), P.STEEL_DARK, 1.6)
    c.stroke(d("M", 16, 24, "Q", 24, 28, 32, 24), P.STEEL_DARK, 1.4, opacity=0.8)
    c.rect(12.5, 35, 23, 5, P.LEATHER, rx=1.8)
    c.rect(21.5, 34.5, 5, 6, P.GOLD, rx=1.2)
    for side in (-1, 1):
        c.path(d("M", 24 + side * 8, 11, "Q", 24 + side * 20, 6, 24 + side * 21, 19, "Q", 24 + side * 16, 16.5,
                 24 + side * 11.5, 19, "Z"), P.STEEL)
        c.circle(24 + side * 15.5, 12.5, 1, P.STEEL_DARK, line=False)
    shine(c, 17, 20, 1.8, 4, 15)


def helmet(c):
    c.path(d("M", 23, 10, "Q", 25, 1, 37, 2, "Q", 31, 5, 30, 11, "Z"), P.RED)
    dome = d("M", 9, 32, "Q", 8, 10, 24, 9, "Q", 40, 10, 39, 32, "L", 39, 40, "Q", 34, 42, 30, 39,
             "L", 30, 32, "L", 18, 32, "L", 18, 39, "Q", 14, 42, 9, 40, "Z")
    c.path(dome, P.STEEL)
    c.path(d("M", 24, 9, "Q", 40, 10, 39, 32, "L", 39, 40, "Q", 34, 42, 30, 39, "L", 30, 32, "L", 24, 32, "Z"),
           P.STEEL_DARK, line=False, opacity=0.4)
    c.path(dome, None)
    c.path(d("M", 13, 22, "L", 35, 22, "L", 35, 26, "L", 26.5, 26, "L", 26.5, 34, "L", 21.5, 34, "L", 21.5, 26,
             "L", 13, 26, "Z"), P.EYE, width=1.6)
    c.stroke(d("M", 24, 9.5, "L", 24, 21), P.STEEL_DARK, 1.6)
    shine(c, 15, 15, 2, 4.5, 30)


def cape(c):
    outer = d("M", 15, 9, "L", 33, 9, "Q", 40, 24, 43, 42, "Q", 38, 39.5, 33.5, 43, "Q", 29, 39.5, 24, 43,
              "Q", 19, 39.5, 14.5, 43, "Q", 10, 39.5, 5, 42, "Q", 8, 24, 15, 9, "Z")
    c.path(outer, P.RED)
    c.path(d("M", 24, 12, "Q", 22, 28, 24, 43, "Q", 19, 39.5, 14.5, 43, "Q", 10, 39.5, 5, 42, "Q", 9, 24, 15, 10, "Z"),
           P.RED_DARK, line=False, opacity=0.35)
    c.path(outer, None)
    c.stroke(d("M", 19, 16, "Q", 16, 28, 14.5, 40, "M", 29, 16, "Q", 32, 28, 33.5, 40), P.RED_DARK, 1.6)
    c.path(d("M", 12, 12, "Q", 24, 4, 36, 12, "L", 33, 16, "Q", 24, 10, 15, 16, "Z"), P.GOLD)
    c.circle(24, 12, 3.6, P.GOLD)
    gem(c, 24, 12.2, 2.4, P.BLUE)


def glove(c):
    fill = P.LEATHER
    fingers = [(15.5, 9, 5.4, 17), (21, 6, 5.6, 19), (26.6, 7, 5.6, 18), (32, 11, 5.2, 15)]
    for x, y, w, h in fingers:
        c.rect(x, y, w, h, fill, rx=2.7)
    with c.g(14, 27, rot=-40):
        c.rect(-3, -9, 6, 14, fill, rx=3)
    c.rect(14.5, 18, 23, 19, fill, rx=5)
    for x, y, w, h in fingers:
        c.line(x + w / 2, y + 3, x + w / 2, y + 5, P.LEATHER_DARK, 1.2, opacity=0.8)
    c.stroke(d("M", 20, 29, "Q", 26, 31, 33, 28), P.LEATHER_DARK, 1.4)
    c.rect(13, 35, 26, 10, P.RED, rx=3)
    c.line(14.5, 40, 37.5, 40, P.GOLD, 1.6)
    shine(c, 18.5, 13, 1.3, 3, 0)


# -- paper goods -----------------------------------------------------------------------------
def scroll_shape(c, sheet, roll, ends, ribbon=None):
    c.rect(12, 9, 24, 30, sheet)
    for y in (17, 22, 27):
        c.line(16, y, 32, y, P.INK, 1.5, opacity=0.45)
    c.line(16, 32, 26, 32, P.INK, 1.5, opacity=0.45)
    for y in (6, 37):
        c.rect(9, y, 30, 6, roll, rx=3)
        c.ellipse(8.5, y + 3, 2.2, 3.2, ends)
        c.ellipse(39.5, y + 3, 2.2, 3.2, ends)
        c.line(13, y + 1.8, 34, y + 1.8, P.WHITE, 1.2, opacity=0.6)


def scroll(c):
    scroll_shape(c, P.PARCHMENT, P.PARCHMENT_DARK, P.WOOD)


def rare_scroll(c):
    glow(c, 24, 24, 22, P.GOLD_LIGHT, 2, 0.3)
    scroll_shape(c, P.PARCHMENT, P.PURPLE, P.GOLD)
    c.rect(14.5, 11.5, 19, 25, None, line=P.GOLD, width=1.2)
    c.path(d("M", 26, 33, "L", 24, 46, "L", 28, 43, "L", 31, 46, "L", 31, 33, "Z"), P.RED)
    c.path(blob_d(29, 31, 6, 6, 6, 0.8), P.RED_DARK)
    c.path(rounded_star_d(29, 31, 3.6, 1.7), P.GOLD, line=False)
    sparkle(c, 42, 4, 3.4)
    sparkle(c, 5, 20, 2.6)


def paper(c):
    with c.g(24, 24, rot=-10):
        c.rect(-13, -16, 26, 32, P.GREY_LIGHT, rx=1.5)
    with c.g(24, 25, rot=5):
        c.path(d("M", -13, -17, "L", 7, -17, "L", 13, -11, "L", 13, 17, "L", -13, 17, "Z"), P.CREAM_WHITE)
        c.path(d("M", 7, -17, "L", 7, -11, "L", 13, -11, "Z"), P.PARCHMENT_DARK)
        for y in (-8, -3, 2, 7):
            c.line(-8, y, 8, y, P.BLUE, 1.4, opacity=0.5)
        c.line(-8, 12, 2, 12, P.BLUE, 1.4, opacity=0.5)
        c.line(-9.5, -14, -9.5, 14, P.RED, 1, opacity=0.5)


def book(c):
    c.rect(14, 9, 25, 34, P.CREAM_WHITE, rx=2)
    for y in (38, 40.5):
        c.line(16, y, 37, y, P.PARCHMENT_DARK, 1)
    c.rect(10, 6, 26, 34, P.RED, rx=2.5)
    c.rect(10, 6, 5.5, 34, P.RED_DARK, rx=2.5)
    c.rect(19, 13, 13, 9, P.PARCHMENT, rx=1.5, width=1.6)
    c.line(21.5, 16.5, 29.5, 16.5, P.INK, 1.1, opacity=0.6)
    c.line(21.5, 19, 27, 19, P.INK, 1.1, opacity=0.6)
    for x, y in ((36, 6), (36, 40)):
        c.circle(x - 1, y + (2 if y < 20 else -2), 2.4, P.GOLD, width=1.4)
    paw(c, 25.5, 31, 2.4, P.GOLD)
    c.line(13, 10, 13, 36, P.WHITE, 1.4, opacity=0.45)


def exp_book(c):
    glow_ellipse(c, 24, 18, 22, 16, P.TEAL, 3, 0.2)
    for x, y, r in ((15, 10, 2.6), (24, 5, 3.4), (34, 11, 2.4)):
        sparkle(c, x, y, r, P.GOLD_LIGHT)
    c.path(d("M", 24, 26, "L", 24, 43, "Q", 15, 38, 4, 41, "L", 4, 25, "Q", 15, 21, 24, 26, "Z"), P.PURPLE_DARK)
    c.path(d("M", 24, 26, "L", 24, 43, "Q", 33, 38, 44, 41, "L", 44, 25, "Q", 33, 21, 24, 26, "Z"), P.PURPLE_DARK)
    c.path(d("M", 24, 24, "L", 24, 40, "Q", 15, 35, 6, 38, "L", 6, 22, "Q", 15, 18, 24, 24, "Z"), P.CREAM_WHITE)
    c.path(d("M", 24, 24, "L", 24, 40, "Q", 33, 35, 42, 38, "L", 42, 22, "Q", 33, 18, 24, 24, "Z"), P.CREAM_WHITE)
    for k in (0, 1):
        y0 = 26 + 4 * k
        c.stroke(d("M", 9, y0, "Q", 15, y0 - 2, 20, y0), P.TEAL, 1.5)
        c.stroke(d("M", 28, y0, "Q", 33, y0 - 2, 39, y0), P.TEAL, 1.5)
    c.path(d("M", 21, 21, "L", 27, 21, "L", 31, 6, "L", 17, 6, "Z"), P.GOLD_LIGHT, line=False, opacity=0.45)


def rune_stone(c, stone, dark, glyph):
    outline = smooth_closed_d([(24, 4), (38, 8), (42, 24), (38, 41), (24, 45), (10, 41), (6, 24), (10, 8)])
    c.path(outline, stone)
    c.path(d("M", 24, 6, "Q", 38, 6, 40, 22, "Q", 41, 38, 30, 43, "Q", 33, 26, 24, 6, "Z"), dark, line=False, opacity=0.35)
    c.path(outline, None)
    data = d("M", 21, 13, "L", 21, 37, "M", 21, 14, "L", 30, 20, "L", 21, 25, "M", 23, 25, "L", 31, 36)
    c.stroke(data, P.darker(stone, 0.35), 4.6)
    c.stroke(data, glyph, 2.4)
    shine(c, 14, 14, 2, 4, 30)


def rune(c):
    rune_stone(c, P.STONE, P.STONE_DARK, P.TEAL)


def rare_rune(c):
    glow(c, 24, 24, 23, P.PURPLE, 3, 0.22)
    rune_stone(c, P.PURPLE, P.PURPLE_DARK, P.GOLD_LIGHT)
    sparkle(c, 41, 6, 3.4)
    sparkle(c, 7, 40, 2.6)


# -- trinkets --------------------------------------------------------------------------------
def ring(c):
    band = ellipse_d(24, 30, 13, 12)
    c.outlined_stroke(band, P.GOLD, 5)
    c.stroke(d("M", 13.5, 25, "A", 11, 10, 0, 0, 1, 20, 19.5), P.GOLD_LIGHT, 1.6)
    c.path(d("M", 18, 19, "L", 30, 19, "L", 28, 23, "L", 20, 23, "Z"), P.GOLD)
    gem(c, 24, 13, 8.5, P.PINK, light=P.PINK_LIGHT)
    sparkle(c, 39, 8, 3.2)


def necklace(c):
    chain = d("M", 7, 6, "Q", 6, 26, 24, 30, "Q", 42, 26, 41, 6)
    c.outlined_stroke(chain, P.GOLD, 1.8, 1.2)
    for i in range(1, 10):
        t = i / 10
        x = (1 - t) ** 2 * 7 + 2 * t * (1 - t) * 6 + t * t * 24
        y = (1 - t) ** 2 * 6 + 2 * t * (1 - t) * 26 + t * t * 30
        if t < 1:
            c.circle(x, y, 1.6, P.GOLD_LIGHT, width=1)
            c.circle(48 - x, y, 1.6, P.GOLD_LIGHT, width=1)
    c.circle(24, 31.5, 2.6, P.GOLD, width=1.6)
    c.path(d("M", 24, 33, "Q", 32, 37, 24, 45.5, "Q", 16, 37, 24, 33, "Z"), P.BLUE)
    c.path(d("M", 24, 35, "Q", 20, 38, 22, 42), None, line=P.WHITE, width=1.6)
    sparkle(c, 37, 38, 3)


def wand(c):
    with c.g(20, 28, rot=45):
        c.rect(-2.4, -6, 4.8, 26, P.WOOD_DARK, rx=2.2)
        c.rect(-2.8, 13, 5.6, 3, P.GOLD, rx=1)
        c.rect(-2.8, -4, 5.6, 3, P.GOLD, rx=1)
        c.line(-0.8, -2, -0.8, 12, P.WOOD_LIGHT, 1.1, opacity=0.8)
    c.path(rounded_star_d(33, 15, 11, 5), P.YELLOW)
    c.path(rounded_star_d(33, 15, 5.5, 2.5), P.YELLOW_LIGHT, line=False)
    sparkle(c, 12, 10, 3.2)
    sparkle(c, 42, 33, 2.8)
    c.circle(21, 7, 1.4, P.YELLOW, line=False)


def witch_hat(c):
    c.ellipse(24, 38, 21, 6.5, P.PURPLE_DARK)
    cone = d("M", 12, 37, "Q", 17, 26, 19, 15, "Q", 21, 5, 35, 3, "Q", 29, 9, 29.5, 18, "Q", 31, 28, 36, 37,
             "Q", 24, 41, 12, 37, "Z")
    c.path(cone, P.PURPLE)
    c.path(d("M", 12.9, 34, "Q", 24, 38, 35, 34, "L", 35.8, 36.6, "Q", 24, 41, 12.2, 36.6, "Z"), P.ORANGE, width=1.6)
    c.rect(21, 33.5, 6, 6, P.GOLD, rx=1, width=1.5)
    c.path(rounded_star_d(24, 24, 3.4, 1.5), P.YELLOW, line=False)
    c.path(rounded_star_d(29, 13, 2.4, 1.1), P.YELLOW, line=False)
    c.stroke(d("M", 17, 30, "Q", 20, 22, 21, 14), P.WHITE, 1.8, opacity=0.45)


# -- cakes and bakes -------------------------------------------------------------------------
def cupcake(c):
    wrapper = d("M", 11, 27, "L", 37, 27, "L", 33, 44, "L", 15, 44, "Z")
    c.path(wrapper, P.BLUE_LIGHT)
    for x in (17, 21.3, 26.7, 31):
        c.line(x, 28.5, 17 + (x - 17) * 0.8 + 0.5, 42.5, P.WHITE, 1.8, opacity=0.8)
    c.path(wrapper, None)
    frost = d("M", 9, 29, "Q", 6, 22, 13, 21, "Q", 11, 13, 19, 13, "Q", 21, 6, 29, 9.5, "Q", 37, 10, 35, 18,
              "Q", 42, 20, 39, 29, "Q", 24, 32, 9, 29, "Z")
    c.path(frost, P.PINK)
    c.stroke(d("M", 13, 23, "Q", 24, 27, 35, 21), P.PINK_DARK, 1.4, opacity=0.6)
    c.stroke(d("M", 17, 16.5, "Q", 25, 19, 31, 14.5), P.PINK_DARK, 1.4, opacity=0.6)
    for x, y, a, col in ((15, 25, 30, P.YELLOW), (21, 20, -30, P.BLUE), (30, 23, 60, P.GREEN), (33, 17, 0, P.WHITE),
                         (25, 26, -60, P.WHITE), (19, 26.5, 90, P.BLUE)):
        with c.g(x, y, rot=a):
            c.rect(-1.6, -0.65, 3.2, 1.3, col, rx=0.6, line=False)
    c.stroke(d("M", 28, 5, "Q", 30, 1, 33, 1), P.GREEN_DARK, 1.6)
    c.circle(27, 7, 4, P.RED)
    shine(c, 25.8, 5.8, 0.9, 1.5, 30)
    shine(c, 14, 22, 1.4, 2.6, 40, 0.6)


def donut(c):
    body = ring_d(24, 26, 20, 16, 6.2, 4.6)
    c.path(ellipse_d(24, 28.5, 20, 16), P.CRUST_DARK)
    c.path(body, P.CRUST)
    icing = smooth_closed_d([(x, y) for x, y in
                             [(24 + (16.5 + 1.6 * math.sin(5 * t)) * math.cos(t), 25 + (12.6 + 1.4 * math.sin(5 * t)) * math.sin(t))
                              for t in (2 * math.pi * i / 30 for i in range(30))]]) + ellipse_d(24, 25.5, 8.4, 6.2, reverse=True)
    c.path(icing, P.PINK, width=1.8)
    c.path(ellipse_d(24, 26, 6.2, 4.6), None)
    for i in range(11):
        a = 2 * math.pi * i / 11 + 0.3
        rr = 12 if i % 2 else 14.5
        x, y = 24 + rr * math.cos(a), 25 + rr * 0.76 * math.sin(a)
        col = (P.YELLOW, P.BLUE, P.WHITE, P.GREEN)[i % 4]
        with c.g(x, y, rot=(i * 67) % 180):
            c.rect(-1.7, -0.7, 3.4, 1.4, col, rx=0.7, line=False)
    shine(c, 12, 19, 1.6, 3.4, 40, 0.7)


def bagel(c):
    c.path(ellipse_d(24, 28.5, 19, 15), P.CRUST_DARK)
    c.path(ring_d(24, 26, 19, 15, 4.6, 3.4), P.CRUST)
    c.path(ring_d(24, 24.5, 15, 10.5, 7, 5.2, 1.5), P.lighter(P.CRUST, 0.35), line=False, opacity=0.7)
    c.path(ellipse_d(24, 26, 4.6, 3.4), None)
    for i in range(12):
        a = 2 * math.pi * i / 12 + 0.2
        rr = 10.5 if i % 2 else 14
        x, y = 24 + rr * math.cos(a), 25.5 + rr * 0.72 * math.sin(a)
        with c.g(x, y, rot=(i * 53) % 180):
            c.ellipse(0, 0, 1.3, 0.7, P.CREAM_WHITE, line=False)
    shine(c, 13, 20, 1.4, 3, 40, 0.6)


def cookies(c):
    for cx, cy, r, base in ((29, 18, 13, P.CRUST), (19, 29, 14, P.DOUGH)):
        c.path(blob_d(cx, cy, r, r, 7, 0.7), base)
        c.path(blob_d(cx, cy + 0.6, r - 3, r - 3, 5, 0.9), P.darker(base, 0.06), line=False, opacity=0.6)
        for i, (dx, dy) in enumerate(((-5, -4), (4, -5), (-1, 1), (5, 3), (-6, 5), (1, 7))):
            k = r / 14
            c.path(blob_d(cx + dx * k, cy + dy * k, 1.8, 1.5, 3, 0.3, i), P.CHOCOLATE, line=False)
        shine(c, cx - r * 0.55, cy - r * 0.5, 1.3, 2.6, 40, 0.55)


def choux(c):
    c.ellipse(24, 41.5, 17, 3, P.SHADOW, line=False, opacity=0.15)
    c.path(d("M", 8, 30, "Q", 8, 42, 24, 42, "Q", 40, 42, 40, 30, "Z"), P.mix(P.DOUGH, P.CRUST, 0.45))
    c.path(scallop_d(24, 29, 16.5, 4.2, 9, 0.12, 0), P.CREAM_WHITE, width=2)
    c.path(blob_d(24, 20, 16, 11.5, 6, 1.6, 0.8), P.DOUGH)
    c.path(d("M", 12, 16, "Q", 18, 12, 22, 16), None, line=P.CRUST, width=1.5)
    c.path(d("M", 26, 12, "Q", 32, 10, 35, 16), None, line=P.CRUST, width=1.5)
    for x, y in ((17, 11.5), (22, 10), (28, 10.5), (32, 13), (20, 14), (25, 13.5), (30, 16), (14, 15.5)):
        c.circle(x, y, 0.9, P.WHITE, line=False, opacity=0.95)
    shine(c, 14, 20, 1.4, 2.8, 40, 0.5)


def flan(c):
    c.ellipse(24, 41, 21, 5, P.WHITE)
    body = d("M", 12, 40, "L", 15, 18, "Q", 24, 14, 33, 18, "L", 36, 40, "Q", 24, 44, 12, 40, "Z")
    c.path(body, P.CUSTARD)
    c.path(d("M", 15, 18, "Q", 24, 14, 33, 18, "L", 33.6, 23, "Q", 32, 26.5, 30.5, 23.6, "Q", 28, 27.5, 25, 24.6,
             "Q", 21, 28, 19, 24.4, "Q", 16.4, 27, 14.4, 23, "Z"), P.CARAMEL, line=False)
    c.path(body, None)
    c.ellipse(24, 17.6, 9, 2.2, P.lighter(P.CARAMEL, 0.3), line=False, opacity=0.8)
    c.stroke(d("M", 17.5, 28, "L", 16, 37), P.WHITE, 2, opacity=0.6)
    c.path(d("M", 22, 12.5, "Q", 24, 9, 26.5, 12.5, "Q", 24, 14, 22, 12.5, "Z"), P.GREEN)
    c.circle(24, 14, 3.2, P.RED)


def twist(c):
    """Two ropes of dough wound round each other along the diagonal, sugared."""
    x0, y0, x1, y1 = 10, 39, 38, 9
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux

    def rope(sign, t0, t1):
        pts = []
        for i in range(25):
            t = t0 + (t1 - t0) * i / 24
            off = sign * 3.6 * math.sin(t)
            k = (t / (4 * math.pi))
            pts.append((x0 + ux * length * k + nx * off, y0 + uy * length * k + ny * off))
        parts = ["M", pts[0]]
        for p in pts[1:]:
            parts += ["L", p]
        return d(*parts)

    c.outlined_stroke(rope(1, 0, 4 * math.pi), P.CRUST, 7)
    c.outlined_stroke(rope(-1, 0, 4 * math.pi), P.DOUGH, 7)
    for t0 in (math.pi, 3 * math.pi):
        c.outlined_stroke(rope(1, t0 + 0.25, t0 + math.pi - 0.25), P.CRUST, 7)
    for x, y in ((12, 34), (17, 33), (20, 26), (26, 24), (29, 17), (34, 15), (36, 10), (15, 38), (24, 29)):
        c.rect(x - 0.8, y - 0.8, 1.6, 1.6, P.WHITE, rx=0.4, line=False, opacity=0.95)


def fruit_pie(c):
    c.path(d("M", 4, 27, "L", 7, 37, "Q", 24, 45, 41, 37, "L", 44, 27, "Z"), P.STEEL)
    c.path(d("M", 4, 27, "L", 7, 37, "Q", 24, 45, 41, 37, "L", 44, 27, "Z"), None)
    top = polygon_ellipse(24, 25, 18, 10)
    c.path(ellipse_d(24, 25, 18, 10), P.STRAWBERRY)
    for x, y in ((16, 22), (29, 26), (22, 29), (32, 20)):
        c.circle(x, y, 1.2, P.lighter(P.STRAWBERRY, 0.4), line=False)
    segs = hatch(top, 6, 90, inset=0.5) + hatch(top, 5, 0, inset=0.5)
    c.stroke(segments_d(segs), P.OUTLINE, 4.6)
    c.stroke(segments_d(segs), P.DOUGH, 2.6)
    c.path(scallop_d(24, 25, 20, 11.5, 16, 0.05), None, line=P.OUTLINE, width=6.6)
    c.path(scallop_d(24, 25, 20, 11.5, 16, 0.05), None, line=P.CRUST, width=3.6)
    shine(c, 12, 19, 1.2, 2.6, 60, 0.6)


def croissant(c):
    parts = [(-17, 8, 5, 4.6, -65), (17, 8, 5, 4.6, 65), (-11.5, 1, 6.2, 6.6, -40), (11.5, 1, 6.2, 6.6, 40),
             (0, -2.5, 8.6, 9.6, 0)]
    with c.g(24, 26):
        for x, y, rx, ry, a in parts:
            with c.g(x, y, rot=a):
                c.ellipse(0, 0, rx, ry, P.CRUST if abs(x) > 5 else P.lighter(P.CRUST, 0.1))
                c.ellipse(-rx * 0.15, -ry * 0.3, rx * 0.55, ry * 0.45, P.DOUGH, line=False, opacity=0.8)
        c.stroke(d("M", -4, -8, "Q", 0, -10, 4, -8), P.WHITE, 1.3, opacity=0.6)


def taiyaki(c):
    body = d("M", 5, 26, "Q", 6, 12, 21, 11, "Q", 31, 11, 35, 19, "L", 44, 11, "Q", 41, 25, 44, 38,
             "L", 35, 31, "Q", 31, 40, 21, 40, "Q", 6, 40, 5, 26, "Z")
    c.path(body, P.CRUST)
    c.path(d("M", 9, 23, "Q", 12, 14, 21, 14, "Q", 29, 14, 33, 21, "Q", 27, 18, 21, 18, "Q", 13, 18, 9, 23, "Z"),
           P.DOUGH, line=False, opacity=0.8)
    c.path(body, None)
    c.circle(12.5, 22, 2.2, P.OUTLINE, line=False)
    c.circle(12, 21.4, 0.8, P.WHITE, line=False)
    c.stroke(d("M", 17, 17, "Q", 20, 26, 17, 35), P.CRUST_DARK, 1.6)
    for x, y in ((23, 21), (28, 24), (23, 29), (28, 31), (33, 27)):
        c.stroke(d("M", x - 2.5, y - 1.5, "Q", x, y + 1.5, x + 2.5, y - 1.5), P.CRUST_DARK, 1.3)
    c.stroke(d("M", 38.5, 18, "L", 40.5, 20, "M", 38.5, 24.5, "L", 41, 24.5, "M", 38.5, 31, "L", 40.5, 29),
             P.CRUST_DARK, 1.2)
    c.stroke(d("M", 7, 29, "Q", 9, 31, 11, 31), P.CRUST_DARK, 1.3)


def dorayaki(c):
    c.path(ellipse_d(24, 32.5, 19, 10), P.CRUST_DARK)
    c.path(ellipse_d(24, 28.5, 18.5, 9.8), P.BEAN)
    c.path(ellipse_d(24, 22, 19, 11), P.CRUST)
    c.path(ellipse_d(24, 21.2, 14, 7.6), P.CARAMEL, line=False, opacity=0.65)
    paw(c, 24, 21, 2.6, P.CRUST_DARK, opacity=0.8)
    shine(c, 13, 19, 1.3, 3, 60, 0.6)


def roll_cake(c):
    c.path(d("M", 18, 13, "L", 35, 13, "Q", 44, 13, 44, 27, "Q", 44, 41, 35, 41, "L", 18, 41, "Z"), P.CRUST)
    c.stroke(d("M", 37, 17, "Q", 41, 20, 41, 27), P.WHITE, 1.6, opacity=0.5)
    c.circle(18, 27, 14, P.CRUST_DARK)
    c.circle(18, 27, 11.6, P.BREAD, line=False)
    spiral = []
    for i in range(40):
        t = i / 39 * 2.3 * 2 * math.pi
        rr = 0.8 + 9.6 * i / 39
        spiral.append((18 + rr * math.cos(t), 27 + rr * math.sin(t)))
    c.stroke(d("M", spiral[0], *sum((["L", p] for p in spiral[1:]), [])), P.CREAM_WHITE, 2.6)
    c.stroke(d("M", spiral[0], *sum((["L", p] for p in spiral[1:]), [])), P.PINK_LIGHT, 1, opacity=0.9)
    c.path(scallop_d(31, 12, 6, 3.4, 7, 0.2), P.CREAM_WHITE, width=1.8)
    c.path(heart_d(31, 7.5, 7.5), P.STRAWBERRY, width=1.8)
    c.path(d("M", 29, 4, "L", 31, 5.6, "L", 33, 4), None, line=P.GREEN_DARK, width=1.4)


def pretzel(c):
    rope = d("M", 15, 36, "Q", 21, 30, 26, 23, "C", 30, 14, 39, 8, 42, 17, "C", 45, 28, 35, 39, 24, 39,
             "C", 13, 39, 3, 28, 6, 17, "C", 9, 8, 18, 14, 22, 23, "Q", 26, 30, 33, 36)
    c.outlined_stroke(rope, P.CRUST, 6.4)
    arm = d("M", 22.5, 24.5, "Q", 26, 30, 33, 36)
    c.outlined_stroke(arm, P.CRUST, 6.4)
    c.stroke(d("M", 7.5, 17, "C", 10, 11, 15, 12, 18, 16), P.DOUGH, 1.6, opacity=0.9)
    c.stroke(d("M", 29, 15, "C", 33, 10, 38, 11, 40, 14), P.DOUGH, 1.6, opacity=0.9)
    for x, y in ((10, 26), (15, 35.5), (24, 38.5), (35, 35), (40, 24), (33, 13), (12, 13), (25, 25)):
        c.rect(x - 0.9, y - 0.9, 1.8, 1.8, P.WHITE, rx=0.3, line=False)


def macarons(c):
    for i, (shell, fill) in enumerate(((P.PINK, P.CREAM_WHITE), (P.MINT, P.CREAM_WHITE), (P.PURPLE_LIGHT, P.PINK_LIGHT))):
        y = 36 - i * 11.5
        x = 24 + (-1.5, 1.5, 0)[i]
        c.rect(x - 16, y, 32, 7.5, shell, rx=3.7)
        c.rect(x - 14.5, y - 3, 29, 4.6, fill, rx=2.2, width=1.8)
        c.rect(x - 16, y - 8.5, 32, 7.5, shell, rx=3.7)
        c.stroke(d("M", x - 11, y - 6.3, "L", x - 4, y - 6.3), P.WHITE, 1.4, opacity=0.6)
        c.stroke(zigzag_d(x - 14, y + 0.8, x + 14, y + 0.8, 8, 0.5), P.darker(shell, 0.15), 1, opacity=0.8)


def waffle(c):
    c.rect(8, 12, 32, 32, P.CRUST_DARK, rx=6)
    c.rect(8, 8, 32, 32, P.CRUST, rx=6)
    for i in range(4):
        for j in range(4):
            c.rect(11.5 + i * 6.6, 11.5 + j * 6.6, 4.6, 4.6, P.CARAMEL, rx=1.2, line=False, opacity=0.85)
    c.path(d("M", 26, 10, "Q", 37, 9, 36, 18, "Q", 35, 23, 33, 20, "Q", 32, 28, 29.5, 23, "Q", 24, 26, 22.5, 20,
             "Q", 17, 18, 20, 13, "Q", 21, 10, 26, 10, "Z"), P.CARAMEL, width=1.8)
    c.rect(22, 11, 10, 7, P.YELLOW_LIGHT, rx=2, width=1.8)
    c.line(24, 13, 28, 13, P.WHITE, 1.2, opacity=0.8)


def pancake(c):
    c.ellipse(24, 41, 22, 5.2, P.WHITE)
    for i in range(3):
        y = 35 - i * 6.5
        c.path(d("M", 6, y, "L", 6, y + 3.6, "A", 18, 6, 0, 0, 0, 42, y + 3.6, "L", 42, y, "Z"), P.CRUST)
        c.ellipse(24, y, 18, 6, P.DOUGH)
    c.path(d("M", 12, 21, "Q", 14, 17, 24, 16.5, "Q", 35, 17, 36, 21, "Q", 37, 25, 34.5, 27, "L", 34.5, 33.5,
             "Q", 33, 35.5, 31.5, 33.5, "L", 31.5, 26.6, "Q", 24, 28, 16, 26.2, "L", 16, 29.5, "Q", 14.5, 31.5, 13, 29.5,
             "L", 13, 25.4, "Q", 11, 23.5, 12, 21, "Z"), P.CARAMEL, width=1.8)
    c.path(d("M", 19, 19.5, "L", 24, 16.5, "L", 30, 19, "L", 25, 22, "Z"), P.YELLOW_LIGHT, width=1.8)
    c.path(d("M", 19, 19.5, "L", 19, 21, "L", 25, 23.6, "L", 30, 20.6, "L", 30, 19, "L", 25, 22, "Z"), P.YELLOW, width=1.4)
    c.ellipse(18.5, 20.6, 3, 1, P.WHITE, line=False, opacity=0.5)


def custard(c):
    c.path(ellipse_d(24, 29, 20, 12.5), P.CRUST_DARK)
    c.path(scallop_d(24, 26, 19.5, 12, 14, 0.06), P.CRUST)
    c.path(ellipse_d(24, 25.5, 14.5, 8.4), P.CUSTARD, width=2)
    for x, y, rx, ry in ((19, 23, 3, 1.8), (28, 27, 3.6, 2), (25.5, 21.5, 2, 1.2), (17, 28, 1.8, 1.2), (31, 22.5, 1.6, 1)):
        c.ellipse(x, y, rx, ry, P.CARAMEL, line=False, opacity=0.75)
    c.ellipse(21, 21.5, 3, 1.3, P.WHITE, line=False, opacity=0.55)


# -- drinks ----------------------------------------------------------------------------------
def coffee(c):
    cup = d("M", 13, 15, "L", 35, 15, "L", 32, 44, "L", 16, 44, "Z")
    c.path(cup, P.CREAM_WHITE)
    c.path(d("M", 14.1, 24, "L", 33.9, 24, "L", 32.9, 35, "L", 15.1, 35, "Z"), P.CRUST, width=2)
    paw(c, 24, 29.5, 2.2, P.CREAM_WHITE)
    c.path(cup, None)
    c.rect(11, 10, 26, 6, P.COFFEE, rx=2.6)
    c.path(d("M", 14, 10.5, "Q", 15, 5, 24, 5, "Q", 33, 5, 34, 10.5, "Z"), P.COFFEE)
    c.rect(26, 5.5, 5, 2.5, P.CHOCOLATE_DARK, rx=1, line=False)
    c.stroke(d("M", 16.5, 17, "L", 18.5, 41), P.WHITE, 2, opacity=0.9)


def capuchino(c):
    c.ellipse(24, 40, 21, 5.4, P.WHITE)
    c.ellipse(24, 39.5, 13, 3, P.GREY_LIGHT, line=False)
    c.path(d("M", 36, 24, "Q", 45, 22, 43, 30, "Q", 41, 36, 34, 34), None, line=P.OUTLINE, width=6.2)
    c.path(d("M", 36, 24, "Q", 45, 22, 43, 30, "Q", 41, 36, 34, 34), None, line=P.TEAL, width=2.8)
    cup = d("M", 8, 22, "L", 40, 22, "Q", 39, 40, 24, 40, "Q", 9, 40, 8, 22, "Z")
    c.path(cup, P.TEAL)
    c.stroke(d("M", 12, 26, "Q", 13, 33, 17, 36), P.WHITE, 2, opacity=0.6)
    c.ellipse(24, 22, 16, 5.4, P.COFFEE)
    c.ellipse(24, 22, 13, 4, P.FOAM, line=False)
    c.path(d("M", 24, 25, "Q", 18, 21, 20, 19.6, "Q", 22, 18.8, 24, 20.6, "Q", 26, 18.8, 28, 19.6,
             "Q", 30, 21, 24, 25, "Z"), P.CARAMEL, line=False, opacity=0.85)
    c.stroke(d("M", 19, 16, "Q", 17, 12, 20, 8, "M", 28, 15, "Q", 26, 10, 29, 6), P.GREY, 1.8, opacity=0.75)


def milkshake(c):
    c.path(d("M", 27, 13, "L", 35, 1.5), None, line=P.OUTLINE, width=6.4)
    c.path(d("M", 27, 13, "L", 35, 1.5), None, line=P.RED, width=3)
    c.path(d("M", 29.5, 9.4, "L", 31, 7.3, "M", 32.6, 5, "L", 33.7, 3.4), None, line=P.WHITE, width=3)
    glass = d("M", 13, 17, "L", 35, 17, "L", 31.5, 44, "L", 16.5, 44, "Z")
    c.path(glass, P.PINK)
    c.path(d("M", 16.6, 40, "L", 31.4, 40, "L", 31.5, 44, "L", 16.5, 44, "Z"), P.PINK_DARK, line=False, opacity=0.5)
    c.path(glass, None)
    c.stroke(d("M", 16.5, 20, "L", 18.8, 39), P.WHITE, 2.2, opacity=0.7)
    c.path(scallop_d(24, 16, 13, 5, 8, 0.22, 0.2), P.CREAM_WHITE)
    c.path(blob_d(24, 12, 8, 5, 4, 0.8), P.CREAM_WHITE)
    c.circle(21, 7.6, 3.4, P.RED)
    c.stroke(d("M", 21, 4.6, "Q", 22, 1.8, 25, 1.5), P.GREEN_DARK, 1.5)
    shine(c, 20, 6.8, 0.8, 1.3, 30)


def bubble_tea(c):
    c.path(d("M", 27, 22, "L", 31, 2), None, line=P.OUTLINE, width=7.6)
    c.path(d("M", 27, 22, "L", 31, 2), None, line=P.PINK, width=4.2)
    cup = d("M", 12, 18, "L", 36, 18, "L", 32.5, 44, "L", 15.5, 44, "Z")
    c.path(cup, P.GLASS)
    c.path(d("M", 13.2, 23, "Q", 18.5, 21, 24, 23, "Q", 29.5, 25, 34.8, 23, "L", 31.8, 42.4, "L", 16.2, 42.4, "Z"),
           P.MILK_TEA, line=False)
    for x, y in ((18.5, 39.5), (23.5, 40), (28.5, 39.5), (21, 35.5), (26.5, 35.5), (31, 35), (17.5, 35)):
        c.circle(x, y, 2.3, P.PEARL, line=False)
        c.circle(x - 0.7, y - 0.7, 0.6, P.WHITE, line=False, opacity=0.6)
    c.path(cup, None)
    c.path(d("M", 11, 18, "Q", 12, 7.5, 24, 7.5, "Q", 36, 7.5, 37, 18, "Z"), P.WHITE, opacity=0.55)
    c.path(d("M", 11, 18, "Q", 12, 7.5, 24, 7.5, "Q", 36, 7.5, 37, 18, "Z"), None)
    c.rect(10.5, 16.5, 27, 3.6, P.WHITE, rx=1.8, width=1.8)
    c.stroke(d("M", 15.5, 22, "L", 17.8, 41), P.WHITE, 2, opacity=0.7)


def matcha(c):
    c.path(d("M", 38, 4, "L", 38, 20), None, line=P.OUTLINE, width=4.6)
    c.path(d("M", 38, 4, "L", 38, 20), None, line=P.WOOD_LIGHT, width=1.8)
    c.path(d("M", 33, 18, "Q", 33, 26, 38, 27, "Q", 43, 26, 43, 18, "Z"), P.BREAD)
    for x in (35, 37, 39, 41):
        c.line(x, 19.5, x + (38 - x) * 0.3, 25, P.WOOD, 0.9)
    bowl = d("M", 5, 24, "Q", 6, 43, 24, 43, "Q", 42, 43, 43, 24, "Z")
    c.path(bowl, "#C9B79C")
    c.path(d("M", 5.2, 24, "Q", 5.6, 30, 8, 33, "Q", 11, 31, 14, 34, "Q", 18, 31, 22, 34.5, "Q", 27, 31, 31, 34,
             "Q", 35, 31, 39, 33.5, "Q", 42.4, 30, 42.8, 24, "Z"), "#6B4F3F", line=False)
    c.path(bowl, None)
    c.ellipse(24, 24, 19, 5.4, P.MATCHA)
    c.ellipse(24, 24, 14, 3.4, P.lighter(P.MATCHA, 0.35), line=False)
    for x, y in ((19, 23.5), (27, 24.6), (24, 22.6), (30, 23), (17, 25)):
        c.circle(x, y, 0.9, P.WHITE, line=False, opacity=0.7)
    c.rect(17, 42.5, 14, 2.8, "#8F7A62", rx=1.2, width=1.8)


# -- savoury ---------------------------------------------------------------------------------
def burger(c):
    c.path(d("M", 8, 34, "L", 40, 34, "Q", 40, 42, 34, 42, "L", 14, 42, "Q", 8, 42, 8, 34, "Z"), P.CRUST)
    c.rect(6.5, 27, 35, 7.5, P.CHOCOLATE, rx=3.6)
    c.path(d("M", 8, 27, "L", 40, 27, "L", 38, 30.5, "L", 35, 28.5, "L", 31, 32.5, "L", 27, 28.5, "L", 18, 28.5,
             "L", 15, 32, "L", 12, 28.5, "Z"), P.CHEESE, width=1.8)
    c.path(d("M", 6, 25, "Q", 9, 29, 12, 25.5, "Q", 15, 29, 18, 25.5, "Q", 21, 29, 24, 25.5, "Q", 27, 29, 30, 25.5,
             "Q", 33, 29, 36, 25.5, "Q", 39, 29, 42, 25, "L", 40, 23, "L", 8, 23, "Z"), P.LETTUCE, width=1.8)
    c.rect(9, 21.5, 30, 3.5, P.TOMATO, rx=1.7, width=1.8)
    c.path(d("M", 7, 22.5, "Q", 7, 7, 24, 7, "Q", 41, 7, 41, 22.5, "Z"), P.CRUST)
    for x, y, a in ((17, 12, -30), (24, 10.5, 0), (31, 12.5, 30), (20.5, 16, -10), (28, 16.5, 20), (13.5, 17, -50), (34.5, 17, 45)):
        with c.g(x, y, rot=a):
            c.ellipse(0, 0, 1.4, 0.8, P.CREAM_WHITE, line=False)
    c.stroke(d("M", 11, 18, "Q", 12, 12, 17, 9.8), P.WHITE, 1.8, opacity=0.5)


def submarine(c):
    with c.g(24, 26, rot=-14):
        c.path(d("M", -21, 2, "L", 21, 2, "Q", 23, 10, 17, 10, "L", -17, 10, "Q", -23, 10, -21, 2, "Z"), P.CRUST)
        c.path(d("M", -21, 2.5, "Q", -18, -1.5, -15, 2, "Q", -12, -1.5, -9, 2, "Q", -6, -1.5, -3, 2, "Q", 0, -1.5, 3, 2,
                 "Q", 6, -1.5, 9, 2, "Q", 12, -1.5, 15, 2, "Q", 18, -1.5, 21, 2.5, "L", 20, 4, "L", -20, 4, "Z"), P.LETTUCE, width=1.8)
        for x in (-14, -4, 6, 15):
            c.ellipse(x, 0.2, 4.2, 2.2, P.TOMATO, width=1.6)
        c.path(d("M", -18, -1, "L", 18, -1, "L", 16, 2, "L", 11, 0, "L", 4, 2.5, "L", -3, 0.5, "L", -10, 2.5, "L", -18, 1, "Z"),
               P.CHEESE, width=1.6)
        c.path(d("M", -22, -2, "Q", -23, -12, -14, -12, "L", 14, -12, "Q", 23, -12, 22, -2, "Z"), P.CRUST)
        for x in (-11, -2, 7):
            c.stroke(d("M", x, -9, "Q", x + 3, -10.5, x + 5, -8), P.CRUST_DARK, 1.4)
        c.stroke(d("M", -17, -9.5, "Q", -8, -11.2, 2, -10.8), P.WHITE, 1.4, opacity=0.45)


def hot_dog(c):
    with c.g(24, 25, rot=-12):
        c.path(d("M", -20, 0, "Q", -22, 12, -12, 12, "L", 12, 12, "Q", 22, 12, 20, 0, "Z"), P.CRUST)
        c.rect(-22, -5.5, 44, 9, P.SAUSAGE, rx=4.5)
        c.stroke(d("M", -17, -3.4, "L", 6, -3.4), P.WHITE, 1.4, opacity=0.45)
        c.stroke(zigzag_d(-16, -1, 16, -1, 7, 2.2), P.OUTLINE, 3.6)
        c.stroke(zigzag_d(-16, -1, 16, -1, 7, 2.2), P.YELLOW, 1.8)
        c.path(d("M", -19, 3, "Q", -20, 8, -14, 8, "L", 14, 8, "Q", 20, 8, 19, 3, "Q", 16, 7, 12, 5, "L", -12, 5,
                 "Q", -16, 7, -19, 3, "Z"), P.DOUGH, width=1.8)
        c.path(d("M", -20, 0, "Q", -22, 14, -12, 14, "L", 12, 14, "Q", 22, 14, 20, 0, "Q", 18, 8, 12, 7, "L", -12, 7,
                 "Q", -18, 8, -20, 0, "Z"), P.CRUST)


def pizza(c):
    c.path(d("M", 8, 12, "Q", 24, 5, 40, 12, "L", 25, 44, "Q", 23.5, 45.5, 22.5, 43.5, "Z"), P.CHEESE)
    c.path(d("M", 34, 19, "Q", 35.5, 25, 33.5, 28, "Q", 31, 27, 31.5, 23), P.CHEESE, line=False)
    for x, y, r in ((19, 17, 3.8), (29, 18.5, 3.4), (23, 27, 3.4), (24, 36.5, 2.4)):
        c.circle(x, y, r, P.RED, width=1.8)
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.3, P.RED_LIGHT, line=False)
    for x, y, a in ((14, 16, 30), (26, 21.5, -40), (20, 32, 60), (32, 14.5, 0)):
        with c.g(x, y, rot=a):
            c.ellipse(0, 0, 2, 1, P.GREEN, line=False)
    c.outlined_stroke(d("M", 7.5, 11.5, "Q", 24, 3.5, 40.5, 11.5), P.CRUST, 4.6)
    c.stroke(d("M", 12, 8.8, "Q", 17, 6.6, 22, 6.3), P.DOUGH, 1.4, opacity=0.9)


def takoyaki(c):
    for x, y in ((24, 18.5), (15.5, 25.5), (32.5, 25.5)):
        c.circle(x, y, 9, P.CRUST)
        c.path(blob_d(x, y - 2.6, 6.6, 4.6, 5, 0.8, x), P.SAUCE, line=False)
        c.stroke(zigzag_d(x - 5, y - 3.6, x + 5, y - 2, 3, 1.3), P.MAYO, 1.2)
        for dx, dy in ((-2.5, -5), (2.5, -0.6), (0.5, -4.4)):
            c.rect(x + dx - 0.6, y + dy - 0.6, 1.3, 1.3, P.GREEN, line=False)
    c.path(d("M", 38, 4, "L", 32, 20), None, line=P.OUTLINE, width=4)
    c.path(d("M", 38, 4, "L", 32, 20), None, line=P.BREAD, width=1.6)
    tray = d("M", 3, 30, "L", 45, 30, "L", 40, 43, "L", 8, 43, "Z")
    c.path(tray, P.WOOD_LIGHT)
    c.line(6, 34, 42, 34, P.WOOD, 1.2, opacity=0.7)
    c.line(7.5, 38.5, 40.5, 38.5, P.WOOD, 1.2, opacity=0.7)


def okonomiyaki(c):
    c.path(ellipse_d(24, 28, 20, 12), P.CRUST_DARK)
    c.path(ellipse_d(24, 24.5, 20, 12), P.CRUST)
    c.path(blob_d(24, 24, 16, 9, 7, 0.8, 1), P.SAUCE, width=1.6)
    area = polygon_ellipse(24, 24, 14.5, 7.6)
    segs = hatch(area, 4.2, 30, inset=0.4)
    for (x0, y0), (x1, y1) in segs:
        c.stroke(zigzag_d(x0, y0, x1, y1, max(2, int(math.hypot(x1 - x0, y1 - y0) / 3)), 0.8), P.MAYO, 1.2)
    for x, y in ((17, 21), (29, 20), (23, 27), (31, 26), (20, 25), (26, 19), (14, 26), (34, 23)):
        c.rect(x - 0.7, y - 0.7, 1.4, 1.4, P.GREEN, line=False)
    for x, y, a in ((21, 22, 20), (27, 25, -30), (24, 20, 70)):
        with c.g(x, y, rot=a):
            c.path(d("M", -2.2, 0, "Q", 0, -1.8, 2.2, 0, "Q", 0, 1, -2.2, 0, "Z"), "#F2B8A0", line=False)


def dango(c):
    with c.g(24, 24, rot=28):
        c.path(d("M", 0, -23, "L", 0, 23), None, line=P.OUTLINE, width=4.6)
        c.path(d("M", 0, -23, "L", 0, 23), None, line=P.WOOD_LIGHT, width=2)
        for y, col in ((-12.5, P.PINK), (2, P.RICE), (16.5, P.MATCHA)):
            c.circle(0, y * 0.9 - 2, 7.8, col)
            shine(c, -3.2, y * 0.9 - 5, 1.2, 2.2, 30, 0.8)


def mochi(c):
    c.ellipse(24, 40.5, 20, 4, P.GREEN)
    c.stroke(d("M", 6, 40.5, "L", 42, 40.5), P.GREEN_DARK, 1.2)
    for cx, top, w, col in ((15, 15, 11, P.PINK_LIGHT), (33, 16, 10.5, P.MINT), (24, 21, 13, P.RICE)):
        c.path(d("M", cx - w, 39, "Q", cx - w - 1, top, cx, top, "Q", cx + w + 1, top, cx + w, 39,
                 "Q", cx, 41.5, cx - w, 39, "Z"), col)
        shine(c, cx - w * 0.5, top + 5, 1.4, 2.6, 30, 0.8)
    c.circle(20, 31, 1.2, P.EYE, line=False)
    c.circle(28, 31, 1.2, P.EYE, line=False)
    c.stroke(d("M", 22.5, 33, "Q", 24, 34.5, 25.5, 33), P.EYE, 1.1)
    c.ellipse(17.5, 33.5, 1.8, 1, P.PINK, line=False, opacity=0.7)
    c.ellipse(30.5, 33.5, 1.8, 1, P.PINK, line=False, opacity=0.7)


def ice_cream(c):
    cone = [(13, 24), (35, 24), (24, 46)]
    c.poly(cone, P.DOUGH)
    segs = hatch(cone, 4.4, 60, inset=0.6) + hatch(cone, 4.4, 120, inset=0.6)
    c.stroke(segments_d(segs), P.CRUST, 1.2)
    c.poly(cone, None)
    c.path(d("M", 10, 23, "Q", 8, 5, 24, 5, "Q", 40, 5, 38, 23, "Q", 35, 27, 32, 24, "Q", 29, 29, 25, 25,
             "Q", 21, 29, 18, 25, "Q", 14, 28, 10, 23, "Z"), P.PINK)
    c.stroke(d("M", 14, 17, "Q", 14, 10, 19, 8.5), P.WHITE, 2, opacity=0.65)
    for x, y, a, col in ((20, 14, 30, P.YELLOW), (27, 11, -40, P.BLUE), (31, 17, 70, P.GREEN), (24, 19, 0, P.WHITE)):
        with c.g(x, y, rot=a):
            c.rect(-1.6, -0.65, 3.2, 1.3, col, rx=0.6, line=False)
    c.circle(29, 5, 3.6, P.RED)
    shine(c, 28, 4, 0.8, 1.3, 30)


def sando_half(c, x, y, w, h, front=True):
    """A cut half of a fruit sandwich seen face on: bread, a thick layer of cream and fruit."""
    c.rect(x, y, w, h, P.BREAD, rx=3)
    bread = h * 0.2
    c.rect(x + 1.3, y + bread, w - 2.6, h - 2 * bread, P.CREAM_WHITE, line=False)
    c.line(x + 1.3, y + bread, x + w - 1.3, y + bread, P.PARCHMENT_DARK, 1.1)
    c.line(x + 1.3, y + h - bread, x + w - 1.3, y + h - bread, P.PARCHMENT_DARK, 1.1)
    if front:
        mid = y + h / 2
        with c.g(x + w * 0.26, mid, rot=180):
            c.path(heart_d(0, 0, 10.5), P.STRAWBERRY, width=1.6)
            c.path(heart_d(0, 0.6, 5), P.RED_LIGHT, line=False)
        c.circle(x + w * 0.56, mid, 4.4, P.KIWI, width=1.6)
        c.circle(x + w * 0.56, mid, 1.4, P.CREAM_WHITE, line=False)
        for a in range(0, 360, 45):
            c.circle(x + w * 0.56 + 2.8 * math.cos(math.radians(a)), mid + 2.8 * math.sin(math.radians(a)), 0.45,
                     P.OUTLINE, line=False)
        c.path(d("M", x + w * 0.71, mid + 4, "A", 4.2, 4.2, 0, 0, 1, x + w * 0.71 + 8.4, mid + 4, "Z"), P.ORANGE,
               width=1.6)
    c.rect(x, y, w, h, None, rx=3)
    c.line(x + 3, y + 2, x + w * 0.45, y + 2, P.WHITE, 1.3, opacity=0.8)


def fruit_sandwich(c):
    sando_half(c, 12, 6, 32, 22, front=False)
    sando_half(c, 4, 18, 34, 25)


DRAW = {
    "HPPotion": hp_potion,
    "MPPotion": mp_potion,
    "Scroll": scroll,
    "CurePotion": cure_potion,
    "Glove": glove,
    "IronSword": iron_sword,
    "Shield": shield,
    "Armor": armor,
    "MedHPPotion": med_hp_potion,
    "Paper": paper,
    "HighHpPotion": lambda c: high_potion(c, P.RED, "heart"),
    "HighMpPotion": lambda c: high_potion(c, P.BLUE, "star"),
    "Blade": blade,
    "Book": book,
    "Rune": rune,
    "StaminaPotion": stamina_potion,
    "Axe": axe,
    "Cape": cape,
    "Helmet": helmet,
    "HolyWater": holy_water,
    "Ring": ring,
    "LuHpPotion": lambda c: lux_flask(c, P.RED, "heart"),
    "LuMpPotion": lambda c: lux_flask(c, P.BLUE, "star"),
    "ExpBlade": exp_blade,
    "ExpShield": exp_shield,
    "RareScroll": rare_scroll,
    "ExpBook": exp_book,
    "RareRune": rare_rune,
    "WitchHat": witch_hat,
    "Wand": wand,
    "Necklace": necklace,
    "Cupcake": cupcake,
    "Donut": donut,
    "Coffee": coffee,
    "MilkShake": milkshake,
    "Burger": burger,
    "Submarine": submarine,
    "BubbleTea": bubble_tea,
    "Cookies": cookies,
    "Choux": choux,
    "Flan": flan,
    "Capuchino": capuchino,
    "Bagel": bagel,
    "Twist": twist,
    "FruitPie": fruit_pie,
    "Croissant": croissant,
    "Taiyaki": taiyaki,
    "Matcha": matcha,
    "Takoyaki": takoyaki,
    "Dango": dango,
    "Dorayaki": dorayaki,
    "Mochi": mochi,
    "Okonomiyaki": okonomiyaki,
    "IceCream": ice_cream,
    "Custard": custard,
    "Pretzel": pretzel,
    "FruitSandwich": fruit_sandwich,
    "HotDog": hot_dog,
    "Macarons": macarons,
    "RollCake": roll_cake,
    "Waffle": waffle,
    "PanCake": pancake,
    "Pizza": pizza,
}
