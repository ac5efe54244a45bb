"""Walkway graphs: points with a role, directed neighbour lists, reachability and the graph object."""

import re
from collections import deque

from .tree import LayoutError, comp, obj, ref

POINT_TYPES = ("None", "Start", "End", "Order", "Obj", "Turn", "Out", "In")
NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
# The live route search walks simple paths without a visited set, so its work grows with the
# number of independent loops; the shop's walkways are trees or close to it.
MAX_LOOPS = 3

GRAPH_OBJECTS = {"customer": "CustomerPath", "employee": "EmployeePath", "casher": "CasherPath"}
TABLE_SUFFIX = {"customer": "Customer", "employee": "Employee", "casher": "Casher"}


class Point:
    def __init__(self, name, x, y, kind="None"):
        self.name = name
        self.x = x
        self.y = y
        self.kind = kind
        self.neighbours = []  # names, in the order that breaks route ties
        self.one_way = False
        self.tool = None  # path of the station object, for Obj points

    def __repr__(self):
        return f"{self.name}({self.x}, {self.y}, {self.kind})"


class Graph:
    def __init__(self, stage, key):
        self.stage = stage
        self.key = key
        self.object_name = GRAPH_OBJECTS[key]
        self.points = {}

    def fail(self, message):
        raise LayoutError(f"stage {self.stage}, {self.object_name}: {message}")

    def add(self, name, x, y, kind="None"):
        if not NAME.match(name):
            self.fail(f"point name {name!r} must be letters, digits and '_', starting with a letter")
        if name in self.points:
            self.fail(f"two points named {name!r}")
        if kind not in POINT_TYPES:
            self.fail(f"point {name!r} has unknown type {kind!r} (known: {', '.join(POINT_TYPES)})")
        self.points[name] = Point(name, float(x), float(y), kind)
        return self.points[name]

    def point(self, name, what="a reference"):
        if name not in self.points:
            self.fail(f"{what} names point {name!r}, which the graph does not have")
        return self.points[name]

    def edge(self, a, b):
        pa, pb = self.point(a, "a link"), self.point(b, "a link")
        if a == b:
            self.fail(f"a link from {a!r} to itself")
        if b in pa.neighbours:
            self.fail(f"the link {a} > {b} is given twice")
        pa.neighbours.append(pb.name)

    def link(self, chain):
        """'A-B-C' links both ways along the chain; 'A>B' one way; both may be mixed."""
        parts = re.split(r"\s*([->])\s*", chain.strip())
        if len(parts) < 3 or len(parts) % 2 == 0:
            self.fail(f"link {chain!r} is not of the form 'A-B', 'A>B' or a chain of them")
        for i in range(0, len(parts) - 2, 2):
            a, sep, b = parts[i], parts[i + 1], parts[i + 2]
            self.edge(a, b)
            if sep == "-":
                self.edge(b, a)

    # --- checks -------------------------------------------------------------------------------

    def reachable_from(self, name):
        seen = {name}
        queue = deque([name])
        while queue:
            for n in self.points[queue.popleft()].neighbours:
                if n not in seen:
                    seen.add(n)
                    queue.append(n)
        return seen

    def require_routes(self, sources, targets, what):
        for s in sources:
            self.point(s, what)
            reach = self.reachable_from(s)
            for t in targets:
                self.point(t, what)
                if t != s and t not in reach:
                    self.fail(f"{what}: no route from {s} to {t}")

    def loops(self):
        """Independent loops of the graph taken without direction (edges - points + parts)."""
        undirected = set()
        for p in self.points.values():
            for n in p.neighbours:
                undirected.add(tuple(sorted((p.name, n))))
        parts = 0
        seen = set()
        adjacency = {name: set() for name in self.points}
        for a, b in undirected:
            adjacency[a].add(b)
            adjacency[b].add(a)
        for name in self.points:
            if name in seen:
                continue
            parts += 1
            stack = [name]
            seen.add(name)
            while stack:
                for n in adjacency[stack.pop()]:
                    if n not in seen:
                        seen.add(n)
                        stack.append(n)
        return len(undirected) - len(self.points) + parts

    def check_shape(self):
        for p in self.points.values():
            if not p.neighbours:
                self.fail(f"point {p.name} has no neighbour; every point needs one")
        loops = self.loops()
        if loops > MAX_LOOPS:
            self.fail(f"{loops} loops; the route search needs walkways that are (nearly) trees, at most {MAX_LOOPS}")
        for p in self.points.values():
            if p.kind == "Out" and not any(self.points[n].kind == "In" for n in p.neighbours):
                self.fail(f"Out point {p.name} must neighbour the In point on the inner side of its gap")
            if p.kind == "In" and not any(self.points[n].kind == "Out" for n in p.neighbours):
                self.fail(f"In point {p.name} must neighbour the Out point on the outer side of its gap")

    def count_types(self):
        out = {}
        for p in self.points.values():
            out[p.kind] = out.get(p.kind, 0) + 1
        return dict(sorted(out.items()))

    # --- template -----------------------------------------------------------------------------

    def path(self, name):
        self.point(name)
        return f"{self.object_name}/{name}"

    def node_ref(self, name):
        return ref(self.path(name))

    def road_ref(self, name):
        return ref(self.path(name), "PointRoadController")

    def build(self, stage_number):
        node_type = "PathNode" if self.key == "customer" else "PathNode_Employee"
        children = []
        for p in self.points.values():
            road = comp("PointRoadController", _PointType=p.kind)
            if p.tool:
                road["_MainTool"] = ref(p.tool)
            node = comp(node_type, _NeighborNode=[self.node_ref(n) for n in p.neighbours], _BonusScore=0,
                        _OneWay=p.one_way)
            children.append(obj(p.name, (p.x, p.y), [road, node]))
        system = comp("PathFindingSystem", _MappingData=f"Navigation/Stage{stage_number}{TABLE_SUFFIX[self.key]}",
                      _PreviousMapping=True)
        return obj(self.object_name, None, [system], children)


def parse_graph(stage, key, data):
    """A graph from its layout entry: {"points": {"Name": [x, y] or [x, y, "Type"]}, "links": [...],
    "oneWay": [names]}."""
    g = Graph(stage, key)
    if not isinstance(data, dict):
        g.fail("expected an object with \"points\" and \"links\"")
    unknown = set(data) - {"points", "links", "oneWay"}
    if unknown:
        g.fail(f"unknown keys {sorted(unknown)}")
    for name, given in data.get("points", {}).items():
        if not isinstance(given, list) or len(given) not in (2, 3) or not all(
                isinstance(v, (int, float)) for v in given[:2]):
            g.fail(f"point {name!r}: expected [x, y] or [x, y, \"Type\"], got {given!r}")
        g.add(name, given[0], given[1], given[2] if len(given) == 3 else "None")
    for chain in data.get("links", []):
        g.link(chain)
    for name in data.get("oneWay", []):
        g.point(name, "oneWay").one_way = True
    return g
