"""Burst pieces for a template's node tree: every shape under a part is cut into loose blocks that a
burst throws, placed and turned where the shape stands in the part's frame, and listed so that the
burst can hide the shape itself. The tree is parsed from template text and written back in the
templates' own layout.
"""
import math
import xml.etree.ElementTree as ET

SHAPES = ("BoxShape", "LatheShape", "ExtrudeShape")


def f(x):
    return ("%.4f" % x).rstrip("0").rstrip(".") if abs(x) > 5e-5 else "0"


def v(xs):
    return " ".join(f(x) for x in xs)


def nums(text):
    return [float(x) for x in text.replace(",", " ").split()]


# Rotations as 3x3 row-major matrices; Euler angles turn about z, then x, then y.

def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, p):
    return [sum(m[i][k] * p[k] for k in range(3)) for i in range(3)]


def euler(angles):
    x, y, z = (math.radians(a) for a in angles)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]
    return mul(ry, mul(rx, rz))


def angles(m):
    """Euler angles in degrees of a rotation matrix, the inverse of euler()."""
    fwd = [m[i][2] for i in range(3)]
    right = [m[i][0] for i in range(3)]
    up = [m[i][1] for i in range(3)]
    x = math.asin(max(-1, min(1, -fwd[1])))
    if math.cos(x) > 1e-6:
        y = math.atan2(fwd[0], fwd[2])
        z = math.atan2(right[1], up[1])
    else:  # looking straight up or down: the turn about z folds into y
        y = math.atan2(-right[2], right[0])
        z = 0
    return [math.degrees(a) for a in (x, y, z)]


def bounds(shape):
    """The shape's box in its node's frame: (centre, size)."""
    if shape.tag == "BoxShape":
        return [0, 0, 0], nums(shape.get("size"))
    if shape.tag == "LatheShape":
        pts = nums(shape.get("profile"))
        r = max(abs(x) for x in pts[0::2])
        lo, hi = min(pts[1::2]), max(pts[1::2])
        return [0, (lo + hi) / 2, 0], [2 * r, max(hi - lo, 0.01), 2 * r]
    pts = nums(shape.get("outline"))
    xs, ys, depth = pts[0::2], pts[1::2], float(shape.get("depth", "0.02"))
    return [(min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, depth / 2], [max(xs) - min(xs), max(ys) - min(ys), depth]


def ring_pieces(shape):
    """A flat ring (a lathe of one radius band at one height) as eight arcs, not one square."""
    pts = nums(shape.get("profile"))
    rs, ys = pts[0::2], pts[1::2]
    if len(rs) != 2 or ys[0] != ys[1] or min(rs) <= 0:
        return None
    r, w = (rs[0] + rs[1]) / 2, abs(rs[0] - rs[1])
    arc = 2 * math.pi * r / 8 * 0.96
    out = []
    for k in range(8):
        a = 2 * math.pi * (k + 0.5) / 8
        # In the lathe's frame the ring lies in x-z about y; each arc turns about y to lie along it.
        out.append(([r * math.sin(a), ys[0], r * math.cos(a)], [arc, 0.01, w], [0, math.degrees(a), 0]))
    return out


def radius_over(pts, y0, y1):
    """The widest a lathe's profile gets between the heights y0 and y1."""
    best = 0
    prof = list(zip(pts[0::2], pts[1::2]))
    for (ra, ya), (rb, yb) in zip(prof, prof[1:]):
        lo, hi = max(min(ya, yb), y0), min(max(ya, yb), y1)
        if lo > hi:
            continue
        for y in (lo, hi):
            w = 0 if ya == yb else (y - ya) / (yb - ya)
            best = max(best, abs(ra + (rb - ra) * w) if ya != yb else max(abs(ra), abs(rb)))
    return best


def lathe_blocks(shape, grain):
    """A lathe cut into slices along its axis, each as wide as the shape is there."""
    pts = nums(shape.get("profile"))
    lo, hi = min(pts[1::2]), max(pts[1::2])
    n = max(1, min(4, round((hi - lo) / grain)))
    for i in range(n):
        y0, y1 = lo + (hi - lo) * i / n, lo + (hi - lo) * (i + 1) / n
        r = radius_over(pts, y0, y1)
        if r < 0.003:
            continue
        yield from blocks([0, (y0 + y1) / 2, 0], [2 * r * 0.85, max(y1 - y0, 0.01), 2 * r * 0.85], grain, cut_axis=(0, 2))


def blocks(centre, size, grain, gap=0.004, cut_axis=(0, 1, 2)):
    cuts = [max(1, min(4, round(s / grain))) if a in cut_axis else 1 for a, s in enumerate(size)]
    for i in range(cuts[0]):
        for j in range(cuts[1]):
            for k in range(cuts[2]):
                at = [centre[a] - size[a] / 2 + (n + 0.5) * size[a] / cuts[a] for a, n in enumerate((i, j, k))]
                cut = [max(size[a] / cuts[a] - (gap if cuts[a] > 1 else 0), 0.005) for a in range(3)]
                yield at, cut


class Burst:
    """Walks a part's subtree and gathers the pieces of its shapes in the part's frame."""

    def __init__(self, grain=0.25, mass=0.6, skip=()):
        self.grain, self.mass, self.skip = grain, mass, set(skip)
        self.pieces, self.hidden = [], []

    def walk(self, node, path, m, p):
        for child in node:
            if child.tag != "Node" or child.get("active") == "false":
                continue
            name = child.get("name")
            own = path + "/" + name if path else name
            if own in self.skip:
                continue
            cm = mul(m, euler(nums(child.get("rotation", "0 0 0"))))
            cp = [a + b for a, b in zip(p, apply(m, nums(child.get("position", "0 0 0"))))]
            shape = next((c for c in child if c.tag in SHAPES), None)
            if shape is not None:
                self.hidden.append(own)
                self.cut(name, shape, cm, cp)
            self.walk(child, own, cm, cp)

    def cut(self, name, shape, m, p):
        colour = shape.get("color", "#8d99a6")
        ring = ring_pieces(shape) if shape.tag == "LatheShape" else None
        if ring:
            parts = ring
        elif shape.tag == "LatheShape":
            parts = [(at, cut, None) for at, cut in lathe_blocks(shape, self.grain)]
        else:
            parts = [(at, cut, None) for at, cut in blocks(*bounds(shape), self.grain)]
        for at, cut, turn in parts:
            rot = mul(m, euler(turn)) if turn else m
            self.pieces.append((name, [a + b for a, b in zip(p, apply(m, at))], cut, angles(rot), colour))

    def group(self):
        """The inactive node of loose pieces, each with its own rigid body."""
        g = ET.Element("Node", {"name": "Cracked", "active": "false"})
        counts = {}
        for name, at, size, rot, colour in self.pieces:
            counts[name] = counts.get(name, 0) + 1
            attrs = {"name": "Shard %s %d" % (name, counts[name]), "position": v(at)}
            if any(abs(a) > 0.01 for a in rot):
                attrs["rotation"] = v(rot)
            n = ET.SubElement(g, "Node", attrs)
            ET.SubElement(n, "BoxShape", {"size": v(size), "color": colour})
            ET.SubElement(n, "Rigidbody", {"mass": f(self.mass)})
        return g


def find(root, path):
    node = root
    for name in path.split("/") if path else []:
        node = next(c for c in node if c.tag == "Node" and c.get("name") == name)
    return node


def shatter(root, parts, grain=0.25):
    """Adds a "Cracked" group under each part path of `parts` (the root is "") and takes the
    batching off those parts, so that the burst can hide their shapes one by one. Returns the
    group paths and the hidden shape paths, both from the root. A part nested in another is
    left to its own group."""
    groups, hidden = [], []
    for part in parts:
        node = find(root, part)
        for parent in list(node.iter()):
            for merge in [c for c in parent if c.tag == "StaticMerge"]:
                parent.remove(merge)
        prefix = part + "/" if part else ""
        inner = [q[len(prefix):] for q in parts if q != part and q.startswith(prefix)]
        burst = Burst(grain, skip=inner)
        burst.walk(node, "", [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [0, 0, 0])
        node.append(burst.group())
        groups.append(prefix + "Cracked")
        hidden += [prefix + h for h in burst.hidden]
    return groups, hidden


def write_xml(node, depth=0):
    """One element in the templates' layout: a node without child nodes on one line."""
    pad = "  " * depth
    attrs = "".join(' %s="%s"' % (k, val) for k, val in node.attrib.items())
    kids = list(node)
    if not kids:
        return [pad + "<%s%s/>" % (node.tag, attrs)]
    if not any(k.tag == "Node" for k in kids):
        return [pad + "<%s%s>%s</%s>" % (node.tag, attrs, "".join(write_xml(k)[0].strip() for k in kids), node.tag)]
    out = [pad + "<%s%s>" % (node.tag, attrs)]
    for k in kids:
        out += write_xml(k, depth + 1)
    out.append(pad + "</%s>" % node.tag)
    return out
