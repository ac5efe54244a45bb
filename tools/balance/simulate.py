#!/usr/bin/env python3
"""Pace simulation of the stage tables under content/Configs/Stages.

    python3 tools/balance/simulate.py              # every stage, played as the autoplay bot plays
    python3 tools/balance/simulate.py --stage 3 -v # one stage, with its purchase timeline
    python3 tools/balance/simulate.py --typical    # with the tips and cosmetics a player has by then
    python3 tools/balance/simulate.py --calibrate  # cost_scale that meets each target_minutes

A discrete-event model of one shop, walked on the stage's own scene (content/Stages/StageN.json):
customers come from the entry points once a second up to the customer limit and walk the
customer walkway to a free counter seat; the staff walk the staff walkways (the same routes the
game's route search gives: fewest points, neighbours in list order) at their walking speeds,
take each order in 1 second, make a unit at an open production place of its product and carry it
to the customer (below stage 5) or to a delivery table, from which a cashier carries it (stage 5
on). Who takes which task follows the game's dispatch rules. The player is the autoplay bot:
every 0.3 s it buys the cheapest thing it can afford (product unlocks, level-ups, shop upgrades;
a per-product upgrade only once its product is on sale).

Stages 6 and 7 use the same walk model with the intended rules of their shops (the cargo queue,
cashier-made pizza); those rules are this model's, not yet measured in the game.

Walking times come from the routes; SETUP_DELAY adds the few fixed steps the game spends setting a
walk up. The random draws are seeded, so runs repeat (the game's own draws differ).
"""
import argparse
import collections
import heapq
import json
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIGS = os.path.join(ROOT, "content", "Configs")
SCENES = os.path.join(ROOT, "content", "Stages")

STAR_LEVELS = (10, 25, 50, 75, 100, 150, 250)
F_UPGRADE = 1.2000000476837158
F_PRICE = 1.0800000429153442

STAFF_SPEED = 0.8          # every member of staff, the main character included
CUSTOMER_SPEED = 1.0
ORDER_TIME = 1.0           # the order-taking cooldown
SPAWN_INTERVAL = 1.0       # a customer per second while below the limit
THINK_INTERVAL = 0.3       # the bot's decision tick: one purchase or one tap per tick
SETUP_DELAY = 0.06         # route request, walk set-up and arrival call of one walk (fixed steps)
REST_CHECK = 0.1           # a member of staff looks for work this long after reaching a rest point
STAFF_START = 2.0          # staff and customers start this long after the stage is ready

# A typical player's meta progress when entering a stage (--typical): tip-rate merchandise value,
# tip size merchandise value, cosmetic income of the equipped items. The bot has none of it.
TYPICAL_META = {
    1: (0.00, 1.0, 0.00),
    2: (0.10, 1.0, 0.00),
    3: (0.12, 1.1, 0.00),
    4: (0.14, 1.15, 0.03),
    5: (0.16, 1.2, 0.08),
    6: (0.18, 1.25, 0.12),
    7: (0.20, 1.3, 0.18),
}
BARE_META = (0.0, 1.0, 0.0)


def tip_multiplier(tips, t):
    for row in tips:
        if abs(row["time"] - t) < 0.0001:
            return row["multiplier"]
    for row in tips:
        if row["time"] > t:
            return row["multiplier"]
    raise ValueError("no tip multiplier row for time %.3f" % t)


def check_show_tip(att, guest, rng):
    if att <= 0:
        return False
    r = rng.randrange(100)
    c = math.ceil(1 / att)
    c = c if c > 2 else 2
    g = guest if guest > 1 else 1
    d = ((1 - att) + (1 - att)) / c * g - (att + att)
    return max(att, d) * 100 > r


# ---------------------------------------------------------------------------------------------
# The scene


class Layout:
    """Walkway points, routes and places of one stage scene."""

    def __init__(self, sid):
        with open(os.path.join(SCENES, "Stage%d.json" % sid), encoding="utf-8") as f:
            scene = json.load(f)
        self.pos = {}
        self.links = {}
        for child in scene.get("children", []):
            self._read(child, (0.0, 0.0), child["name"])
        # Stages 6 and 7 run controllers of their own (Stage6Controller, Stage7Controller).
        c = next(x for x in scene["components"] if re.fullmatch(r"Stage\d*Controller", x["type"]))
        refs = lambda key: [r["ref"] for r in c.get(key) or [] if r]
        self.enter = refs("customerEnterPoint")
        self.staff_points = refs("employeePoints")
        self.chef_points = refs("chefPoints")
        self.cash_points = refs("casherPoints")
        self.rest = refs("_RestPoint")
        self.rest_cash = refs("_RestPointCasher")
        slot = lambda s: {"row": s["row"], "seat": s["customerPoint"]["ref"],
                          "serve": s["employeePoint"]["ref"]}
        self.slots = [slot(s) for s in c["customerSlots"]]
        self.addition_groups = [[slot(s) for s in g["slots"]] for g in c.get("additionSlots", [])]
        self.places = collections.defaultdict(list)   # product -> productPoint by place index
        for s in sorted(c["productSlots"], key=lambda s: s["index"]):
            self.places[s["productType"]].append(s["productPoint"]["ref"])
        self.tables = [(d["takePoint"]["ref"], d["getPoint"]["ref"]) for d in c.get("deliverySlots", [])]
        self.limit_customer = c["limitCustomer"]
        self._routes = {}

    def _read(self, node, origin, path):
        p = node.get("position", [0, 0])
        at = (origin[0] + p[0], origin[1] + p[1])
        for comp in node.get("components", []):
            if comp["type"].startswith("PathNode"):
                self.pos[path] = at
                self.links[path] = [r["ref"] for r in comp.get("_NeighborNode", []) if r]
        for child in node.get("children", []):
            self._read(child, at, path + "/" + child["name"])

    def route(self, a, b):
        """(length, cumulative length at each point) of the game's route from a to b."""
        key = (a, b)
        if key not in self._routes:
            prev = {a: None}
            queue = collections.deque([a])
            while queue and b not in prev:
                x = queue.popleft()
                for y in self.links.get(x, []):
                    if y not in prev:
                        prev[y] = x
                        queue.append(y)
            if b not in prev:
                raise ValueError("no route from %s to %s" % (a, b))
            points = [b]
            while prev[points[-1]] is not None:
                points.append(prev[points[-1]])
            points.reverse()
            marks = [(points[0], 0.0)]
            for u, v in zip(points, points[1:]):
                marks.append((v, marks[-1][1] + math.dist(self.pos[u], self.pos[v])))
            self._routes[key] = marks
        return self._routes[key]

    def dist(self, a, b):
        return math.dist(self.pos[a], self.pos[b])


# ---------------------------------------------------------------------------------------------
# Products


class Product:
    def __init__(self, row, stage_id):
        self.row = row
        self.type = row["product"]
        self.level = 1
        self.cost = row["startCost"]
        self.upraw = row["startUpgradeCost"]
        self.time = row["startProductionTime"]
        self.stage_id = stage_id
        self.open_places = 0          # places whose add-box has been opened
        self.busy = set()             # indexes of places in use

    @property
    def upcost(self):
        return round(self.upraw)

    def stars(self):
        return sum(1 for s in STAR_LEVELS if self.level >= s)

    def level_up(self):
        self.level += 1
        if not self.row["upgrades"]:
            self.upraw = max(self.upraw + 1, math.floor(self.upraw * F_UPGRADE))
            if self.level in STAR_LEVELS:
                self.cost = round(math.floor(2 * self.cost * F_PRICE))
            else:
                self.cost = round(max(self.cost + 1, math.floor(self.cost * F_PRICE)))
        else:
            r = self.row["upgrades"][self.level - 1]
            assert r["level"] == self.level
            self.upraw = r["costUpgrade"]
            self.cost = round(r["revenue"])


# ---------------------------------------------------------------------------------------------
# The shop


class Staff:
    def __init__(self, role, at):
        self.role = role          # main, emp, chef, cash
        self.at = at              # the walkway point it stands on, or is walking to
        self.task = None          # None, "order", "obj", "carry"
        self.state = "idle"       # idle, walk_rest, resting, busy
        self.walk = None          # (start time, route marks, speed, start point) of a walk to rest
        self.rest = None          # the rest point it holds
        self.back = 0.0           # distance back to self.at after an interrupted walk
        self.serial = 0           # bumps when a walk to rest is interrupted


class Shop:
    def __init__(self, cfg, tips, meta, layout, seed=1):
        self.cfg = cfg
        self.sid = cfg["id"]
        self.cafe = self.sid >= 5
        self.tips = tips
        self.tip_rate, self.tip_size, self.cos_income = meta
        self.lay = layout
        self.rng = random.Random(seed)
        self.now = 0.0
        self.events = []
        self.seq = 0
        self.gold = 2.0
        self.earned = 0.0
        self.products = {}           # type -> Product, in unlock order
        self.rows = {r["product"]: r for r in cfg["products"]}
        self.order_ptypes = [r["product"] for r in cfg["products"]]
        self.time_factor = {p: 1.0 for p in self.order_ptypes}
        self.cost_factor = {p: 1 for p in self.order_ptypes}
        self.pending_upgrades = list(cfg["upgrades"])
        self.limit_customer = layout.limit_customer
        self.slots = [dict(s, cust=None) for s in layout.slots]
        self.addition_groups = [list(g) for g in layout.addition_groups]
        self.speeds = {"emp": STAFF_SPEED, "chef": STAFF_SPEED, "cash": STAFF_SPEED}
        self.customers = 0
        self.guest_to_tip = 0
        self.order_tasks = []        # customers waiting for an order taker
        self.obj_tasks = []          # (customer, product)
        self.delivery_tasks = []     # (customer, product, table index)
        self.table_empty = [True] * len(layout.tables)
        self.staff = []
        self.rest_taken = {}
        self.log = []
        self.purchases = []
        self.income_marks = []       # (time, earned, total level)
        self.cargo_queue = []
        self.cargo_current = None
        self.done_at = None
        self.schedule(STAFF_START, self.start)

    # --- event plumbing -------------------------------------------------------------------
    def schedule(self, delay, fn, *args):
        self.seq += 1
        heapq.heappush(self.events, (self.now + delay, self.seq, fn, args))

    def speed(self, st):
        if st.role == "cash":
            return self.speeds["cash"]
        return self.speeds["chef"] if self.cafe else self.speeds["emp"]

    def walk(self, st, to, then, *args):
        """Walks st from its point to `to`, then calls then(st, *args)."""
        marks = self.lay.route(st.at, to) if st.at != to else [(to, 0.0)]
        t = marks[-1][1] / self.speed(st) + (SETUP_DELAY if st.at != to else 0.0)
        st.at = to
        self.schedule(t, then, st, *args)

    def start(self):
        self.add_staff("main")
        if self.cafe:
            self.add_staff("cash")
        self.schedule(0.0, self.spawn_tick)
        self.schedule(0.0, self.think)

    def add_staff(self, role):
        points = {"main": self.lay.chef_points if self.cafe else self.lay.staff_points,
                  "emp": self.lay.staff_points, "chef": self.lay.chef_points,
                  "cash": self.lay.cash_points}[role]
        st = Staff(role, self.rng.choice(points))
        self.staff.append(st)
        self.action(st)

    def makers(self):
        return [s for s in self.staff if s.role != "cash"]

    def cashiers(self):
        return [s for s in self.staff if s.role == "cash"]

    # --- customers ------------------------------------------------------------------------
    def spawn_tick(self):
        self.spawn()
        self.schedule(SPAWN_INTERVAL, self.spawn_tick)

    def spawn(self):
        if self.customers >= self.limit_customer:
            return
        if self.sid == 6 and any(s["cust"] and s["cust"]["order"] is None for s in self.slots):
            return  # carts drive up one at a time: the next waits until this one has ordered
        free = [s for s in self.slots if s["cust"] is None]
        if not free:
            return
        self.customers += 1
        row = min(s["row"] for s in free)
        slot = self.rng.choice([s for s in free if s["row"] == row])
        cust = {"units": 0, "order": None, "slot": slot}
        slot["cust"] = cust
        marks = self.lay.route(self.rng.choice(self.lay.enter), slot["seat"])
        self.schedule(marks[-1][1] / CUSTOMER_SPEED + SETUP_DELAY, self.arrive, cust)

    def arrive(self, cust):
        self.call_staff(cust)

    def draw_order(self):
        ptypes = list(self.products)
        n = len(ptypes)
        table = self.cfg["orderTypeCountRate%d" % min(n, 4)]
        a = self.rng.randrange(100)
        kinds = min(n, 1 + sum(1 for t in table if t < a))
        order = {}
        for _ in range(kinds):
            b = self.rng.randrange(100)
            count = 1 + sum(1 for t in self.cfg["orderCountRate"] if t < b)
            p = self.rng.choice(ptypes)
            while p in order and len(order) < len(table) and len(order) < n:
                p = self.rng.choice(ptypes)
            order[p] = count
        return order

    def draw_cargo_order(self):
        open_types = list(self.products)
        order = {}
        while open_types and len(order) < 5:
            p = open_types.pop(self.rng.randrange(len(open_types)))
            if p in ("Taiyaki", "Matcha", "Takoyaki"):
                order[p] = self.rng.randint(2, 5)
            else:
                extra = self.products[p].open_places - 1
                order[p] = self.rng.randint(1, extra) if extra > 0 else 1
        return order

    # --- taking orders --------------------------------------------------------------------
    def call_staff(self, cust):
        """A customer at its seat asks for an order taker (the nearest free one below stage 5,
        the first idle cashier from stage 5)."""
        if self.cafe:
            cands = [s for s in self.cashiers() if s.task is None and s.state in ("idle", "resting")]
        else:
            at = self.lay.pos[cust["slot"]["seat"]]
            cands = [s for s in self.makers() if s.task is None]
            cands.sort(key=lambda s: math.dist(self.here(s), at))
        if not cands:
            self.order_tasks.append(cust)
            return
        self.take_order(cands[0], cust)

    def here(self, st):
        return self.lay.pos[st.at]

    def leave_rest(self, st):
        """Stops a walk to (or a stay at) a rest point; the next walk starts where st is."""
        if st.rest is not None:
            self.rest_taken.pop(st.rest, None)
            st.rest = None
        if st.state == "walk_rest" and st.walk:
            t0, marks, sp, origin = st.walk
            gone = (self.now - t0) * sp
            total = marks[-1][1]
            last_leg = marks[-2][1] if len(marks) > 1 else 0.0
            if gone < last_leg:
                # The walker still counts its start point as the point it stands on.
                st.at = origin
                st.back = gone
            else:
                st.at = marks[-1][0]
                st.back = max(0.0, total - gone)
        st.serial += 1
        st.walk = None
        st.state = "busy"

    def take_order(self, st, cust):
        self.leave_rest(st)
        st.task = "order"
        self.walk_with_back(st, cust["slot"]["serve"], self.order_walked, cust)

    def walk_with_back(self, st, to, then, *args):
        back, st.back = st.back, 0.0
        if back:
            self.schedule(back / self.speed(st), lambda s=st: self.walk(s, to, then, *args))
        else:
            self.walk(st, to, then, *args)

    def order_walked(self, st, cust):
        self.schedule(ORDER_TIME, self.order_taken, st, cust)

    def order_taken(self, st, cust):
        st.task = None
        st.state = "idle"
        order = self.draw_cargo_order() if self.sid == 6 else self.draw_order()
        cust["order"] = order
        cust["units"] = sum(order.values())
        if self.sid == 6:
            self.cargo_queue.append(cust)
            self.next_cargo()
        else:
            for p, c in order.items():
                for _ in range(c):
                    self.obj_tasks.append((cust, p))
        if self.cafe:
            self.request_chefs()
        self.schedule(1 / 70, self.action, st)

    def next_cargo(self):
        if self.cargo_current is None and self.cargo_queue:
            cust = self.cargo_queue.pop(0)
            self.cargo_current = cust
            for p, c in cust["order"].items():
                for _ in range(c):
                    self.obj_tasks.append((cust, p))
            self.request_chefs()

    # --- making ---------------------------------------------------------------------------
    def find_obj_task(self, st):
        """The first product (table order) with a waiting unit and a free open place."""
        for ptype in self.order_ptypes:
            prod = self.products.get(ptype)
            if prod is None:
                continue
            if self.sid == 7 and (st.role == "cash") != (ptype == "Pizza"):
                continue
            for i, (cust, p) in enumerate(self.obj_tasks):
                if p == ptype:
                    free = [k for k in range(prod.open_places) if k not in prod.busy]
                    if free:
                        return i, free[0]
                    break
        return None

    def try_make(self, st):
        found = self.find_obj_task(st)
        if found is None:
            return False
        i, place = found
        cust, ptype = self.obj_tasks.pop(i)
        self.leave_rest(st)
        st.task = "obj"
        prod = self.products[ptype]
        prod.busy.add(place)
        point = self.lay.places[ptype][place]
        self.walk_with_back(st, point, self.at_place, cust, ptype, place)
        return True

    def at_place(self, st, cust, ptype, place):
        t = self.products[ptype].time * self.time_factor[ptype]
        self.schedule(t, self.produced, st, cust, ptype, place)

    def produced(self, st, cust, ptype, place):
        self.products[ptype].busy.discard(place)
        if not self.cafe or (self.sid == 7 and st.role == "cash"):
            self.walk(st, cust["slot"]["serve"], self.handed, cust, ptype)
            group = self.makers() if not (self.sid == 7 and st.role == "cash") else self.cashiers()
            nxt = next((s for s in group if s.task is None), None)
            if nxt is not None:
                self.try_make(nxt)
            return
        # from stage 5: onto a delivery table (the nearest empty one, else the nearest)
        order = sorted(range(len(self.lay.tables)),
                       key=lambda k: self.lay.dist(self.lay.tables[k][0], st.at))
        k = next((k for k in order if self.table_empty[k]), order[0])
        self.table_empty[k] = False
        self.walk(st, self.lay.tables[k][0], self.on_table, cust, ptype, k)
        nxt = next((s for s in self.makers() if s.task is None), None)
        if nxt is not None:
            self.try_make(nxt)

    def on_table(self, st, cust, ptype, k):
        st.task = None
        st.state = "idle"
        self.action(st)
        get = self.lay.tables[k][1]
        cands = [s for s in self.cashiers() if s.task is None and s.state in ("idle", "resting")]
        cands.sort(key=lambda s: math.dist(self.here(s), self.lay.pos[get]))
        if cands:
            self.carry(cands[0], (cust, ptype, k))
        else:
            self.delivery_tasks.append((cust, ptype, k))

    def carry(self, st, task):
        cust, ptype, k = task
        self.leave_rest(st)
        st.task = "carry"
        self.walk_with_back(st, self.lay.tables[k][1], self.picked, cust, ptype, k)

    def picked(self, st, cust, ptype, k):
        self.table_empty[k] = True
        self.walk(st, cust["slot"]["serve"], self.handed, cust, ptype)

    def handed(self, st, cust, ptype):
        prod = self.products[ptype]
        base = prod.cost * self.cost_factor[ptype]
        paid = math.ceil(base * (1 + self.cos_income))
        self.gold += paid
        self.earned += paid
        self.guest_to_tip += 1
        if check_show_tip(self.tip_rate, self.guest_to_tip, self.rng):
            self.guest_to_tip = 0
            eff = prod.time * self.time_factor[ptype]
            tip = math.ceil(base * tip_multiplier(self.tips, eff) * self.tip_size)
            self.gold += tip
            self.earned += tip
        cust["units"] -= 1
        if cust["units"] == 0:
            cust["slot"]["cust"] = None
            self.customers -= 1
            if self.sid == 6:
                self.cargo_current = None
                self.next_cargo()
            self.spawn()
        st.task = None
        st.state = "idle"
        self.action(st)

    def request_chefs(self):
        """A taken order calls every idle maker in turn (stage 5 on)."""
        for st in self.makers():
            if st.task is None and st.state in ("idle", "resting"):
                self.try_make(st)
        if self.sid == 7:
            for st in self.cashiers():
                if st.task is None and st.state in ("idle", "resting"):
                    self.try_make(st)

    # --- a free member of staff -----------------------------------------------------------
    def action(self, st):
        if st.task is not None:
            return
        if st.role == "cash":
            if self.order_tasks:
                self.take_order(st, self.order_tasks.pop(0))
                return
            if self.delivery_tasks:
                self.carry(st, self.delivery_tasks.pop(0))
                return
            if self.sid == 7 and self.try_make(st):
                return
            self.go_rest(st, self.lay.rest_cash)
            return
        if not self.cafe and self.order_tasks:
            self.take_order(st, self.order_tasks.pop(0))
            return
        if self.try_make(st):
            return
        self.go_rest(st, self.lay.rest)

    def go_rest(self, st, points):
        if st.rest is not None or st.state in ("walk_rest", "resting"):
            return
        free = [p for p in points if p not in self.rest_taken]
        if not free:
            st.state = "idle"
            return
        here = self.here(st)
        chosen = min(free, key=lambda p: math.dist(self.lay.pos[p], here))
        self.rest_taken[chosen] = st
        st.rest = chosen
        st.state = "walk_rest"
        marks = self.lay.route(st.at, chosen) if st.at != chosen else [(chosen, 0.0)]
        st.walk = (self.now, marks, self.speed(st), st.at)
        t = marks[-1][1] / self.speed(st) + (SETUP_DELAY if st.at != chosen else 0.0)
        self.schedule(t, self.rested, st, st.serial, chosen)

    def rested(self, st, serial, point):
        if st.serial != serial or st.state != "walk_rest":
            return
        st.at = point
        st.walk = None
        st.state = "resting"
        self.schedule(REST_CHECK, self.rest_check, st, serial)

    def rest_check(self, st, serial):
        if st.serial != serial or st.state != "resting" or st.task is not None:
            return
        # A resting figure takes work found now; otherwise it sleeps until called.
        if st.role == "cash":
            if self.order_tasks:
                self.take_order(st, self.order_tasks.pop(0))
            elif self.delivery_tasks:
                self.carry(st, self.delivery_tasks.pop(0))
            elif self.sid == 7:
                self.try_make(st)
        elif not self.cafe and self.order_tasks:
            self.take_order(st, self.order_tasks.pop(0))
        else:
            self.try_make(st)

    def wake_idle_maker(self):
        for st in self.makers():
            if st.task is None and st.state in ("idle", "resting"):
                self.try_make(st)
                return

    # --- the player (the autoplay bot) ----------------------------------------------------
    def offers(self):
        out = []
        for ptype in self.order_ptypes:
            if ptype not in self.products:
                out.append((self.rows[ptype]["unlockCost"], 0, "unlock", ptype))
        for prod in self.products.values():
            if prod.level < self.cfg["maxProductLevel"]:
                out.append((prod.upcost, 1, "level", prod.type))
        for up in self.pending_upgrades:
            target = up["productTarget"]
            if target != "None" and target not in self.products:
                continue
            out.append((up["upgradeCost"], 1, "upgrade", up))
        return out

    def think(self):
        if self.total_level() >= self.cfg["completeLevel"]:
            self.done_at = self.now
            return
        affordable = [o for o in self.offers() if o[0] <= self.gold]
        if affordable:
            cost, _rank, kind, what = min(affordable, key=lambda o: (o[0], o[1]))
            self.gold -= cost
            self.purchases.append(self.now)
            if kind == "unlock":
                self.unlock(what, cost)
            elif kind == "level":
                self.level_up(self.products[what])
            else:
                self.apply_upgrade(what)
        self.schedule(THINK_INTERVAL, self.think)

    def open_place(self, prod):
        # The place's add-box is tapped on a later tick.
        def opened():
            prod.open_places += 1
            self.wake_idle_maker()
        self.schedule(THINK_INTERVAL, opened)

    def unlock(self, ptype, cost):
        prod = Product(self.rows[ptype], self.sid)
        self.products[ptype] = prod
        self.open_place(prod)
        self.note("unlock %s (%s)" % (ptype, fmt(cost)))

    def level_up(self, prod):
        prod.level_up()
        if prod.level in STAR_LEVELS and prod.stars() in prod.row["starUnlockSlot"]:
            if prod.stars() < len(self.lay.places[prod.type]):
                self.open_place(prod)

    def apply_upgrade(self, up):
        self.pending_upgrades.remove(up)
        kind, target, value = up["upgradeType"], up["productTarget"], up["upgradeValue"]
        if kind == "AddCustomer":
            self.limit_customer += int(value)
            if len(self.slots) < self.limit_customer and self.addition_groups:
                self.slots += [dict(s, cust=None) for s in self.addition_groups.pop(0)]
        elif kind in ("AddEmployee", "AddChef", "AddCasher"):
            role = {"AddEmployee": "emp", "AddChef": "chef", "AddCasher": "cash"}[kind]
            self.schedule(THINK_INTERVAL, self.add_staff, role)
        elif kind == "ReduceProductTime":
            self.time_factor[target] *= value
        elif kind == "IncreaseProductCost":
            self.cost_factor[target] = int(self.cost_factor[target] * value)
        elif kind == "IncreaseAllProductCost":
            for p in self.cost_factor:
                self.cost_factor[p] = int(self.cost_factor[p] * value)
        elif kind == "IncreaseEmployeeSpeed":
            self.speeds["emp"] *= value
        elif kind == "IncreaseChefSpeed":
            self.speeds["chef"] *= value
        elif kind == "IncreaseCasherSpeed":
            self.speeds["cash"] *= value
        self.note("upgrade %d %s: %s%s (%s)" % (up["id"], up["name"], kind,
                                                " " + target if target != "None" else "", fmt(up["upgradeCost"])))

    def note(self, text):
        self.log.append((self.now, text))

    def total_level(self):
        return sum(p.level for p in self.products.values())

    def run(self, limit=8 * 3600):
        next_mark = 0.0
        while self.events and self.done_at is None:
            t, _, fn, args = heapq.heappop(self.events)
            self.now = t
            while t >= next_mark:
                self.income_marks.append((next_mark, self.earned, self.total_level()))
                next_mark += 10.0
            if t > limit:
                return None
            fn(*args)
        if self.done_at is not None:
            self.income_marks.append((self.done_at, self.earned, self.total_level()))
        return self.done_at

    def income_rate(self, t0, t1):
        marks = [m for m in self.income_marks if t0 <= m[0] <= t1]
        if len(marks) < 2:
            return 0.0
        return (marks[-1][1] - marks[0][1]) / max(1e-9, marks[-1][0] - marks[0][0])


def purchase_gaps(shop, t_end):
    """Median, 95th percentile and longest wait between two purchases, in seconds."""
    times = sorted(shop.purchases) + [t_end]
    gaps = sorted(b - a for a, b in zip(times, times[1:]))
    if not gaps:
        return 0.0, 0.0, 0.0
    return gaps[len(gaps) // 2], gaps[int(len(gaps) * 0.95)], gaps[-1]


def fmt(x):
    x = float(x)
    for suffix in ("", "K", "M", "B", "T", "Q"):
        if abs(x) < 1000:
            return ("%.0f" % x if x == int(x) and suffix == "" else "%.3g" % x) + suffix
        x /= 1000
    return "%.3g" % x + "e18"


def load(name):
    with open(os.path.join(CONFIGS, name), encoding="utf-8") as f:
        return json.load(f)


def last_level_costs(cfg):
    """Price of the final level-up of each product (what the end of the stage asks for)."""
    out = {}
    for row in cfg["products"]:
        p = Product(row, cfg["id"])
        while p.level < cfg["maxProductLevel"] - 1:
            p.level_up()
        out[row["product"]] = p.upcost
    return out


_LAYOUTS = {}


def layout(sid):
    if sid not in _LAYOUTS:
        _LAYOUTS[sid] = Layout(sid)
    return _LAYOUTS[sid]


def simulate_cfg(cfg, typical=False, seeds=(1, 2, 3), limit=8 * 3600):
    tips = load("tipmultiplier_config.json")["dataList"]
    meta = TYPICAL_META[cfg["id"]] if typical else BARE_META
    results = []
    for seed in seeds:
        shop = Shop(cfg, tips, meta, layout(cfg["id"]), seed=seed)
        t = shop.run(limit)
        results.append((t, shop))
    return results


def simulate_stage(sid, typical=False, seeds=(1, 2, 3)):
    cfg = load(os.path.join("Stages", "%d.json" % sid))
    return cfg, simulate_cfg(cfg, typical, seeds)


def calibrate(sid, typical=False):
    """The cost_scale of design.py that brings the stage to its target_minutes."""
    sys.path.insert(0, HERE)
    import copy
    import design
    import generate
    sd = copy.deepcopy(next(s for s in design.STAGES if s["id"] == sid))
    target = sd["target_minutes"] * 60
    lo, hi = 0.01, 100.0
    for _ in range(16):
        mid = math.sqrt(lo * hi)
        sd["cost_scale"] = mid
        res = simulate_cfg(generate.build_stage(sd), typical, seeds=(1, 2, 3), limit=3 * target)
        times = [r[0] if r[0] else 10 * target for r in res]
        if sum(times) / len(times) > target:
            hi = mid
        else:
            lo = mid
    return math.sqrt(lo * hi)


def design_stages():
    sys.path.insert(0, HERE)
    import design
    return design.STAGES


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--stage", type=int, action="append", help="stage to run (repeatable)")
    ap.add_argument("--typical", action="store_true",
                    help="with the tips and cosmetic income of a typical player (the bot has none)")
    ap.add_argument("--seeds", type=int, default=3, help="runs per stage (default 3)")
    ap.add_argument("-v", "--verbose", action="store_true", help="print the purchase timeline")
    ap.add_argument("--calibrate", action="store_true",
                    help="print the cost_scale that meets each stage's target_minutes")
    args = ap.parse_args()
    stages = args.stage or list(range(1, 8))
    if args.calibrate:
        for sid in stages:
            print("stage %d: cost_scale %.4g" % (sid, calibrate(sid, args.typical)))
        return
    print("| stage | products | completeLevel | target min | simulated min | last unlock at | "
          "income/s, first 2 min | income/s, last 10 % | priciest last level | "
          "wait between purchases: median / p95 / max | upgrades left |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for sid in stages:
        cfg, results = simulate_stage(sid, args.typical, seeds=tuple(range(1, args.seeds + 1)))
        times = [r[0] for r in results]
        t_end, shop = results[0]
        t_end = t_end or shop.now
        unlocks = [t for t, text in shop.log if text.startswith("unlock")]
        med, p95, longest = purchase_gaps(shop, t_end)
        target = next((s["target_minutes"] for s in design_stages() if s["id"] == sid), 0)
        mins = " / ".join("%.1f" % (t / 60) if t else "DNF" for t in times)
        print("| %d | %d | %d | %d | %s | %.1f min | %s | %s | %s | %.0f s / %.0f s / %.0f s | %d |" % (
            sid, len(cfg["products"]), cfg["completeLevel"], target, mins, unlocks[-1] / 60,
            fmt(shop.income_rate(0, 120)), fmt(shop.income_rate(0.9 * t_end, t_end)),
            fmt(max(last_level_costs(cfg).values())), med, p95, longest, len(shop.pending_upgrades)))
        if args.verbose:
            for t, text in shop.log:
                print("   %6.1f min  %s" % (t / 60, text))
            for frac in (0.25, 0.5, 0.75):
                tt = frac * t_end
                lv = [m for m in shop.income_marks if m[0] <= tt][-1][2]
                print("   at %d %%: total level %d, income %s/s" % (
                    frac * 100, lv, fmt(shop.income_rate(tt - 60, tt + 60))))


if __name__ == "__main__":
    main()
