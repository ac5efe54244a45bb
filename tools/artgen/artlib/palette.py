"""Every colour the pictures use, and the outline they share. Change a colour here and every
picture that uses it follows."""

# The outline: a soft dark warm brown, round joins and caps.
OUTLINE = "#5B3A29"
LINE = 2.6          # outline width in nominal px
THIN = 1.6          # inner detail lines

# The interface pictures are drawn in reference px of a 1080 x 1920 screen, about one and a half
# times the world's scale, so their outline is that much wider.
UI_LINE = 4

WHITE = "#FFFFFF"
CREAM = "#FFF3E0"
SHADOW = "#5B3A29"  # drawn with a low opacity under things that sit on the ground
INK = "#3A2A22"

# Reds, oranges, yellows.
RED = "#E8554E"
RED_DARK = "#B83A3A"
RED_LIGHT = "#FF8A80"
PINK = "#F59AB5"
PINK_LIGHT = "#FFD1DE"
PINK_DARK = "#D9668A"
ORANGE = "#F2A65A"      # the shopkeeper cat's fur
ORANGE_DARK = "#D9843B"
YELLOW = "#F9D65C"
YELLOW_DARK = "#E0A82E"
YELLOW_LIGHT = "#FFF0A8"

# Greens.
GREEN = "#6CC070"
GREEN_DARK = "#3F8F4F"
GREEN_LIGHT = "#B6E8A8"
MINT = "#A8E6CF"
MATCHA = "#8DBF5A"
MATCHA_DARK = "#5E8C35"
TEAL = "#3FB8AF"

# Blues and purples.
BLUE = "#4A90E2"
BLUE_DARK = "#2F63B0"
BLUE_LIGHT = "#A9D2FF"
SKY = "#CFEFFF"
GLASS = "#E4F6FB"
ICE = "#DDF6FF"
PURPLE = "#9B6BD6"
PURPLE_DARK = "#6A45A6"
PURPLE_LIGHT = "#D6C2F5"
NAVY = "#34427A"

# Metals.
GOLD = "#F7C844"
GOLD_DARK = "#D99A1E"
GOLD_LIGHT = "#FFE79A"
STEEL = "#C3CED6"
STEEL_DARK = "#8C99A3"
STEEL_LIGHT = "#EEF3F6"
IRON = "#9AA3AB"
IRON_DARK = "#6E7780"
DIAMOND = "#7FDBFF"
DIAMOND_DARK = "#3BA7D9"
DIAMOND_LIGHT = "#D4F5FF"

# Woods, leathers, doughs.
WOOD = "#B9804A"
WOOD_DARK = "#8A5A33"
WOOD_LIGHT = "#D9A76A"
LEATHER = "#A0643C"
LEATHER_DARK = "#7A4A2B"
PARCHMENT = "#F6E3B4"
PARCHMENT_DARK = "#DDBF86"
DOUGH = "#F6D28B"
CRUST = "#D98E48"
CRUST_DARK = "#B06A2E"
BREAD = "#FBE7C0"
CHOCOLATE = "#7B4A2E"
CHOCOLATE_DARK = "#55321F"
CARAMEL = "#C0702A"
CUSTARD = "#FFD966"
CREAM_WHITE = "#FFFBF2"
MILK_TEA = "#D8A574"
PEARL = "#3A2A2A"
COFFEE = "#8B5A3C"
FOAM = "#F3DFC1"
RICE = "#FAFAF2"
BEAN = "#8E3B46"
NORI = "#2F4F3A"
SAUCE = "#6B3A22"
MAYO = "#FFF8E1"
SAUSAGE = "#D9644A"
CHEESE = "#FFC93C"
LETTUCE = "#7CCB5B"
TOMATO = "#E8554E"
STRAWBERRY = "#E84A5F"
KIWI = "#9BCB3C"
GREY = "#B8B0A8"
GREY_DARK = "#8A817A"
GREY_LIGHT = "#E8E4E0"
STONE = "#A9B4BE"
STONE_DARK = "#7E8A96"

# Cats.
FUR = ORANGE
FUR_DARK = ORANGE_DARK
EAR = "#F7C6C7"
EYE = "#2E1F27"
NOSE = "#E57373"

# Badges drawn on icons.
BADGE_UP = "#4CB860"      # an increase
BADGE_DOWN = "#3FA4C9"    # a reduction that helps (shorter times)
BADGE_ADD = "#4CB860"
BADGE_SPEED = "#F9A825"
NO_ENTRY = "#E2453C"

# Cosmetic rarities, after the Okabe-Ito colour-blind-safe set (grey for the plainest); each is
# also told apart by its gem shape and its number of pips.
RARITY = {
    "Common": "#9E9E9E",
    "Uncommon": "#009E73",
    "Rare": "#0072B2",
    "Epic": "#CC79A7",
    "Legendary": "#E69F00",
    "Mystic": "#D55E00",
}

# Quality stars, lowest to highest.
QUALITY = ["#C98B5A", "#C3CED6", "#F7C844", "#56B4E9", "#CC79A7"]

# Stage badges: awning, awning stripe, wall, trim.
STAGE = {
    1: ("#56B3A6", "#FFF6E6", "#8E6FB0", "#5E4680"),
    2: ("#E07B39", "#F4F1EA", "#6C7A89", "#3F4A57"),
    3: ("#7A4E9E", "#FFF9EC", "#3F6B5A", "#26453A"),
    4: ("#B5533C", "#FFF7E8", "#6E8A4E", "#465C30"),
    5: ("#E86F8E", "#FFFFFF", "#F2B8C6", "#C97A8E"),
    6: ("#D94A4A", "#FFF8F0", "#F4D7DD", "#8A3B3B"),
    7: ("#E2574C", "#FFFFFF", "#F7E4B0", "#C0392B"),
}


def _rgb(colour):
    c = colour.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def _hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02X}{clamp(g):02X}{clamp(b):02X}"


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return _hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def darker(colour, t=0.25):
    return mix(colour, "#000000", t)


def lighter(colour, t=0.35):
    return mix(colour, "#FFFFFF", t)


def locked(colour):
    """The colour as it shows on something not yet open: a pale, faintly warm grey."""
    r, g, b = _rgb(colour)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 70 + y * 0.62
    return _hex(y + 4, y + 2, y)
