"""Small pictures the shops use: tip coins, the extra-table box, and the particles (smoke, stars,
sparkles, bubbles, hearts, the sleeper's z and closed eyes). PROPS maps each name to (width, height, drawing)."""

from . import palette as P
from .motifs import coin, coin_side, glow, heart_d, rounded_star_d, shine, shine_arc, sparkle, sparkle_d
from .svg import d

PUFF = "#CFC8C2"


def tip_coin(c):
    coin(c, 20, 19, 16.5)


def coin_stack(c):
    for i in range(3):
        coin_side(c, 24, 44 - i * 6, 17, 7)
    coin(c, 36, 30, 13)


def gift_box(c, lid_open):
    body, ribbon = "#7CC9EE", P.PINK
    if lid_open:
        glow(c, 40, 38, 30, P.YELLOW_LIGHT, 3, 0.35)
        c.path(d("M", 16, 38, "L", 64, 38, "L", 62, 33, "L", 18, 33, "Z"), P.darker(body, 0.45))
    c.rect(14, 38, 52, 36, body, rx=4)
    c.rect(35, 38, 10, 36, ribbon, line=False)
    c.rect(14, 38, 52, 36, None, rx=4)
    c.line(35, 38, 35, 74, P.OUTLINE, 1.6)
    c.line(45, 38, 45, 74, P.OUTLINE, 1.6)
    c.stroke(d("M", 18, 44, "L", 18, 68), P.WHITE, 2.2, opacity=0.5)
    if lid_open:
        with c.g(32, 21, rot=-22):
            lid(c, body, ribbon)
        for x, y, r in ((52, 14, 5), (64, 26, 4), (62, 6, 3.2), (12, 30, 3)):
            sparkle(c, x, y, r, P.YELLOW_LIGHT)
    else:
        with c.g(40, 32):
            lid(c, body, ribbon)
    c.circle(40, 58, 10, P.BADGE_ADD)
    c.stroke(d("M", 34.5, 58, "L", 45.5, 58, "M", 40, 52.5, "L", 40, 63.5), P.WHITE, 3.6)


def lid(c, body, ribbon):
    """The box's lid centred on its own middle, with the bow on top."""
    c.path(d("M", -5, -7, "C", -12, -20, -24, -14, -14, -7, "Z"), ribbon)
    c.path(d("M", 5, -7, "C", 12, -20, 24, -14, 14, -7, "Z"), ribbon)
    c.rect(-29, -7, 58, 13, body, rx=3.5)
    c.rect(-5, -7, 10, 13, ribbon, line=False)
    c.rect(-29, -7, 58, 13, None, rx=3.5)
    c.circle(0, -8, 4, P.PINK_DARK)
    c.line(-24, -3, -10, -3, P.WHITE, 2, opacity=0.55)


def smoke(c):
    """A soft cloud of puffs: outlined discs, then the same discs filled over the joins."""
    puffs = [(15, 30, 10), (25, 22, 12), (35, 30, 9.5), (24, 34, 9), (34, 20, 7)]
    for x, y, r in puffs:
        c.circle(x, y, r, P.WHITE, line=PUFF, width=2.6)
    for x, y, r in puffs:
        c.circle(x, y, r - 1.3, P.WHITE, line=False)
    c.path(d("M", 13, 36, "Q", 20, 41, 29, 39), None, line=PUFF, width=2, opacity=0.9)
    c.circle(20, 18, 3, P.SKY, line=False, opacity=0.6)


def star(c):
    c.path(rounded_star_d(16, 17, 14, 6.6), P.YELLOW)
    c.path(rounded_star_d(16, 17.5, 6.5, 3), P.YELLOW_LIGHT, line=False)
    shine(c, 12.5, 12.5, 1.3, 2.4, 35, 0.9)


def sparkle_prop(c):
    c.path(sparkle_d(12, 12, 10.5, 0.2), P.YELLOW_LIGHT, line=P.GOLD, width=1.8)
    c.path(sparkle_d(12, 12, 5, 0.2), P.WHITE, line=False)


def bubble(c):
    c.circle(12, 12, 9.5, P.SKY, line="#7FB8E6", width=2, fill_opacity=0.6)
    shine_arc(c, 12, 12, 6.4, 195, 255, width=2.2, opacity=0.95)
    c.circle(16, 16, 1.3, P.WHITE, line=False, opacity=0.8)


def heart(c):
    c.path(heart_d(12, 12.8, 19), P.RED, width=2)
    shine(c, 7.6, 8.6, 1.3, 2.2, 40, 0.85)


def zzz(c):
    data = d("M", 6, 6, "L", 18, 6, "L", 6, 18, "L", 18, 18)
    c.stroke(data, P.OUTLINE, 7.6)
    c.stroke(data, P.PURPLE_LIGHT, 3.6)


def eyes_shut(c):
    """A sleeper's closed eyes: two soft arcs, as far apart as a cat's eyes (0.2 units)."""
    for x in (4, 24):
        c.stroke(d("M", x - 3, 4, "Q", x, 8.5, x + 3, 4), "#2B2530", 2.2)


PROPS = {
    "coin": (40, 40, tip_coin),
    "coin_stack": (56, 56, coin_stack),
    "addbox": (80, 80, lambda c: gift_box(c, False)),
    "addbox_open": (80, 80, lambda c: gift_box(c, True)),
    "smoke": (48, 48, smoke),
    "star": (32, 32, star),
    "sparkle": (24, 24, sparkle_prop),
    "bubble": (24, 24, bubble),
    "heart": (24, 24, heart),
    "zzz": (24, 24, zzz),
    "eyes_shut": (28, 10, eyes_shut),
}
