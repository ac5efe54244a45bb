"""The interface's icons, markers, stars and the tutorial's pointing paw. The icons are drawn on the 64 px grid of the world's
icons (32 px for the small ones) and shown whole at their size, outline included, so they share
the look of the world's pictures at the interface's scale."""

import math

from . import palette as P
from .icons import top_hat
from .motifs import clock, coin, coin_mark, gem, padlock, paw, rounded_star_d, shine, shine_arc, sparkle
from .svg import d

LINE = P.UI_LINE
GIFT = "#7CC9EE"


def scaled(draw, grid, size):
    """The drawing made on a grid x grid square, shown size x size."""
    def out(c):
        with c.g(0, 0, size / grid, scale_lines=True):
            draw(c)
    return out


# -- parts -----------------------------------------------------------------------------------
def awning(c, x0, x1, top, bottom, n, colour=P.RED, stripe=P.WHITE):
    """A striped shop awning with a scalloped edge, n stripes from x0 to x1."""
    w = (x1 - x0) / n
    r = w / 2
    for i in range(n):
        x = x0 + i * w
        c.path(d("M", x, top, "L", x + w, top, "L", x + w, bottom, "A", r, r, 0, 0, 1, x, bottom, "Z"),
               colour if i % 2 == 0 else stripe, line=False)
    parts = ["M", x0, top, "L", x1, top, "L", x1, bottom]
    for i in range(n):
        parts += ["A", r, r, 0, 0, 1, x1 - (i + 1) * w, bottom]
    c.path(d(*parts, "Z"), None)
    c.line(x0 + 3, top + 3, x1 - 3, top + 3, P.WHITE, 1.6, opacity=0.55)


def gift(c, x, y, w, h, body=GIFT, ribbon=P.PINK):
    """A wrapped box with a bow: its lid's top left corner at (x, y)."""
    lid = h * 0.3
    cx = x + w / 2
    c.path(d("M", cx, y, "C", cx - w * 0.18, y - h * 0.45, cx - w * 0.45, y - h * 0.2, cx - 1, y, "Z"), ribbon, width=2)
    c.path(d("M", cx, y, "C", cx + w * 0.18, y - h * 0.45, cx + w * 0.45, y - h * 0.2, cx + 1, y, "Z"), ribbon, width=2)
    c.rect(x + w * 0.06, y + lid, w * 0.88, h - lid, body, rx=2)
    c.rect(cx - w * 0.1, y + lid, w * 0.2, h - lid, ribbon, line=False)
    c.rect(x + w * 0.06, y + lid, w * 0.88, h - lid, None, rx=2)
    c.rect(x, y, w, lid, P.lighter(body, 0.2), rx=2)
    c.rect(cx - w * 0.1, y + 1, w * 0.2, lid - 2, ribbon, line=False)
    c.rect(x, y, w, lid, None, rx=2)


def shop_front(c, cx, cy, s):
    """A little shop 44 wide centred on (cx, cy): sign, awning, windows and door."""
    with c.g(cx, cy, s):
        c.rect(-18, -8, 36, 28, P.CREAM)
        c.rect(-6, 3, 12, 17, P.WOOD, rx=2)
        c.circle(3, 12, 1.2, P.GOLD_LIGHT, line=False)
        for x in (-15, 9):
            c.rect(x, 1, 6, 7, P.SKY, width=1.6)
        c.rect(-16, -25, 32, 8, P.WOOD_DARK, rx=2)
        paw(c, 0, -21, 2, P.GOLD_LIGHT)
        awning(c, -22, 22, -17, -10, 6)


# -- icons on the 64 grid --------------------------------------------------------------------
def upgrade(c):
    shop_front(c, 28, 34, 1.15)
    c.circle(47, 46, 13, P.BADGE_UP)
    c.path(d("M", 47, 37, "L", 55, 46, "L", 50.5, 46, "L", 50.5, 54, "L", 43.5, 54, "L", 43.5, 46, "L", 39, 46, "Z"),
           P.WHITE, line=False)


def merchandise(c):
    c.outlined_stroke(d("M", 23, 26, "C", 23, 8, 41, 8, 41, 26), P.PINK_DARK, 3.6, 2.4)
    bag = d("M", 14, 22, "L", 50, 22, "L", 53, 53, "Q", 53, 57, 49, 57, "L", 15, 57, "Q", 11, 57, 11, 53, "Z")
    c.path(bag, P.PINK)
    c.rect(14, 22, 36, 6, P.PINK_DARK, line=False)
    c.path(bag, None)
    for x in (23, 41):
        c.circle(x, 25, 2, P.CREAM_WHITE, width=1.6)
    paw(c, 32, 42, 5.2, P.WHITE, opacity=0.9)
    c.stroke(d("M", 16, 32, "L", 15, 50), P.WHITE, 2.4, opacity=0.5)


def cosmetic(c):
    top_hat(c, 32, 34, 1.12)
    sparkle(c, 52, 12, 5)
    sparkle(c, 12, 16, 3.6)


def next_stage(c):
    panels = [[(7, 15), (23, 10), (23, 51), (7, 56)], [(23, 10), (41, 15), (41, 56), (23, 51)],
              [(41, 15), (57, 10), (57, 51), (41, 56)]]
    for i, pts in enumerate(panels):
        c.poly(pts, P.PARCHMENT if i != 1 else P.PARCHMENT_DARK)
    c.path(d("M", 9, 40, "Q", 14, 34, 21, 38, "L", 21, 50, "L", 9, 53, "Z"), P.GREEN_LIGHT, line=False)
    c.path(d("M", 43, 17, "Q", 50, 22, 55, 17, "L", 55, 28, "Q", 48, 31, 43, 27, "Z"), P.SKY, line=False)
    route = [(13, 47), (19, 44), (25, 40), (30, 35), (35, 33), (40, 30), (45, 26)]
    for x, y in route:
        c.circle(x, y, 1.7, P.RED_DARK, line=False)
    with c.g(48, 21):
        c.path(d("M", 0, 8, "C", -3, 3, -7, 0, -7, -5, "A", 7, 7, 0, 1, 1, 7, -5, "C", 7, 0, 3, 3, 0, 8, "Z"), P.RED)
        c.circle(0, -5, 2.6, P.WHITE, line=False)


def store(c):
    c.rect(10, 30, 44, 26, P.CREAM)
    c.rect(16, 36, 32, 11, P.SKY, width=1.8)
    c.line(32, 36, 32, 47, P.OUTLINE, 1.6)
    c.rect(7, 46, 50, 10, P.WOOD, rx=2)
    c.line(10, 49.5, 30, 49.5, P.WHITE, 1.6, opacity=0.5)
    c.rect(8, 8, 48, 7, P.WOOD_DARK, rx=2)
    awning(c, 5, 59, 14, 27, 6)


def settings(c):
    pts = []
    for i in range(8):
        a = i * 45
        for r, da in ((20, -17), (26.5, -10), (26.5, 10), (20, 17)):
            t = math.radians(a + da)
            pts.append((32 + r * math.cos(t), 32 + r * math.sin(t)))
    c.poly(pts, P.STEEL)
    c.circle(32, 32, 13, None, line=P.STEEL_DARK, width=2.2)
    c.circle(32, 32, 7.5, P.CREAM)
    shine_arc(c, 32, 32, 17, 195, 250, width=2.6, opacity=0.8)


def marketing(c):
    with c.g(32, 33, rot=-14):
        c.rect(-22, -8, 9, 16, P.STEEL, rx=3)
        c.path(d("M", -14, -8, "L", 10, -20, "L", 10, 20, "L", -14, 8, "Z"), P.RED)
        c.path(d("M", -6, 8, "L", -4, 20, "Q", -3, 23, 0, 22, "L", 3, 21, "L", 1, 11, "Z"), P.RED_DARK)
        c.ellipse(11, 0, 6, 20, P.RED_LIGHT)
        c.ellipse(12, 0, 2.6, 12, P.RED_DARK, line=False)
        c.stroke(d("M", -9, -6, "L", 5, -13), P.WHITE, 2.2, opacity=0.55)
        for r in (8, 15):
            c.outlined_stroke(d("M", 21 + r * 0.2, -r, "Q", 21 + r, 0, 21 + r * 0.2, r), P.YELLOW, 3, 2)


def instant_gold(c):
    sack = d("M", 23, 23, "C", 8, 31, 7, 57, 32, 57, "C", 57, 57, 56, 31, 41, 23, "Z")
    c.path(sack, P.WOOD_LIGHT)
    c.path(d("M", 23, 21, "Q", 16, 8, 26, 12, "Q", 32, 5, 38, 12, "Q", 48, 8, 41, 21, "Z"), P.WOOD_LIGHT)
    c.rect(21, 18, 22, 6, P.LEATHER, rx=3)
    coin_mark(c, 32, 40, 8.5)
    c.stroke(d("M", 16, 36, "Q", 14, 45, 18, 50), P.WHITE, 2.4, opacity=0.5)
    coin(c, 13, 50, 8)
    coin(c, 51, 52, 7)
    sparkle(c, 54, 14, 4.6, P.YELLOW_LIGHT)


def buff(c):
    with c.g(32, 32, rot=40):
        c.path(d("M", -5.5, 15, "Q", 0, 34, 5.5, 15, "Z"), P.YELLOW)
        c.path(d("M", -3, 15, "Q", 0, 26, 3, 15, "Z"), P.ORANGE_DARK, line=False)
        for side in (-1, 1):
            c.path(d("M", side * 8, 2, "L", side * 17, 15, "Q", side * 17, 19, side * 13, 18, "L", side * 8, 15, "Z"), P.RED)
        c.path(d("M", 0, -26, "C", 11, -16, 12, 0, 9, 16, "L", -9, 16, "C", -12, 0, -11, -16, 0, -26, "Z"), P.CREAM_WHITE)
        c.path(d("M", 0, -26, "C", 6, -20, 8.5, -15, 9.4, -11, "Q", 0, -8, -9.4, -11, "C", -8.5, -15, -6, -20, 0, -26, "Z"),
               P.RED)
        c.circle(0, -1, 5.5, P.BLUE_LIGHT)
        c.circle(-1.6, -2.6, 1.6, P.WHITE, line=False, opacity=0.9)
        c.rect(-2, 6, 4, 10, P.RED, line=False)
        c.stroke(d("M", -6, -6, "Q", -7, 3, -6, 11), P.WHITE, 2, opacity=0.5)
    sparkle(c, 10, 12, 4.2, P.YELLOW_LIGHT)


def daily_pack(c):
    c.rect(6, 12, 40, 40, P.WHITE, rx=5)
    c.path(d("M", 6, 24, "L", 6, 17, "Q", 6, 12, 11, 12, "L", 41, 12, "Q", 46, 12, 46, 17, "L", 46, 24, "Z"), P.RED)
    for x in (15, 37):
        c.rect(x - 2, 6, 4, 10, P.STEEL, rx=2, width=1.8)
    for i in range(3):
        for j in range(2):
            c.rect(11 + i * 11, 29 + j * 10, 7, 6, P.PARCHMENT_DARK, rx=1.5, line=False)
    c.circle(14.5, 42, 6, None, line=P.RED, width=2.2)
    gift(c, 34, 34, 26, 24)
    sparkle(c, 56, 26, 3.6, P.YELLOW_LIGHT)


def starter_pack(c):
    gift(c, 7, 24, 46, 34, body=P.PURPLE, ribbon=P.GOLD)
    c.path(rounded_star_d(49, 16, 13, 6.2), P.YELLOW)
    c.path(rounded_star_d(49, 16.5, 6, 2.8), P.YELLOW_LIGHT, line=False)
    sparkle(c, 12, 12, 4.2, P.YELLOW_LIGHT)


def cheat(c):
    with c.g(32, 33, rot=45):
        c.rect(-5, -8, 10, 34, P.STEEL, rx=5)
        c.path(d("M", -5, -29, "L", -5, -20, "L", 5, -20, "L", 5, -29, "A", 13, 13, 0, 1, 1, -5, -29, "Z"), P.STEEL)
        c.rect(-3.6, -9, 7.2, 6, P.STEEL, line=False)
        c.circle(0, 19, 2.4, P.STEEL_DARK, line=False)
        c.stroke(d("M", -2, -4, "L", -2, 14), P.WHITE, 2, opacity=0.6)
    sparkle(c, 50, 48, 4.6, P.YELLOW_LIGHT)


def piggy(c):
    for x in (18, 26, 38, 46):
        c.rect(x - 3.5, 44, 7, 12, P.PINK_DARK, rx=3)
    c.stroke(d("M", 9, 36, "C", 3, 34, 4, 28, 8, 29), P.PINK_DARK, 2.4)
    c.ellipse(31, 38, 23, 17, P.PINK)
    c.path(d("M", 37, 23, "L", 43, 13, "L", 47, 26, "Z"), P.PINK_DARK)
    c.ellipse(53, 39, 5.5, 7, P.PINK_LIGHT)
    for y in (36.5, 41.5):
        c.circle(53, y, 1.2, P.PINK_DARK, line=False)
    c.circle(43, 32, 2, P.EYE, line=False)
    c.ellipse(46, 43, 3.4, 2.2, P.RED_LIGHT, line=False, opacity=0.6)
    c.rect(24, 21.5, 13, 3.5, P.PINK_DARK, rx=1.75, width=1.6)
    shine(c, 18, 29, 3, 6, 40, 0.55)
    coin(c, 30.5, 11, 7.5)


# -- small icons on the 32 grid --------------------------------------------------------------
def lock(c):
    padlock(c, 16, 16.5, 24)


def clock_icon(c):
    clock(c, 16, 16, 13.5, P.BLUE, hour=300, minute=0)


def coin_small(c):
    coin(c, 16, 15.4, 13.4)


def stopwatch(c):
    c.rect(13, 1.5, 6, 4.5, P.STEEL, rx=1.5, width=1.8)
    with c.g(16, 18, rot=45):
        c.rect(-1.8, -16, 3.6, 4, P.STEEL, rx=1, width=1.6)
    clock(c, 16, 18, 12.5, P.TEAL, hour=60, minute=60)


def gem_small(c):
    gem(c, 16, 16, 14)


# -- markers and stars (drawn at their size) -------------------------------------------------
def arrow_up(c):
    pts = [(28, 4), (53, 32), (39, 32), (39, 60), (17, 60), (17, 32), (3, 32)]
    c.poly([(x, y + 2) for x, y in pts], P.SHADOW, line=False, opacity=0.2)
    c.poly(pts, "#5AD36A", width=LINE)
    c.stroke(d("M", 22, 36, "L", 22, 54), P.WHITE, 3.6, opacity=0.5)
    c.stroke(d("M", 12, 29, "L", 26, 13), P.WHITE, 3.6, opacity=0.5)


def arrow_next(c):
    pts = [(61, 32), (34, 5), (34, 20), (5, 20), (5, 44), (34, 44), (34, 59)]
    c.poly([(x, y + 2) for x, y in pts], P.SHADOW, line=False, opacity=0.2)
    c.poly(pts, "#FFD23F", width=LINE)
    c.stroke(d("M", 10, 25, "L", 33, 25), P.WHITE, 3.6, opacity=0.6)
    c.stroke(d("M", 38, 13, "L", 51, 26), P.WHITE, 3.6, opacity=0.5)


def badge(c):
    c.circle(20, 20, 17, P.RED, width=3)
    c.rect(17.3, 8.5, 5.4, 14, P.WHITE, rx=2.7, line=False)
    c.circle(20, 28.6, 3, P.WHITE, line=False)


def star_on(c):
    c.path(rounded_star_d(24, 25.5, 22, 10.5), P.GOLD, width=3.2)
    c.path(rounded_star_d(24, 26.5, 10.5, 5), P.YELLOW_LIGHT, line=False)
    shine(c, 17, 18, 2, 3.6, 35, 0.85)


def star_off(c):
    c.path(rounded_star_d(24, 25.5, 22, 10.5), "#A39A92", width=3.2)
    c.path(rounded_star_d(24, 27.5, 15, 7.2), "#8C837B", line=False)


def tutorial_pointer(c):
    """A cat's forearm reaching down from above, its paw turned to show the pads, the toes at the
    bottom middle as if pressing what lies below."""
    fur, shade = P.CREAM_WHITE, P.CREAM
    toes = [(39, 101, 11.5), (55.5, 111, 12.5), (72.5, 111, 12.5), (89, 101, 11.5)]

    def shapes(fill, line, width):
        c.rect(43, 6, 42, 70, fill, rx=21, line=line, width=width)
        c.ellipse(64, 80, 35, 27, fill, line=line, width=width)
        for x, y, r in toes:
            c.circle(x, y, r, fill, line=line, width=width)

    shapes(fur, P.OUTLINE, 2 * LINE)
    shapes(fur, False, None)
    # fur shading down the right side, tufts where the forearm meets the paw
    c.path(d("M", 76, 12, "Q", 82, 14, 82, 26, "L", 82, 56, "Q", 80, 58, 77, 55, "Z"), shade, line=False)
    c.path(d("M", 92, 66, "Q", 99, 74, 97, 88, "Q", 93, 84, 90, 74, "Z"), shade, line=False)
    for x0, x1 in ((44, 49), (84, 79)):
        c.stroke(d("M", x0, 58, "Q", (x0 + x1) / 2, 62, x1, 61), P.OUTLINE, 2.4)
    for x, y in ((47, 96), (64, 100), (81, 96)):
        c.stroke(d("M", x, y, "L", x + (x - 64) * 0.05, y + 7), P.OUTLINE, 2.4)
    # pads: the big one on the palm, one bean on each toe
    c.path(d("M", 49, 80, "C", 49, 89, 56, 93, 64, 93, "C", 72, 93, 79, 89, 79, 80, "C", 79, 72, 73, 68, 69.5, 71.5,
             "C", 67.5, 66, 60.5, 66, 58.5, 71.5, "C", 55, 68, 49, 72, 49, 80, "Z"), P.PINK, width=2.6)
    for x, y, r in toes:
        c.ellipse(x, y + 2, r * 0.5, r * 0.58, P.PINK, width=2.2)
    c.ellipse(56, 79, 3, 4.4, P.WHITE, line=False, opacity=0.55)
    shine(c, 52, 26, 3.2, 11, 0, 0.8)


PICTURES = {
    "icon_upgrade": (96, 96, scaled(upgrade, 64, 96)),
    "icon_merchandise": (96, 96, scaled(merchandise, 64, 96)),
    "icon_cosmetic": (96, 96, scaled(cosmetic, 64, 96)),
    "icon_next_stage": (96, 96, scaled(next_stage, 64, 96)),
    "icon_store": (96, 96, scaled(store, 64, 96)),
    "icon_settings": (96, 96, scaled(settings, 64, 96)),
    "icon_marketing": (96, 96, scaled(marketing, 64, 96)),
    "icon_instant_gold": (96, 96, scaled(instant_gold, 64, 96)),
    "icon_buff": (96, 96, scaled(buff, 64, 96)),
    "icon_daily_pack": (96, 96, scaled(daily_pack, 64, 96)),
    "icon_starter_pack": (96, 96, scaled(starter_pack, 64, 96)),
    "icon_cheat": (96, 96, scaled(cheat, 64, 96)),
    "icon_piggy": (128, 128, scaled(piggy, 64, 128)),
    "icon_lock": (48, 48, scaled(lock, 32, 48)),
    "icon_clock": (48, 48, scaled(clock_icon, 32, 48)),
    "icon_coin_small": (40, 40, scaled(coin_small, 32, 40)),
    "icon_time": (40, 40, scaled(stopwatch, 32, 40)),
    "icon_gem_small": (40, 40, scaled(gem_small, 32, 40)),
    "arrow_up": (56, 64, arrow_up),
    "arrow_next": (64, 64, arrow_next),
    "badge": (40, 40, badge),
    "star_on": (48, 48, star_on),
    "star_off": (48, 48, star_off),
    "tutorial_pointer": (128, 128, tutorial_pointer),
}
