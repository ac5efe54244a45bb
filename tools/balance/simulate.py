#!/usr/bin/env python3
"""Pace simulation of the stage tables under content/Configs/Stages.

    python3 tools/balance/simulate.py              # every stage, typical active player
    python3 tools/balance/simulate.py --stage 3 -v # one stage, with a timeline
    python3 tools/balance/simulate.py --bare       # no tips and no cosmetics (slowest case)

A discrete-event model of one shop: customers spawn once a second up to the customer limit, walk
to the counter, are served by the staff of the stage (waiters and the main character on stages
1-4; chefs, the main character and cashiers on stages 5-7; the cargo queue on stage 6; cashiers
make the pizzas on stage 7), and pay the item price for every unit. A player buys whenever gold
allows: the cheapest offer, with unlocks and shop upgrades counted at half their price (players
save up for those). The layout of a shop is reduced to walking distances (WALK_* below, in stage
units); walking speeds are those of the game (staff 0.8, customers 1.0).

The order and price rules are the game's: see docs/balance.md. Times are game seconds of active
play; the random draws are seeded, so runs repeat.
"""
import argparse
import heapq
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIGS = os.path.join(ROOT, "content", "Configs")

STAR_LEVELS = (10, 25, 50, 75, 100, 150, 250)
F_UPGRADE = 1.2000000476837158
F_PRICE = 1.0800000429153442

# Assumed shop layout (stage units) and starting template values.
WALK_CUSTOMER_IN = 4.0     # entrance to counter slot
WALK_TO_CUSTOMER = 1.5     # staff from rest point to a counter slot
WALK_COUNTER_STATION = 2.0 # counter slot <-> production table
WALK_STATION_TABLE = 1.5   # production table -> delivery table (stages 5-7)
WALK_TABLE_COUNTER = 1.5   # delivery table -> counter slot (cashiers)
START_LIMIT_CUSTOMER = 3   # template limitCustomer of stages 1-5 and 7
START_LIMIT_CARGO = 2      # template limitCustomer of the cargo stage 6
STAFF_SPEED = 0.8
CUSTOMER_SPEED = 1.0
ORDER_TIME = 1.0           # the order-taking cooldown

# A typical player's meta progress when entering a stage: tip-rate merchandise value, tip size
# merchandise value, cosmetic income of the equipped items.
TYPICAL_META = {
    1: (0.00, 1.0, 0.00),
    2: (0.10, 1.0, 0.00),
    3: (0.12, 1.1, 0.00),
    4: (0.14, 1.15, 0.03),
    5: (0.16, 1.2, 0.08),
    6: (0.18, 1.25, 0.12),
    7: (0.20, 1.3, 0.18),
}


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


class Product:
    def __init__(self, row, stage_id):
        self.row = row
        self.type = row["product"]
        self.level = 1
        self.cost = row["startCost"]
        self.upraw = row["startUpgradeCost"]
        self.time = row["startProductionTime"]
        self.stage_id = stage_id
        self.stations_busy = 0

    @property
    def upcost(self):
        return round(self.upraw)

    def stars(self):
        return sum(1 for s in STAR_LEVELS if self.level >= s)

    def stations(self):
        s = self.stars()
        return 1 + sum(1 for v in self.row["starUnlockSlot"] if v <= s)

    def level_up(self):
        self.level += 1
        if self.stage_id >= 3:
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


class Shop:
    def __init__(self, cfg, tips, meta, seed=1, verbose=False):
        self.cfg = cfg
        self.sid = cfg["id"]
        self.tips = tips
        self.tip_rate, self.tip_size, self.cos_income = meta
        self.rng = random.Random(seed)
        self.verbose = verbose
        self.now = 0.0
        self.events = []
        self.seq = 0
        self.gold = 2.0
        self.earned = 0.0
        self.products = {}           # type -> Product, unlock order
        self.rows = {r["product"]: r for r in cfg["products"]}
        self.order_ptypes = [r["product"] for r in cfg["products"]]
        self.time_factor = {p: 1.0 for p in self.order_ptypes}
        self.cost_factor = {p: 1 for p in self.order_ptypes}
        self.pending_upgrades = list(cfg["upgrades"])
        self.limit_customer = START_LIMIT_CARGO if self.sid == 6 else START_LIMIT_CUSTOMER
        self.emp_speed = STAFF_SPEED
        self.chef_speed = STAFF_SPEED
        self.cash_speed = STAFF_SPEED
        self.customers = 0
        self.guest_to_tip = 0
        self.order_tasks = []        # customers waiting for an order taker
        self.obj_tasks = []          # (customer, ptype)
        self.delivery_tasks = []     # (customer, ptype)
        self.staff = []              # dicts: role, busy
        self.log = []
        self.purchases = []          # time of every purchase
        self.income_marks = []       # (time, earned)
        # cargo stage
        self.cargo_allow = True
        self.cargo_queue = []
        self.cargo_current = None
        cafe = self.sid >= 5
        self.add_staff("main")
        if cafe:
            self.add_staff("cash")
        self.unlock(self.order_ptypes[0], 0)
        self.schedule(1.0, self.spawn_tick)

    # --- event plumbing -------------------------------------------------------------------
    def schedule(self, delay, fn, *args):
        self.seq += 1
        heapq.heappush(self.events, (self.now + delay, self.seq, fn, args))

    def add_staff(self, role):
        st = {"role": role, "busy": False}
        self.staff.append(st)
        self.schedule(0.0, self.dispatch)

    def speed(self, st):
        role = st["role"]
        if self.sid >= 5:
            return self.cash_speed if role == "cash" else self.chef_speed
        return self.emp_speed

    # --- customers ------------------------------------------------------------------------
    def spawn_tick(self):
        self.spawn()
        self.schedule(1.0, self.spawn_tick)

    def spawn(self):
        if self.customers >= self.limit_customer:
            return
        if self.sid == 6:
            if not self.cargo_allow:
                return
            self.cargo_allow = False
        self.customers += 1
        cust = {"units": 0, "order": None}
        self.schedule(WALK_CUSTOMER_IN / CUSTOMER_SPEED, self.arrive, cust)

    def arrive(self, cust):
        self.order_tasks.append(cust)
        self.dispatch()

    def draw_order(self):
        ptypes = list(self.products)
        n = len(ptypes)
        table = self.cfg["orderTypeCountRate%d" % min(n, 4)]
        a = self.rng.randrange(100)
        kinds = 1 + sum(1 for t in table if t < a)
        order = {}
        for _ in range(kinds):
            b = self.rng.randrange(100)
            count = 1 + sum(1 for t in self.cfg["orderCountRate"] if t < b)
            p = self.rng.choice(ptypes)
            while p in order and len(order) < len(table):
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
                extra = self.products[p].stations() - 1
                order[p] = self.rng.randint(1, extra) if extra > 0 else 1
        return order

    def take_order(self, st, cust):
        st["busy"] = True
        t = WALK_TO_CUSTOMER / self.speed(st) + ORDER_TIME
        self.schedule(t, self.order_taken, st, cust)

    def order_taken(self, st, cust):
        st["busy"] = False
        if self.sid == 6:
            order = self.draw_cargo_order()
            cust["order"] = order
            cust["units"] = sum(order.values())
            self.cargo_queue.append(cust)
            self.cargo_allow = True
            self.spawn()
            self.next_cargo()
        else:
            order = self.draw_order()
            cust["order"] = order
            cust["units"] = sum(order.values())
            for p, c in order.items():
                for _ in range(c):
                    self.obj_tasks.append((cust, p))
        self.dispatch()

    def next_cargo(self):
        if self.cargo_current is None and self.cargo_queue:
            cust = self.cargo_queue.pop(0)
            self.cargo_current = cust
            for p, c in cust["order"].items():
                for _ in range(c):
                    self.obj_tasks.append((cust, p))

    def hand_over(self, cust, ptype):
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
            self.customers -= 1
            if self.sid == 6:
                self.cargo_current = None
                self.next_cargo()
                self.cargo_allow = True
            self.spawn()
        self.buy()

    # --- staff ----------------------------------------------------------------------------
    def free_station(self, ptype):
        prod = self.products[ptype]
        return prod.stations_busy < prod.stations()

    def find_obj_task(self, role):
        if self.sid == 6 and self.cargo_current is None:
            return None
        for ptype in self.order_ptypes:
            if ptype not in self.products:
                continue
            if self.sid == 7:
                if role == "cash" and ptype != "Pizza":
                    continue
                if role != "cash" and ptype == "Pizza":
                    continue
            for i, (cust, p) in enumerate(self.obj_tasks):
                if p == ptype:
                    if self.free_station(ptype):
                        return i
                    break
        return None

    def produce(self, st, i, then):
        cust, ptype = self.obj_tasks.pop(i)
        prod = self.products[ptype]
        prod.stations_busy += 1
        st["busy"] = True
        sp = self.speed(st)
        t = WALK_COUNTER_STATION / sp + prod.time * self.time_factor[ptype]
        self.schedule(t, self.produced, st, cust, ptype, then)

    def produced(self, st, cust, ptype, then):
        self.products[ptype].stations_busy -= 1
        sp = self.speed(st)
        if then == "customer":
            self.schedule(WALK_COUNTER_STATION / sp, self.delivered, st, cust, ptype)
        else:
            self.schedule(WALK_STATION_TABLE / sp, self.on_table, st, cust, ptype)
        self.dispatch()

    def delivered(self, st, cust, ptype):
        st["busy"] = False
        self.hand_over(cust, ptype)
        self.dispatch()

    def on_table(self, st, cust, ptype):
        st["busy"] = False
        self.delivery_tasks.append((cust, ptype))
        self.dispatch()

    def carry(self, st, cust, ptype):
        st["busy"] = True
        t = 2 * WALK_TABLE_COUNTER / self.speed(st)
        self.schedule(t, self.delivered, st, cust, ptype)

    def dispatch(self):
        for st in self.staff:
            if st["busy"]:
                continue
            role = st["role"]
            if self.sid < 5:
                if self.order_tasks:
                    self.take_order(st, self.order_tasks.pop(0))
                    continue
                i = self.find_obj_task(role)
                if i is not None:
                    self.produce(st, i, "customer")
            elif role == "cash":
                if self.order_tasks:
                    self.take_order(st, self.order_tasks.pop(0))
                elif self.delivery_tasks:
                    cust, ptype = self.delivery_tasks.pop(0)
                    self.carry(st, cust, ptype)
                elif self.sid == 7:
                    i = self.find_obj_task(role)
                    if i is not None:
                        self.produce(st, i, "customer")
            else:
                i = self.find_obj_task(role)
                if i is not None:
                    self.produce(st, i, "table")

    # --- the player -----------------------------------------------------------------------
    def offers(self):
        out = []
        for ptype in self.order_ptypes:
            if ptype not in self.products:
                cost = self.rows[ptype]["unlockCost"]
                out.append((cost * 0.5, cost, "unlock", ptype))
        for prod in self.products.values():
            if prod.level < self.cfg["maxProductLevel"]:
                out.append((prod.upcost, prod.upcost, "level", prod.type))
        for up in self.pending_upgrades:
            out.append((up["upgradeCost"] * 0.5, up["upgradeCost"], "upgrade", up))
        return out

    def buy(self):
        while True:
            offers = self.offers()
            if not offers:
                return
            weight, cost, kind, what = min(offers, key=lambda o: o[0])
            if self.gold < cost:
                return
            self.gold -= cost
            self.purchases.append(self.now)
            if kind == "unlock":
                self.unlock(what, cost)
            elif kind == "level":
                self.products[what].level_up()
            else:
                self.apply_upgrade(what)

    def unlock(self, ptype, cost):
        self.products[ptype] = Product(self.rows[ptype], self.sid)
        self.note("unlock %s (%s)" % (ptype, fmt(cost)))

    def apply_upgrade(self, up):
        self.pending_upgrades.remove(up)
        kind, target, value = up["upgradeType"], up["productTarget"], up["upgradeValue"]
        if kind == "AddCustomer":
            self.limit_customer += int(value)
        elif kind in ("AddEmployee", "AddChef"):
            self.add_staff("emp" if kind == "AddEmployee" else "chef")
        elif kind == "AddCasher":
            self.add_staff("cash")
        elif kind == "ReduceProductTime":
            self.time_factor[target] *= value
        elif kind == "IncreaseProductCost":
            self.cost_factor[target] *= int(value)
        elif kind == "IncreaseAllProductCost":
            for p in self.cost_factor:
                self.cost_factor[p] *= int(value)
        elif kind == "IncreaseEmployeeSpeed":
            self.emp_speed *= value
        elif kind == "IncreaseChefSpeed":
            self.chef_speed *= value
        elif kind == "IncreaseCasherSpeed":
            self.cash_speed *= value
        self.note("upgrade %s %s (%s)" % (kind, target if target != "None" else "", fmt(up["upgradeCost"])))
        self.schedule(0.0, self.dispatch)

    def note(self, text):
        self.log.append((self.now, text))

    def total_level(self):
        return sum(p.level for p in self.products.values())

    def run(self, limit=6 * 3600):
        target = self.cfg["completeLevel"]
        next_mark = 0.0
        while self.events:
            t, _, fn, args = heapq.heappop(self.events)
            self.now = t
            if t >= next_mark:
                self.income_marks.append((t, self.earned, self.total_level()))
                next_mark += 10.0
            if self.total_level() >= target:
                self.income_marks.append((t, self.earned, self.total_level()))
                return t
            if t > limit:
                return None
            fn(*args)
        return None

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


def simulate_cfg(cfg, bare=False, seeds=(1, 2, 3), verbose=False, limit=6 * 3600):
    tips = load("tipmultiplier_config.json")["dataList"]
    meta = (0.0, 1.0, 0.0) if bare else TYPICAL_META[cfg["id"]]
    results = []
    for seed in seeds:
        shop = Shop(cfg, tips, meta, seed=seed, verbose=verbose)
        t = shop.run(limit)
        results.append((t, shop))
    return results


def simulate_stage(sid, bare=False, seeds=(1, 2, 3), verbose=False):
    cfg = load(os.path.join("Stages", "%d.json" % sid))
    return cfg, simulate_cfg(cfg, bare, seeds, verbose)


def calibrate(sid):
    """The cost_scale of design.py that brings the stage to its target_minutes."""
    sys.path.insert(0, HERE)
    import copy
    import design
    import generate
    sd = copy.deepcopy(next(s for s in design.STAGES if s["id"] == sid))
    target = sd["target_minutes"] * 60
    lo, hi = 0.001, 100.0
    for _ in range(18):
        mid = math.sqrt(lo * hi)
        sd["cost_scale"] = mid
        res = simulate_cfg(generate.build_stage(sd), seeds=(1, 2), limit=3 * target)
        times = [r[0] if r[0] else 10 * target for r in res]
        t = sum(times) / len(times)
        if t > target:
            hi = mid
        else:
            lo = mid
    return math.sqrt(lo * hi)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--stage", type=int, action="append", help="stage to run (repeatable)")
    ap.add_argument("--bare", action="store_true", help="no tips and no cosmetic income")
    ap.add_argument("-v", "--verbose", action="store_true", help="print the purchase timeline")
    ap.add_argument("--calibrate", action="store_true",
                    help="print the cost_scale that meets each stage's target_minutes")
    args = ap.parse_args()
    if args.calibrate:
        for sid in args.stage or list(range(1, 8)):
            print("stage %d: cost_scale %.4g" % (sid, calibrate(sid)))
        return
    stages = args.stage or list(range(1, 8))
    print("| stage | products | completeLevel | target min | simulated min (3 seeds) | "
          "last unlock at | income/s, first 2 min | income/s, last 10 % | priciest last level | "
          "wait between purchases: median / p95 / max | upgrades left |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for sid in stages:
        cfg, results = simulate_stage(sid, bare=args.bare, verbose=args.verbose)
        times = [r[0] for r in results]
        t_end, shop = results[0]
        t_end = t_end or shop.now
        unlocks = [t for t, text in shop.log if text.startswith("unlock")]
        start_rate = shop.income_rate(0, 120)
        end_rate = shop.income_rate(0.9 * t_end, t_end)
        med, p95, longest = purchase_gaps(shop, t_end)
        target = next((s["target_minutes"] for s in design_stages() if s["id"] == sid), 0)
        mins = " / ".join("%.1f" % (t / 60) if t else "DNF" for t in times)
        print("| %d | %d | %d | %d | %s | %.1f min | %s | %s | %s | %.0f s / %.0f s / %.0f s | %d |" % (
            sid, len(cfg["products"]), cfg["completeLevel"], target, mins, unlocks[-1] / 60,
            fmt(start_rate), fmt(end_rate), fmt(max(last_level_costs(cfg).values())),
            med, p95, longest, len(shop.pending_upgrades)))
        if args.verbose:
            for t, text in shop.log:
                print("   %6.1f min  %s" % (t / 60, text))
            for frac in (0.25, 0.5, 0.75):
                tt = frac * t_end
                lv = [m for m in shop.income_marks if m[0] <= tt][-1][2]
                print("   at %d %%: total level %d, income %s/s" % (
                    frac * 100, lv, fmt(shop.income_rate(tt - 60, tt + 60))))


def design_stages():
    sys.path.insert(0, HERE)
    import design
    return design.STAGES

if __name__ == "__main__":
    main()
