"""The character templates: the player's cat, waiters, chefs, cashiers and the customers.

Side views face left (the walker mirrors them for the right), so eyes, nose and snout sit a
little left of the middle and the tail to the right. A figure is about one unit tall with its
origin at the feet."""

from .stations import clip, layer
from .tree import comp, obj, ref

# Every name the figures are asked to play: the walks of both skeleton sets, carrying, cooking,
# idling and sleeping.
WALKS = ["Walk1_Side", "Walk1_Back", "Walk1_Front", "Walk1_Carry_Side", "Walk1_Carry_Back", "Walk1_Carry_Front",
         "Walk2_Side", "Walk2_Back", "Walk2_Front", "Walk2_Carry_Side", "Walk2_Carry_Back", "Walk2_Carry_Front"]


def animations(face, sleep_z=False):
    """`face`: the layers a back view hides; `sleep_z`: the figure has "Zzz" and "EyesShut" layers,
    which show a "z" and closed eyes only while it sleeps."""
    out = [clip("Idle", 1.6, "Breathe", amplitude=0.04)]
    out += [clip(name, 0.5, "Bob", amplitude=0.06 if "Carry" not in name else 0.04) for name in WALKS]
    out += [clip("Cook", 0.6, "Stir", amplitude=0.04), clip("Cook_Back", 0.6, "Stir", amplitude=0.04),
            clip("Cook_Front", 0.6, "Stir", amplitude=0.04),
            clip("Start_Cook", 0.3, "Pulse", loop=False, amplitude=0.06),
            clip("End_Cook", 0.3, "Pulse", loop=False, amplitude=0.06),
            clip("Sleep", 2.6, "Breathe", amplitude=0.07)]
    if sleep_z:
        out[-1]["sprites"] = {"Zzz": SLEEP_SPRITE, "EyesShut": SHUT_EYES_SPRITE}
        out[-1]["hidden"] = ["EyeL", "EyeR"]
    # Walking away or cooking at a back table, a figure shows the back of its head.
    for c in out:
        if c["name"].endswith("_Back"):
            c["hidden"] = list(face)
    return out


# Drawn above a sleeping member of staff; the layer has no size of its own, so it shows nothing
# until the sleep animation puts the picture on it.
SLEEP_SPRITE = "props/zzz"
SHUT_EYES_SPRITE = "props/eyes_shut"


CAT_FACE = ("Muzzle", "EyeL", "EyeR", "Nose", "Whisker")
# The parts drawn with the soft dark outline the pictures have; inner details go without.
OUTLINED = {"Tail", "FootL", "FootR", "Body", "EarL", "EarR", "Head", "BunEarL", "BunEarR", "PigEarL", "PigEarR",
            "DogEarL", "DogEarR"}
OUTLINE = 0.022


def outlined(layers):
    for item in layers:
        if item["name"] in OUTLINED:
            item["outline"] = OUTLINE
    return layers
CUSTOMER_FACE = ("Muzzle", "Snout", "EyeL", "EyeR", "Nose")


def cat_layers(fur, belly, outfit, extras_back=(), extras_front=()):
    ink = "#2B2530"
    pink = "#F59AAE"
    out = [layer("Shadow", "Ellipse", (0, 0.02), (0.56, 0.14), "#00000040", weight=0),
           layer("Tail", "RoundedRect", (0.25, 0.34), (0.09, 0.36), fur),
           layer("TailTip", "Ellipse", (0.25, 0.52), (0.11, 0.1), belly),
           layer("FootL", "Ellipse", (-0.11, 0.05), (0.16, 0.1), fur),
           layer("FootR", "Ellipse", (0.11, 0.05), (0.16, 0.1), fur),
           layer("Body", "Ellipse", (0, 0.3), (0.46, 0.48), fur),
           layer("Belly", "Ellipse", (-0.02, 0.27), (0.28, 0.3), belly)]
    out += list(extras_back)
    out += [layer("Outfit", "RoundedRect", (0, 0.3), (0.42, 0.26), outfit),
            layer("EarL", "Ellipse", (-0.15, 0.9), (0.14, 0.18), fur),
            layer("EarR", "Ellipse", (0.14, 0.9), (0.14, 0.18), fur),
            layer("EarInL", "Ellipse", (-0.15, 0.89), (0.07, 0.1), pink),
            layer("EarInR", "Ellipse", (0.14, 0.89), (0.07, 0.1), pink),
            layer("Head", "Ellipse", (0, 0.7), (0.52, 0.42), fur),
            layer("Muzzle", "Ellipse", (-0.05, 0.64), (0.22, 0.13), belly),
            layer("EyeL", "Ellipse", (-0.15, 0.73), (0.06, 0.09), ink),
            layer("EyeR", "Ellipse", (0.05, 0.73), (0.06, 0.09), ink),
            layer("Nose", "Ellipse", (-0.05, 0.67), (0.06, 0.04), pink),
            layer("Whisker", "Rect", (-0.05, 0.63), (0.3, 0.012), "#00000050")]
    out += list(extras_front)
    out.append(layer("EyesShut", "Ellipse", (-0.05, 0.72), (0, 0), "#FFFFFF"))
    out.append(layer("Zzz", "Ellipse", (0.3, 1.22), (0, 0), "#FFFFFF"))
    return out


def staff(name, character, fur, belly, outfit, back=(), front=()):
    skeleton = {"layers": outlined(cat_layers(fur, belly, outfit, back, front)),
                "animations": animations(CAT_FACE, sleep_z=True),
                "animation": "Idle"}
    behaviour = comp("MainCharacter" if character == "MainCharacter" else "Employee", CharacterType=character)
    behaviour.update(ProductPoint=ref("ProductPoint"), skeleton=ref("."), renderer=ref("."))
    return obj(name, None, [comp("SkeletonAnimation", skeleton=skeleton),
                            comp("SkeletonRenderer", sortingLayer="EmployeeRender"),
                            comp("MovementOnPath"), behaviour],
               [obj("ProductPoint", (0, 0.42))], tag=name)


def main_character():
    scarf = "#D8433B"
    return staff("MainCharacter", "MainCharacter", "#F2A65A", "#FFE2BF", "#F7F1E6",
                 front=[layer("Scarf", "RoundedRect", (0, 0.5), (0.44, 0.1), scarf),
                        layer("ScarfEnd", "RoundedRect", (0.12, 0.4), (0.09, 0.16), scarf),
                        layer("Stripe0", "Rect", (-0.05, 0.88), (0.05, 0.05), "#D9873C"),
                        layer("Stripe1", "Rect", (0.05, 0.88), (0.05, 0.05), "#D9873C")])


def employee():
    return staff("Employee", "Employee", "#9FA6B2", "#E9ECF1", "#4F86C6",
                 front=[layer("Strap", "Rect", (0, 0.45), (0.3, 0.04), "#3D6DA6"),
                        layer("Pocket", "Rect", (0.05, 0.26), (0.12, 0.07), "#3D6DA6")])


def chef():
    return staff("Chef", "Chef", "#F4F1EA", "#FFFFFF", "#E8E4DA",
                 front=[layer("Scarf", "RoundedRect", (0, 0.5), (0.34, 0.07), "#D8433B"),
                        layer("HatBand", "Rect", (0, 0.95), (0.34, 0.1), "#FFFFFF"),
                        layer("HatTop", "Ellipse", (0, 1.07), (0.4, 0.2), "#FFFFFF"),
                        layer("HatPuff", "Ellipse", (-0.08, 1.1), (0.16, 0.12), "#F1EEE8")])


def casher():
    return staff("Casher", "Casher", "#5A4A42", "#C9B29E", "#3FA46A",
                 front=[layer("Shirt", "Rect", (0, 0.38), (0.1, 0.22), "#F4F1EA"),
                        layer("Tie", "Rect", (0, 0.36), (0.05, 0.14), "#D8433B"),
                        layer("Cap", "RoundedRect", (0, 0.92), (0.36, 0.08), "#3FA46A")])


CUSTOMER_SKINS = {
    # fur, light parts, ears shown, shirt
    "Pig": ("#F6B8C0", "#FAD2D8", "pig", "#5B8DD9"),
    "Dog": ("#C8925A", "#EED6B6", "dog", "#D9534F"),
    "Dog2": ("#D9D4CC", "#FFFFFF", "dog", "#4FA36A"),
    "Rabbit": ("#F4F1EC", "#FFFFFF", "rabbit", "#9B6BC9"),
}
EAR_LAYERS = {"pig": ["PigEarL", "PigEarR"], "dog": ["DogEarL", "DogEarR"], "rabbit": ["BunEarL", "BunEarR", "BunInL",
                                                                                        "BunInR"]}


def customer():
    white = "#FFFFFF"
    ink = "#2B2530"
    layers = [layer("Shadow", "Ellipse", (0, 0.02), (0.56, 0.14), "#00000040", weight=0),
              layer("Tail", "Ellipse", (0.23, 0.28), (0.14, 0.14), white),
              layer("FootL", "Ellipse", (-0.11, 0.05), (0.16, 0.1), white),
              layer("FootR", "Ellipse", (0.11, 0.05), (0.16, 0.1), white),
              layer("Body", "Ellipse", (0, 0.3), (0.48, 0.48), white),
              layer("Shirt", "RoundedRect", (0, 0.3), (0.46, 0.3), white),
              layer("Collar", "Rect", (0, 0.45), (0.3, 0.05), "#FFFFFFCC"),
              layer("BunEarL", "Ellipse", (-0.11, 1.0), (0.12, 0.34), white),
              layer("BunEarR", "Ellipse", (0.09, 1.0), (0.12, 0.34), white),
              layer("BunInL", "Ellipse", (-0.11, 1.0), (0.06, 0.24), "#F59AAE"),
              layer("BunInR", "Ellipse", (0.09, 1.0), (0.06, 0.24), "#F59AAE"),
              layer("PigEarL", "Ellipse", (-0.17, 0.88), (0.13, 0.11), white),
              layer("PigEarR", "Ellipse", (0.15, 0.88), (0.13, 0.11), white),
              layer("Head", "Ellipse", (0, 0.7), (0.52, 0.44), white),
              layer("DogEarL", "Ellipse", (-0.25, 0.72), (0.13, 0.28), white),
              layer("DogEarR", "Ellipse", (0.23, 0.72), (0.13, 0.28), white),
              layer("Muzzle", "Ellipse", (-0.05, 0.63), (0.24, 0.15), white),
              layer("Snout", "Ellipse", (-0.07, 0.64), (0.16, 0.11), white),
              layer("EyeL", "Ellipse", (-0.15, 0.74), (0.06, 0.08), ink),
              layer("EyeR", "Ellipse", (0.05, 0.74), (0.06, 0.08), ink),
              layer("Nose", "Ellipse", (-0.06, 0.67), (0.07, 0.045), ink)]
    skins = []
    for name, (fur, light, ears, shirt) in CUSTOMER_SKINS.items():
        parts = {"Tail": {"color": light if ears == "rabbit" else fur}, "FootL": {"color": fur},
                 "FootR": {"color": fur}, "Body": {"color": fur}, "Shirt": {"color": shirt},
                 "Head": {"color": fur}, "Muzzle": {"color": light}}
        for kind, names in EAR_LAYERS.items():
            for n in names:
                if kind != ears:
                    parts[n] = {"color": "#FFFFFF00"}
                elif not n.startswith("BunIn"):
                    parts[n] = {"color": fur if kind != "dog" else "#7A5A40" if name == "Dog2" else "#8C5A32"}
        if name == "Pig":
            parts["Snout"] = {"color": "#EE98A6"}
            parts["Nose"] = {"color": "#C96A7A"}
            parts["Muzzle"] = {"color": "#FFFFFF00"}
        else:
            parts["Snout"] = {"color": "#FFFFFF00"}
        skins.append({"name": name, "layers": parts})
    skeleton = {"layers": outlined(layers), "animations": animations(CUSTOMER_FACE), "skins": skins, "skin": "Pig",
                "animation": "Idle"}
    behaviour = comp("Customer", CharacterType="Customer", ProductPoint=ref("ProductPoint"), skeleton=ref("."),
                     renderer=ref("."))
    return obj("Customer", None, [comp("SkeletonAnimation", skeleton=skeleton),
                                  comp("SkeletonRenderer", sortingLayer="CustomerRender"),
                                  comp("MovementOnPath"), behaviour],
               [obj("ProductPoint", (0, 0.42))], tag="Customer")


PREFABS = {
    "MainCharacter": main_character,
    "Employee": employee,
    "Chef": chef,
    "Casher": casher,
    "Customer": customer,
}
