"""The interface's stretchable pictures: panels, popups, rows, slots, counters, fields, tags, the
three-state buttons, the progress bars and the tutorial's highlight frame. Each is drawn for nine-slice scaling: its corners lie
inside the border given in BORDERS and every band between them is the same along its length, so
the middle stretches without smearing a motif."""

from . import palette as P
from .svg import d

LINE = P.UI_LINE

# Button faces: (face, lip under the face).
BUTTON = {
    "green": ("#5CC46A", "#35904A"),
    "orange": ("#F7962F", "#C4621C"),
    "blue": ("#4A9BE8", "#2D67B5"),
}
DISABLED = ("#BDB6AE", "#8E857D")
BUTTON_W, BUTTON_H = 160, 112
PRESS_DROP = 4


def highlight_strip(c, x0, x1, y, height, opacity=0.35):
    """A soft white band across the top of a face (round-ended, straight in between)."""
    c.rect(x0, y, x1 - x0, height, P.WHITE, rx=height / 2, line=False, opacity=opacity)


# -- panels and frames -----------------------------------------------------------------------
def panel(c):
    """Cream parchment in a thick wooden frame with a faint inner rule."""
    c.rect(4, 9, 152, 149, P.SHADOW, rx=30, line=False, opacity=0.22)
    c.rect(3, 3, 154, 150, P.WOOD_DARK, rx=28, width=LINE)
    c.rect(5, 5, 150, 142, P.WOOD, rx=26, line=False)
    c.line(30, 9, 130, 9, P.WHITE, 3, opacity=0.3)
    c.rect(16, 16, 128, 124, P.PARCHMENT, rx=15, width=3)
    c.rect(26, 18, 108, 6, P.PARCHMENT_DARK, rx=3, line=False, opacity=0.55)
    c.rect(25, 27, 110, 104, None, rx=9, line=P.PARCHMENT_DARK, width=2.2)
    for x, y in ((15, 15), (145, 15), (15, 136), (145, 136)):
        c.circle(x, y, 3, P.GOLD_LIGHT, width=1.6)


def panel_header(c):
    """A red banner strip for a title, its ends folded behind."""
    dark = P.darker(P.RED_DARK, 0.12)
    for flip in (False, True):
        x = (lambda v: 160 - v) if flip else (lambda v: v)
        c.poly([(x(2), 26), (x(30), 26), (x(30), 88), (x(2), 88), (x(13), 57)], dark, width=LINE)
    c.rect(14, 14, 132, 70, P.RED_DARK, rx=12, width=LINE)
    c.rect(16, 16, 128, 60, P.RED, rx=10, line=False)
    highlight_strip(c, 26, 134, 21, 8, 0.35)
    c.line(22, 70, 138, 70, P.RED_LIGHT, 2, opacity=0.6)


def popup(c):
    """A light rounded card with a soft shadow under it."""
    c.rect(5, 11, 118, 115, P.SHADOW, rx=24, line=False, opacity=0.2)
    c.rect(3, 3, 122, 116, "#EFDCC0", rx=22, width=LINE)
    c.rect(5, 5, 118, 107, P.CREAM_WHITE, rx=20, line=False)
    highlight_strip(c, 24, 104, 9, 6, 0.8)


def popup_tail(c):
    """The pointer joining a popup to what it is about, pointing left; its open right side runs
    under the popup's edge."""
    c.path(d("M", 48, 8, "L", 9, 21, "Q", 3, 24, 9, 27, "L", 48, 40, "Z"), P.CREAM_WHITE, line=False)
    c.stroke(d("M", 48, 8, "L", 9, 21, "Q", 3, 24, 9, 27, "L", 48, 40), P.OUTLINE, LINE)


def row(c):
    c.rect(3, 3, 122, 121, P.PARCHMENT_DARK, rx=18, width=LINE)
    c.rect(5, 5, 118, 112, P.BREAD, rx=16, line=False)
    highlight_strip(c, 22, 106, 9, 5, 0.6)


def slot(c):
    """An inset square: darker beige with a shadow along its inner top edge."""
    c.rect(3, 3, 90, 90, P.mix(P.PARCHMENT_DARK, P.WOOD, 0.45), rx=16, width=LINE)
    c.rect(5, 11, 86, 80, P.PARCHMENT_DARK, rx=14, line=False)
    c.rect(9, 86, 78, 3, P.WHITE, rx=1.5, line=False, opacity=0.35)


def counter(c):
    """A dark, partly see-through rounded pill behind a currency counter."""
    c.rect(2.5, 2.5, 195, 67, "#3B2619", rx=27, line="#2A1A10", width=3, fill_opacity=0.85)
    c.line(30, 9, 170, 9, P.WHITE, 2.4, opacity=0.14)


def input_field(c):
    c.rect(3, 3, 122, 66, P.GREY_LIGHT, rx=12, width=LINE)
    c.rect(5, 9, 118, 58, P.WHITE, rx=10, line=False)


def tag(c):
    c.rect(3, 3, 58, 58, P.BLUE_DARK, rx=12, width=3)
    c.rect(5, 5, 54, 50, P.BLUE, rx=10, line=False)
    highlight_strip(c, 14, 50, 8, 5, 0.4)


def tutorial_frame(c):
    """A bright golden rounded outline with a soft glow around it and nothing inside, so what it
    highlights shows through. Every ring is concentric with the same corner end (38 px in), so the
    corners stay inside the 40 px border however the frame is stretched."""
    corner_end = 38

    def ring(inset, colour, width, opacity=None):
        side = 160 - 2 * inset
        c.rect(inset, inset, side, side, None, rx=corner_end - inset, line=colour, width=width, opacity=opacity)

    # the glow: stacked faint rings, each narrower, so it brightens smoothly towards the outline
    for i in range(8):
        ring(11, P.YELLOW, 22 - 2.5 * i, 0.08)
    ring(19, P.OUTLINE, 16)
    ring(19, P.YELLOW, 9)
    ring(16.5, P.GOLD_DARK, 2.4, 0.55)
    ring(21, P.YELLOW_LIGHT, 2.6)


# -- buttons ---------------------------------------------------------------------------------
def button(colours, pressed=False):
    """A rounded button with its lip below; pressed shows the face darker and lower."""
    face, lip = colours
    if pressed:
        face, lip = P.darker(face, 0.12), P.darker(lip, 0.1)
    top = 3 + (PRESS_DROP if pressed else 0)

    def draw(c):
        c.rect(5, 16, 150, 95, P.SHADOW, rx=22, line=False, opacity=0.18)
        c.rect(3, 12, 154, 95, lip, rx=22, width=LINE)
        c.rect(3, top, 154, 92, face, rx=22, width=LINE)
        highlight_strip(c, 16, 144, top + 7, 12, 0.3 if colours is not DISABLED else 0.2)
    return draw


def round_button(pressed=False, disabled=False):
    """The round cream button of the bottom bar: a brown rim, a lip below, a highlight."""
    rim, face, lip = P.WOOD, P.CREAM, P.WOOD_DARK
    if disabled:
        rim, face, lip = P.GREY, P.GREY_LIGHT, P.GREY_DARK
    if pressed:
        rim, face, lip = P.darker(rim, 0.12), P.darker(face, 0.1), P.darker(lip, 0.1)
    cy = 68 + (PRESS_DROP if pressed else 0)

    def draw(c):
        c.circle(72, 76, 66, lip, width=LINE)
        c.circle(72, cy, 66, rim, width=LINE)
        c.circle(72, cy, 54, face, width=3)
        c.path(d("M", 30, cy - 8, "A", 44, 44, 0, 0, 1, 64, cy - 43), None, line=P.WHITE, width=6, opacity=0.6)
    return draw


def small_round(face, lip, sign, pressed=False):
    """An 88 px round button with a white sign: "close" (an X) or "back" (a left arrow)."""
    if pressed:
        face, lip = P.darker(face, 0.12), P.darker(lip, 0.1)
    cy = 41 + (PRESS_DROP if pressed else 0)

    def draw(c):
        c.circle(44, 47, 39, lip, width=LINE)
        c.circle(44, cy, 39, face, width=LINE)
        c.path(d("M", 18, cy - 6, "A", 28, 28, 0, 0, 1, 38, cy - 27), None, line=P.WHITE, width=5, opacity=0.45)
        if sign == "close":
            data = d("M", 31, cy - 13, "L", 57, cy + 13, "M", 57, cy - 13, "L", 31, cy + 13)
        else:
            data = d("M", 41, cy - 15, "L", 27, cy, "L", 41, cy + 15, "M", 28, cy, "L", 60, cy)
        c.outlined_stroke(data, P.WHITE, 9, 3)
    return draw


# -- progress --------------------------------------------------------------------------------
def bar_bg(c):
    """The dark recessed track a progress fill runs in."""
    c.rect(2, 2, 196, 44, "#4A3326", rx=17, width=LINE)
    c.rect(4, 4, 192, 8, "#2E1E15", rx=4, line=False, opacity=0.8)
    c.rect(10, 38, 180, 3, P.WHITE, rx=1.5, line=False, opacity=0.12)


def bar_fill(face, dark, light):
    """A bright fill the size of the track's inside, with a highlight along its top."""
    def draw(c):
        c.rect(5, 5, 190, 38, dark, rx=14, width=2.4)
        c.rect(6.5, 6.5, 187, 31, face, rx=9.5, line=False)
        c.rect(14, 10, 172, 6, light, rx=3, line=False, opacity=0.85)
    return draw


PICTURES = {
    "panel": (160, 160, panel),
    "panel_header": (160, 96, panel_header),
    "popup": (128, 128, popup),
    "popup_tail": (48, 48, popup_tail),
    "row": (128, 128, row),
    "slot": (96, 96, slot),
    "counter": (200, 72, counter),
    "input": (128, 72, input_field),
    "tag": (64, 64, tag),
    "tutorial_frame": (160, 160, tutorial_frame),
    "bar_bg": (200, 48, bar_bg),
    "bar_fill": (200, 48, bar_fill("#62D66E", "#2F9A45", "#B8F5A8")),
    "bar_fill_gold": (200, 48, bar_fill(P.GOLD, P.GOLD_DARK, P.GOLD_LIGHT)),
    "round": (144, 144, round_button()),
    "round_pressed": (144, 144, round_button(pressed=True)),
    "round_disabled": (144, 144, round_button(disabled=True)),
    "close": (88, 88, small_round(P.RED, P.RED_DARK, "close")),
    "close_pressed": (88, 88, small_round(P.RED, P.RED_DARK, "close", pressed=True)),
    "back": (88, 88, small_round(BUTTON["blue"][0], BUTTON["blue"][1], "back")),
}
for _name, _colours in BUTTON.items():
    PICTURES[f"btn_{_name}"] = (BUTTON_W, BUTTON_H, button(_colours))
    PICTURES[f"btn_{_name}_pressed"] = (BUTTON_W, BUTTON_H, button(_colours, pressed=True))
    PICTURES[f"btn_{_name}_disabled"] = (BUTTON_W, BUTTON_H, button(DISABLED))

# Nine-slice borders in nominal px: (left, top, right, bottom).
BORDERS = {
    "panel": (48, 48, 48, 48),
    "panel_header": (40, 0, 40, 0),
    "popup": (40, 40, 40, 40),
    "row": (36, 36, 36, 36),
    "slot": (30, 30, 30, 30),
    "counter": (36, 30, 36, 30),
    "input": (24, 24, 24, 24),
    "tag": (20, 20, 20, 20),
    "tutorial_frame": (40, 40, 40, 40),
    "bar_bg": (24, 20, 24, 20),
    "bar_fill": (24, 20, 24, 20),
    "bar_fill_gold": (24, 20, 24, 20),
}
for _name in BUTTON:
    for _state in ("", "_pressed", "_disabled"):
        BORDERS[f"btn_{_name}{_state}"] = (40, 40, 40, 40)
