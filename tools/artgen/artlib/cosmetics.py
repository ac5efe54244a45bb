"""The cosmetic items, 64 x 64: hats, clothes and utensils. DRAW maps an item's name (as the
cosmetic table spells it) to its drawing; the table's ids pick the file names."""

import math

from . import palette as P
from .geometry import blob_d, ellipse_d, scallop_d, zigzag_d
from .icons import cash_register, top_hat
from .motifs import gem, heart_d, paw, rounded_star_d, shine, sparkle
from .products import DRAW as PRODUCT
from .svg import d

SIZE = 64


def product(c, name, cx, cy, size):
    s = size / 48
    with c.g(cx - 24 * s, cy - 24 * s, s):
        PRODUCT[name](c)


# -- hats ------------------------------------------------------------------------------------
def straw_hat(c):
    c.ellipse(32, 40, 29, 11, P.YELLOW)
    for rx, ry in ((23, 8.4), (17, 6.2)):
        c.path(ellipse_d(32, 40, rx, ry), None, line=P.YELLOW_DARK, width=1.2)
    c.path(d("M", 16, 39, "Q", 16, 16, 32, 16, "Q", 48, 16, 48, 39, "Q", 32, 45, 16, 39, "Z"), P.YELLOW)
    c.path(d("M", 16.4, 33, "Q", 32, 39, 47.6, 33, "L", 47.9, 38.6, "Q", 32, 45, 16.1, 38.6, "Z"), P.RED, width=2)
    for x in (22, 28, 34, 40):
        c.line(x, 20 + abs(x - 31) * 0.3, x - 1, 31, P.YELLOW_DARK, 1.1, opacity=0.8)
    c.stroke(d("M", 20, 28, "Q", 21, 21, 27, 19), P.WHITE, 2, opacity=0.6)


def chef_toque(c):
    c.path(d("M", 18, 46, "L", 17, 30, "C", 6, 28, 8, 10, 21, 13, "C", 23, 3, 41, 3, 43, 13,
             "C", 56, 10, 58, 28, 47, 30, "L", 46, 46, "Z"), P.WHITE)
    c.stroke(d("M", 25, 30, "L", 25, 42, "M", 32, 30, "L", 32, 42, "M", 39, 30, "L", 39, 42), P.GREY, 1.4)
    c.rect(16, 44, 32, 9, P.GREY_LIGHT, rx=3)
    c.stroke(d("M", 16, 20, "Q", 18, 14, 23, 14), P.GREY, 1.4, opacity=0.7)


def wizard_hat(c):
    c.ellipse(32, 50, 28, 8, P.NAVY)
    cone = d("M", 15, 49, "Q", 22, 36, 25, 22, "Q", 28, 8, 47, 5, "Q", 38, 13, 39, 25, "Q", 41, 39, 49, 49,
             "Q", 32, 55, 15, 49, "Z")
    c.path(cone, P.BLUE_DARK)
    c.path(d("M", 16.5, 46, "Q", 32, 51, 47.5, 46, "L", 48.8, 48.8, "Q", 32, 54.5, 15.2, 48.8, "Z"), P.GOLD, width=1.8)
    for x, y, r in ((30, 30, 4.4), (37, 17, 2.8), (23, 41, 2.4), (40, 39, 2.6)):
        c.path(rounded_star_d(x, y, r, r * 0.45), P.YELLOW, line=False)
    c.path(rounded_star_d(47, 5, 4, 1.9), P.YELLOW, width=1.6)


def beret(c):
    c.path(d("M", 8, 38, "Q", 6, 22, 28, 18, "Q", 52, 15, 57, 30, "Q", 58, 40, 44, 42, "Q", 26, 45, 8, 38, "Z"), P.RED)
    c.path(d("M", 14, 38.5, "Q", 30, 44, 48, 40.5, "L", 48, 45, "Q", 30, 48.5, 14, 43.5, "Z"), P.RED_DARK)
    c.stroke(d("M", 31, 18, "Q", 32, 12, 35, 11), P.OUTLINE, 5.2)
    c.stroke(d("M", 31, 18, "Q", 32, 12, 35, 11), P.RED_DARK, 2.4)
    c.stroke(d("M", 15, 29, "Q", 20, 22, 29, 21), P.WHITE, 2.2, opacity=0.5)


def tall_top_hat(c):
    top_hat(c, 32, 34, 1.2, body="#3E3848", band=P.RED)
    sparkle(c, 54, 12, 3.6)


def baseball_cap(c):
    c.path(d("M", 36, 40, "Q", 58, 40, 60, 47, "Q", 50, 52, 36, 48, "Z"), P.BLUE_DARK)
    c.path(d("M", 8, 42, "Q", 6, 16, 30, 15, "Q", 50, 15, 50, 42, "Q", 29, 47, 8, 42, "Z"), P.BLUE)
    c.stroke(d("M", 29, 16, "Q", 22, 26, 22, 44, "M", 30, 16, "Q", 39, 26, 40, 44), P.BLUE_DARK, 1.4)
    c.circle(29.5, 15.5, 3, P.BLUE_DARK)
    paw(c, 31, 32, 3.4, P.WHITE)
    c.stroke(d("M", 12, 33, "Q", 13, 23, 20, 19), P.WHITE, 2.2, opacity=0.5)


def flower_crown(c):
    c.path(ellipse_d(32, 36, 25, 11), None, line=P.OUTLINE, width=7.6)
    c.path(ellipse_d(32, 36, 25, 11), None, line=P.GREEN, width=3.6)
    for i in range(10):
        a = 2 * math.pi * i / 10 + 0.3
        x, y = 32 + 25 * math.cos(a), 36 + 11 * math.sin(a)
        with c.g(x, y, rot=math.degrees(a) + 90):
            c.ellipse(0, -3, 2, 4, P.GREEN_LIGHT, width=1.4)
    for i, col in enumerate((P.PINK, P.YELLOW, P.WHITE, P.PINK, P.PURPLE_LIGHT, P.YELLOW, P.PINK)):
        a = math.pi + math.pi * (i + 0.5) / 7
        x, y = 32 + 25 * math.cos(a), 36 + 11 * math.sin(a) + 1
        if i in (0, 6):
            y += 3
        c.path(scallop_d(x, y, 4.6, 4.6, 5, 0.35), col, width=1.6)
        c.circle(x, y, 1.8, P.YELLOW_DARK if col == P.YELLOW else P.YELLOW, line=False)
    for i, col in enumerate((P.WHITE, P.PINK, P.YELLOW)):
        a = math.pi * (0.3 + 0.2 * i)
        c.path(scallop_d(32 + 25 * math.cos(a), 36 + 11 * math.sin(a), 4.2, 4.2, 5, 0.35), col, width=1.6)


def pirate_hat(c):
    c.path(d("M", 4, 38, "Q", 14, 12, 32, 12, "Q", 50, 12, 60, 38, "Q", 46, 31, 32, 40, "Q", 18, 31, 4, 38, "Z"), "#3E3848")
    c.path(d("M", 4, 38, "Q", 18, 31, 32, 40, "Q", 46, 31, 60, 38, "Q", 46, 36, 32, 45, "Q", 18, 36, 4, 38, "Z"), P.GOLD)
    c.stroke(d("M", 24, 30, "L", 40, 36, "M", 40, 30, "L", 24, 36), P.OUTLINE, 4.2)
    c.stroke(d("M", 24, 30, "L", 40, 36, "M", 40, 30, "L", 24, 36), P.WHITE, 1.8)
    c.rect(29, 26, 6, 4.4, P.WHITE, rx=1, width=1.6)
    c.circle(32, 23.5, 5.4, P.WHITE, width=1.8)
    c.circle(30, 23.5, 1.3, P.OUTLINE, line=False)
    c.circle(34, 23.5, 1.3, P.OUTLINE, line=False)


def knit_beanie(c):
    c.circle(32, 11, 6.5, P.CREAM_WHITE)
    c.path(d("M", 11, 44, "Q", 10, 15, 32, 15, "Q", 54, 15, 53, 44, "Z"), P.TEAL)
    c.path(d("M", 12.3, 30, "Q", 32, 25, 51.7, 30, "L", 52.4, 36, "Q", 32, 31, 11.6, 36, "Z"), P.CREAM_WHITE, line=False)
    c.path(d("M", 11, 44, "Q", 10, 15, 32, 15, "Q", 54, 15, 53, 44, "Z"), None)
    c.rect(8, 42, 48, 10, P.darker(P.TEAL, 0.15), rx=4)
    for x in range(12, 54, 4):
        c.line(x, 44, x, 50, P.TEAL, 1.3, opacity=0.9)
    c.stroke(d("M", 16, 26, "Q", 18, 19, 25, 18), P.WHITE, 2.2, opacity=0.5)


def crown(c):
    outline = d("M", 10, 46, "L", 7, 18, "L", 20, 30, "L", 32, 10, "L", 44, 30, "L", 57, 18, "L", 54, 46, "Z")
    c.path(outline, P.GOLD)
    c.path(d("M", 32, 10, "L", 44, 30, "L", 57, 18, "L", 54, 46, "L", 32, 46, "Z"), P.GOLD_DARK, line=False, opacity=0.35)
    c.path(outline, None)
    c.rect(9, 42, 46, 8, P.GOLD, rx=2)
    for x, y, r in ((7, 17, 3.2), (32, 9, 3.6), (57, 17, 3.2)):
        c.circle(x, y, r, P.GOLD_LIGHT)
    gem(c, 32, 33, 5.4, P.RED)
    gem(c, 19, 36, 3.6, P.BLUE)
    gem(c, 45, 36, 3.6, P.GREEN)
    c.stroke(d("M", 12, 44, "L", 28, 44), P.WHITE, 1.6, opacity=0.6)


def headband(c):
    c.path(d("M", 10, 48, "Q", 8, 16, 32, 15, "Q", 56, 16, 54, 48), None, line=P.OUTLINE, width=9.6)
    c.path(d("M", 10, 48, "Q", 8, 16, 32, 15, "Q", 56, 16, 54, 48), None, line=P.PINK, width=5)
    c.path(d("M", 41, 20, "L", 54, 10, "Q", 59, 17, 55, 26, "Z"), P.PINK)
    c.path(d("M", 41, 20, "L", 34, 5, "Q", 27, 9, 30, 18, "Z"), P.PINK)
    c.circle(41, 19.5, 4.2, P.PINK_DARK)
    for x, y in ((20, 19), (14, 30), (46, 29)):
        c.circle(x, y, 1.2, P.WHITE, line=False)


def cat_ear_hood(c):
    fur = P.PURPLE_LIGHT
    c.path(d("M", 12, 24, "L", 13, 4, "L", 28, 14, "Z"), fur)
    c.path(d("M", 52, 24, "L", 51, 4, "L", 36, 14, "Z"), fur)
    c.path(d("M", 15.5, 18, "L", 16, 9, "L", 23, 14, "Z"), P.EAR, line=False)
    c.path(d("M", 48.5, 18, "L", 48, 9, "L", 41, 14, "Z"), P.EAR, line=False)
    c.path(d("M", 7, 56, "Q", 4, 12, 32, 12, "Q", 60, 12, 57, 56, "Z"), fur)
    c.path(ellipse_d(32, 38, 16, 17), P.lighter(P.FUR, 0.45))
    c.ellipse(32, 38, 11, 12, P.mix(P.FUR, P.WHITE, 0.6), line=False)
    c.circle(27, 37, 1.6, P.EYE, line=False)
    c.circle(37, 37, 1.6, P.EYE, line=False)
    c.stroke(d("M", 29.5, 42, "Q", 32, 44, 34.5, 42), P.EYE, 1.3)
    for x in (26, 38):
        c.circle(x, 58, 2.6, P.WHITE)
        c.line(x, 52, x, 55.5, P.OUTLINE, 1.6)


# -- clothes ---------------------------------------------------------------------------------
def tee(body, sleeves="short", length=54, width=16):
    """The outline of a top: a shirt with short or long sleeves, or none (a vest)."""
    w = width
    if sleeves == "short":
        return d("M", 24, 8, "Q", 32, 14, 40, 8, "L", 55, 16, "L", 50, 28, "L", 32 + w, 24, "L", 32 + w, length,
                 "L", 32 - w, length, "L", 32 - w, 24, "L", 14, 28, "L", 9, 16, "Z")
    if sleeves == "long":
        return d("M", 24, 8, "Q", 32, 14, 40, 8, "L", 52, 13, "Q", 58, 26, 59, 46, "L", 51, 47, "L", 48, 27,
                 "L", 32 + w, length, "L", 32 - w, length, "L", 16, 27, "L", 13, 47, "L", 5, 46,
                 "Q", 6, 26, 12, 13, "Z")
    return d("M", 24, 8, "Q", 32, 14, 40, 8, "L", 46, 10, "Q", 47, 20, 32 + w, 24, "L", 32 + w, length,
             "L", 32 - w, length, "L", 32 - w, 24, "Q", 17, 20, 18, 10, "Z")


def apron(c):
    c.stroke(d("M", 22, 16, "Q", 22, 4, 32, 4, "Q", 42, 4, 42, 16), P.OUTLINE, 4.6)
    c.stroke(d("M", 22, 16, "Q", 22, 4, 32, 4, "Q", 42, 4, 42, 16), P.PINK_DARK, 2)
    c.stroke(d("M", 14, 30, "Q", 7, 33, 6, 40, "M", 50, 30, "Q", 57, 33, 58, 40), P.OUTLINE, 4.6)
    c.stroke(d("M", 14, 30, "Q", 7, 33, 6, 40, "M", 50, 30, "Q", 57, 33, 58, 40), P.PINK_DARK, 2)
    body = d("M", 21, 14, "L", 43, 14, "L", 43, 28, "Q", 50, 28, 50, 32, "L", 52, 56, "Q", 32, 60, 12, 56,
             "L", 14, 32, "Q", 14, 28, 21, 28, "Z")
    c.path(body, P.PINK)
    c.path(zigzag_d(13, 52, 51, 52, 9, 1.2), None, line=P.WHITE, width=1.6)
    c.rect(23, 36, 18, 12, P.WHITE, rx=3, width=2)
    paw(c, 32, 42.5, 2.4, P.PINK_DARK)
    c.path(heart_d(32, 21, 8), P.WHITE, line=False)


def chef_jacket(c):
    c.path(tee(None, "long"), P.WHITE)
    c.path(d("M", 24, 8, "Q", 32, 14, 40, 8, "L", 40, 13, "Q", 32, 19, 24, 13, "Z"), P.GREY_LIGHT, width=2)
    c.path(d("M", 32, 15, "L", 41, 22, "L", 41, 54), None, line=P.GREY, width=1.6)
    for y in (24, 33, 42):
        c.circle(27, y, 1.8, P.GREY_DARK, width=1.2)
        c.circle(37, y, 1.8, P.GREY_DARK, width=1.2)
    c.rect(5, 42, 8, 5, P.GREY_LIGHT, rx=1.5, width=1.8)
    c.rect(51, 42, 8, 5, P.GREY_LIGHT, rx=1.5, width=1.8)


def wizard_robe(c):
    body = d("M", 24, 6, "Q", 32, 12, 40, 6, "L", 50, 11, "Q", 60, 30, 61, 44, "L", 49, 46, "L", 47, 32,
             "L", 52, 58, "Q", 32, 62, 12, 58, "L", 17, 32, "L", 15, 46, "L", 3, 44, "Q", 4, 30, 14, 11, "Z")
    c.path(body, P.PURPLE)
    c.path(d("M", 24, 6, "Q", 32, 12, 40, 6, "L", 35, 58, "L", 29, 58, "Z"), P.PURPLE_DARK, line=False)
    c.path(d("M", 24, 6, "L", 29, 59.5, "M", 40, 6, "L", 35, 59.5), None, line=P.GOLD, width=2)
    c.path(body, None)
    c.stroke(d("M", 16, 31, "Q", 32, 36, 48, 31), P.OUTLINE, 4.4)
    c.stroke(d("M", 16, 31, "Q", 32, 36, 48, 31), P.GOLD, 2)
    c.path(d("M", 3, 44, "L", 15, 46, "L", 15.3, 42, "L", 4, 40, "Z"), P.GOLD, width=1.6)
    c.path(d("M", 61, 44, "L", 49, 46, "L", 48.7, 42, "L", 60, 40, "Z"), P.GOLD, width=1.6)
    for x, y, r in ((20, 22, 2.8), (45, 22, 2.4), (19, 48, 2.6), (45, 50, 3)):
        c.path(rounded_star_d(x, y, r, r * 0.45), P.YELLOW, line=False)


def hoodie(c):
    c.path(d("M", 20, 12, "Q", 19, 2, 32, 2, "Q", 45, 2, 44, 12, "Z"), P.darker(P.ORANGE, 0.1))
    c.path(tee(None, "long"), P.ORANGE)
    c.path(d("M", 24, 8, "Q", 32, 20, 40, 8, "Q", 32, 13, 24, 8, "Z"), P.ORANGE_DARK, width=1.8)
    c.stroke(d("M", 28, 14, "L", 27, 24, "M", 36, 14, "L", 37, 24), P.OUTLINE, 1.6)
    c.circle(27, 25, 1.5, P.WHITE, width=1.2)
    c.circle(37, 25, 1.5, P.WHITE, width=1.2)
    c.path(d("M", 21, 38, "L", 43, 38, "L", 46, 50, "L", 18, 50, "Z"), P.ORANGE_DARK, width=2)
    c.rect(16, 51, 32, 4, P.ORANGE_DARK, rx=1.5, width=1.8)
    c.rect(5, 44, 8, 4, P.ORANGE_DARK, rx=1.5, width=1.6)
    c.rect(51, 44, 8, 4, P.ORANGE_DARK, rx=1.5, width=1.6)


def kimono(c):
    body = d("M", 22, 6, "L", 42, 6, "L", 56, 12, "L", 60, 34, "L", 47, 36, "L", 47, 58, "L", 17, 58, "L", 17, 36,
             "L", 4, 34, "L", 8, 12, "Z")
    c.path(body, P.TEAL)
    for x, y in ((14, 20), (50, 22), (22, 50), (42, 46), (10, 28), (54, 30), (38, 54)):
        c.path(scallop_d(x, y, 2.6, 2.6, 5, 0.3), P.PINK_LIGHT, line=False)
    c.path(body, None)
    c.path(d("M", 22, 6, "L", 42, 36, "L", 46, 36, "L", 27, 6, "Z"), P.WHITE, width=1.8)
    c.path(d("M", 42, 6, "L", 22, 36, "L", 18, 36, "L", 37, 6, "Z"), P.WHITE, width=1.8)
    c.rect(16, 31, 32, 9, P.RED, rx=1.5)
    c.rect(28, 29, 8, 13, P.RED_DARK, rx=2)
    c.line(17, 35.5, 47, 35.5, P.GOLD, 1.2)


def waistcoat(c):
    c.path(tee(None, "long", width=15), P.CREAM_WHITE)
    vest = d("M", 24, 8, "L", 32, 30, "L", 40, 8, "Q", 48, 10, 48, 22, "L", 48, 52, "L", 33, 58, "L", 32, 56,
             "L", 31, 58, "L", 16, 52, "L", 16, 22, "Q", 16, 10, 24, 8, "Z")
    c.path(vest, P.LEATHER)
    c.path(d("M", 32, 30, "L", 32, 56), None, line=P.OUTLINE, width=1.4)
    for y in (35, 42, 49):
        c.circle(34.8, y, 1.7, P.GOLD, width=1.2)
    c.path(d("M", 38, 40, "L", 45, 40), None, line=P.LEATHER_DARK, width=1.8)
    c.path(d("M", 27, 9, "L", 32, 14, "L", 37, 9, "L", 37, 15, "L", 32, 12, "L", 27, 15, "Z"), P.RED, width=1.6)
    c.stroke(d("M", 39, 40, "Q", 41, 46, 45, 44), P.GOLD, 1.2)


def overalls(c):
    c.path(tee(None, "short", width=15, length=40), P.RED)
    for x in range(16, 48, 6):
        c.line(x, 24, x, 39, P.RED_DARK, 1.2, opacity=0.6)
    pants = d("M", 20, 24, "L", 44, 24, "L", 44, 34, "L", 47, 60, "L", 34, 60, "L", 32, 46, "L", 30, 60,
              "L", 17, 60, "L", 20, 34, "Z")
    c.path(pants, P.BLUE)
    c.stroke(d("M", 22, 8.5, "L", 22, 24, "M", 42, 8.5, "L", 42, 24), P.OUTLINE, 5.2)
    c.stroke(d("M", 22, 8.5, "L", 22, 24, "M", 42, 8.5, "L", 42, 24), P.BLUE, 2.8)
    c.circle(22, 24, 2, P.GOLD, width=1.4)
    c.circle(42, 24, 2, P.GOLD, width=1.4)
    c.rect(26, 27, 12, 9, P.BLUE_DARK, rx=2, width=1.8)
    paw(c, 32, 31.5, 1.6, P.BLUE_LIGHT)


def raincoat(c):
    c.path(d("M", 19, 14, "Q", 17, 0, 32, 0.5, "Q", 47, 0, 45, 14, "Z"), P.YELLOW)
    c.path(tee(None, "long", width=17, length=58), P.YELLOW)
    c.path(d("M", 24, 8, "Q", 32, 18, 40, 8, "Q", 32, 13, 24, 8, "Z"), P.YELLOW_DARK, width=1.8)
    c.line(32, 15, 32, 58, P.OUTLINE, 1.6)
    for y in (24, 34, 44):
        c.rect(27, y - 1.2, 10, 2.4, P.WOOD, rx=1.2, width=1.2)
    c.rect(18, 40, 9, 8, P.YELLOW_DARK, rx=1.5, width=1.6)
    c.rect(37, 40, 9, 8, P.YELLOW_DARK, rx=1.5, width=1.6)
    c.stroke(d("M", 16, 24, "L", 17, 50), P.WHITE, 2, opacity=0.5)
    for x, y in ((8, 8), (56, 20), (58, 6)):
        c.path(d("M", x, y - 3.6, "Q", x + 2.8, y + 0.6, x, y + 2.2, "Q", x - 2.8, y + 0.6, x, y - 3.6, "Z"), P.BLUE_LIGHT,
               width=1.4)


def knight_armor(c):
    with c.g(3.2, 1, 1.2):
        PRODUCT["Armor"](c)
    c.path(d("M", 25, 26, "L", 39, 26, "L", 39, 46, "L", 32, 50, "L", 25, 46, "Z"), P.RED, width=2)
    c.path(d("M", 30.6, 30, "L", 33.4, 30, "L", 33.4, 35, "L", 37, 35, "L", 37, 37.8, "L", 33.4, 37.8, "L", 33.4, 45,
             "L", 30.6, 45, "L", 30.6, 37.8, "L", 27, 37.8, "L", 27, 35, "L", 30.6, 35, "Z"), P.GOLD, line=False)


def sailor_suit(c):
    c.path(tee(None, "short", width=15), P.WHITE)
    c.path(d("M", 24, 8, "L", 32, 28, "L", 40, 8, "L", 48, 12, "L", 46, 22, "L", 36, 22, "L", 32, 30, "L", 28, 22,
             "L", 18, 22, "L", 16, 12, "Z"), P.NAVY)
    c.path(d("M", 19, 20, "L", 28, 20, "M", 36, 20, "L", 45, 20), None, line=P.WHITE, width=1.4)
    c.path(d("M", 32, 26, "L", 25, 36, "L", 29, 37, "L", 32, 31, "L", 35, 37, "L", 39, 36, "Z"), P.RED, width=1.8)
    c.stroke(d("M", 9, 16, "L", 14, 28), P.NAVY, 2.6)
    c.stroke(d("M", 55, 16, "L", 50, 28), P.NAVY, 2.6)
    c.line(16, 50, 48, 50, P.NAVY, 2.2)


def tuxedo(c):
    c.path(tee(None, "long"), "#3E3848")
    c.path(d("M", 24, 8, "Q", 32, 12, 40, 8, "L", 36, 40, "L", 28, 40, "Z"), P.WHITE, width=1.8)
    c.path(d("M", 24, 8, "L", 28, 40, "L", 32, 44, "L", 31, 26, "L", 26, 18, "Z"), "#2A2630", width=1.8)
    c.path(d("M", 40, 8, "L", 36, 40, "L", 32, 44, "L", 33, 26, "L", 38, 18, "Z"), "#2A2630", width=1.8)
    c.path(d("M", 32, 15, "L", 25, 11, "L", 25, 19, "Z", "M", 32, 15, "L", 39, 11, "L", 39, 19, "Z"), P.RED, width=1.6)
    c.circle(32, 15, 1.8, P.RED_DARK, width=1.2)
    for y in (26, 33):
        c.circle(32, y, 1.2, P.INK, line=False)
    c.rect(5, 43, 8, 4, P.WHITE, rx=1.2, width=1.6)
    c.rect(51, 43, 8, 4, P.WHITE, rx=1.2, width=1.6)


def cozy_sweater(c):
    body = P.mix(P.RED, P.PINK, 0.4)
    c.path(tee(None, "long"), body)
    c.stroke(zigzag_d(17, 30, 47, 30, 7, 2.2), P.WHITE, 2)
    c.stroke(zigzag_d(17, 44, 47, 44, 7, 2.2), P.WHITE, 2)
    c.path(heart_d(32, 37, 7), P.WHITE, line=False)
    c.path(d("M", 24, 8, "Q", 32, 15, 40, 8, "L", 40, 11, "Q", 32, 18, 24, 11, "Z"), P.darker(body, 0.15), width=1.8)
    c.rect(16, 51, 32, 5, P.darker(body, 0.15), rx=1.5, width=1.8)
    c.rect(4.5, 43, 9, 5, P.darker(body, 0.15), rx=1.5, width=1.6)
    c.rect(50.5, 43, 9, 5, P.darker(body, 0.15), rx=1.5, width=1.6)


# -- utensils --------------------------------------------------------------------------------
def wooden_spoon(c):
    with c.g(32, 32, rot=40):
        c.rect(-3, -4, 6, 32, P.WOOD_LIGHT, rx=3)
        c.path(ellipse_d(0, -15, 9, 13), P.WOOD_LIGHT)
        c.path(ellipse_d(0, -15, 6, 9.5), P.WOOD, line=False, opacity=0.55)
        c.ellipse(-2.5, -18, 1.6, 4, P.WHITE, line=False, opacity=0.6)
        c.circle(0, 24, 1.4, P.WOOD_DARK, line=False)


def whisk(c):
    with c.g(32, 32, rot=35):
        for rx in (9, 6, 3):
            c.path(d("M", 0, 4, "C", -rx * 1.4, -4, -rx * 1.2, -26, 0, -26, "C", rx * 1.2, -26, rx * 1.4, -4, 0, 4),
                   None, line=P.OUTLINE, width=4)
            c.path(d("M", 0, 4, "C", -rx * 1.4, -4, -rx * 1.2, -26, 0, -26, "C", rx * 1.2, -26, rx * 1.4, -4, 0, 4),
                   None, line=P.STEEL, width=1.6)
        c.rect(-3.4, 2, 6.8, 24, P.RED, rx=3.4)
        c.rect(-3.8, 1, 7.6, 4, P.STEEL, rx=1.5)
        c.line(-1.2, 8, -1.2, 22, P.WHITE, 1.4, opacity=0.5)


def frying_pan(c):
    with c.g(32, 32, rot=-35):
        c.rect(18, -3.5, 24, 7, P.WOOD_DARK, rx=3.5)
        c.rect(14, -2.5, 6, 5, P.IRON_DARK, rx=1)
        c.circle(-2, 0, 21, "#4A4550")
        c.circle(-2, 0, 16.5, "#5E5866", line=False)
    c.path(blob_d(28, 36, 10, 9, 5, 1.2), P.WHITE)
    c.circle(29, 35, 4.6, P.YELLOW)
    shine(c, 27.6, 33.8, 1, 1.6, 30)
    c.stroke(d("M", 13, 26, "Q", 14, 18, 22, 14), P.WHITE, 2, opacity=0.35)


def rolling_pin(c):
    with c.g(32, 32, rot=-35):
        for x in (-26, 18):
            c.rect(x, -3, 8, 6, P.WOOD, rx=3)
        c.rect(-19, -8, 38, 16, P.WOOD_LIGHT, rx=5)
        c.line(-15, -4, 12, -4, P.WHITE, 1.8, opacity=0.55)
        c.line(-19, 4, 19, 4, P.WOOD, 1.2, opacity=0.6)
    for x, y in ((12, 50), (52, 16), (16, 44), (48, 22)):
        c.circle(x, y, 1.2, P.WHITE, line=P.GREY, width=0.8)


def magic_wand(c):
    with c.g(26, 38, rot=45):
        c.rect(-2.8, -8, 5.6, 32, P.PURPLE_DARK, rx=2.6)
        for y in (-6, 18):
            c.rect(-3.2, y, 6.4, 3, P.GOLD, rx=1)
    c.path(heart_d(42, 21, 20), P.PINK)
    c.path(heart_d(42, 20, 9), P.PINK_LIGHT, line=False)
    c.path(d("M", 34, 28, "Q", 26, 30, 26, 38, "Q", 30, 32, 36, 31), P.GOLD_LIGHT, width=1.6)
    for x, y, r in ((16, 14, 4), (56, 40, 3.4), (26, 6, 2.8)):
        sparkle(c, x, y, r, P.YELLOW_LIGHT)


def quill(c):
    c.path(d("M", 12, 58, "L", 14, 50), None, line=P.OUTLINE, width=3)
    c.path(d("M", 14, 50, "C", 14, 30, 30, 10, 54, 5, "C", 52, 24, 34, 44, 18, 50, "Z"), P.WHITE)
    c.path(d("M", 14, 50, "C", 24, 36, 36, 22, 50, 9), None, line=P.GREY, width=1.6)
    for i in range(5):
        t = 0.2 + i * 0.15
        x, y = 14 + 36 * t, 50 - 41 * t
        c.line(x, y, x + 5 - i * 0.6, y + 4, P.GREY_LIGHT, 1.2)
    c.path(d("M", 14, 50, "L", 11, 58, "L", 17, 53, "Z"), P.INK, width=1.6)
    c.path(d("M", 40, 54, "L", 42, 44, "L", 56, 44, "L", 58, 54, "Q", 49, 58, 40, 54, "Z"), P.NAVY)
    c.ellipse(49, 44, 7, 2, P.INK)


def hammer(c):
    with c.g(32, 32, rot=35):
        c.rect(-3, -10, 6, 36, P.WOOD, rx=3)
        c.rect(-3.4, 16, 6.8, 10, P.RED, rx=2)
        c.path(d("M", -15, -22, "L", 10, -22, "Q", 16, -22, 18, -16, "L", 18, -10, "L", -15, -10, "Z"), P.STEEL)
        c.rect(-19, -23, 5, 14, P.STEEL_DARK, rx=1.5)
        c.line(-12, -19, 8, -19, P.WHITE, 1.6, opacity=0.7)


def serving_tray(c):
    c.ellipse(32, 48, 28, 8, P.STEEL)
    c.ellipse(32, 47, 22, 5, P.STEEL_LIGHT, line=False)
    c.path(d("M", 10, 46, "Q", 10, 20, 32, 20, "Q", 54, 20, 54, 46, "Z"), P.STEEL)
    c.path(d("M", 32, 20, "Q", 54, 20, 54, 46, "L", 44, 46, "Q", 46, 26, 32, 20, "Z"), P.STEEL_DARK, line=False, opacity=0.35)
    c.path(d("M", 10, 46, "Q", 10, 20, 32, 20, "Q", 54, 20, 54, 46, "Z"), None)
    c.rect(8, 44, 48, 4, P.STEEL_DARK, rx=2)
    c.circle(32, 17, 3.6, P.GOLD)
    c.stroke(d("M", 16, 38, "Q", 16, 28, 24, 24.5), P.WHITE, 2.6, opacity=0.8)
    sparkle(c, 50, 12, 3.6)


def register(c):
    cash_register(c, 32, 34, 1.3)


def teapot(c):
    c.path(d("M", 14, 34, "Q", 6, 32, 4, 20, "Q", 10, 22, 13, 28), None, line=P.OUTLINE, width=8)
    c.path(d("M", 14, 34, "Q", 6, 32, 4, 20, "Q", 10, 22, 13, 28), None, line=P.TEAL, width=4)
    c.path(d("M", 48, 26, "Q", 60, 26, 58, 38, "Q", 56, 46, 47, 44), None, line=P.OUTLINE, width=7.6)
    c.path(d("M", 48, 26, "Q", 60, 26, 58, 38, "Q", 56, 46, 47, 44), None, line=P.TEAL, width=3.6)
    c.path(d("M", 13, 38, "Q", 12, 22, 32, 22, "Q", 52, 22, 51, 38, "Q", 50, 54, 32, 54, "Q", 14, 54, 13, 38, "Z"), P.TEAL)
    c.path(d("M", 14, 39, "Q", 32, 44, 50, 39), None, line=P.WHITE, width=2.4)
    for x in (22, 32, 42):
        c.circle(x, 47, 1.8, P.WHITE, line=False)
    c.ellipse(32, 22, 12, 3.6, P.darker(P.TEAL, 0.15))
    c.path(d("M", 24, 22, "Q", 24, 14, 32, 14, "Q", 40, 14, 40, 22, "Z"), P.TEAL)
    c.circle(32, 12, 3, P.GOLD)
    shine(c, 20, 30, 2, 4.6, 40, 0.6)
    c.rect(20, 54, 24, 3, P.darker(P.TEAL, 0.2), rx=1.5, width=1.6)


def spatula(c):
    with c.g(32, 32, rot=35):
        c.rect(-3, 2, 6, 26, P.ORANGE, rx=3)
        c.rect(-1.4, 4, 2.8, 8, P.STEEL, rx=1, line=False)
        c.path(d("M", -11, -26, "L", 11, -26, "Q", 12, -26, 12, -24, "L", 10, -2, "Q", 6, 4, 0, 4,
                 "Q", -6, 4, -10, -2, "L", -12, -24, "Q", -12, -26, -11, -26, "Z"), P.STEEL)
        for x in (-5, 0, 5):
            c.rect(x - 1.3, -21, 2.6, 15, P.STEEL_DARK, rx=1.3, width=1.2)
        c.circle(0, 25, 1.4, P.OUTLINE, line=False)


def golden_ladle(c):
    c.stroke(d("M", 44, 42, "L", 50, 10, "Q", 51, 4, 56, 6), P.OUTLINE, 7)
    c.stroke(d("M", 44, 42, "L", 50, 10, "Q", 51, 4, 56, 6), P.GOLD, 3.4)
    c.path(d("M", 10, 38, "L", 50, 38, "Q", 49, 58, 30, 58, "Q", 11, 58, 10, 38, "Z"), P.GOLD)
    c.ellipse(30, 38, 20, 5, P.GOLD_DARK)
    c.ellipse(30, 38.6, 16, 3.4, P.ORANGE, line=False, opacity=0.8)
    c.stroke(d("M", 15, 43, "Q", 17, 52, 24, 55), P.WHITE, 2.2, opacity=0.7)
    sparkle(c, 12, 20, 4.2)
    sparkle(c, 26, 10, 3)


DRAW = {
    "Straw Hat": straw_hat,
    "Chef Toque": chef_toque,
    "Wizard Hat": wizard_hat,
    "Beret": beret,
    "Top Hat": tall_top_hat,
    "Baseball Cap": baseball_cap,
    "Flower Crown": flower_crown,
    "Pirate Hat": pirate_hat,
    "Knit Beanie": knit_beanie,
    "Crown": crown,
    "Headband": headband,
    "Cat-ear Hood": cat_ear_hood,
    "Apron": apron,
    "Chef Jacket": chef_jacket,
    "Wizard Robe": wizard_robe,
    "Hoodie": hoodie,
    "Kimono": kimono,
    "Waistcoat": waistcoat,
    "Overalls": overalls,
    "Raincoat": raincoat,
    "Knight Armor": knight_armor,
    "Sailor Suit": sailor_suit,
    "Tuxedo": tuxedo,
    "Cozy Sweater": cozy_sweater,
    "Wooden Spoon": wooden_spoon,
    "Whisk": whisk,
    "Frying Pan": frying_pan,
    "Rolling Pin": rolling_pin,
    "Magic Wand": magic_wand,
    "Quill": quill,
    "Hammer": hammer,
    "Serving Tray": serving_tray,
    "Cash Register": register,
    "Teapot": teapot,
    "Spatula": spatula,
    "Golden Ladle": golden_ladle,
}
