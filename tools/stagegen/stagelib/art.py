"""The stage's flat placeholder art: backdrop, floors, walls, counter, tables, beds, labels, tip
points, delivery tables and the decoration kinds a layout may place."""

from .tree import LayoutError, comp, customer_order, obj, ref, shape, shape_obj, staff_order, vec

SCREEN_WIDTH = 9.5 * 9 / 16  # the camera's view width on a 9:16 portrait screen
FLOOR_HALF_WIDTH = 3.6       # floors and walls reach past the view for wider screens
TABLE_FRONT = 0.3            # heights of a table's front face and of its top
TABLE_TOP = 0.35
COUNTER_FRONT = 0.4
COUNTER_TOP = 0.35

BG = "Background"
STAFF = "EmployeeRender"
CUSTOMER = "CustomerRender"
EFFECT = "Effect"


# --- colours ---------------------------------------------------------------------------------

def _rgb(hex_color):
    h = hex_color.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)], (h[6:8] if len(h) == 8 else "")


def shade(hex_color, factor):
    """Darker below 1, lighter above 1 (towards white)."""
    rgb, alpha = _rgb(hex_color)
    if factor <= 1:
        out = [int(round(c * factor)) for c in rgb]
    else:
        out = [int(round(c + (255 - c) * (factor - 1))) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02X}" for c in out) + alpha


def alpha(hex_color, a):
    rgb, _ = _rgb(hex_color)
    return "#" + "".join(f"{c:02X}" for c in rgb) + f"{int(round(a * 255)):02X}"


class Palette:
    KEYS = ("backdrop", "street", "pavement", "floor", "floorTile", "staffFloor", "wall", "wallTrim",
            "shelf", "counter", "counterTop", "table", "tableTop", "accent", "accent2", "door", "rug", "bed",
            "label", "labelEmpty", "text")

    def __init__(self, stage, colors):
        missing = [k for k in self.KEYS if k not in colors]
        if missing:
            raise LayoutError(f"stage {stage}: theme palette lacks {', '.join(missing)}")
        self.colors = dict(colors)
        self.stage = stage

    def __call__(self, name):
        """A palette name, or a colour written out as #RRGGBB / #RRGGBBAA."""
        if isinstance(name, str) and name.startswith("#"):
            if len(name) not in (7, 9):
                raise LayoutError(f"stage {self.stage}: colour {name!r} is not #RRGGBB or #RRGGBBAA")
            return name.upper()
        if name not in self.colors:
            raise LayoutError(f"stage {self.stage}: no colour {name!r} in the palette")
        return self.colors[name].upper()


# --- the room --------------------------------------------------------------------------------

def backdrop(geo, pal):
    """The fitted background: one screen wide, far taller than the stage."""
    height = geo.top - geo.bottom + 8
    mid = (geo.top + geo.bottom) / 2
    return obj("Background", (0, mid),
               [shape("Rect", (SCREEN_WIDTH, height), pal("backdrop"), BG, 0), comp("FitScreenBackGround")])


def street(geo, pal, door_x):
    """Road and pavement below the shop front, the front wall and its door."""
    w = FLOOR_HALF_WIDTH * 2
    low = geo.bottom - 2.0
    top = geo.front
    kids = [
        shape_obj("Road", (0, low), "Rect", (w, top - 0.7 - low), pal("street"), BG, 1, pivot=(0.5, 0)),
        shape_obj("Pavement", (0, top - 0.7), "Rect", (w, 0.7), pal("pavement"), BG, 2, pivot=(0.5, 0)),
        shape_obj("Kerb", (0, top - 0.72), "Rect", (w, 0.06), shade(pal("pavement"), 0.8), BG, 2, pivot=(0.5, 0)),
    ]
    x = -FLOOR_HALF_WIDTH + 0.4
    i = 0
    while x < FLOOR_HALF_WIDTH:
        kids.append(shape_obj(f"Dash{i}", (x, top - 1.35), "Rect", (0.5, 0.06), alpha("#FFFFFF", 0.5), BG, 2))
        x += 1.1
        i += 1
    # The front wall: two pieces either side of the door.
    half = 0.55
    left_w = door_x - half + FLOOR_HALF_WIDTH
    right_w = FLOOR_HALF_WIDTH - door_x - half
    wall = pal("wall")
    kids += [
        shape_obj("FrontWallW", (-FLOOR_HALF_WIDTH + left_w / 2, top), "Rect", (left_w, 0.28), wall, BG, 14,
                  pivot=(0.5, 0)),
        shape_obj("FrontWallE", (FLOOR_HALF_WIDTH - right_w / 2, top), "Rect", (right_w, 0.28), wall, BG, 14,
                  pivot=(0.5, 0)),
        shape_obj("FrontTrimW", (-FLOOR_HALF_WIDTH + left_w / 2, top + 0.28), "Rect", (left_w, 0.07),
                  pal("wallTrim"), BG, 15, pivot=(0.5, 0)),
        shape_obj("FrontTrimE", (FLOOR_HALF_WIDTH - right_w / 2, top + 0.28), "Rect", (right_w, 0.07),
                  pal("wallTrim"), BG, 15, pivot=(0.5, 0)),
        shape_obj("DoorPostW", (door_x - half, top), "Rect", (0.12, 0.42), pal("door"), BG, 16, pivot=(0.5, 0)),
        shape_obj("DoorPostE", (door_x + half, top), "Rect", (0.12, 0.42), pal("door"), BG, 16, pivot=(0.5, 0)),
        shape_obj("Doormat", (door_x, top + 0.4), "RoundedRect", (0.8, 0.26), alpha(pal("rug"), 0.8), BG, 5,
                  corner=0.06),
    ]
    return obj("Street", None, None, kids)


def floors(geo, pal):
    """The customers' tiles from the front to the counter, the staff's planks from there to the wall."""
    w = FLOOR_HALF_WIDTH * 2
    kids = []
    low = geo.front if geo.front is not None else geo.bottom - 2.0
    mid = geo.counter_y + COUNTER_FRONT
    kids.append(shape_obj("CustomerFloor", (0, low), "Rect", (w, mid - low), pal("floor"), BG, 3, pivot=(0.5, 0)))
    if geo.front is not None:
        tile = 0.6
        row = 0
        y = low
        while y < mid - 0.01:
            col = 0
            x = -FLOOR_HALF_WIDTH
            while x < FLOOR_HALF_WIDTH - 0.01:
                if (row + col) % 2 == 0:
                    h = min(tile, mid - y)
                    kids.append(shape_obj(f"Tile{row}_{col}", (x + tile / 2, y), "Rect", (tile, h), pal("floorTile"),
                                          BG, 4, pivot=(0.5, 0)))
                x += tile
                col += 1
            y += tile
            row += 1
    kids.append(shape_obj("StaffFloor", (0, mid), "Rect", (w, geo.wall - mid), pal("staffFloor"), BG, 3,
                          pivot=(0.5, 0)))
    y = mid + 0.45
    i = 0
    line = shade(pal("staffFloor"), 0.9)
    while y < geo.wall - 0.1:
        kids.append(shape_obj(f"Plank{i}", (0, y), "Rect", (w, 0.03), line, BG, 4))
        y += 0.45
        i += 1
    return obj("Floor", None, None, kids)


def back_wall(geo, pal, name):
    w = FLOOR_HALF_WIDTH * 2
    top = geo.top + 2.0
    kids = [
        shape_obj("Wall", (0, geo.wall), "Rect", (w, top - geo.wall), pal("wall"), BG, 7, pivot=(0.5, 0)),
        shape_obj("Skirting", (0, geo.wall), "Rect", (w, 0.14), pal("wallTrim"), BG, 8, pivot=(0.5, 0)),
        shape_obj("Stripe", (0, geo.wall + 0.9), "Rect", (w, 0.05), shade(pal("wall"), 0.9), BG, 8, pivot=(0.5, 0)),
    ]
    if name:
        sign_y = geo.top - 0.45
        kids += [
            shape_obj("SignBoard", (0, sign_y), "RoundedRect", (3.2, 0.52), pal("accent"), BG, 10, corner=0.12),
            shape_obj("SignEdge", (0, sign_y), "RoundedRect", (3.34, 0.62), shade(pal("accent"), 0.7), BG, 9,
                      corner=0.14),
            obj("SignText", (0, sign_y), [comp("TextRenderer", text=name, fontSize=0.3, bold=True, color=pal("text"),
                                               sortingLayer=BG, sortingOrder=11)]),
        ]
    return obj("Walls", None, None, kids)


def counter(geo, pal):
    """Counter pieces across the room; the customers stand below, the staff above."""
    kids = []
    base = geo.counter_y
    order = customer_order(base)
    for i, (x0, x1) in enumerate(geo.counter_pieces):
        w = x1 - x0
        cx = (x0 + x1) / 2
        parts = [
            shape_obj("Front", (0, 0), "Rect", (w, COUNTER_FRONT), pal("counter"), CUSTOMER, order, pivot=(0.5, 0)),
            shape_obj("Top", (0, COUNTER_FRONT), "Rect", (w, COUNTER_TOP), pal("counterTop"), CUSTOMER, order + 1,
                      pivot=(0.5, 0)),
            shape_obj("Edge", (0, COUNTER_FRONT), "Rect", (w, 0.05), shade(pal("counterTop"), 0.85), CUSTOMER,
                      order + 1, pivot=(0.5, 0)),
        ]
        x = x0 + 0.55
        j = 0
        while x < x1 - 0.3:
            parts.append(shape_obj(f"Panel{j}", (x - cx, 0.05), "Rect", (0.04, COUNTER_FRONT - 0.1),
                                   shade(pal("counter"), 0.82), CUSTOMER, order, pivot=(0.5, 0)))
            x += 0.55
            j += 1
        kids.append(obj(f"Piece{i}", (cx, base), None, parts))
    return obj("Counter", None, None, kids)


def counter_piece_at(geo, x):
    """The reference path of the counter top under x."""
    for i, (x0, x1) in enumerate(geo.counter_pieces):
        if x0 - 1e-6 <= x <= x1 + 1e-6:
            return f"Counter/Piece{i}/Top"
    return None


# --- furniture -------------------------------------------------------------------------------

def table(name, base, width, pal, layer=STAFF, order=None, active=True, color="table", top_color="tableTop",
          children=()):
    """A table whose front face starts at `base`; its top's middle is at local (0, TABLE_FRONT + TABLE_TOP/2)."""
    o = order if order is not None else (staff_order(base[1]) if layer == STAFF else customer_order(base[1]))
    kids = [
        shape_obj("Front", (0, 0), "Rect", (width, TABLE_FRONT), pal(color), layer, o, pivot=(0.5, 0)),
        shape_obj("Top", (0, TABLE_FRONT), "Rect", (width, TABLE_TOP), pal(top_color), layer, o, pivot=(0.5, 0)),
        shape_obj("Lip", (0, TABLE_FRONT), "Rect", (width, 0.04), shade(pal(top_color), 0.82), layer, o,
                  pivot=(0.5, 0)),
    ]
    kids += list(children)
    return obj(name, base, None, kids, active=active), o


TABLE_SURFACE_Y = TABLE_FRONT + TABLE_TOP / 2


def bed(name, at, pal):
    x, y = at
    return obj(name, (x, y), None, [
        shape_obj("Rim", (0, 0.02), "Ellipse", (0.86, 0.36), shade(pal("bed"), 0.75), BG, 6),
        shape_obj("Cushion", (0, 0.04), "Ellipse", (0.72, 0.26), pal("bed"), BG, 6),
    ])


def stool(name, at, pal, layer=CUSTOMER):
    x, y = at
    o = customer_order(y) if layer == CUSTOMER else staff_order(y)
    return obj(name, (x, y), None, [
        shape_obj("Leg", (0, 0), "Rect", (0.08, 0.3), shade(pal("accent2"), 0.6), layer, o - 2, pivot=(0.5, 0)),
        shape_obj("Seat", (0, 0.3), "Ellipse", (0.42, 0.16), pal("accent2"), layer, o - 1),
    ])


# --- labels, tips, deliveries ---------------------------------------------------------------

LABEL_SIZE = (1.0, 0.36)
LABEL_TEXT_WIDTH = 1.5  # a long name with its level, at the label's font size


def label(product, display_name, at, pal):
    """The product's label: box, picture, name and the upgrade arrow; pressed through its collider."""
    path = f"Labels/{product}"
    box_color = pal("label")
    canvas = comp("ProductCanvas", arrowIcon=ref(f"{path}/Arrow"), productIcon=ref(f"{path}/Icon"),
                  box=ref(path, "ShapeRenderer"), nameText=ref(f"{path}/Name"), emptyBoxColor=pal("labelEmpty"),
                  boxColor=box_color)
    arrow = obj("Arrow", (0.44, 0.2), None, [
        shape_obj("Stem", (0, -0.05), "Rect", (0.07, 0.1), "#3FBF5A", EFFECT, 14),
        shape_obj("Head", (0, 0.03), "Ellipse", (0.2, 0.12), "#3FBF5A", EFFECT, 14),
        shape_obj("Shine", (0, 0.045), "Ellipse", (0.08, 0.04), "#B8F5C2", EFFECT, 15),
    ])
    return obj(product, at, [
        shape("RoundedRect", LABEL_SIZE, box_color, EFFECT, 10, corner=0.1),
        comp("BoxCollider2D", size=vec(*LABEL_SIZE)),
        canvas,
    ], [
        shape_obj("Shadow", (0.02, -0.03), "RoundedRect", LABEL_SIZE, "#00000030", EFFECT, 9, corner=0.1),
        # The picture is named by the sprite catalogue once the product art exists; none until then.
        obj("Icon", (-0.33, 0), [comp("SpriteRenderer", sprite="", size=[0.3, 0.3],
                                      sortingLayer=EFFECT, sortingOrder=12)]),
        obj("Name", (0.13, -0.005), [comp("TextRenderer", text=display_name, fontSize=0.095, bold=True,
                                         color=pal("text"), sortingLayer=EFFECT, sortingOrder=13)]),
        arrow,
    ])


def coin_fx():
    """The burst of coins played when a tip is collected at a slot."""
    return obj("CoinFx", None, [
        comp("ParticleEffect", looping=False, playOnEnable=False, duration=0.5, rate=0, burst=10, maxParticles=20,
             lifetime=[0.35, 0.6], speed=[1.2, 2.2], size=[0.08, 0.14], direction=90, spread=70, gravity=[0, -6],
             startColor="#FFD54A", startColor2="#F2A230", endSize=0.6, endAlpha=0, shape="Ellipse"),
        comp("ParticleRenderer", sortingLayer=EFFECT, sortingOrder=30),
    ])


def tip_point(name, at, surface_path):
    return obj(name, at, [comp("TipPointRenderConfig", _Surface=ref(surface_path))], [coin_fx()])


def delivery_table(name, base, pal, width=0.95):
    """A hand-over table: makers put units on it from above, cashiers take them from below."""
    tray = shape_obj("Tray", (0, TABLE_SURFACE_Y - 0.02), "RoundedRect", (0.55, 0.2), shade(pal("accent2"), 1.25),
                     STAFF, staff_order(base[1]) + 1, corner=0.05)
    point = obj("ProductPoint", (0, TABLE_SURFACE_Y + 0.08),
                [comp("ProductDeliveryPointRenderConfig", _Surface=ref(f"Deliveries/{name}/Top"))])
    node, _ = table(name, base, width, pal, color="accent2", top_color="counterTop", children=[tray, point])
    return node


# --- decoration ------------------------------------------------------------------------------

def _layer_for(side, y, lift=0):
    if side == "wall":
        return BG, 10 + lift
    if side == "floor":
        return BG, 5 + lift
    if side == "staff":
        return STAFF, staff_order(y) + lift
    if side == "customer":
        return CUSTOMER, customer_order(y) + lift
    if side == "counter":
        return CUSTOMER, customer_order(y) + 3 + lift
    raise LayoutError(f"decoration side {side!r} is not wall, floor, staff, customer or counter")


def decor(index, entry, pal, stage):
    """One decoration from the layout: {"kind", "at", "side", ...}; see the generator's README."""
    kind = entry.get("kind")
    at = entry.get("at")
    if not isinstance(at, list) or len(at) != 2:
        raise LayoutError(f"stage {stage}: decor #{index} ({kind}) needs \"at\": [x, y]")
    x, y = at
    side = entry.get("side", "wall")
    base = entry.get("base", y)
    layer, order = _layer_for(side, base)
    col = pal(entry["color"]) if "color" in entry else None
    name = f"{entry.get('name', kind.capitalize() if kind else 'Decor')}{index}"
    size = entry.get("size")

    def part(n, pos, k, sz, c, lift=0, pivot=None, corner=None):
        return shape_obj(n, pos, k, sz, c, layer, order + lift, pivot=pivot, corner=corner)

    if kind in ("rect", "ellipse", "rounded"):
        k = {"rect": "Rect", "ellipse": "Ellipse", "rounded": "RoundedRect"}[kind]
        if not size:
            raise LayoutError(f"stage {stage}: decor #{index} ({kind}) needs \"size\"")
        return obj(name, (x, y), [shape(k, size, col or pal("accent"), layer, order + entry.get("lift", 0),
                                        pivot=entry.get("pivot"))])
    if kind == "text":
        return obj(name, (x, y), [comp("TextRenderer", text=entry.get("text", ""), fontSize=entry.get("fontSize", 0.2),
                                       bold=True, color=col or pal("text"), sortingLayer=layer,
                                       sortingOrder=order + 2)])
    if kind == "shelf":
        w = entry.get("width", 1.6)
        items = entry.get("items", ["accent", "accent2"])
        item = entry.get("item", "bottle")
        kids = [part("Board", (0, 0), "Rect", (w, 0.08), pal("shelf"), 1),
                part("Bracket0", (-w / 2 + 0.15, -0.09), "Rect", (0.06, 0.12), shade(pal("shelf"), 0.7), 1),
                part("Bracket1", (w / 2 - 0.15, -0.09), "Rect", (0.06, 0.12), shade(pal("shelf"), 0.7), 1)]
        n = max(1, int(w / 0.3))
        step = w / n
        for i in range(n):
            c = pal(items[i % len(items)])
            ix = -w / 2 + step * (i + 0.5)
            if item == "bottle":
                kids += [part(f"Item{i}", (ix, 0.04), "Ellipse", (0.18, 0.2), c, 2, pivot=(0.5, 0)),
                         part(f"Neck{i}", (ix, 0.2), "Rect", (0.05, 0.1), shade(c, 0.8), 2, pivot=(0.5, 0))]
            elif item == "book":
                hgt = 0.24 + 0.05 * ((i * 7) % 3)
                kids.append(part(f"Item{i}", (ix, 0.04), "Rect", (step * 0.7, hgt), c, 2, pivot=(0.5, 0)))
            elif item == "jar":
                kids += [part(f"Item{i}", (ix, 0.04), "RoundedRect", (0.2, 0.22), c, 2, pivot=(0.5, 0), corner=0.05),
                         part(f"Lid{i}", (ix, 0.26), "Rect", (0.22, 0.05), shade(c, 0.7), 2, pivot=(0.5, 0))]
            elif item == "plate":
                kids.append(part(f"Item{i}", (ix, 0.16), "Ellipse", (0.22, 0.22), c, 2))
            elif item == "blade":
                kids += [part(f"Item{i}", (ix, 0.06), "Rect", (0.06, 0.32), c, 2, pivot=(0.5, 0)),
                         part(f"Hilt{i}", (ix, 0.06), "Rect", (0.16, 0.04), shade(c, 0.5), 2, pivot=(0.5, 0))]
            else:
                raise LayoutError(f"stage {stage}: decor #{index} shelf item {item!r} is not bottle, book, jar, "
                                  "plate or blade")
        return obj(name, (x, y), None, kids)
    if kind == "window":
        w, h = size or (1.2, 0.9)
        glass = pal(entry.get("glass", "#BFE3F2"))
        return obj(name, (x, y), None, [
            part("Frame", (0, 0), "RoundedRect", (w + 0.14, h + 0.14), pal("wallTrim"), 0, corner=0.06),
            part("Glass", (0, 0), "Rect", (w, h), glass, 1),
            part("Shine", (-w / 4, h / 6), "Rect", (w / 6, h * 0.5), alpha("#FFFFFF", 0.35), 2),
            part("Bar", (0, 0), "Rect", (0.05, h), pal("wallTrim"), 2),
            part("Sill", (0, -h / 2 - 0.07), "Rect", (w + 0.3, 0.08), shade(pal("wallTrim"), 0.8), 2),
        ])
    if kind == "plant":
        leaf = pal(entry.get("leaf", "#5FAE5A"))
        pot = col or pal("accent2")
        return obj(name, (x, y), None, [
            part("Pot", (0, 0), "RoundedRect", (0.34, 0.3), pot, 0, pivot=(0.5, 0), corner=0.05),
            part("Leaves", (0, 0.5), "Ellipse", (0.5, 0.5), leaf, 1),
            part("Leaf2", (-0.14, 0.36), "Ellipse", (0.28, 0.26), shade(leaf, 0.85), 1),
            part("Leaf3", (0.15, 0.4), "Ellipse", (0.26, 0.3), shade(leaf, 1.15), 1),
        ])
    if kind == "barrel":
        c = col or pal("table")
        return obj(name, (x, y), None, [
            part("Body", (0, 0), "RoundedRect", (0.42, 0.5), c, 0, pivot=(0.5, 0), corner=0.08),
            part("Hoop0", (0, 0.1), "Rect", (0.44, 0.04), shade(c, 0.6), 1),
            part("Hoop1", (0, 0.38), "Rect", (0.44, 0.04), shade(c, 0.6), 1),
            part("Top", (0, 0.5), "Ellipse", (0.4, 0.1), shade(c, 1.2), 1),
        ])
    if kind == "crate":
        c = col or pal("table")
        return obj(name, (x, y), None, [
            part("Body", (0, 0), "Rect", (0.5, 0.42), c, 0, pivot=(0.5, 0)),
            part("Slat", (0, 0.2), "Rect", (0.5, 0.05), shade(c, 0.7), 1),
            part("Cross", (0, 0.0), "Rect", (0.05, 0.42), shade(c, 0.7), 1, pivot=(0.5, 0)),
        ])
    if kind == "rug":
        w, h = size or (1.6, 0.8)
        c = col or pal("rug")
        return obj(name, (x, y), None, [
            part("Border", (0, 0), "RoundedRect", (w, h), shade(c, 0.8), 0, corner=0.12),
            part("Field", (0, 0), "RoundedRect", (w - 0.16, h - 0.16), c, 1, corner=0.1),
        ])
    if kind == "lamp":
        c = col or pal("accent")
        return obj(name, (x, y), None, [
            part("Cord", (0, 0.3), "Rect", (0.03, 0.6), "#4A3B30", 0),
            part("Shade", (0, 0), "Ellipse", (0.4, 0.22), c, 1),
            part("Glow", (0, -0.08), "Ellipse", (0.22, 0.12), "#FFF2B0", 2),
        ])
    if kind == "frame":
        w, h = size or (0.7, 0.55)
        return obj(name, (x, y), None, [
            part("Frame", (0, 0), "Rect", (w, h), pal("shelf"), 0),
            part("Picture", (0, 0), "Rect", (w - 0.12, h - 0.12), col or pal("accent2"), 1),
            part("Hill", (0, -h / 4), "Ellipse", (w - 0.2, h / 3), shade(col or pal("accent2"), 0.75), 2),
        ])
    if kind == "bench":
        w = entry.get("width", 1.2)
        c = col or pal("table")
        return obj(name, (x, y), None, [
            part("Leg0", (-w / 2 + 0.1, 0), "Rect", (0.07, 0.22), shade(c, 0.6), 0, pivot=(0.5, 0)),
            part("Leg1", (w / 2 - 0.1, 0), "Rect", (0.07, 0.22), shade(c, 0.6), 0, pivot=(0.5, 0)),
            part("Seat", (0, 0.22), "RoundedRect", (w, 0.14), c, 1, pivot=(0.5, 0), corner=0.04),
        ])
    if kind == "post":
        c = col or pal("accent")
        return obj(name, (x, y), None, [
            part("Pole", (0, 0), "Rect", (0.08, 0.9), shade(c, 0.6), 0, pivot=(0.5, 0)),
            part("Board", (0, 0.95), "RoundedRect", (0.6, 0.45), c, 1, corner=0.06),
            part("Lines", (0, 0.95), "Rect", (0.4, 0.06), pal("text"), 2),
        ])
    if kind == "lines":
        # Painted bay lines on a road: "count" bays of "width" starting at x, going right.
        w = entry.get("width", 1.05)
        count = entry.get("count", 1)
        h = entry.get("height", 0.9)
        kids = []
        for i in range(count + 1):
            kids.append(part(f"Line{i}", (i * w - w / 2, 0), "Rect", (0.05, h), alpha("#FFFFFF", 0.7), 0))
        return obj(name, (x, y), None, kids)
    raise LayoutError(f"stage {stage}: decor #{index} has unknown kind {kind!r}")
