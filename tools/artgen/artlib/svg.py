"""A small SVG writer. Shapes get the shared outline unless told otherwise; a scaled group keeps
the outline at its nominal width, so a motif drawn once can be placed at any size. The text is
deterministic: attributes in a fixed order, numbers rounded to two places."""

from contextlib import contextmanager

from . import palette as P


def num(v):
    r = round(float(v), 2)
    if r == 0:
        return "0"
    if r == int(r):
        return str(int(r))
    return f"{r:.2f}".rstrip("0").rstrip(".")


def d(*parts):
    """Path data from commands and numbers: d("M", 1, 2, "L", 3.333, 4) -> "M1 2L3.33 4"."""
    out = []
    for p in parts:
        if isinstance(p, str):
            out.append(p)
        elif isinstance(p, (tuple, list)):
            out.append(" ".join(num(v) for v in p))
        else:
            out.append(num(p))
    text = ""
    for i, tok in enumerate(out):
        if i and not (tok[0].isalpha() or text[-1].isalpha() or tok[0] == "-"):
            text += " "
        text += tok
    return text


def points(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


class Canvas:
    """One picture of w x h nominal px. `tone`, if given, maps every colour (the locked stage
    badges draw the same picture through a grey tone)."""

    def __init__(self, w, h, tone=None):
        self.w, self.h = w, h
        self.tone = tone
        self.body = []
        self._scale = [1.0]
        self._depth = 1

    # -- colour and style ------------------------------------------------------------------
    def colour(self, c):
        if c is None:
            return "none"
        return self.tone(c) if self.tone else c

    def _style(self, fill, line, width, opacity, fill_opacity):
        attrs = [("fill", self.colour(fill))]
        if fill_opacity is not None and fill is not None:
            attrs.append(("fill-opacity", num(fill_opacity)))
        if line:
            colour = P.OUTLINE if line is True else line
            attrs.append(("stroke", self.colour(colour)))
            attrs.append(("stroke-width", num((P.LINE if width is None else width) / self._scale[-1])))
        if opacity is not None:
            attrs.append(("opacity", num(opacity)))
        return attrs

    def _add(self, tag, geometry, fill, line, width, opacity, fill_opacity):
        attrs = list(geometry) + self._style(fill, line, width, opacity, fill_opacity)
        text = " ".join(f'{k}="{v}"' for k, v in attrs)
        self.body.append("  " * self._depth + f"<{tag} {text}/>")

    # -- shapes ----------------------------------------------------------------------------
    def circle(self, cx, cy, r, fill, line=True, width=None, opacity=None, fill_opacity=None):
        self._add("circle", [("cx", num(cx)), ("cy", num(cy)), ("r", num(r))],
                  fill, line, width, opacity, fill_opacity)

    def ellipse(self, cx, cy, rx, ry, fill, line=True, width=None, opacity=None, fill_opacity=None):
        self._add("ellipse", [("cx", num(cx)), ("cy", num(cy)), ("rx", num(rx)), ("ry", num(ry))],
                  fill, line, width, opacity, fill_opacity)

    def rect(self, x, y, w, h, fill, rx=0, line=True, width=None, opacity=None, fill_opacity=None):
        geo = [("x", num(x)), ("y", num(y)), ("width", num(w)), ("height", num(h))]
        if rx:
            geo.append(("rx", num(min(rx, w / 2, h / 2))))
        self._add("rect", geo, fill, line, width, opacity, fill_opacity)

    def poly(self, pts, fill, line=True, width=None, opacity=None, fill_opacity=None):
        self._add("polygon", [("points", points(pts))], fill, line, width, opacity, fill_opacity)

    def path(self, data, fill, line=True, width=None, opacity=None, fill_opacity=None):
        self._add("path", [("d", data)], fill, line, width, opacity, fill_opacity)

    def stroke(self, data, colour=P.OUTLINE, width=None, opacity=None):
        """An open line: path data drawn with no fill."""
        self._add("path", [("d", data)], None, colour, P.LINE if width is None else width,
                  opacity, None)

    def line(self, x1, y1, x2, y2, colour=P.OUTLINE, width=None, opacity=None):
        self.stroke(d("M", x1, y1, "L", x2, y2), colour, width, opacity)

    def outlined_stroke(self, data, colour, width, edge=None):
        """A thick line with the outline round it: the outline drawn wider underneath."""
        edge = P.LINE if edge is None else edge
        self.stroke(data, P.OUTLINE, width + 2 * edge)
        self.stroke(data, colour, width)

    # -- groups ----------------------------------------------------------------------------
    @contextmanager
    def g(self, x=0, y=0, s=1.0, rot=0, opacity=None, scale_lines=False):
        """Children drawn in a frame moved to (x, y), turned by rot degrees and scaled by s; the
        outline keeps its nominal width, or with scale_lines grows with the rest (a picture drawn
        for one size shown whole at another)."""
        parts = []
        if x or y:
            parts.append(f"translate({num(x)} {num(y)})")
        if rot:
            parts.append(f"rotate({num(rot)})")
        if s != 1:
            parts.append(f"scale({num(s)})")
        attrs = []
        if parts:
            attrs.append(f'transform="{" ".join(parts)}"')
        if opacity is not None:
            attrs.append(f'opacity="{num(opacity)}"')
        self.body.append("  " * self._depth + ("<g " + " ".join(attrs) + ">" if attrs else "<g>"))
        self._depth += 1
        self._scale.append(self._scale[-1] if scale_lines else self._scale[-1] * s)
        try:
            yield self
        finally:
            self._scale.pop()
            self._depth -= 1
            self.body.append("  " * self._depth + "</g>")

    # -- text ------------------------------------------------------------------------------
    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" height="{num(self.h)}" '
                f'viewBox="0 0 {num(self.w)} {num(self.h)}" stroke-linejoin="round" stroke-linecap="round">')
        out = [head]
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"
