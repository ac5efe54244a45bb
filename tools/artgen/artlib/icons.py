"""The 64 x 64 icons: currencies and keys, the merchandise boosts, the shop upgrades, the cosmetic
kinds and the rewards. Each table maps a name to its drawing."""

import math

from . import palette as P
from .motifs import (badge, cat_head, chest, clock, coin, coin_side, gem, glow, heart_d, key,
                     lettering, paw, price_tag, sparkle, speed_lines)
from .svg import d

SIZE = 64


# -- parts -----------------------------------------------------------------------------------
def crescent_d(cx, cy, r, cut_dx, cut_dy, cut_r):
    """A crescent moon: the circle (cx, cy, r) less the circle moved by (cut_dx, cut_dy)."""
    dist = math.hypot(cut_dx, cut_dy)
    a = (r * r - cut_r * cut_r + dist * dist) / (2 * dist)
    h = math.sqrt(max(r * r - a * a, 0))
    mx, my = cx + a * cut_dx / dist, cy + a * cut_dy / dist
    p1 = (mx + h * cut_dy / dist, my - h * cut_dx / dist)
    p2 = (mx - h * cut_dy / dist, my + h * cut_dx / dist)
    return d("M", p1, "A", r, r, 0, 1, 0, p2, "A", cut_r, cut_r, 0, 0, 1, p1, "Z")


def moon(c, cx, cy, r):
    c.path(crescent_d(cx, cy, r, r * 0.55, -r * 0.3, r * 0.78), P.YELLOW)


def coin_stack(c, cx, base, rx, n=3):
    for i in range(n):
        coin_side(c, cx, base - i * rx * 0.36, rx, rx * 0.42)


def tip_jar(c, cx, cy):
    """A glass jar with coins in it and one dropping in."""
    coin(c, cx + 6, cy - 22, 7.5)
    c.path(d("M", cx - 14, cy - 12, "L", cx + 14, cy - 12, "Q", cx + 17, cy - 6, cx + 17, cy + 4, "L", cx + 17, cy + 14,
             "Q", cx + 17, cy + 20, cx + 11, cy + 20, "L", cx - 11, cy + 20, "Q", cx - 17, cy + 20, cx - 17, cy + 14,
             "L", cx - 17, cy + 4, "Q", cx - 17, cy - 6, cx - 14, cy - 12, "Z"), P.GLASS, fill_opacity=0.9)
    for x, y in ((-7, 14), (6, 14), (0, 9), (-8, 6), (8, 7)):
        coin_side(c, cx + x, cy + y, 6.5, 2.8)
    c.path(d("M", cx - 14, cy - 12, "L", cx + 14, cy - 12, "Q", cx + 17, cy - 6, cx + 17, cy + 4, "L", cx + 17, cy + 14,
             "Q", cx + 17, cy + 20, cx + 11, cy + 20, "L", cx - 11, cy + 20, "Q", cx - 17, cy + 20, cx - 17, cy + 14,
             "L", cx - 17, cy + 4, "Q", cx - 17, cy - 6, cx - 14, cy - 12, "Z"), None)
    c.rect(cx - 16, cy - 15, 32, 5, P.GLASS, rx=2.5)
    c.rect(cx - 9, cy - 6, 18, 9, P.CREAM_WHITE, rx=2, width=1.8)
    c.path(heart_d(cx, cy - 1.5, 6.5), P.RED, line=False)
    c.stroke(d("M", cx - 13, cy - 4, "L", cx - 13, cy + 12), P.WHITE, 2.2, opacity=0.8)


def hourglass(c, cx, cy, h):
    s = h / 44
    with c.g(cx, cy, s):
        c.path(d("M", -13, -17, "L", 13, -17, "Q", 13, -5, 2.5, 0, "Q", 13, 5, 13, 17, "L", -13, 17, "Q", -13, 5, -2.5, 0,
                 "Q", -13, -5, -13, -17, "Z"), P.GLASS)
        c.path(d("M", -8, -8, "L", 8, -8, "Q", 4, -3, 0, -1, "Q", -4, -3, -8, -8, "Z"), P.YELLOW, line=False)
        c.path(d("M", -11, 16, "Q", -10, 8, 0, 6, "Q", 10, 8, 11, 16, "Z"), P.YELLOW, line=False)
        c.line(0, 0, 0, 8, P.YELLOW_DARK, 1.4)
        c.path(d("M", -13, -17, "L", 13, -17, "Q", 13, -5, 2.5, 0, "Q", 13, 5, 13, 17, "L", -13, 17, "Q", -13, 5, -2.5, 0,
                 "Q", -13, -5, -13, -17, "Z"), None)
        c.rect(-17, -22, 34, 6, P.WOOD, rx=2.5)
        c.rect(-17, 16, 34, 6, P.WOOD, rx=2.5)
        c.stroke(d("M", -9, -13, "Q", -8, -7, -4, -4), P.WHITE, 1.8, opacity=0.8)


def screen(c, cx, cy, w, h, fill=P.NAVY):
    """A little video screen with a play sign (the advert)."""
    c.rect(cx - w / 2, cy - h / 2, w, h, P.GREY_DARK, rx=5)
    c.rect(cx - w / 2 + 3.5, cy - h / 2 + 3.5, w - 7, h - 7, fill, rx=3, width=1.8)
    c.path(d("M", cx - 4.5, cy - 6.5, "L", cx + 7, cy, "L", cx - 4.5, cy + 6.5, "Z"), P.WHITE, line=False)
    c.line(cx - w / 2 + 7, cy - h / 2 + 7, cx - w / 2 + 13, cy - h / 2 + 7, P.WHITE, 1.8, opacity=0.5)


def no_entry(c, cx, cy, r):
    c.circle(cx, cy, r, None, line=P.OUTLINE, width=8.4)
    c.circle(cx, cy, r, None, line=P.NO_ENTRY, width=4.6)
    x0, y0 = cx - r * 0.7071, cy - r * 0.7071
    x1, y1 = cx + r * 0.7071, cy + r * 0.7071
    c.line(x0, y0, x1, y1, P.OUTLINE, 8.4)
    c.line(x0, y0, x1, y1, P.NO_ENTRY, 4.6)


def infinity_d(cx, cy, w):
    a, b = w / 2, w * 0.22
    return d("M", cx, cy, "C", cx + a * 0.4, cy - b * 1.6, cx + a, cy - b * 1.4, cx + a, cy,
             "C", cx + a, cy + b * 1.4, cx + a * 0.4, cy + b * 1.6, cx, cy,
             "C", cx - a * 0.4, cy - b * 1.6, cx - a, cy - b * 1.4, cx - a, cy,
             "C", cx - a, cy + b * 1.4, cx - a * 0.4, cy + b * 1.6, cx, cy, "Z")


def top_hat(c, cx, cy, s=1.0, body=P.PURPLE, band=P.RED):
    with c.g(cx, cy, s):
        c.ellipse(0, 14, 26, 6.5, P.darker(body, 0.2))
        c.path(d("M", -15, 13, "L", -13, -16, "Q", 0, -20, 13, -16, "L", 15, 13, "Q", 0, 17, -15, 13, "Z"), body)
        c.path(d("M", -14.4, 4, "Q", 0, 8, 14.4, 4, "L", 14.8, 10, "Q", 0, 14, -14.8, 10, "Z"), band, width=2)
        c.ellipse(0, -16, 13, 3.4, P.lighter(body, 0.25))
        c.stroke(d("M", -9, -10, "L", -10, 1), P.WHITE, 2.2, opacity=0.5)


def shirt(c, cx, cy, s=1.0, body=P.BLUE, trim=P.WHITE):
    with c.g(cx, cy, s):
        outline = d("M", -9, -19, "Q", 0, -13, 9, -19, "L", 23, -12, "L", 18, 0, "L", 13, -3, "L", 13, 20,
                    "L", -13, 20, "L", -13, -3, "L", -18, 0, "L", -23, -12, "Z")
        c.path(outline, body)
        c.path(d("M", -9, -19, "Q", 0, -9, 9, -19, "Q", 0, -13, -9, -19, "Z"), trim, width=1.8)
        paw(c, 0, 4, 3.2, trim, opacity=0.9)
        c.stroke(d("M", -17, -11, "L", -14, -5), P.WHITE, 2, opacity=0.5)


def spoon_fork(c, cx, cy, s=1.0):
    with c.g(cx, cy, s):
        with c.g(0, 0, rot=35):
            c.rect(-2.2, -4, 4.4, 26, P.WOOD_LIGHT, rx=2.2)
            c.ellipse(0, -13, 7, 10, P.STEEL)
            c.ellipse(-1.5, -14, 2, 4.5, P.WHITE, line=False, opacity=0.7)
        with c.g(0, 0, rot=-35):
            c.rect(-2.2, -2, 4.4, 24, P.WOOD_LIGHT, rx=2.2)
            c.path(d("M", -7, -22, "L", -7, -9, "Q", -7, -3, 0, -3, "Q", 7, -3, 7, -9, "L", 7, -22,
                     "L", 4.2, -22, "L", 4.2, -11, "L", 1.4, -11, "L", 1.4, -22, "L", -1.4, -22, "L", -1.4, -11,
                     "L", -4.2, -11, "L", -4.2, -22, "Z"), P.STEEL)


def hanger_dress(c, cx, cy):
    c.stroke(d("M", cx, cy - 16, "L", cx, cy - 22, "Q", cx, cy - 27, cx + 4, cy - 27, "Q", cx + 8, cy - 27, cx + 8, cy - 23),
             P.OUTLINE, 5.6)
    c.stroke(d("M", cx, cy - 16, "L", cx, cy - 22, "Q", cx, cy - 27, cx + 4, cy - 27, "Q", cx + 8, cy - 27, cx + 8, cy - 23),
             P.STEEL, 2.4)
    c.path(d("M", cx - 20, cy - 4, "L", cx, cy - 17, "L", cx + 20, cy - 4, "Z"), P.WOOD)
    dress = d("M", cx - 8, cy - 12, "Q", cx, cy - 8, cx + 8, cy - 12, "L", cx + 10, cy - 2, "Q", cx + 7, cy + 2, cx + 7, cy + 4,
              "L", cx + 17, cy + 22, "Q", cx, cy + 27, cx - 17, cy + 22, "L", cx - 7, cy + 4, "Q", cx - 7, cy + 2,
              cx - 10, cy - 2, "Z")
    c.path(dress, P.PINK)
    c.path(d("M", cx - 7.6, cy + 2, "Q", cx, cy + 5, cx + 7.6, cy + 2, "L", cx + 7, cy + 5.5, "Q", cx, cy + 8.5, cx - 7, cy + 5.5, "Z"),
           P.PINK_DARK, width=1.6)
    for x, y in ((-6, 13), (4, 17), (0, 10), (8, 12), (-9, 19)):
        c.circle(cx + x, cy + y, 1.2, P.WHITE, line=False)


def arrows_up(c, cx, cy, colour=P.BADGE_UP):
    for i in range(2):
        y = cy - i * 6
        c.stroke(d("M", cx - 5, y + 3, "L", cx, y - 2, "L", cx + 5, y + 3), P.OUTLINE, 5.2)
        c.stroke(d("M", cx - 5, y + 3, "L", cx, y - 2, "L", cx + 5, y + 3), colour, 2.6)


# -- currencies ------------------------------------------------------------------------------
def gold(c):
    coin(c, 32, 30, 23)


def diamond(c):
    gem(c, 32, 33, 25, P.DIAMOND)
    sparkle(c, 54, 12, 4.6)
    sparkle(c, 9, 50, 3.6)


def iron_key(c):
    key(c, 32, 32, 60, P.IRON, P.IRON_DARK)


def diamond_key(c):
    key(c, 32, 32, 60, "#8FD8F0", "#3BA7D9", stone=P.DIAMOND)
    sparkle(c, 53, 11, 4.2)


# -- merchandise -----------------------------------------------------------------------------
def m_tip_rate(c):
    tip_jar(c, 28, 36)
    badge(c, 50, 50, 11, "percent")


def m_diamond_rate(c):
    gem(c, 28, 30, 21, P.DIAMOND)
    badge(c, 50, 50, 11, "percent")


def m_gold_buff_rate(c):
    glow(c, 28, 30, 27, P.YELLOW, 3, 0.28)
    coin(c, 28, 30, 19)
    arrows_up(c, 50, 20, P.BADGE_SPEED)
    badge(c, 50, 50, 11, "percent")


def m_gold_offline(c):
    moon(c, 15, 17, 12)
    coin(c, 36, 38, 17)
    c.stroke(d("M", 44, 6, "L", 51, 6, "L", 44, 13, "L", 51, 13), P.OUTLINE, 4.6)
    c.stroke(d("M", 44, 6, "L", 51, 6, "L", 44, 13, "L", 51, 13), P.WHITE, 2)
    badge(c, 51, 51, 10.5, "up")


def m_tip(c):
    tip_jar(c, 28, 36)
    badge(c, 50, 50, 11, "up")


def m_offline_time(c):
    clock(c, 34, 36, 20, rim=P.PURPLE)
    moon(c, 13, 14, 10.5)
    badge(c, 51, 51, 10.5, "up")


def m_buff_time(c):
    glow(c, 28, 32, 26, P.YELLOW, 2, 0.25)
    hourglass(c, 27, 32, 46)
    sparkle(c, 48, 14, 5, P.YELLOW)
    badge(c, 51, 51, 10.5, "up")


def m_customer_speed(c):
    speed_lines(c, 16, 34, 12, 7)
    cat_head(c, 36, 31, 42)
    badge(c, 51, 51, 10.5, "bolt")


def m_gold_reward(c):
    coin_stack(c, 26, 44, 17, 4)
    coin(c, 40, 30, 13)
    badge(c, 51, 51, 10.5, "up")


MERCHANDISE = {
    "IncreaseTipRate": m_tip_rate,
    "IncreaseDiamondRewardRate": m_diamond_rate,
    "IncreaseGoldBuffRate": m_gold_buff_rate,
    "IncreaseGoldOffline": m_gold_offline,
    "IncreaseTip": m_tip,
    "IncreaseOfflineTime": m_offline_time,
    "IncreaseBuffTime": m_buff_time,
    "IncreaseCustomerSpeed": m_customer_speed,
    "IncreaseGoldReward": m_gold_reward,
}


# -- shop upgrades ---------------------------------------------------------------------------
def staff(hat, sign, lines=False):
    def draw(c):
        if lines:
            speed_lines(c, 14, 38, 10, 7)
        size = 42 if hat == "toque" else 46
        cat_head(c, 31 if not lines else 34, 37 if hat == "toque" else 34, size, hat=hat)
        badge(c, 51, 51, 10.5, sign)
    return draw


def cash_register(c, cx, cy, s):
    with c.g(cx, cy, s):
        c.path(d("M", -20, 2, "L", -17, -12, "L", 17, -12, "L", 20, 2, "Z"), P.TEAL)
        c.rect(-12, -24, 20, 11, P.GREY_DARK, rx=2)
        c.rect(-9.5, -21.5, 15, 6, P.GREEN_LIGHT, rx=1, width=1.6)
        for i in range(3):
            for j in range(2):
                c.rect(-12 + i * 8, -9.5 + j * 5, 6, 3.4, P.CREAM_WHITE, rx=1, width=1.4)
        c.rect(-22, 2, 44, 16, P.TEAL, rx=3)
        c.rect(-15, 7, 30, 6, P.darker(P.TEAL, 0.2), rx=2, width=1.8)
        c.circle(0, 10, 1.6, P.GOLD, line=False)
        c.stroke(d("M", -19, 5, "L", -19, 14), P.WHITE, 1.8, opacity=0.5)


def u_reduce_time(c):
    clock(c, 30, 32, 24, rim=P.BLUE)
    badge(c, 51, 51, 10.5, "down")


def u_product_cost(c):
    price_tag(c, 30, 30, 46, P.YELLOW)
    badge(c, 51, 51, 10.5, "up")


def u_all_cost(c):
    price_tag(c, 22, 22, 34, P.PINK, rot=-35)
    price_tag(c, 30, 32, 34, P.MINT, rot=-15)
    price_tag(c, 36, 40, 34, P.YELLOW, rot=5)
    badge(c, 52, 52, 10, "up")
    arrows_up(c, 53, 18)


UPGRADES = {
    "AddCustomer": staff(None, "plus"),
    "AddEmployee": staff("cap", "plus"),
    "AddChef": staff("toque", "plus"),
    "AddCasher": staff("visor", "plus"),
    "ReduceProductTime": u_reduce_time,
    "IncreaseProductCost": u_product_cost,
    "IncreaseEmployeeSpeed": staff("cap", "bolt", lines=True),
    "IncreaseChefSpeed": staff("toque", "bolt", lines=True),
    "IncreaseCasherSpeed": staff("visor", "bolt", lines=True),
    "IncreaseAllProductCost": u_all_cost,
}


# -- cosmetic kinds --------------------------------------------------------------------------
KIND_GLYPH = {
    "Hat": lambda c, cx, cy, s: top_hat(c, cx, cy + 2 * s, s),
    "Clothes": lambda c, cx, cy, s: shirt(c, cx, cy, s),
    "Utensil": lambda c, cx, cy, s: spoon_fork(c, cx, cy, s),
}
KIND_TILE = {"Hat": P.PURPLE_LIGHT, "Clothes": P.BLUE_LIGHT, "Utensil": P.GREEN_LIGHT}


def kind_plain(kind):
    def draw(c):
        KIND_GLYPH[kind](c, 32, 32, 1.15)
    return draw


def kind_detail(kind):
    def draw(c):
        c.circle(32, 32, 29, KIND_TILE[kind])
        c.circle(32, 32, 24, P.lighter(KIND_TILE[kind], 0.5), line=False)
        KIND_GLYPH[kind](c, 32, 33, 0.95)
        sparkle(c, 52, 12, 4.4)
        sparkle(c, 12, 50, 3.4)
    return draw


COSMETIC_KINDS = {}
for _kind in ("Hat", "Clothes", "Utensil"):
    COSMETIC_KINDS[_kind] = kind_plain(_kind)
    COSMETIC_KINDS[_kind + "_detail"] = kind_detail(_kind)


# -- rewards ---------------------------------------------------------------------------------
def r_box(body, trim, stone=None, glow_colour=None):
    def draw(c):
        if glow_colour:
            glow(c, 32, 34, 30, glow_colour, 3, 0.25)
        chest(c, 32, 36, 54, body=body, trim=trim, stone=stone)
        if glow_colour:
            sparkle(c, 53, 11, 4.4)
            sparkle(c, 10, 14, 3.4)
    return draw


def r_remove_ads(c):
    screen(c, 32, 32, 46, 34)
    no_entry(c, 32, 32, 23)


def r_x2_forever(c):
    coin_stack(c, 22, 44, 14, 3)
    coin(c, 22, 24, 12)
    lettering(c, "x2", 45, 26, 18, P.YELLOW)
    c.path(infinity_d(44, 48, 22), None, line=P.OUTLINE, width=7.4)
    c.path(infinity_d(44, 48, 22), None, line=P.PURPLE_LIGHT, width=3.4)


def r_multiplier(text):
    def draw(c):
        glow(c, 26, 30, 24, P.YELLOW, 2, 0.25)
        coin(c, 24, 28, 19)
        lettering(c, text, 44, 46, 22, P.YELLOW)
    return draw


def r_4h(c):
    clock(c, 26, 28, 20, rim=P.BLUE)
    coin(c, 47, 16, 9)
    lettering(c, "4h", 42, 48, 20, P.YELLOW)


def r_ads_revenue(c):
    screen(c, 28, 26, 44, 32)
    coin_stack(c, 44, 54, 12, 2)
    coin(c, 46, 44, 10)


def r_cosmetic(c):
    glow(c, 32, 36, 27, P.PINK_LIGHT, 2, 0.35)
    hanger_dress(c, 32, 34)
    sparkle(c, 52, 16, 4.4)
    sparkle(c, 11, 44, 3.4)


REWARDS = {
    "OpenWoodenBox": r_box(P.WOOD, P.IRON),
    "OpenIronBox": r_box(P.IRON, P.IRON_DARK, glow_colour=None),
    "OpenDiamondBox": r_box("#7CC9EE", P.GOLD, stone=P.DIAMOND, glow_colour=P.DIAMOND_LIGHT),
    "RemoveAds": r_remove_ads,
    "x2RevenueForever": r_x2_forever,
    "Diamond": diamond,
    "IronKey": iron_key,
    "DiamondKey": diamond_key,
    "Cosmetic": r_cosmetic,
    "x2Revenue": r_multiplier("x2"),
    "x5Revenue": r_multiplier("x5"),
    "x4hRevenue": r_4h,
    "AdsRewardRevenue": r_ads_revenue,
}

CURRENCIES = {"Gold": gold, "Diamond": diamond, "IronKey": iron_key, "DiamondKey": diamond_key}
