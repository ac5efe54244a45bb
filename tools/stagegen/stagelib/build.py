"""One stage template from its layout and its stage table: the scene, the graphs, the slots and the
StageController that names them, with every check the layout must pass."""

from . import art
from .graph import parse_graph
from .stations import station
from .tree import LayoutError, check_refs, check_unique_children, comp, obj, r, ref, staff_order

DIRECTIONS = ("None", "Left", "Right", "TopLeft", "Top", "TopRight", "BottomLeft", "Bottom", "BottomRight")
FACES = ("Top", "Bottom", "Left", "Right")
VIEW_HALF_WIDTH = 2.6  # places staff and customers use stay inside the portrait view
LAYOUT_KEYS = {"stage", "controller", "theme", "edges", "wall", "front", "door", "counter", "limitCustomer", "graphs",
               "customerEnter", "customerExit", "employeeStarts", "chefStarts", "casherStarts", "rest",
               "restCasher", "slots", "additions", "products", "stations", "deliveries", "decor", "cargo"}
CARGO_STAGE = 6
CASHIER_STAGES = (5, 6, 7)
# The stage controllers a layout may ask for: the common one and the variants the game registers.
CONTROLLERS = ("StageController", "Stage6Controller", "Stage7Controller")
# The cargo stage's vehicles, orders and queue need their own controller.
CARGO_CONTROLLER = "Stage6Controller"


class Geometry:
    def __init__(self, layout, fail):
        edges = layout.get("edges") or {}
        try:
            self.top = float(edges["top"])
            self.bottom = float(edges["bottom"])
            self.wall = float(layout["wall"])
            self.counter_y = float(layout["counter"]["y"])
            self.counter_pieces = [(float(a), float(b)) for a, b in layout["counter"]["pieces"]]
        except (KeyError, TypeError, ValueError) as e:
            fail(f"edges, wall and counter {{y, pieces}} are required ({e})")
        self.front = None if layout.get("front") is None else float(layout["front"])
        self.door = float(layout.get("door", 0.0))
        if not self.bottom < self.counter_y < self.wall < self.top:
            fail("expected bottom edge < counter < back wall < top edge")


def table_base(at, face, width=None):
    x, y = at
    if face == "Top":
        return (x, y + 0.3), width or 0.95
    if face == "Bottom":
        return (x, y - 0.8), width or 0.95
    if face == "Left":
        return (x - 0.7, y - 0.05), width or 0.75
    return (x + 0.7, y - 0.05), width or 0.75


def default_label_at(base, face):
    x, y = base
    if face == "Bottom":
        return (x, y + 0.15)
    return (x, y + art.TABLE_FRONT + art.TABLE_TOP + 0.5)


class StageBuilder:
    def __init__(self, layout, config):
        self.layout = layout
        self.config = config
        self.n = layout.get("stage")
        if not isinstance(self.n, int) or not 1 <= self.n <= 7:
            raise LayoutError(f"layout: \"stage\" must be 1 to 7, got {self.n!r}")
        unknown = set(layout) - LAYOUT_KEYS
        if unknown:
            self.fail(f"unknown layout keys {sorted(unknown)}")
        self.pal = art.Palette(self.n, (layout.get("theme") or {}).get("palette") or {})
        self.geo = Geometry(layout, self.fail)
        self.cashiers = self.n in CASHIER_STAGES
        self.controller = layout.get("controller", "StageController")
        if self.controller not in CONTROLLERS:
            raise LayoutError(f"layout: \"controller\" must be one of {', '.join(CONTROLLERS)}, got {self.controller!r}")
        if (self.n == CARGO_STAGE) != (self.controller == CARGO_CONTROLLER):
            self.fail(f"the cargo stage, and only it, runs the {CARGO_CONTROLLER}")
        self.graphs = {}
        for key in ("customer", "employee", "casher"):
            data = (layout.get("graphs") or {}).get(key)
            if key == "casher" and not self.cashiers:
                if data is not None:
                    self.fail("only stages 5 to 7 have a cashier graph")
                continue
            if data is None:
                self.fail(f"graphs.{key} is missing")
            self.graphs[key] = parse_graph(self.n, key, data)
        self.stats = {}
        self.counter_tips = 0

    def fail(self, message):
        raise LayoutError(f"stage {self.n}: {message}")

    @property
    def serving(self):
        """The graph of the staff who take orders and hand products to customers."""
        return self.graphs["casher" if self.cashiers else "employee"]

    def names(self, key, graph, kind=None):
        values = self.layout.get(key, [])
        if not isinstance(values, list):
            self.fail(f"\"{key}\" must be a list of point names")
        for v in values:
            p = graph.point(v, key)
            if kind and p.kind != kind:
                self.fail(f"{key}: {v} must be a point of type {kind}, not {p.kind}")
        return values

    def direction(self, value, what):
        if value not in DIRECTIONS:
            self.fail(f"{what}: direction {value!r} is not one of {', '.join(DIRECTIONS)}")
        return value

    # --- parts of the scene -------------------------------------------------------------------

    def build(self):
        n, pal, geo = self.n, self.pal, self.geo
        cust, emp = self.graphs["customer"], self.graphs["employee"]
        cash = self.graphs.get("casher")

        enter = self.names("customerEnter", cust, "Start")
        leave = self.names("customerExit", cust, "End")
        if not enter or not leave:
            self.fail("customerEnter and customerExit need at least one point each")
        emp_starts = self.names("employeeStarts", emp)
        chef_starts = self.names("chefStarts", emp)
        if not emp_starts or not chef_starts:
            self.fail("employeeStarts and chefStarts need at least one point each")
        cash_starts = self.names("casherStarts", cash) if cash else []
        if cash and not cash_starts:
            self.fail("casherStarts needs at least one point")
        if not cash and self.layout.get("casherStarts"):
            self.fail("casherStarts belongs to stages with a cashier graph")
        rest = self.names("rest", emp)
        rest_cash = self.names("restCasher", cash) if cash else []
        if len(rest) < 3 or (cash and len(rest_cash) < 3):
            self.fail("give at least three rest points to each staff graph")

        products = self.products()
        tables, labels, product_slots = self.stations(products)
        slots, tips = self.slot_records(self.layout.get("slots", []), "slots", None)
        if not slots:
            self.fail("no customer slots")
        additions, addition_objs = self.additions()
        deliveries, delivery_objs = self.deliveries()
        cargo = self.cargo()
        self.check_capacity(slots, additions)

        # Routes the shop depends on.
        all_slots = slots + [s for group in additions for s in group["slots"]]
        seats = [s["_customer"] for s in all_slots]
        cust.require_routes(enter, seats + cargo.get("customer", []), "entry to slot")
        cust.require_routes(seats, leave, "slot to exit")
        staff_targets = set(emp_starts + chef_starts + rest) | {p["_point"] for p in product_slots if
                                                                 p["_graph"] == "employee"}
        staff_targets |= {d["_take"] for d in deliveries}
        if not self.cashiers:
            staff_targets |= {s["_staff"] for s in all_slots}
        emp.require_routes(list(emp.points), sorted(staff_targets), "staff")
        if cash:
            cash_targets = set(cash_starts + rest_cash) | {s["_staff"] for s in all_slots}
            cash_targets |= {d["_get"] for d in deliveries} | {p["_point"] for p in product_slots
                                                               if p["_graph"] == "casher"}
            cash_targets |= set(cargo.get("casher", []))
            cash.require_routes(list(cash.points), sorted(cash_targets), "cashiers")
        for g in self.graphs.values():
            g.check_shape()
            self.check_visible(g)

        children = [art.backdrop(geo, pal)]
        if geo.front is not None:
            children.append(art.street(geo, pal, geo.door))
        children += [art.floors(geo, pal), art.back_wall(geo, pal, self.config.get("name", "")), art.counter(geo, pal)]
        beds = [art.bed(f"Bed{i}", (emp.points[p].x, emp.points[p].y), pal) for i, p in enumerate(rest)]
        beds += [art.bed(f"CasherBed{i}", (cash.points[p].x, cash.points[p].y), pal) for i, p in enumerate(rest_cash)]
        children.append(obj("RestSpots", None, None, beds))
        decor = [art.decor(i, d, pal, n) for i, d in enumerate(self.layout.get("decor", []))]
        children.append(obj("Decor", None, None, decor))
        children.append(obj("Tables", None, None, tables))
        if delivery_objs:
            children.append(obj("Deliveries", None, None, delivery_objs))
        children.append(obj("Tips", None, None, tips))
        children.append(obj("Additions", None, None, addition_objs))
        children.append(obj("Labels", None, None, labels))
        for key in ("customer", "employee", "casher"):
            if key in self.graphs:
                children.append(self.graphs[key].build(n))
        children.append(obj("TopEdge", (0, geo.top)))
        children.append(obj("BottomEdge", (0, geo.bottom)))

        serving = self.serving

        def slot_record(s):
            return {"row": s["row"], "customerPoint": cust.node_ref(s["_customer"]),
                    "customerDirection": s["customerFace"], "employeePoint": serving.node_ref(s["_staff"]),
                    "employeeDirection": s["staffFace"], "tipPoint": ref(s["_tip"])}

        controller = comp(
            self.controller,
            customerEnterPoint=[cust.node_ref(p) for p in enter],
            customerExitPoint=[cust.node_ref(p) for p in leave],
            employeePoints=[emp.node_ref(p) for p in emp_starts],
            chefPoints=[emp.node_ref(p) for p in chef_starts],
            casherPoints=[cash.node_ref(p) for p in cash_starts] if cash else [],
            _RestPoint=[emp.road_ref(p) for p in rest],
            _RestPointCasher=[cash.road_ref(p) for p in rest_cash] if cash else [],
            topEdge=ref("TopEdge"),
            bottomEdge=ref("BottomEdge"),
            customerSlots=[slot_record(s) for s in slots],
            additionSlots=[{"parent": ref(g["_parent"]), "slots": [slot_record(s) for s in g["slots"]]}
                           for g in additions],
            productSlots=[{k: v for k, v in p.items() if not k.startswith("_")} for p in product_slots],
            deliverySlots=[{"takePoint": emp.node_ref(d["_take"]), "getPoint": cash.node_ref(d["_get"]),
                            "productPoint": ref(d["_point"])} for d in deliveries],
            productLabels=[{"productType": p, "productCanvas": ref(f"Labels/{p}", "ProductCanvas")}
                           for p in products],
            limitCustomer=self.layout["limitCustomer"],
            _CustomerPath=ref("CustomerPath", "PathFindingSystem"),
            _EmployeePath=ref("EmployeePath", "PathFindingSystem"),
            _CasherPath=ref("CasherPath", "PathFindingSystem") if cash else None,
            _FittingBG=ref("Background", "FitScreenBackGround"),
            **self.cargo_fields(),
        )
        root = obj(f"Stage{n}", None, [controller], children)
        try:
            check_unique_children(root)
            check_refs(root)
        except LayoutError as e:
            self.fail(str(e))

        self.stats.update({
            "height": r(geo.top - geo.bottom),
            "slots": len(slots),
            "additionGroups": [len(g["slots"]) for g in additions],
            "productPlaces": len(product_slots),
            "deliveries": len(deliveries),
            "graphs": {g.object_name: {"points": len(g.points), "loops": g.loops(), "types": g.count_types()}
                       for g in self.graphs.values()},
        })
        return root

    def products(self):
        """The stage table's products, in table order, each with its kit and colour from the layout."""
        rows = self.config.get("products", [])
        given = self.layout.get("products", {})
        names = [row["product"] for row in rows]
        extra = sorted(set(given) - set(names))
        if extra:
            self.fail(f"products {extra} are not in the stage table")
        out = {}
        for row in rows:
            p = row["product"]
            if p not in given:
                self.fail(f"product {p} has no entry in \"products\" (kit, colour)")
            entry = dict(given[p])
            entry["places"] = 1 + len(row.get("starUnlockSlot", []))
            entry["name"] = row.get("productName", p)
            out[p] = entry
        return out

    def stations(self, products):
        pal = self.pal
        counts = {p: 0 for p in products}
        tables, labels, slots = [], [], []
        first_base = {}
        for i, s in enumerate(self.layout.get("stations", [])):
            p = s.get("product")
            if p not in products:
                self.fail(f"station #{i} names product {p!r}, which the stage table does not sell")
            face = s.get("face")
            if face not in FACES:
                self.fail(f"station #{i} ({p}): face must be one of {', '.join(FACES)}")
            key = s.get("graph", "employee")
            if key not in self.graphs or key == "customer":
                self.fail(f"station #{i} ({p}): graph {key!r} is not a staff graph of this stage")
            g = self.graphs[key]
            index = counts[p]
            counts[p] += 1
            name = f"{p}{index}"
            at = s.get("at")
            point = g.add(name, at[0], at[1], "Obj")
            links = s.get("link")
            for other in [links] if isinstance(links, str) else links or []:
                g.link(f"{name}-{other}")
            base, width = table_base(at, face, s.get("width"))
            order = staff_order(base[1])
            table_path = f"Tables/{name}"
            st, tool_type = station(products[p]["kit"], f"{table_path}/Station", pal(products[p]["color"]), pal, order,
                                    self.n)
            st["position"] = [0, r(art.TABLE_SURFACE_Y)]
            node, _ = art.table(name, base, width, pal, children=[st])
            tables.append(node)
            point.tool = f"{table_path}/Station"
            slots.append({"index": index, "isOpen": False, "productType": p, "table": ref(table_path),
                          "productPoint": g.node_ref(name), "productDirection": face, "_point": name, "_graph": key,
                          "_tool": tool_type})
            first_base.setdefault(p, (base, face))
        for p, entry in products.items():
            if counts[p] != entry["places"]:
                self.fail(f"product {p} has {counts[p]} production places; its stage table row opens "
                          f"{entry['places']} (1 + starUnlockSlot)")
            at = entry.get("label") or default_label_at(*first_base[p])
            labels.append(art.label(p, entry["name"], (at[0], at[1]), pal))
        self.check_labels(labels)
        self.stats["tools"] = sorted({s["_tool"] for s in slots})
        return tables, labels, slots

    def check_labels(self, labels):
        # Names with their level run wider than the box, so labels side by side keep a wider berth.
        w, h = art.LABEL_SIZE
        room = art.LABEL_TEXT_WIDTH
        boxes = [(lab["name"], lab["position"][0], lab["position"][1]) for lab in labels]
        for i, (a, ax, ay) in enumerate(boxes):
            if abs(ax) + w / 2 > 2.67 + 1e-6:
                self.fail(f"label {a} at x {ax} sticks out of the portrait view")
            for b, bx, by in boxes[i + 1:]:
                if abs(ax - bx) < room - 1e-6 and abs(ay - by) < h + 0.1:
                    self.fail(f"labels {a} and {b} are too close (their names would run into each other)")

    def slot_records(self, entries, what, group):
        """Checked slot entries and their tip points; a group's tips live under the group's object."""
        cust, serving = self.graphs["customer"], self.serving
        out, tips = [], []
        for i, s in enumerate(entries):
            where = f"{what} #{i}"
            row = s.get("row")
            if not isinstance(row, int) or row < 0:
                self.fail(f"{where}: \"row\" must be a whole number of at least 0")
            c = s.get("customer")
            cust.point(c, where)
            staff = s.get("staff")
            sp = serving.point(staff, where)
            if sp.kind != "Order":
                self.fail(f"{where}: staff point {staff} on {serving.object_name} must be of type Order")
            tip = s.get("tip")
            if not isinstance(tip, list) or len(tip) != 2:
                self.fail(f"{where}: \"tip\": [x, y] is required")
            surface = s.get("surface")
            if group is None:
                surface_path = art.counter_piece_at(self.geo, tip[0])
                if surface_path is None:
                    self.fail(f"{where}: the tip at x {tip[0]} is over no counter piece")
                tip_name = f"Tip{self.counter_tips}"
                self.counter_tips += 1
            else:
                # A group's tip lies on one of its own tables, or on the counter when it names none.
                surface_path = f"Additions/{group}/{surface}/Top" if surface else art.counter_piece_at(self.geo, tip[0])
                if surface_path is None:
                    self.fail(f"{where}: the tip at x {tip[0]} is over no counter piece; name the group's table")
                tip_name = f"Tip{i}"
            tip_path = f"Tips/{tip_name}" if group is None else f"Additions/{group}/{tip_name}"
            tips.append(art.tip_point(tip_name, tip, surface_path))
            out.append({"row": row, "_customer": c, "_staff": staff, "_tip": tip_path,
                        "customerFace": self.direction(s.get("customerFace", "Top"), where),
                        "staffFace": self.direction(s.get("staffFace", "Bottom"), where)})
        return out, tips

    def additions(self):
        groups, objs = [], []
        for gi, g in enumerate(self.layout.get("additions", [])):
            name = g.get("name")
            if not name:
                self.fail(f"additions #{gi} needs a \"name\"")
            props = []
            for pi, p in enumerate(g.get("props", [])):
                kind = p.get("kind")
                pname = p.get("name", f"Prop{pi}")
                if kind == "table":
                    node, _ = art.table(pname, p["base"], p.get("width", 0.75), self.pal, layer=art.CUSTOMER)
                    props.append(node)
                elif kind == "stool":
                    props.append(art.stool(pname, p["at"], self.pal))
                elif kind == "mat":
                    x, y = p["at"]
                    props.append(art.shape_obj(pname, (x, y), "RoundedRect", (0.5, 0.18), self.pal("rug"),
                                               art.CUSTOMER, art.customer_order(self.geo.counter_y) + 2, corner=0.05))
                else:
                    d = dict(p)
                    d["name"] = pname
                    props.append(art.decor(pi, d, self.pal, self.n))
            slots, tips = self.slot_records(g.get("slots", []), f"additions {name}", name)
            if not slots:
                self.fail(f"addition group {name} has no slots")
            path = f"Additions/{name}"
            objs.append(obj(name, None, None, props + tips, active=False))
            groups.append({"_parent": path, "slots": slots})
        return groups, objs

    def deliveries(self):
        entries = self.layout.get("deliveries", [])
        if self.cashiers and not entries:
            self.fail("stages with cashiers need delivery tables")
        if not self.cashiers and entries:
            self.fail("delivery tables belong to the stages with cashiers")
        out, objs = [], []
        for i, d in enumerate(entries):
            take, get = d.get("take"), d.get("get")
            self.graphs["employee"].point(take, f"deliveries #{i} take")
            self.graphs["casher"].point(get, f"deliveries #{i} get")
            name = f"Delivery{i}"
            objs.append(art.delivery_table(name, d["base"], self.pal))
            out.append({"_take": take, "_get": get, "_point": f"Deliveries/{name}/ProductPoint"})
        return out, objs

    def cargo(self):
        """The cargo stage's extra points: the vehicles' order point and queue, the cashier's order point."""
        given = self.layout.get("cargo")
        if self.n != CARGO_STAGE:
            if given:
                self.fail("\"cargo\" belongs to the cargo stage")
            return {}
        if not given:
            self.fail("the cargo stage needs \"cargo\": {orderPoint, casherOrderPoint, queue}")
        cust, cash = self.graphs["customer"], self.graphs["casher"]
        order = given.get("orderPoint")
        cust.point(order, "cargo.orderPoint")
        casher_order = given.get("casherOrderPoint")
        if cash.point(casher_order, "cargo.casherOrderPoint").kind != "Order":
            self.fail("cargo.casherOrderPoint must be of type Order")
        queue = given.get("queue", [])
        for q in queue:
            cust.point(q, "cargo.queue")
        turns = [p.name for p in cust.points.values() if p.kind == "Turn"]
        if not turns:
            self.fail("the vehicles' lane needs at least one Turn point")
        # A walk's first leg has no point effects: a vehicle leaving its place turns only at a
        # Turn point it reaches after another point.
        for q in [order] + queue:
            for t in turns:
                if t in cust.points[q].neighbours:
                    self.fail(f"Turn point {t} must not follow the parking place {q} directly")
        most = self.most_customers()
        if len(queue) < most:
            self.fail(f"{len(queue)} queue points cannot hold the {most} vehicles the customer upgrades allow")
        self.stats["cargo"] = {"orderPoint": f"CustomerPath/{order}", "casherOrderPoint": f"CasherPath/{casher_order}",
                               "queue": [f"CustomerPath/{q}" for q in queue]}
        # Vehicles go from the order point to any queue place and from each place to the next.
        cust.require_routes([order], queue, "order point to queue")
        for behind, ahead in zip(queue[1:], queue):
            cust.require_routes([behind], [ahead], "queue moving up")
        return {"customer": [order] + queue, "casher": [casher_order]}

    def cargo_fields(self):
        """The cargo controller's points: the vehicles' and the cashier's order points, the queue."""
        if self.n != CARGO_STAGE:
            return {}
        given = self.layout["cargo"]
        cust, cash = self.graphs["customer"], self.graphs["casher"]
        return {"_CustomerOrderPoint": cust.road_ref(given["orderPoint"]),
                "_CasherOrderPoint": cash.road_ref(given["casherOrderPoint"]),
                "_QueuePointList": [cust.road_ref(q) for q in given["queue"]]}

    def most_customers(self):
        limit = self.layout.get("limitCustomer")
        if not isinstance(limit, int) or limit < 1:
            self.fail("\"limitCustomer\" must be a whole number of at least 1")
        return limit + sum(int(u.get("upgradeValue", 0)) for u in self.config.get("upgrades", [])
                           if u.get("upgradeType") == "AddCustomer")

    def check_capacity(self, slots, additions):
        limit = self.layout["limitCustomer"]
        ups = sorted((u for u in self.config.get("upgrades", []) if u.get("upgradeType") == "AddCustomer"),
                     key=lambda u: u.get("id", 0))
        if len(slots) < limit:
            self.fail(f"{len(slots)} counter slots for a starting limit of {limit} customers")
        if self.n == CARGO_STAGE:
            # Customer upgrades here only let more vehicles queue; no slots open.
            if additions:
                self.fail("the cargo stage opens no addition groups")
            if len(slots) < self.most_customers():
                self.fail(f"{len(slots)} slots for up to {self.most_customers()} vehicles")
            return
        # Replays the upgrades as the shop does: a group opens when the limit passes the places.
        places, limit_now, groups = len(slots), limit, [len(g["slots"]) for g in additions]
        opened = 0
        for u in ups:
            limit_now += int(u.get("upgradeValue", 0))
            if places < limit_now:
                if opened >= len(groups):
                    self.fail(f"upgrade {u.get('id')} raises the limit to {limit_now} but no group is left to open")
                places += groups[opened]
                opened += 1
            if places < limit_now:
                self.fail(f"after upgrade {u.get('id')} the limit {limit_now} exceeds the {places} places")
        if opened < len(groups):
            self.fail(f"{len(groups) - opened} addition group(s) would never open")

    def check_visible(self, g):
        for p in g.points.values():
            if p.kind in ("Start", "End"):
                continue
            if abs(p.x) > VIEW_HALF_WIDTH or not self.geo.bottom <= p.y <= self.geo.top:
                self.fail(f"{g.object_name}: point {p.name} at ({p.x}, {p.y}) is outside the stage's view")
