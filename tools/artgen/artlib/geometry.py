"""Path shapes built from numbers: ellipse outlines, wavy blobs, rounded bottles, and the piece of
a line that lies inside a convex outline (for lattices, hatching and sauce stripes)."""

import math

from .svg import d


def ellipse_d(cx, cy, rx, ry, reverse=False):
    """An ellipse as a path; reverse runs it the other way, so that inside another path it cuts
    a hole (the default non-zero fill rule)."""
    sweep = 0 if reverse else 1
    return d("M", cx - rx, cy, "A", rx, ry, 0, 1, sweep, cx + rx, cy, "A", rx, ry, 0, 1, sweep, cx - rx, cy, "Z")


def ring_d(cx, cy, rx, ry, hx, hy, hole_dy=0):
    """An ellipse with an elliptic hole (a donut seen from above)."""
    return ellipse_d(cx, cy, rx, ry) + ellipse_d(cx, cy + hole_dy, hx, hy, reverse=True)


def wavy_pts(cx, cy, rx, ry, n, amp, phase=0.0):
    return [(cx + (rx + amp * math.cos(n * t + phase)) * math.cos(t),
             cy + (ry + amp * math.cos(n * t + phase)) * math.sin(t))
            for t in (2 * math.pi * i / (4 * n) for i in range(4 * n))]


def smooth_closed_d(pts):
    """A smooth closed curve through the midpoints of pts, pts acting as control points."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    parts = ["M", mids[-1]]
    for i in range(n):
        parts += ["Q", pts[i], mids[i]]
    return d(*parts, "Z")


def blob_d(cx, cy, rx, ry, n=8, amp=1.5, phase=0.0):
    """An ellipse with n soft bumps round its edge (icing, clouds, crimped crusts)."""
    return smooth_closed_d(wavy_pts(cx, cy, rx, ry, n, amp, phase))


def scallop_d(cx, cy, rx, ry, n=10, depth=0.18, start=0.0):
    """An ellipse edged with n round bumps (frosting, clouds, flower crowns)."""
    parts = []
    for i in range(n + 1):
        t = start + 2 * math.pi * i / n
        x, y = cx + rx * math.cos(t), cy + ry * math.sin(t)
        if i == 0:
            parts += ["M", x, y]
            continue
        tm = start + 2 * math.pi * (i - 0.5) / n
        k = 1 + depth * 2
        parts += ["Q", cx + rx * k * math.cos(tm), cy + ry * k * math.sin(tm), x, y]
    return d(*parts, "Z")


def bottle_d(cx, top, neck_w, shoulder_y, x0, x1, y1, r):
    """A bottle: a neck neck_w wide from top down to shoulder_y, then a body from x0 to x1 down
    to y1 with corners of radius r."""
    nl, nr = cx - neck_w / 2, cx + neck_w / 2
    return d("M", nl, top, "L", nl, shoulder_y, "Q", x0, shoulder_y, x0, shoulder_y + r,
             "L", x0, y1 - r, "Q", x0, y1, x0 + r, y1, "L", x1 - r, y1, "Q", x1, y1, x1, y1 - r,
             "L", x1, shoulder_y + r, "Q", x1, shoulder_y, nr, shoulder_y, "L", nr, top, "Z")


def round_rect_bottom_d(x0, x1, top, y1, r, wave=1.2):
    """Liquid in a square bottle: from a gently wavy surface at top down to a rounded bottom."""
    m = (x0 + x1) / 2
    return d("M", x0, top, "Q", (x0 + m) / 2, top - wave, m, top, "Q", (m + x1) / 2, top + wave, x1, top,
             "L", x1, y1 - r, "Q", x1, y1, x1 - r, y1, "L", x0 + r, y1, "Q", x0, y1, x0, y1 - r, "Z")


def polygon_ellipse(cx, cy, rx, ry, n=48):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def chord(poly, point, direction):
    """The piece of the line through point along direction that lies inside the convex polygon
    poly, as ((x0, y0), (x1, y1)), or None if it misses."""
    px, py = point
    dx, dy = direction
    t0, t1 = -1e9, 1e9
    n = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1] for i in range(n))
    orient = 1 if area > 0 else -1
    for i in range(n):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        # inward normal
        nx, ny = (-ey * orient, ex * orient)
        denom = nx * dx + ny * dy
        dist = nx * (px - ax) + ny * (py - ay)
        if abs(denom) < 1e-12:
            if dist < 0:
                return None
            continue
        t = -dist / denom
        if denom > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return (px + dx * t0, py + dy * t0), (px + dx * t1, py + dy * t1)


def hatch(poly, spacing, angle, inset=0.0, offset=0.0):
    """Parallel chords of a convex polygon, spacing apart, at angle degrees."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    reach = max(math.hypot(p[0] - cx, p[1] - cy) for p in poly)
    out = []
    k = -int(reach / spacing) - 1
    while k * spacing <= reach + spacing:
        s = k * spacing + offset
        seg = chord(poly, (cx + nx * s, cy + ny * s), (dx, dy))
        if seg:
            (x0, y0), (x1, y1) = seg
            length = math.hypot(x1 - x0, y1 - y0)
            if length > 2 * inset + 0.5:
                ux, uy = (x1 - x0) / length, (y1 - y0) / length
                out.append(((x0 + ux * inset, y0 + uy * inset), (x1 - ux * inset, y1 - uy * inset)))
        k += 1
    return out


def segments_d(segs):
    parts = []
    for (x0, y0), (x1, y1) in segs:
        parts += ["M", x0, y0, "L", x1, y1]
    return d(*parts)


def zigzag_d(x0, y0, x1, y1, n, amp):
    """A zigzag from (x0, y0) to (x1, y1) with n teeth amp to each side."""
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    parts = ["M", x0, y0]
    for i in range(1, 2 * n + 1):
        t = i / (2 * n)
        side = 0 if i == 2 * n else (amp if i % 2 else -amp)
        parts += ["L", x0 + ux * length * t + nx * side, y0 + uy * length * t + ny * side]
    return d(*parts)
