"""The stage badges, 96 x 96: a little shop front per stage with its sign, and the locked version
in greys with a padlock."""

from . import palette as P
from .motifs import padlock, shine, sparkle
from .products import DRAW as PRODUCT
from .svg import d

SIZE = 96

# stage: (sign product, window products, roof kind)
THEMES = {
    1: ("HPPotion", ("MPPotion", "CurePotion"), "board"),
    2: ("IronSword", ("Shield", "Armor"), "peak"),
    3: ("Book", ("Scroll", "Rune"), "peak"),
    4: ("Helmet", ("Cape", "Axe"), "board"),
    5: ("Coffee", ("Cupcake", "Donut"), "awning"),
    6: ("Dango", ("Taiyaki",), "cart"),
    7: ("Pizza", ("Burger", "HotDog"), "diner"),
}


def product(c, name, cx, cy, size):
    s = size / 48
    with c.g(cx - 24 * s, cy - 24 * s, s):
        PRODUCT[name](c)


def tile(c, n):
    awning, stripe, wall, trim = P.STAGE[n]
    c.rect(3, 3, 90, 90, P.mix(wall, P.WHITE, 0.72), rx=20, line=P.darker(trim, 0.1), width=3)
    c.path(d("M", 4.5, 76, "L", 91.5, 76, "L", 91.5, 73, "Q", 91.5, 91.5, 73, 91.5, "L", 23, 91.5,
             "Q", 4.5, 91.5, 4.5, 73, "Z"), P.mix(P.GREY, P.WHITE, 0.3), line=False)
    c.line(4.5, 76, 91.5, 76, P.OUTLINE, 2)


def stripes(c, x0, y0, w, h, awning, stripe, n=7):
    step = w / n
    c.rect(x0, y0, w, h, awning)
    for i in range(1, n, 2):
        c.rect(x0 + i * step, y0 + 1.3, step, h - 2.6, stripe, line=False)
    edge = ["M", x0, y0 + h]
    for i in range(n):
        xa = x0 + i * step
        edge += ["Q", xa + step / 2, y0 + h + step * 0.75, xa + step, y0 + h]
    c.path(d(*edge, "Z"), awning)
    for i in range(1, n, 2):
        xa = x0 + i * step
        c.path(d("M", xa, y0 + h - 0.5, "Q", xa + step / 2, y0 + h + step * 0.75 - 1.6, xa + step, y0 + h - 0.5, "Z"),
               stripe, line=False)
    c.rect(x0, y0, w, h, None)


def window(c, x, y, w, h, frame_colour, item=None):
    c.rect(x, y, w, h, P.SKY, rx=2.5, line=True)
    if item:
        product(c, item, x + w / 2, y + h / 2 + 1, min(w, h) * 1.15)
    c.rect(x, y, w, h, None, rx=2.5, line=frame_colour, width=2.2)
    c.rect(x, y, w, h, None, rx=2.5)
    c.line(x + 3, y + 3, x + 7, y + 3, P.WHITE, 1.6, opacity=0.8)


def shop(c, n):
    awning, stripe, wall, trim = P.STAGE[n]
    sign, items, roof = THEMES[n]
    tile(c, n)
    # the walls
    c.rect(14, 38, 68, 38, wall)
    c.rect(14, 38, 68, 38, None)
    if roof == "peak":
        if n == 2:
            c.rect(68, 14, 9, 18, P.STONE_DARK, width=2.4)
            c.rect(66.5, 12, 12, 4, P.STONE, rx=1, width=2)
            for x, y, r in ((74, 8, 3.2), (79, 5, 2.4)):
                c.circle(x, y, r, P.WHITE, line=P.GREY, width=1.6)
        c.path(d("M", 9, 40, "L", 48, 14, "L", 87, 40, "Z"), trim)
        c.path(d("M", 16, 38, "L", 48, 17, "L", 80, 38), None, line=P.lighter(trim, 0.3), width=1.8)
    elif roof == "diner":
        c.path(d("M", 10, 40, "L", 10, 30, "Q", 48, 8, 86, 30, "L", 86, 40, "Z"), trim)
        for i in range(8):
            c.rect(11 + i * 9.4, 37, 4.7, 4, P.WHITE, line=False)
        c.rect(10, 36, 76, 6, None)
    else:
        c.rect(10, 26, 76, 14, trim, rx=4)
        c.line(15, 30, 40, 30, P.WHITE, 1.8, opacity=0.4)
    if roof in ("awning", "board", "diner"):
        stripes(c, 12, 40, 72, 7, awning, stripe, 8)
    else:
        c.rect(12, 38, 72, 5, P.darker(trim, 0.15))
    # the door and windows
    c.rect(40, 54, 16, 22, P.WOOD_DARK, rx=2)
    c.rect(43, 57, 10, 8, P.SKY, rx=1.5, width=1.6)
    c.circle(52.5, 67.5, 1.3, P.GOLD, line=False)
    left = items[0]
    right = items[1] if len(items) > 1 else items[0]
    window(c, 18, 52, 18, 16, trim, left)
    window(c, 60, 52, 18, 16, trim, right)
    # the sign
    c.circle(48, 24, 15.5, P.CREAM_WHITE, line=P.darker(trim, 0.1), width=3)
    c.circle(48, 24, 12.5, None, line=awning, width=1.8)
    product(c, sign, 48, 24.5, 26)
    shine(c, 38, 14, 1.6, 3.4, 40, 0.7)


def cart(c, n):
    awning, stripe, wall, trim = P.STAGE[n]
    sign, items, _ = THEMES[n]
    tile(c, n)
    # roof posts
    for x in (19, 77):
        c.rect(x - 2, 28, 4, 26, P.WOOD_DARK)
    c.path(d("M", 9, 30, "L", 16, 20, "L", 80, 20, "L", 87, 30, "Z"), trim)
    c.line(14, 24, 44, 24, P.WHITE, 1.8, opacity=0.35)
    # the noren curtain
    for i in range(5):
        x = 23 + i * 10.4
        c.path(d("M", x, 30, "L", x + 9, 30, "L", x + 9, 42, "Q", x + 4.5, 44, x, 42, "Z"), awning, width=2)
    c.circle(48, 36, 3.2, stripe, line=False)
    # the lantern
    c.line(83, 30, 83, 34, P.OUTLINE, 1.8)
    c.ellipse(83, 41, 5.5, 7, P.RED)
    c.rect(80, 33, 6, 2.4, P.INK, rx=0.8, line=False)
    c.rect(80, 47, 6, 2.4, P.INK, rx=0.8, line=False)
    c.line(78, 41, 88, 41, P.RED_DARK, 1, opacity=0.7)
    # the cart
    c.rect(14, 50, 68, 18, P.WOOD, rx=3)
    for x in (31, 48, 65):
        c.line(x, 52, x, 66, P.WOOD_DARK, 1.4, opacity=0.7)
    c.rect(12, 46, 72, 6, P.WOOD_LIGHT, rx=2)
    product(c, items[0], 32, 42, 18)
    product(c, "Mochi", 64, 42, 16)
    c.stroke(d("M", 82, 60, "L", 92, 56), P.OUTLINE, 5)
    c.stroke(d("M", 82, 60, "L", 92, 56), P.WOOD_DARK, 2.4)
    for x in (28, 68):
        c.circle(x, 72, 8.5, P.WOOD_DARK)
        c.circle(x, 72, 3, P.GOLD, width=1.6)
        c.line(x - 6, 72, x + 6, 72, P.WOOD_LIGHT, 1.2, opacity=0.8)
        c.line(x, 66, x, 78, P.WOOD_LIGHT, 1.2, opacity=0.8)
    # the sign on the roof
    c.circle(48, 16, 11.5, P.CREAM_WHITE, line=P.darker(trim, 0.1), width=2.8)
    product(c, sign, 48, 16.5, 20)


def badge(n, locked):
    def draw(c):
        if locked:
            c.tone = P.locked
        (cart if THEMES[n][2] == "cart" else shop)(c, n)
        if locked:
            c.tone = None
            c.rect(3, 3, 90, 90, P.WHITE, rx=20, line=False, opacity=0.25)
            padlock(c, 70, 70, 34)
        else:
            sparkle(c, 86, 12, 4)
    return draw


STAGES = sorted(THEMES)
