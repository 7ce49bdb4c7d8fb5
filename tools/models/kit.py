"""Plain geometry for the model scripts: parts as vertex and face lists in the game's space.

The game's space: x right, y up, z forward, metres (tools/figures/shooters.py poses in it too).
A part is a dict: name of its mesh, verts [(x, y, z)], faces [index tuples, any winding: build.py
turns them outward], colour "#rrggbb", and optionally bevel (metres, rounds the edges) and cuts
[(point, normal)] (what lies on the normal's side of each plane is cut away). Nothing here needs
Blender, so the figures can be counted and checked without it.
"""
import math


def add(a, b): return tuple(a[i] + b[i] for i in range(3))
def sub(a, b): return tuple(a[i] - b[i] for i in range(3))
def mul(a, k): return tuple(x * k for x in a)
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a):
    n = math.sqrt(dot(a, a))
    return mul(a, 1 / n) if n > 1e-12 else (0.0, 1.0, 0.0)
def lerp(a, b, t): return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# Rotations as the game applies them (tools/figures/shooters.py has the same ones).
def rx(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return ((1, 0, 0), (0, c, -s), (0, s, c))
def ry(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))
def rz(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))
def mm(a, b): return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))
def mv(m, v): return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))
def transpose(m): return tuple(tuple(m[j][i] for j in range(3)) for i in range(3))
def euler(e): return mm(ry(e[1]), mm(rx(e[0]), rz(e[2])))
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


def part(name, verts, faces, colour, **extra):
    p = {"name": name, "verts": [tuple(v) for v in verts], "faces": [tuple(f) for f in faces], "colour": colour}
    p.update(extra)
    return p


def moved(p, m=IDENTITY, t=(0, 0, 0)):
    """The part turned by m, then moved by t (its cuts too)."""
    q = dict(p)
    q["verts"] = [add(mv(m, v), t) for v in p["verts"]]
    if "cuts" in p:
        q["cuts"] = [(add(mv(m, c), t), mv(m, n)) for c, n in p["cuts"]]
    return q


def ring(center, u, v, a, b, n, p=2.0, phase=0.0):
    """n points of a superellipse around center in the plane of u and v (p 2: ellipse; 4: a
    rounded box)."""
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n + phase
        c, s = math.cos(t), math.sin(t)
        x = math.copysign(abs(c) ** (2 / p), c) * a
        y = math.copysign(abs(s) ** (2 / p), s) * b
        out.append(add(center, add(mul(u, x), mul(v, y))))
    return out


def loft(rings, cap_start=True, cap_end=True):
    """Faces between rings of equal size; a ring of one point closes the end as a fan."""
    verts, faces, starts = [], [], []
    for r in rings:
        starts.append(len(verts))
        verts.extend(r)
    for k in range(len(rings) - 1):
        a, b = rings[k], rings[k + 1]
        sa, sb = starts[k], starts[k + 1]
        if len(a) == 1 or len(b) == 1:
            many, one, sm, so = (b, a, sb, sa) if len(a) == 1 else (a, b, sa, sb)
            n = len(many)
            for i in range(n):
                faces.append((sm + i, sm + (i + 1) % n, so))
            continue
        n = len(a)
        for i in range(n):
            j = (i + 1) % n
            faces.append((sa + i, sa + j, sb + j, sb + i))
    if cap_start and len(rings[0]) > 2:
        faces.append(tuple(range(starts[0], starts[0] + len(rings[0]))))
    if cap_end and len(rings[-1]) > 2:
        faces.append(tuple(range(starts[-1], starts[-1] + len(rings[-1]))))
    return verts, faces


def frames(path, up):
    """A (tangent, u, v) frame at each point of a path, u kept near `up`."""
    out = []
    for i in range(len(path)):
        a = path[max(0, i - 1)]
        b = path[min(len(path) - 1, i + 1)]
        t = norm(sub(b, a))
        u = sub(up, mul(t, dot(up, t)))
        if dot(u, u) < 1e-10:
            u = sub((0, 0, 1), mul(t, t[2]))
        u = norm(u)
        v = cross(t, u)
        out.append((t, u, v))
    return out


def tube(name, path, radii, colour, n=8, p=2.0, up=(1, 0, 0), dome=(False, False), **extra):
    """A tube along a path; radii is one (a, b) or a number per point (u is the a-axis). A dome
    rounds an end with two extra rings and a point."""
    rs = [r if isinstance(r, tuple) else (r, r) for r in radii]
    fr = frames(path, up)
    rings = [ring(path[i], fr[i][1], fr[i][2], rs[i][0], rs[i][1], n, p) for i in range(len(path))]
    if dome[0]:
        t, u, v = fr[0]
        a, b = rs[0]
        rings = [[add(path[0], mul(t, -min(a, b)))],
                 ring(add(path[0], mul(t, -0.7 * min(a, b))), u, v, a * 0.7, b * 0.7, n, p)] + rings
    if dome[1]:
        t, u, v = fr[-1]
        a, b = rs[-1]
        rings = rings + [ring(add(path[-1], mul(t, 0.7 * min(a, b))), u, v, a * 0.7, b * 0.7, n, p),
                         [add(path[-1], mul(t, min(a, b)))]]
    verts, faces = loft(rings, not dome[0], not dome[1])
    return part(name, verts, faces, colour, **extra)


def ellipsoid(name, center, radii, colour, n=12, rings=7, **extra):
    rs = [[add(center, (0, -radii[1], 0))]]
    for k in range(1, rings):
        t = math.pi * k / rings
        y = -math.cos(t) * radii[1]
        s = math.sin(t)
        rs.append(ring(add(center, (0, y, 0)), (1, 0, 0), (0, 0, 1), radii[0] * s, radii[2] * s, n))
    rs.append([add(center, (0, radii[1], 0))])
    verts, faces = loft(rs, False, False)
    return part(name, verts, faces, colour, **extra)


def profile_loft(name, center, sections, colour, n=12, p=2.0, **extra):
    """A body about a vertical line: sections of (y, a, b, dz), bottom to top, each a ring of half
    widths a (x) and b (z) moved dz forward; an a of 0 closes the end in a point."""
    rs = []
    for y, a, b, dz in sections:
        c = add(center, (0, y, dz))
        rs.append([c] if a <= 0 else ring(c, (1, 0, 0), (0, 0, 1), a, b, n, p))
    verts, faces = loft(rs)
    return part(name, verts, faces, colour, **extra)


def box(name, center, size, colour, m=IDENTITY, **extra):
    hx, hy, hz = (s / 2 for s in size)
    verts = [(x, y, z) for x in (-hx, hx) for y in (-hy, hy) for z in (-hz, hz)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    return moved(part(name, verts, faces, colour, **extra), m, center)


def extrude(name, outline, x0, x1, colour, **extra):
    """A side outline of (z, y) points pushed across from x0 to x1."""
    n = len(outline)
    verts = [(x0, y, z) for z, y in outline] + [(x1, y, z) for z, y in outline]
    faces = [tuple(range(n)), tuple(range(n, 2 * n))]
    for i in range(n):
        j = (i + 1) % n
        faces.append((i, j, n + j, n + i))
    return part(name, verts, faces, colour, **extra)


def lathe(name, base, axis, profile, colour, n=12, caps=True, **extra):
    """Points of (radius, distance along axis) turned about the axis from base; radius 0 closes,
    and so do the ends unless caps is false."""
    t = norm(axis)
    fr = frames([base, add(base, t)], (0, 1, 0) if abs(t[1]) < 0.9 else (1, 0, 0))[0]
    rs = []
    for r, d in profile:
        c = add(base, mul(t, d))
        rs.append([c] if r <= 0 else ring(c, fr[1], fr[2], r, r, n))
    verts, faces = loft(rs, caps, caps)
    return part(name, verts, faces, colour, **extra)
