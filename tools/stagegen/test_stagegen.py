#!/usr/bin/env python3
"""The generator's own checks: each kind of broken layout is refused with a message naming the
stage and the fault, output does not change between runs, and --check finds stale files.

    python3 tools/stagegen/test_stagegen.py"""

import copy
import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import stagegen  # noqa: E402
from stagelib import jsonfmt  # noqa: E402
from stagelib.build import StageBuilder  # noqa: E402
from stagelib.tree import LayoutError  # noqa: E402

CONTENT = stagegen.DEFAULT_CONTENT


def load(n):
    return (stagegen.read_json(os.path.join(CONTENT, "layouts", f"stage{n}.json")),
            stagegen.read_json(os.path.join(CONTENT, "Configs", "Stages", f"{n}.json")))


def first(items, **match):
    return next(i for i, s in enumerate(items) if all(s.get(k) == v for k, v in match.items()))


class BrokenLayouts(unittest.TestCase):
    """Stage 1 (a plain shop) and stage 6 (the vehicles' lane), each broken in one way."""

    def refused(self, n, change, *fragments):
        layout, config = load(n)
        layout, config = copy.deepcopy(layout), copy.deepcopy(config)
        change(layout, config)
        with self.assertRaises(LayoutError) as e:
            StageBuilder(layout, config).build()
        message = str(e.exception)
        self.assertIn(f"stage {n}", message)
        for f in fragments:
            self.assertIn(f, message)

    def test_faults_are_named(self):
        def drop_link(chain):
            def change(layout, _):
                layout["graphs"]["employee"]["links"].remove(chain)
            return change

        def drop_station(product):
            def change(layout, _):
                del layout["stations"][first(layout["stations"], product=product)]
            return change

        def plain_serve(layout, _):
            layout["graphs"]["employee"]["points"]["Serve1"] = [-0.25, -0.7]

        def gate_without_in(layout, _):
            layout["graphs"]["employee"]["points"]["GateIn"] = [-2.3, -0.7]

        def many_loops(layout, _):
            layout["graphs"]["employee"]["links"] += ["K1a-K2a", "K1b-K2b", "K1d-K2d", "K1e-K2e"]

        def crowded_labels(layout, _):
            layout["products"]["MPPotion"]["label"] = [-1.0, 0.5]

        def unknown_point(layout, _):
            layout["slots"][0]["customer"] = "Nowhere"

        def one_group_too_few(layout, _):
            layout["additions"].pop()

        def one_group_too_many(_, config):
            config["upgrades"] = [u for u in config["upgrades"] if u["id"] != 108]

        def sold_elsewhere(layout, _):
            layout["stations"][0]["product"] = "Pizza"

        cases = [
            ("a link to a point that does not exist", unknown_point, ("'Nowhere'",)),
            ("a product short of a place", drop_station("Scroll"), ("Scroll", "1 production places", "opens 2")),
            ("a product the stage does not sell", sold_elsewhere, ("Pizza",)),
            ("staff cut off from a station", drop_link("K1c-K2c"), ("EmployeePath", "no route from", "to Rest")),
            ("a serving point that is not of type Order", plain_serve, ("Serve1", "type Order")),
            ("an Out point without its In", gate_without_in, ("GateOut", "In point")),
            ("walkways with many loops", many_loops, ("loops",)),
            ("labels whose names would touch", crowded_labels, ("HPPotion", "MPPotion", "too close")),
            ("an upgrade with no group to open", one_group_too_few, ("no group is left",)),
            ("a group no upgrade opens", one_group_too_many, ("never open",)),
        ]
        for name, change, fragments in cases:
            with self.subTest(name):
                self.refused(1, change, *fragments)

    def test_the_vehicles_lane_is_checked(self):
        def short_queue(layout, _):
            layout["cargo"]["queue"] = layout["cargo"]["queue"][:2]

        def no_turn(layout, _):
            layout["graphs"]["customer"]["points"]["TurnOut"] = [2.1, -3.75]

        def backwards_lane(layout, _):
            # The lane passes place 1 before place 2, so the vehicle on 2 can never move up to 1.
            layout["graphs"]["customer"]["links"][0] = (
                "LaneIn>CustomerOrderPoint>QueuePoint3>QueuePoint1>QueuePoint2>QueuePoint0>PullOut>TurnOut>LaneOut")

        def turn_at_the_head(layout, _):
            # Leaving the head place starts on the leg to the Turn point, which would never turn it.
            layout["graphs"]["customer"]["links"][0] = (
                "LaneIn>CustomerOrderPoint>QueuePoint3>QueuePoint2>QueuePoint1>QueuePoint0>TurnOut>LaneOut")
            layout["graphs"]["customer"]["links"].append("PullOut>LaneOut")

        cases = [
            ("too few queue places for the vehicles upgrades allow", short_queue, ("queue points", "4 vehicles")),
            ("a lane without a Turn point", no_turn, ("Turn",)),
            ("a queue that cannot move up", backwards_lane, ("no route from QueuePoint2 to QueuePoint1",)),
            ("a Turn point right after a place", turn_at_the_head, ("TurnOut", "QueuePoint0 directly")),
        ]
        for name, change, fragments in cases:
            with self.subTest(name):
                self.refused(6, change, *fragments)


class Output(unittest.TestCase):
    def test_the_same_inputs_give_the_same_text(self):
        for n in (1, 7):
            layout, config = load(n)
            a = jsonfmt.dumps(StageBuilder(copy.deepcopy(layout), config).build())
            b = jsonfmt.dumps(StageBuilder(copy.deepcopy(layout), config).build())
            self.assertEqual(a, b)
            self.assertTrue(a.endswith("}\n"))

    def test_check_names_stale_files_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as root:
            for sub in ("layouts", os.path.join("Configs", "Stages")):
                shutil.copytree(os.path.join(CONTENT, sub), os.path.join(root, sub))
            run = lambda *args: self.quiet(["--content", root, "--stage", "2", *args])  # noqa: E731
            code, err = run("--check")
            self.assertEqual(code, 1)
            self.assertIn("out of date: Stages/Stage2.json", err)
            self.assertFalse(os.path.exists(os.path.join(root, "Stages")), "--check wrote a file")
            self.assertEqual(run()[0], 0)
            self.assertEqual(run("--check"), (0, ""))
            with open(os.path.join(root, "layouts", "stage2.json")) as f:
                layout = json.load(f)
            layout["limitCustomer"] = 9
            with open(os.path.join(root, "layouts", "stage2.json"), "w") as f:
                json.dump(layout, f)
            code, err = run("--check")
            self.assertEqual(code, 1)
            self.assertIn("invalid layout: stage 2", err)

    @staticmethod
    def quiet(argv):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = stagegen.main(argv)
        return code, err.getvalue()


if __name__ == "__main__":
    unittest.main()
