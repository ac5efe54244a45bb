"""Template objects, components and references as plain dicts in the engine's template form."""

STAFF_ORDER_BASE = 525     # props on the staff side: 525 - 40*y, as the staff figures draw
CUSTOMER_ORDER_BASE = 500  # counters and props on the customers' side: 500 - 40*y
ORDER_PER_UNIT = 40


class LayoutError(Exception):
    """A layout that cannot make a valid stage; the message names the stage and the fault."""


def staff_order(y):
    return STAFF_ORDER_BASE - int(y * ORDER_PER_UNIT)


def customer_order(y):
    return CUSTOMER_ORDER_BASE - int(y * ORDER_PER_UNIT)


def r(value):
    """Rounds away float noise so that output is stable across runs and machines."""
    out = round(float(value), 4)
    return 0.0 if out == 0 else out


def vec(x, y):
    return [r(x), r(y)]


def obj(name, position=None, components=None, children=None, active=True, scale=None, tag=None):
    node = {"name": name}
    if not active:
        node["active"] = False
    if tag:
        node["tag"] = tag
    if position is not None and (position[0] or position[1]):
        node["position"] = vec(*position)
    if scale is not None:
        node["scale"] = vec(*scale)
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def comp(type_name, **fields):
    out = {"type": type_name}
    out.update(fields)
    return out


def ref(path, component=None):
    out = {"ref": path}
    if component:
        out["component"] = component
    return out


def shape(kind, size, color, layer, order, pivot=None, corner=None):
    fields = {"shape": kind, "size": vec(*size), "color": color, "sortingLayer": layer, "sortingOrder": int(order)}
    if pivot is not None:
        fields["pivot"] = vec(*pivot)
    if corner is not None:
        fields["cornerRadius"] = r(corner)
    return comp("ShapeRenderer", **fields)


def shape_obj(name, at, kind, size, color, layer, order, pivot=None, corner=None, active=True):
    return obj(name, at, [shape(kind, size, color, layer, order, pivot, corner)], active=active)


def check_unique_children(node, path="."):
    """Every object's children carry distinct names, or a path could name the wrong one."""
    seen = set()
    for child in node.get("children", []):
        name = child["name"]
        if name in seen:
            raise LayoutError(f"two children named {name!r} under {path}")
        seen.add(name)
        check_unique_children(child, name if path == "." else f"{path}/{name}")


def find_path(root, path):
    """The object at a reference path, or None."""
    node = root
    for part in path.split("/"):
        if part in ("", "."):
            continue
        node = next((c for c in node.get("children", []) if c["name"] == part), None)
        if node is None:
            return None
    return node


_ROOT = object()


def check_refs(root, value=_ROOT, where=""):
    """Every {"ref": ...} in the tree names an existing object (and, when asked, a component on it).
    Faults name the JSON pointer of the reference, as the engine's loader does."""
    if value is _ROOT:
        value = root
    if isinstance(value, dict):
        if "ref" in value and set(value) <= {"ref", "component"}:
            target = find_path(root, value["ref"])
            if target is None:
                raise LayoutError(f"{where}: reference to missing object {value['ref']!r}")
            want = value.get("component")
            if want and not any(c["type"] == want for c in target.get("components", [])):
                raise LayoutError(f"{where}: no {want} on {value['ref']!r}")
            return
        for k, v in value.items():
            check_refs(root, v, f"{where}/{k}")
    elif isinstance(value, list):
        for i, v in enumerate(value):
            check_refs(root, v, f"{where}/{i}")
