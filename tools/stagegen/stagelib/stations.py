"""Production stations: one kit per kind of station, drawn from a few shape layers and wired to its
Tool class with skeletons and particle effects under the animation names that class plays."""

from .art import EFFECT, STAFF, alpha, shade
from .tree import LayoutError, comp, obj, ref, shape_obj, vec


def layer(name, kind, offset, size, color, pivot=None, weight=None, outline=None):
    out = {"name": name, "shape": kind, "offset": vec(*offset), "size": vec(*size), "color": color}
    if pivot is not None:
        out["pivot"] = vec(*pivot)
    if weight is not None:
        out["weight"] = weight
    if outline is not None:
        out["outline"] = outline
    return out


def clip(name, duration, motion="None", loop=True, amplitude=None, events=None):
    out = {"name": name, "duration": duration, "loop": loop, "motion": motion}
    if amplitude is not None:
        out["amplitude"] = amplitude
    if events:
        out["events"] = [{"name": n, "time": t} for n, t in events]
    return out


def skeleton_obj(name, at, layers, clips, order, start=None, scale=None):
    data = {"layers": layers, "animations": clips}
    if start:
        data["animation"] = start
    return obj(name, at, [comp("SkeletonAnimation", skeleton=data),
                          comp("SkeletonRenderer", sortingLayer=STAFF, sortingOrder=order)], scale=scale)


def effect(name, at, looping, colors, duration=0.8, rate=4, burst=2, lifetime=(0.6, 1.0), speed=(0.3, 0.6),
           size=(0.06, 0.12), direction=90, spread=25, gravity=(0, 0), radius=0.1, end_size=1.4, end_alpha=0,
           order=5, max_particles=24):
    return obj(name, at, [
        comp("ParticleEffect", looping=looping, playOnEnable=False, duration=duration, rate=rate, burst=burst,
             maxParticles=max_particles, lifetime=list(lifetime), speed=list(speed), size=list(size),
             direction=direction, spread=spread, radius=radius, gravity=vec(*gravity), startColor=colors[0],
             startColor2=colors[-1], endSize=end_size, endAlpha=end_alpha, shape="Ellipse"),
        comp("ParticleRenderer", sortingLayer=EFFECT, sortingOrder=order),
    ])


def fire_layers(width=0.5):
    return [layer("Outer", "Ellipse", (0, 0.06), (width, 0.22), "#F28C28"),
            layer("Inner", "Ellipse", (0, 0.05), (width * 0.55, 0.13), "#FFD447")]


class Kit:
    """Builds the "Station" object of one kind; `o` is the table's sorting order."""

    def __init__(self, path, color, pal, o):
        self.path = path  # reference path of the station object
        self.c = color
        self.pal = pal
        self.o = o

    def part(self, name, at, kind, size, color, lift=1, pivot=None):
        return shape_obj(name, at, kind, size, color, STAFF, self.o + lift, pivot=pivot)

    def at(self, child):
        return ref(f"{self.path}/{child}")


def _potion_fields(k):
    return {"_Energy": k.at("Energy"), "_MaxScaleTime": 0.2}


def cauldron(k):
    c = k.c
    static = [k.part("LegL", (-0.17, 0), "Rect", (0.06, 0.14), "#4A4452", 1, (0.5, 0)),
              k.part("LegR", (0.17, 0), "Rect", (0.06, 0.14), "#4A4452", 1, (0.5, 0)),
              k.part("Pot", (0, 0.3), "Ellipse", (0.56, 0.44), "#3E3A4A", 1),
              k.part("Rim", (0, 0.48), "Ellipse", (0.6, 0.14), "#5B5668", 2),
              k.part("Brew", (0, 0.485), "Ellipse", (0.48, 0.09), c, 2),
              k.part("Shine", (-0.15, 0.32), "Ellipse", (0.08, 0.16), alpha("#FFFFFF", 0.25), 2)]
    energy = skeleton_obj("Energy", (0, 0.0), fire_layers(0.55), [clip("Fire", 0.45, "Pulse", amplitude=0.18)], k.o + 3)
    spoon = skeleton_obj("Spoon", (0.1, 0.5), [
        layer("Handle", "Rect", (0.04, 0.16), (0.05, 0.36), "#8B5A2B"),
        layer("Scoop", "Ellipse", (0.0, -0.02), (0.11, 0.06), "#6E4622")],
        [clip("Anim", 0.9, "Stir", amplitude=0.07)], k.o + 3)
    bubble = effect("Bubble", (0, 0.52), False, [shade(c, 1.3), c], duration=0.6, burst=3, rate=4, radius=0.16)
    tool = comp("ToolHPPotion", **_potion_fields(k), _Spoon=k.at("Spoon"), _Bubble=k.at("Bubble"))
    return tool, static + [energy, spoon, bubble]


def flask(k):
    c = k.c
    glass = alpha("#DDF3FF", 0.75)
    static = [k.part("Stand", (0, 0), "Rect", (0.44, 0.08), "#4A4452", 1, (0.5, 0)),
              k.part("RingL", (-0.16, 0.08), "Rect", (0.04, 0.16), "#4A4452", 1, (0.5, 0)),
              k.part("RingR", (0.16, 0.08), "Rect", (0.04, 0.16), "#4A4452", 1, (0.5, 0)),
              k.part("Bulb", (0, 0.4), "Ellipse", (0.4, 0.38), glass, 2),
              k.part("Liquid", (0, 0.35), "Ellipse", (0.32, 0.24), c, 2),
              k.part("Neck", (0, 0.58), "Rect", (0.1, 0.2), glass, 2, (0.5, 0)),
              k.part("Cork", (0, 0.78), "Rect", (0.12, 0.06), "#A8773F", 2, (0.5, 0))]
    energy = skeleton_obj("Energy", (0, 0.06), fire_layers(0.28), [clip("Fire", 0.4, "Pulse", amplitude=0.2)], k.o + 3)
    bubble = effect("Bubble", (0, 0.8), False, [shade(c, 1.4), c], duration=0.5, burst=2, rate=4, radius=0.05,
                    speed=(0.25, 0.45))
    tool = comp("ToolMPPotion", **_potion_fields(k), _Bubble=k.at("Bubble"))
    return tool, static + [energy, bubble]


def vat(k):
    c = k.c
    glass = alpha("#E8F6FF", 0.7)
    static = [k.part("Base", (0, 0), "RoundedRect", (0.5, 0.1), "#5B5668", 1, (0.5, 0)),
              k.part("Tank", (0, 0.08), "RoundedRect", (0.42, 0.5), glass, 1, (0.5, 0)),
              k.part("Liquid", (0, 0.1), "RoundedRect", (0.36, 0.34), c, 2, (0.5, 0)),
              k.part("Gem", (0, 0.62), "Ellipse", (0.14, 0.14), shade(c, 1.4), 2)]
    spoon = skeleton_obj("Spoon", (0.05, 0.5), [
        layer("Rod", "Rect", (0.0, 0.12), (0.05, 0.42), "#C9B27A"),
        layer("Tip", "Ellipse", (0.0, 0.34), (0.1, 0.1), shade(c, 1.5))],
        [clip("Anim", 1.0, "Stir", amplitude=0.06)], k.o + 3)
    # The circle fades its line in and out; the line's picture comes with the real art.
    circle = obj("Circle", (0, 0.05), [comp("SpriteRenderer", sprite="", size=[0.9, 0.34], color=c, sortingLayer=STAFF,
                                            sortingOrder=k.o + 1),
                                       comp("ToolMagicCircle", _Line=k.at("Circle"))])
    bubble = effect("Bubble", (0, 0.5), False, [shade(c, 1.5), c], duration=0.8, burst=6, rate=3, radius=0.14)
    tool = comp("ToolHyperPotion", _Spoon=k.at("Spoon"), _EnergyCircle=k.at("Circle"), _Bubble=k.at("Bubble"))
    return tool, static + [circle, spoon, bubble]


def forge(k):
    stone = "#7D7A80"
    static = [k.part("Body", (0, 0), "RoundedRect", (0.72, 0.5), stone, 1, (0.5, 0)),
              k.part("Bricks", (0, 0.26), "Rect", (0.72, 0.03), shade(stone, 0.8), 1),
              k.part("Mouth", (0, 0.17), "RoundedRect", (0.38, 0.22), "#2B2228", 2),
              k.part("Chimney", (0.2, 0.5), "Rect", (0.14, 0.26), shade(stone, 0.85), 1, (0.5, 0)),
              k.part("Ingot", (-0.2, 0.52), "Rect", (0.16, 0.06), k.c, 2)]
    energy = skeleton_obj("Energy", (0, 0.1), fire_layers(0.34), [clip("Fire", 0.35, "Pulse", amplitude=0.22)], k.o + 3)
    smoke = effect("Smoke", (0.2, 0.8), True, ["#9C9AA0", "#C8C6CC"], duration=1.0, rate=3, burst=1,
                   lifetime=(0.9, 1.4), speed=(0.25, 0.45), size=(0.1, 0.16), spread=15, end_size=2.0)
    tool = comp("ToolBlackSmith", _Energy=k.at("Energy"), _MaxScaleTime=0.2, _Smoke=k.at("Smoke"))
    return tool, static + [energy, smoke]


def anvil(k):
    metal = "#5E6570"
    static = [k.part("Stump", (0, 0), "Rect", (0.3, 0.2), "#8B5A2B", 1, (0.5, 0)),
              k.part("Body", (0, 0.2), "Rect", (0.22, 0.12), metal, 1, (0.5, 0)),
              k.part("Face", (-0.04, 0.32), "Rect", (0.5, 0.1), shade(metal, 1.15), 1, (0.5, 0)),
              k.part("Horn", (-0.33, 0.36), "Ellipse", (0.18, 0.07), shade(metal, 1.15), 1),
              k.part("Work", (0.0, 0.44), "Rect", (0.24, 0.04), k.c, 2)]
    # Turned about the grip: the head comes down on the work at three quarters of the swing.
    hammer = skeleton_obj("Hammer", (0.28, 0.5), [
        layer("Handle", "Rect", (-0.1, 0.04), (0.26, 0.05), "#8B5A2B"),
        layer("Head", "Rect", (-0.24, 0.04), (0.08, 0.16), "#3E434A")],
        [clip("anim", 0.5, "Swing", amplitude=28, events=[("action", 0.375)])], k.o + 3)
    sparkle = effect("Sparkle", (0, 0.48), False, ["#FFE27A", "#FF9A3C"], duration=0.2, rate=0, burst=7,
                     lifetime=(0.2, 0.4), speed=(0.8, 1.6), size=(0.03, 0.06), spread=70, gravity=(0, -3),
                     end_size=0.5)
    tool = comp("ToolHammer", _Obj=k.at("Hammer"), _Sparkle=k.at("Sparkle"))
    return tool, static + [hammer, sparkle]


def shieldrack(k):
    metal = "#A9B4C2"
    static = [k.part("Stand", (0, 0), "Rect", (0.06, 0.3), "#6E4622", 1, (0.5, 0)),
              k.part("Foot", (0, 0), "Rect", (0.34, 0.05), "#6E4622", 1, (0.5, 0)),
              k.part("Shield", (0, 0.38), "Ellipse", (0.44, 0.52), metal, 2),
              k.part("Rim", (0, 0.38), "Ellipse", (0.36, 0.44), shade(metal, 0.85), 2),
              k.part("Emblem", (0, 0.38), "Ellipse", (0.22, 0.26), k.c, 2),
              k.part("Paint", (0.3, 0.06), "RoundedRect", (0.14, 0.12), k.c, 2)]
    smoke = effect("Smoke", (0, 0.4), True, [alpha("#FFFFFF", 0.8), "#D8E2EE"], duration=0.8, rate=4, burst=1,
                   lifetime=(0.5, 0.8), speed=(0.1, 0.25), size=(0.06, 0.1), spread=60, radius=0.2)
    stoke = effect("Stoke", (0, 0.4), True, [shade(k.c, 1.5), "#FFF3A0"], duration=0.6, rate=5, burst=2,
                   lifetime=(0.3, 0.5), speed=(0.3, 0.6), size=(0.03, 0.05), spread=180, radius=0.15, end_size=0.4)
    tool = comp("ToolShield", _Smoke=k.at("Smoke"), _Stoke=k.at("Stoke"))
    return tool, static + [smoke, stoke]


def tailor(k):
    static = [k.part("Cloth", (0, 0.02), "Rect", (0.6, 0.14), k.c, 1, (0.5, 0)),
              k.part("Fold", (0.18, 0.1), "Rect", (0.14, 0.08), shade(k.c, 0.8), 1, (0.5, 0)),
              k.part("Spool", (-0.3, 0.04), "Rect", (0.1, 0.18), shade(k.pal("accent"), 1.1), 1, (0.5, 0)),
              k.part("Pins", (-0.3, 0.26), "Ellipse", (0.14, 0.1), "#D9534F", 2)]
    scissors = skeleton_obj("Scissors", (0.02, 0.2), [
        layer("BladeA", "Rect", (-0.08, 0.02), (0.24, 0.04), "#C7CDD6"),
        layer("BladeB", "Rect", (-0.08, -0.02), (0.24, 0.04), "#AEB5BF"),
        layer("Grip", "Ellipse", (0.09, 0.0), (0.1, 0.1), "#E24C4C")],
        [clip("Cut", 0.3, "Swing", amplitude=18)], k.o + 3)
    tool = comp("ToolScissors", _Obj=k.at("Scissors"))
    return tool, static + [scissors]


def desk(k):
    static = [k.part("Sheet", (-0.05, 0.02), "Rect", (0.44, 0.18), "#FBF4E2", 1, (0.5, 0)),
              k.part("Lines", (-0.05, 0.1), "Rect", (0.32, 0.02), shade(k.c, 0.8), 2),
              k.part("Ink", (0.28, 0.02), "RoundedRect", (0.14, 0.14), "#2E2A4A", 1, (0.5, 0)),
              k.part("Seal", (-0.32, 0.06), "Ellipse", (0.1, 0.1), k.c, 2)]
    pen = skeleton_obj("Quill", (0.05, 0.14), [
        layer("Shaft", "Rect", (0.05, 0.14), (0.03, 0.3), "#6B5B45"),
        layer("Feather", "Ellipse", (0.08, 0.24), (0.1, 0.26), "#F4F4F0")],
        [clip("Anim", 0.6, "Swing", amplitude=14)], k.o + 3)
    tool = comp("ToolPen", _Obj=k.at("Quill"))
    return tool, static + [pen]


def chest(k):
    wood = "#9A6332"
    body = skeleton_obj("Chest", (0, 0.0), [
        layer("Body", "Rect", (0, 0.14), (0.5, 0.28), wood),
        layer("Band", "Rect", (0, 0.14), (0.5, 0.04), "#D9B44A"),
        layer("Scroll", "RoundedRect", (0.06, 0.36), (0.34, 0.12), "#F3E6C4"),
        layer("Ribbon", "Rect", (0.06, 0.36), (0.05, 0.12), k.c),
        layer("Lid", "Rect", (0, 0.31), (0.54, 0.08), shade(wood, 0.8))],
        [clip("Down", 0.4, "Bob", loop=False, amplitude=0.05), clip("Jump", 0.35, "Bob", amplitude=0.07)], k.o + 2)
    smoke = effect("Smoke", (0, 0.45), False, [alpha("#FFF8E0", 0.9), shade(k.c, 1.4)], duration=0.6, burst=4, rate=3,
                   lifetime=(0.4, 0.7), speed=(0.3, 0.6), size=(0.04, 0.07), spread=50)
    tool = comp("ToolScrollChest", _Obj=k.at("Chest"), _Smoke=k.at("Smoke"), _TimeScale=1)
    return tool, [body, smoke]


def books(k):
    stack = skeleton_obj("Books", (0, 0.0), [
        layer("Book0", "Rect", (0, 0.05), (0.46, 0.1), shade(k.c, 0.8)),
        layer("Book1", "Rect", (0.03, 0.15), (0.42, 0.1), k.pal("accent")),
        layer("Book2", "Rect", (-0.02, 0.25), (0.44, 0.1), k.c),
        layer("Open", "Rect", (0, 0.35), (0.5, 0.08), "#FBF4E2"),
        layer("Spine", "Rect", (0, 0.35), (0.03, 0.09), shade(k.c, 0.6))],
        [clip("Idle", 2.0, "Breathe", amplitude=0.02), clip("Use", 0.5, "Swing", amplitude=5)], k.o + 2)
    smoke = effect("Smoke", (0, 0.42), False, [alpha("#E8DCC0", 0.8), "#FFFFFF"], duration=0.6, burst=3, rate=3,
                   lifetime=(0.5, 0.8), speed=(0.2, 0.4), size=(0.05, 0.08), spread=60)
    tool = comp("ToolBookStash", _Obj=k.at("Books"), _Smoke=k.at("Smoke"), _TimeScale=1)
    return tool, [stack, smoke]


# --- cooking: ToolCook loops "Idle" and "Use" on its heat and its tool -----------------------

def _cook(k, static, heat_layers, tool_layers, tool_at, tool_use, heat_at=(0, 0), steam_at=(0, 0.5)):
    heat = skeleton_obj("Heat", heat_at, heat_layers,
                        [clip("Idle", 1.6, "Breathe", amplitude=0.03), clip("Use", 0.4, "Pulse", amplitude=0.18)],
                        k.o + 2, start="Idle")
    motion, amp, dur = tool_use
    utensil = skeleton_obj("Utensil", tool_at, tool_layers,
                           [clip("Idle", 1.0), clip("Use", dur, motion, amplitude=amp)], k.o + 3, start="Idle")
    steam = effect("Steam", steam_at, True, [alpha("#FFFFFF", 0.7), alpha("#E6E6E6", 0.6)], duration=1.0, rate=3,
                   burst=1, lifetime=(0.7, 1.1), speed=(0.2, 0.4), size=(0.07, 0.12), spread=20, end_size=1.8)
    tool = comp("ToolCook", _Energy=k.at("Heat"), _Tool2=k.at("Utensil"), _Smoke=k.at("Steam"), Idle="Idle",
                Use="Use")
    return tool, static + [heat, utensil, steam]


def oven(k):
    body = k.pal("accent2")
    static = [k.part("Body", (0, 0), "RoundedRect", (0.66, 0.5), body, 1, (0.5, 0)),
              k.part("Door", (0, 0.2), "RoundedRect", (0.46, 0.26), shade(body, 0.7), 1),
              k.part("Window", (0, 0.2), "RoundedRect", (0.34, 0.16), "#3A2A22", 1),
              k.part("Cake", (0, 0.17), "Ellipse", (0.2, 0.08), k.c, 2)]
    return _cook(k, static, [layer("Glow", "RoundedRect", (0, 0.22), (0.3, 0.12), alpha("#FF9B3D", 0.7))],
                 [layer("Dial", "Ellipse", (0, 0), (0.1, 0.1), "#F4F0E8"),
                  layer("Needle", "Rect", (0, 0.02), (0.02, 0.05), "#D9534F")],
                 (0.22, 0.44), ("Spin", -360, 1.2), steam_at=(-0.15, 0.55))


def griddle(k):
    static = [k.part("Legs", (0, 0), "Rect", (0.56, 0.1), "#4A4452", 1, (0.5, 0)),
              k.part("Plate", (0, 0.12), "RoundedRect", (0.7, 0.1), "#3A3840", 2),
              k.part("Food0", (-0.16, 0.2), "Ellipse", (0.16, 0.08), k.c, 2),
              k.part("Food1", (0.08, 0.2), "Ellipse", (0.16, 0.08), shade(k.c, 0.9), 2)]
    return _cook(k, static, [layer("Heat", "Rect", (0, 0.07), (0.6, 0.05), alpha("#FF7A2E", 0.8))],
                 [layer("Blade", "Rect", (-0.08, 0), (0.14, 0.03), "#C7CDD6"),
                  layer("Handle", "Rect", (0.06, 0.02), (0.16, 0.03), "#6E4622")],
                 (0.2, 0.26), ("Swing", 18, 0.45))


def fryer(k):
    steel = "#B8C0CA"
    static = [k.part("Body", (0, 0), "RoundedRect", (0.6, 0.34), steel, 1, (0.5, 0)),
              k.part("Oil", (0, 0.33), "Ellipse", (0.5, 0.1), "#E8B94A", 2)]
    return _cook(k, static, [layer("Bubbles", "Ellipse", (0, 0.34), (0.36, 0.06), alpha("#FFF2B0", 0.8))],
                 [layer("Basket", "Rect", (0, 0), (0.26, 0.14), alpha("#6B7078", 0.9)),
                  layer("Food", "Ellipse", (0, 0.06), (0.18, 0.08), k.c),
                  layer("Handle", "Rect", (0.2, 0.06), (0.18, 0.03), "#2E2A2A")],
                 (-0.02, 0.4), ("Bob", 0.05, 0.5))


def grill(k):
    static = [k.part("Box", (0, 0), "RoundedRect", (0.64, 0.22), "#3A3840", 1, (0.5, 0)),
              k.part("Grate", (0, 0.24), "Rect", (0.62, 0.04), "#7D7A80", 2),
              k.part("Skewer0", (-0.12, 0.28), "Rect", (0.04, 0.06), k.c, 2, (0.5, 0)),
              k.part("Skewer1", (0.12, 0.28), "Rect", (0.04, 0.06), k.c, 2, (0.5, 0))]
    return _cook(k, static, [layer("Coals", "Ellipse", (0, 0.16), (0.5, 0.1), alpha("#FF5A1F", 0.85))],
                 [layer("Fan", "Ellipse", (0, 0), (0.2, 0.12), shade(k.pal("accent"), 1.1)),
                  layer("Stick", "Rect", (0.0, -0.1), (0.03, 0.14), "#6E4622")],
                 (0.32, 0.36), ("Swing", 24, 0.35))


def pizzaoven(k):
    brick = "#B5533C"
    static = [k.part("Base", (0, 0), "Rect", (0.72, 0.12), shade(brick, 0.7), 1, (0.5, 0)),
              k.part("Dome", (0, 0.3), "Ellipse", (0.7, 0.5), brick, 1),
              k.part("Mouth", (0, 0.22), "RoundedRect", (0.32, 0.18), "#2B1A14", 2)]
    return _cook(k, static, [layer("Fire", "Ellipse", (0, 0.22), (0.24, 0.12), "#FFA33A")],
                 [layer("Peel", "Ellipse", (0, 0), (0.2, 0.1), "#D9A460"),
                  layer("Pizza", "Ellipse", (0, 0.01), (0.14, 0.06), k.c),
                  layer("Handle", "Rect", (0.18, 0), (0.22, 0.03), "#8B5A2B")],
                 (0.26, 0.12), ("Bob", 0.04, 0.6), steam_at=(0.1, 0.6))


def pan(k):
    static = [k.part("Hob", (0, 0), "Rect", (0.6, 0.1), "#4A4452", 1, (0.5, 0))]
    return _cook(k, static, [layer("Flame", "Ellipse", (0, 0.12), (0.4, 0.08), alpha("#4FA3FF", 0.8))],
                 [layer("Pan", "Ellipse", (0, 0), (0.42, 0.12), "#3A3840"),
                  layer("Food", "Ellipse", (0, 0.02), (0.28, 0.07), k.c),
                  layer("Handle", "Rect", (0.3, 0.01), (0.22, 0.04), "#2E2A2A")],
                 (-0.04, 0.18), ("Bob", 0.05, 0.5))


# --- general stations: ToolAnimAndFx with its names given here -------------------------------

def _anim_fx(k, layers, work, fx_at=(0, 0.5), fx_colors=None, at=(0, 0)):
    motion, amp, dur = work
    body = skeleton_obj("Body", at, layers, [
        clip("Appear", 0.4, "Pulse", loop=False, amplitude=0.1),
        clip("Work", dur, motion, amplitude=amp),
        clip("Idle", 1.8, "Breathe", amplitude=0.02)], k.o + 2)
    colors = fx_colors or [alpha("#FFFFFF", 0.8), alpha(shade(k.c, 1.4), 0.8)]
    fx = effect("Fx", fx_at, False, colors, duration=0.6, burst=3, rate=3, lifetime=(0.5, 0.9), speed=(0.2, 0.4),
                size=(0.05, 0.1), spread=30)
    tool = comp("ToolAnimAndFx", _Obj=k.at("Body"), _FX=k.at("Fx"), _TimeScale=1, _AppearAnimName="Appear",
                _ActivateAnimName="Work", _IdleAnimName="Idle")
    return tool, [body, fx]


def machine(k):
    body = k.pal("accent")
    return _anim_fx(k, [
        layer("Case", "RoundedRect", (0, 0.28), (0.5, 0.56), body),
        layer("Panel", "Rect", (0, 0.42), (0.36, 0.12), shade(body, 0.7)),
        layer("Spout", "Rect", (0, 0.3), (0.08, 0.08), "#3A3840"),
        layer("Cup", "RoundedRect", (0, 0.1), (0.16, 0.14), "#FFFFFF"),
        layer("Drink", "Rect", (0, 0.15), (0.12, 0.03), k.c)], ("Bob", 0.02, 0.35), fx_at=(0, 0.3))


def blender(k):
    return _anim_fx(k, [
        layer("Base", "RoundedRect", (0, 0.07), (0.3, 0.14), "#4A4452"),
        layer("Jar", "RoundedRect", (0, 0.32), (0.26, 0.36), alpha("#E8F6FF", 0.8)),
        layer("Mix", "RoundedRect", (0, 0.26), (0.22, 0.22), k.c),
        layer("Lid", "Rect", (0, 0.51), (0.28, 0.05), "#3A3840")], ("Swing", 6, 0.2), fx_at=(0, 0.6))


def shaker(k):
    return _anim_fx(k, [
        layer("Cup", "RoundedRect", (0, 0.2), (0.22, 0.4), alpha("#F4F8FF", 0.85)),
        layer("Tea", "RoundedRect", (0, 0.16), (0.18, 0.28), k.c),
        layer("Pearls", "Rect", (0, 0.05), (0.16, 0.06), "#3A2A22"),
        layer("Lid", "RoundedRect", (0, 0.42), (0.24, 0.06), k.pal("accent"))], ("Swing", 20, 0.3),
        fx_at=(0, 0.5), at=(-0.1, 0))


def whisk(k):
    return _anim_fx(k, [
        layer("Bowl", "Ellipse", (0, 0.12), (0.44, 0.22), "#3A3033"),
        layer("Tea", "Ellipse", (0, 0.2), (0.36, 0.08), k.c),
        layer("Whisk", "RoundedRect", (0.06, 0.3), (0.08, 0.2), "#D9C38C")], ("Stir", 0.04, 0.4), fx_at=(0, 0.3))


def softserve(k):
    return _anim_fx(k, [
        layer("Case", "RoundedRect", (0, 0.3), (0.46, 0.6), "#F4F0F6"),
        layer("Stripe", "Rect", (0, 0.46), (0.46, 0.06), k.pal("accent")),
        layer("Lever", "Rect", (0.12, 0.2), (0.14, 0.04), "#B8C0CA"),
        layer("Cone", "Rect", (0, 0.06), (0.1, 0.12), "#D9A460"),
        layer("Swirl", "Ellipse", (0, 0.16), (0.14, 0.1), k.c)], ("Bob", 0.02, 0.5), fx_at=(0, 0.7))


def piping(k):
    return _anim_fx(k, [
        layer("Tray", "Rect", (0, 0.03), (0.6, 0.06), "#B8C0CA"),
        layer("Sweet0", "Ellipse", (-0.18, 0.1), (0.12, 0.08), k.c),
        layer("Sweet1", "Ellipse", (0.0, 0.1), (0.12, 0.08), shade(k.c, 1.25)),
        layer("Bag", "Ellipse", (0.18, 0.24), (0.16, 0.26), "#FBF4E2")], ("Bob", 0.05, 0.4), fx_at=(0.1, 0.3))


def wheel(k):
    return _anim_fx(k, [
        layer("Stand", "Rect", (0, 0.08), (0.3, 0.16), "#6E4622"),
        layer("Wheel", "Ellipse", (0, 0.32), (0.34, 0.34), "#9AA3AE"),
        layer("Hub", "Ellipse", (0, 0.32), (0.1, 0.1), k.c)], ("Pulse", 0.06, 0.25),
        fx_at=(0, 0.4), fx_colors=["#FFF3A0", shade(k.c, 1.4)])


def board(k):
    return _anim_fx(k, [
        layer("Board", "RoundedRect", (0, 0.04), (0.56, 0.08), "#D9A460"),
        layer("Bread", "RoundedRect", (-0.06, 0.13), (0.34, 0.1), "#E8C27A"),
        layer("Filling", "Rect", (-0.06, 0.13), (0.34, 0.03), k.c),
        layer("Knife", "Rect", (0.22, 0.2), (0.04, 0.2), "#C7CDD6")], ("Swing", 10, 0.35), fx_at=(0, 0.3))


def roller(k):
    return _anim_fx(k, [
        layer("Mat", "Rect", (0, 0.03), (0.6, 0.06), "#E6D2A8"),
        layer("Roll", "Ellipse", (0, 0.14), (0.46, 0.18), "#F3D9A4"),
        layer("Cream", "Ellipse", (0, 0.14), (0.22, 0.1), k.c)], ("Stir", 0.05, 0.6), fx_at=(0, 0.3))


KITS = {
    "cauldron": cauldron, "flask": flask, "vat": vat, "forge": forge, "anvil": anvil, "shieldrack": shieldrack,
    "tailor": tailor, "desk": desk, "chest": chest, "books": books,
    "oven": oven, "griddle": griddle, "fryer": fryer, "grill": grill, "pizzaoven": pizzaoven, "pan": pan,
    "machine": machine, "blender": blender, "shaker": shaker, "whisk": whisk, "softserve": softserve,
    "piping": piping, "wheel": wheel, "board": board, "roller": roller,
}


def station(kit, path, color, pal, order, stage):
    """The "Station" object of a table (at the table top) and the Tool class it carries."""
    if kit not in KITS:
        raise LayoutError(f"stage {stage}: unknown station kit {kit!r} (known: {', '.join(sorted(KITS))})")
    tool, children = KITS[kit](Kit(path, color, pal, order))
    return obj("Station", None, [tool], children), tool["type"]
