"""The two shooters as jointed pieces, one mesh for each node that the clips pose.

Every piece is made in its node's own space, which tools/figures/shooters.py poses: the chest and
pelvis stand on their joint with y up; an arm piece hangs from its joint along -y; a glove sits on
the wrist and turns with the rifle, so its hand is made around the rifle's grip or fore-end; a head
has its eyes 3 cm above its origin and looks along +z. The six looks: three heads a figure (the
faces of the role icons, content/Sprites/Front/Face*.svg) and the clothes, white here, which the
outfit's material tints (as its icon shows); the gloves take the outfit's glove colour the same way.
"""
import math
import os
import sys

from kit import add, box, cross, ellipsoid, lerp, moved, mul, mv, norm, part, profile_loft, rx, ry, sub, transpose, tube

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figures"))
import shooters  # noqa: E402  the proportions and holds the clips are made for

SHIRT = "#ffffff"
SHIRT_SHADE = "#dde2e8"
SEAM = "#c3cad3"
TROUSERS = "#3f4856"
TROUSERS_SHADE = "#353d49"
BELT = "#2a2d33"
BUCKLE = "#c9ced6"
BOOT = "#4a3426"
SOLE = "#231f1c"
GLOVE = "#ffffff"
GLOVE_PAD = "#8c939c"
GLOVE_STRAP = "#5d6570"
EYE = "#1b2430"
HEAD_SCALE = ((1.08, 0, 0), (0, 1.08, 0), (0, 0, 1.08))
WHITE_EYE = "#f4f7fa"

# Faces as their icons draw them: skin, hair and what each wears on the head.
LOOKS = {
    "Male": [dict(skin="#e9b48f", hair="#3b2a1e", style="crop", lips="#a8544a"),
             dict(skin="#e9b48f", hair="#1f1a17", style="cap", cap="#24415f", brim="#1b3048", lips="#a8544a"),
             dict(skin="#d9a47f", hair="#2a201a", style="beanie", cap="#2e7d6b", brim="#25685a", lips="#9a4c42")],
    "Female": [dict(skin="#f0c2a0", hair="#5a3521", style="bob", lips="#b85a55"),
               dict(skin="#f0c2a0", hair="#d8b26a", style="long", lips="#b85a55"),
               dict(skin="#c98f6b", hair="#1f1a17", style="bun", lips="#9a4c42")],
}


# ---------------------------------------------------------------- heads
def head_shape(sex, skin):
    """The skull and face as one loft, the jaw softer on the female head."""
    if sex == "Male":
        sections = [(-0.132, 0.0, 0.0, 0.036), (-0.127, 0.028, 0.022, 0.036), (-0.112, 0.05, 0.045, 0.03),
                    (-0.085, 0.072, 0.072, 0.016), (-0.045, 0.086, 0.09, 0.006), (0.0, 0.092, 0.098, 0.0),
                    (0.05, 0.095, 0.1, -0.004), (0.095, 0.087, 0.095, -0.01), (0.13, 0.065, 0.074, -0.014),
                    (0.152, 0.032, 0.038, -0.014), (0.16, 0.0, 0.0, -0.014)]
    else:
        sections = [(-0.122, 0.0, 0.0, 0.034), (-0.117, 0.024, 0.02, 0.034), (-0.102, 0.044, 0.042, 0.028),
                    (-0.075, 0.064, 0.068, 0.015), (-0.04, 0.08, 0.086, 0.005), (0.0, 0.087, 0.094, 0.0),
                    (0.05, 0.09, 0.097, -0.004), (0.095, 0.083, 0.092, -0.01), (0.128, 0.062, 0.072, -0.014),
                    (0.148, 0.03, 0.036, -0.014), (0.156, 0.0, 0.0, -0.014)]
    return profile_loft("Skull", (0, 0, 0), sections, skin, n=14, p=2.2)


def face(sex, look):
    skin, hair, lips = look["skin"], look["hair"], look["lips"]
    f = sex == "Female"
    z = 0.093 if not f else 0.089
    parts = [head_shape(sex, skin),
             tube("Neck", [(0, -0.21, -0.012), (0, -0.08, -0.01)], [0.047, 0.044], skin, n=10)]
    for sx in (-1, 1):
        # Eyes: a white with a dark iris, set into the face; brows above them.
        parts.append(ellipsoid("Eye White", (sx * 0.033, 0.026, z - 0.006), (0.016, 0.012, 0.008), WHITE_EYE, n=8, rings=4))
        parts.append(ellipsoid("Iris", (sx * 0.032, 0.025, z + 0.0), (0.0085, 0.0095, 0.005), EYE, n=8, rings=4))
        brow_y = 0.054 if not f else 0.057
        brow = [(sx * 0.017, brow_y - 0.002, z + 0.002), (sx * 0.034, brow_y + 0.004, z + 0.0), (sx * 0.052, brow_y, z - 0.01)]
        parts.append(tube("Brow", brow, [0.0055 if not f else 0.0035] * 3, hair, n=6, dome=(True, True)))
        if f:
            lash = [(sx * 0.018, 0.035, z + 0.001), (sx * 0.034, 0.039, z + 0.002), (sx * 0.05, 0.035, z - 0.006)]
            parts.append(tube("Lash", lash, [0.0028] * 3, EYE, n=5, dome=(True, True)))
        # Ears, and cheeks a little warmer than the skin.
        parts.append(ellipsoid("Ear", (sx * (0.091 if not f else 0.086), 0.008, -0.006), (0.013, 0.027, 0.018), skin, n=8, rings=5))
    # A small rounded nose.
    nose = (0.011, 0.017, 0.011) if not f else (0.009, 0.014, 0.009)
    parts.append(ellipsoid("Nose", (0, -0.006, z + 0.003), nose, skin, n=10, rings=5))
    # A smile.
    w = 0.022 if not f else 0.019
    smile = [(-w, -0.047, z - 0.01), (-w * 0.5, -0.055, z - 0.002), (0, -0.057, z + 0.0), (w * 0.5, -0.055, z - 0.002), (w, -0.047, z - 0.01)]
    parts.append(tube("Mouth", smile, [0.0045 if f else 0.004] * 5, lips, n=6, dome=(True, True)))
    return parts


def cap_shell(name, radii, centre, colour, cut_front, cut_back, n=16, rings=9, open_face=False):
    """A dome over the skull cut by a plane that runs from cut_front (y at the brow) to cut_back
    (y at the nape)."""
    # Room over the skull all round: it leans back, so the shell is set back and made deeper.
    centre = (centre[0], centre[1], centre[2] - 0.006)
    radii = (radii[0] + 0.004, radii[1] + 0.004, radii[2] + 0.01)
    e = ellipsoid(name, centre, radii, colour, n=n, rings=rings)
    p_front, p_back = (0, cut_front, 0.12), (0, cut_back, -0.12)
    along = sub(p_front, p_back)
    normal = norm(cross(along, (1, 0, 0)))
    if normal[1] > 0:
        normal = mul(normal, -1)
    e["cuts"] = [(p_front, normal)]
    if open_face:  # hair under a cap: only round the back and sides
        e["cuts"].append(((0, 0, 0.035), (0, 0, 1)))
    return e


def hair(sex, look):
    style, colour = look["style"], look["hair"]
    parts = []
    if style == "crop":
        parts.append(cap_shell("Hair", (0.1, 0.118, 0.108), (0, 0.043, -0.006), colour, 0.068, -0.055))
        # A short quiff at the front and sideburns.
        parts.append(ellipsoid("Quiff", (0.012, 0.135, 0.062), (0.06, 0.03, 0.045), colour, n=10, rings=5))
        for sx in (-1, 1):
            parts.append(box("Sideburn", (sx * 0.09, 0.0, 0.03), (0.012, 0.05, 0.02), colour, m=ry(sx * 8), bevel=0.003))
    elif style == "cap":
        parts.append(cap_shell("Cap", (0.104, 0.115, 0.11), (0, 0.05, -0.004), look["cap"], 0.055, -0.035))
        parts.append(ellipsoid("Button", (0, 0.163, -0.006), (0.012, 0.007, 0.012), look["brim"], n=8, rings=3))
        brim = moved(profile_loft("Brim", (0, 0, 0), [(-0.006, 0.085, 0.06, 0), (0.006, 0.08, 0.056, 0)], look["brim"], n=16, p=2.4),
                     rx(-12), (0, 0.06, 0.095))
        brim["cuts"] = [((0, 0.06, 0.07), (0, 0.0, -1))]
        parts.append(brim)
        # The beard along the jaw and chin, and a moustache over the smile.
        beard = ellipsoid("Beard", (0, -0.065, 0.012), (0.094, 0.075, 0.096), colour, n=16, rings=8)
        beard["cuts"] = [((0, -0.066, 0.09), norm((0, 1, 0.9))), ((0, 0, -0.035), (0, 0, -1))]
        parts.append(beard)
        parts.append(cap_shell("Hair", (0.098, 0.1, 0.106), (0, 0.02, -0.008), colour, -0.02, -0.06, open_face=True))
    elif style == "beanie":
        parts.append(cap_shell("Beanie", (0.106, 0.128, 0.112), (0, 0.05, -0.006), look["cap"], 0.06, -0.03))
        parts.append(tube("Cuff", [(0, 0.04, 0.0), (0, 0.075, -0.008)], [(0.107, 0.113), (0.104, 0.11)], look["brim"],
                          n=16, up=(1, 0, 0)))
        rib = moved(tube("Rib", [(0, 0.0, 0), (0, 0.004, 0)], [(0.108, 0.114), (0.108, 0.114)], look["brim"], n=16), rx(-12), (0, 0.058, -0.004))
        parts.append(rib)
        parts.append(cap_shell("Hair", (0.098, 0.1, 0.106), (0, 0.02, -0.008), colour, -0.03, -0.07, open_face=True))
    elif style in ("bob", "long"):
        long = style == "long"
        parts.append(cap_shell("Hair", (0.098, 0.114, 0.105), (0, 0.045, -0.008), colour, 0.072, -0.06))
        # The hair falls to the shoulders round the back and sides, clear of the face.
        if long:
            curtain = profile_loft("Curtain", (0, 0, -0.012), [(-0.17, 0.1, 0.09, -0.012), (-0.12, 0.104, 0.1, -0.006),
                                                                (-0.02, 0.106, 0.108, 0), (0.06, 0.104, 0.106, 0), (0.1, 0.09, 0.095, 0)],
                                   colour, n=16, p=2.3)
        else:
            # The bob is round all the way down, swells a little at the jaw and curls under at its
            # hem, so that it reads as hair from behind and not as a block.
            curtain = profile_loft("Curtain", (0, 0, -0.012), [(-0.126, 0.072, 0.064, -0.02), (-0.118, 0.096, 0.09, -0.016),
                                                                (-0.1, 0.11, 0.106, -0.012), (-0.06, 0.112, 0.11, -0.006),
                                                                (-0.02, 0.109, 0.11, 0), (0.03, 0.106, 0.108, 0),
                                                                (0.07, 0.1, 0.102, 0), (0.1, 0.088, 0.092, 0)],
                                   colour, n=24, p=2.05)
        curtain["cuts"] = [((0, 0, 0.035), norm((0, -0.35, 1)))]
        parts.append(curtain)
        # A side-swept fringe, its ends tucked inside the curtain.
        fringe = [(-0.07, 0.062, 0.074), (-0.03, 0.1, 0.098), (0.03, 0.108, 0.09), (0.066, 0.08, 0.062)]
        parts.append(tube("Fringe", fringe, [0.018, 0.024, 0.022, 0.012], colour, n=8, up=(0, 0, 1), dome=(True, True)))
        if long:
            for sx in (-1, 1):
                lock = [(sx * 0.085, 0.04, 0.045), (sx * 0.095, -0.05, 0.04), (sx * 0.09, -0.15, 0.02)]
                parts.append(tube("Lock", lock, [0.018, 0.02, 0.014], colour, n=8, dome=(False, True)))
    elif style == "bun":
        parts.append(cap_shell("Hair", (0.097, 0.112, 0.104), (0, 0.042, -0.008), colour, 0.074, -0.07))
        parts.append(ellipsoid("Bun", (0, 0.17, -0.045), (0.045, 0.04, 0.045), colour, n=12, rings=6))
        parts.append(tube("Band", [(0, 0.137, -0.03), (0, 0.145, -0.036)], [0.03, 0.03], "#ef5350", n=10))
        # Swept-back sides over the ears.
        for sx in (-1, 1):
            side = [(sx * 0.08, 0.08, 0.05), (sx * 0.098, 0.03, -0.01), (sx * 0.075, 0.06, -0.08)]
            parts.append(tube("Side", side, [0.02, 0.022, 0.02], colour, n=8, dome=(True, True)))
    return parts


# ---------------------------------------------------------------- the body
def chest(sex):
    b = shooters.SEXES[sex]
    f = sex == "Female"
    L = b["chest"]
    w = b["chest_w"] / 2
    d = b["chest_d"] / 2
    if not f:
        sections = [(-0.03, 0.158, 0.104, 0), (0.08, 0.162, 0.106, 0.004), (0.2, 0.178, 0.114, 0.01),
                    (L * 0.7, 0.19, d + 0.005, 0.01), (L * 0.86, w - 0.005, d - 0.005, 0.0), (L - 0.03, 0.15, 0.085, -0.01),
                    (L - 0.005, 0.075, 0.06, -0.005)]
    else:
        sections = [(-0.03, 0.142, 0.098, 0), (0.07, 0.132, 0.094, 0.004), (0.17, 0.145, 0.112, 0.016),
                    (L * 0.62, 0.158, 0.124, 0.022), (L * 0.78, 0.162, d + 0.0, 0.008), (L * 0.88, w - 0.004, d - 0.012, -0.002),
                    (L - 0.02, 0.125, 0.075, -0.01), (L - 0.0, 0.066, 0.055, -0.005)]
    parts = [profile_loft("Shirt", (0, 0, 0), sections, SHIRT, n=16, p=2.6)]
    top = L - 0.005
    # Collar, the V of the neck, a placket, pockets and a shooting patch on the right shoulder.
    parts.append(tube("Collar", [(0, top - 0.015, -0.005), (0, top + 0.02, -0.01)], [(0.078, 0.064), (0.072, 0.06)], SHIRT_SHADE, n=14))
    parts.append(part("Vee", [(-0.04, top + 0.005, 0.056), (0.04, top + 0.005, 0.056), (0, top - 0.06, 0.085 if not f else 0.08),
                             (0, top - 0.01, 0.04)], [(0, 1, 2), (0, 3, 1), (1, 3, 2), (2, 3, 0)], "#4b5563"))
    front = 0.118 if not f else 0.1
    parts.append(box("Placket", (0, L * 0.45, front + 0.002), (0.022, L * 0.75, 0.01), SHIRT_SHADE, m=rx(-4), bevel=0.002))
    for sx in (-1, 1):
        if not f:
            parts.append(box("Pocket", (sx * 0.07, L * 0.66, d + 0.006), (0.06, 0.062, 0.008), SHIRT_SHADE, m=rx(-6), bevel=0.002))
            parts.append(box("Flap", (sx * 0.07, L * 0.66 + 0.031, d + 0.009), (0.064, 0.016, 0.008), SEAM, m=rx(-6), bevel=0.002))
        parts.append(tube("Seam", [(sx * (w - 0.02), L * 0.88, 0.0), (sx * (w - 0.012), L * 0.5, 0.0), (sx * 0.15, 0.12, 0.0)],
                          [0.004] * 3, SEAM, n=4))
    parts.append(box("Patch", (0.125, L * 0.8, 0.08), (0.09, 0.1, 0.03), SEAM, m=ry(25), bevel=0.006))
    return parts


def pelvis(sex):
    b = shooters.SEXES[sex]
    hw = b["hips_w"] / 2
    f = sex == "Female"
    sections = [(-0.16, hw * 0.82, 0.1, 0.0), (-0.09, hw + 0.005, 0.112 if f else 0.108, 0.0), (0.0, hw - 0.005, 0.108, 0.0),
                (0.06, hw - 0.012 if not f else hw - 0.03, 0.104, 0.0)]
    parts = [profile_loft("Trousers", (0, 0, 0), sections, TROUSERS, n=16, p=2.6)]
    belt_w = (hw - 0.01 if not f else hw - 0.028)
    parts.append(tube("Belt", [(0, 0.055, 0), (0, 0.09, 0)], [(belt_w + 0.006, 0.11), (belt_w + 0.004, 0.108)], BELT, n=16, p=2.6))
    parts.append(box("Buckle", (0, 0.072, 0.11), (0.05, 0.034, 0.012), BUCKLE, bevel=0.003))
    parts.append(box("Tongue", (0, 0.072, 0.117), (0.03, 0.014, 0.004), BELT))
    return parts


def legs(sex):
    """Both legs in a shooter's stance, left foot forward, boots turned out. They do not move."""
    b = shooters.SEXES[sex]
    hip, thigh, shin = b["hip"], b["thigh"], b["shin"]
    f = sex == "Female"
    parts = []
    for side, sx in (("L", -1), ("R", 1)):
        fwd = 0.06 if side == "L" else -0.04
        top = (sx * 0.085, hip - 0.06, 0.0)
        knee = (sx * 0.105, hip - thigh, fwd * 0.6 + 0.02)
        ankle = (sx * 0.12, 0.1, fwd)
        rt = 0.08 if not f else 0.078
        path = [top, lerp(top, knee, 0.5), knee, lerp(knee, ankle, 0.45), ankle]
        parts.append(tube("Leg " + side, path, [rt, rt * 0.86, rt * 0.7, rt * 0.66, rt * 0.6], TROUSERS, n=12, up=(1, 0, 0)))
        parts.append(tube("Knee " + side, [add(knee, (0, 0.035, 0.025)), add(knee, (0, -0.035, 0.03))], [0.052, 0.05], TROUSERS_SHADE, n=10))
        turn = ry(sx * 14)
        boot = [(0, 0.0, -0.06), (0, 0.0, -0.02), (0, 0.0, 0.06), (0, 0.0, 0.14)]
        boot = [add(mv(turn, v), (ankle[0], 0.0, fwd)) for v in boot]
        sec = [(0.05, 0.075), (0.055, 0.085), (0.056, 0.06), (0.046, 0.035)]
        up = mv(turn, (1, 0, 0))
        body = tube("Boot " + side, [add(v, (0, 0.05, 0)) for v in boot], [(a, h) for a, h in sec], BOOT, n=10, p=3.2, up=up,
                    dome=(False, True))
        body["verts"] = [(v[0], max(v[1], 0.018), v[2]) for v in body["verts"]]
        parts.append(body)
        parts.append(tube("Shaft " + side, [(ankle[0], 0.05, fwd - 0.01), (ankle[0], 0.18, fwd - 0.005)], [0.058, 0.056], BOOT, n=10))
        sole = [add(mv(turn, (0, 0.0, z)), (ankle[0], 0.01, fwd)) for z in (-0.075, 0.0, 0.165)]
        parts.append(tube("Sole " + side, sole, [(0.054, 0.012), (0.06, 0.012), (0.05, 0.012)], SOLE, n=8, p=3, up=up, dome=(True, True)))
        parts.append(tube("Hem " + side, [(ankle[0], 0.16, fwd - 0.005), (ankle[0], 0.2, fwd - 0.005)], [0.06, 0.058], TROUSERS_SHADE, n=10))
    return parts


def upper_arm(sex):
    b = shooters.SEXES[sex]
    u = b["upper"]
    r = 0.052 if sex == "Male" else 0.047
    return [tube("Sleeve", [(0, -0.012, 0), (0, -u * 0.45, 0), (0, -u - 0.015, 0)], [r, r * 0.9, r * 0.8], SHIRT, n=12, dome=(True, True)),
            tube("Fold", [(0, -u * 0.62, 0.0), (0, -u * 0.58, 0.0)], [r * 0.93, r * 0.93], SHIRT_SHADE, n=12)]


def forearm(sex):
    b = shooters.SEXES[sex]
    lo = b["lower"]
    r = 0.043 if sex == "Male" else 0.039
    return [tube("Sleeve", [(0, 0.03, 0), (0, -lo * 0.5, 0), (0, -lo + 0.035, 0)], [r, r * 0.92, r * 0.85], SHIRT, n=12, dome=(True, False)),
            tube("Cuff", [(0, -lo + 0.045, 0), (0, -lo + 0.005, 0)], [r * 0.92, r * 0.9], SHIRT_SHADE, n=12)]


# ---------------------------------------------------------------- gloves
# Where the forearm leaves each wrist, in the rifle's axes (the clips hold it near these).
ARM_R = norm((0.2, -0.42, -0.88))
ARM_L = norm((-0.5, -0.25, -0.83))


def finger(name, points, r, colour=GLOVE):
    return tube(name, points, [r * 1.05] + [r] * (len(points) - 2) + [r * 0.92], colour, n=7, up=(0, 1, 0), dome=(True, True))


def cuff(arm, s):
    a = add((0, 0, 0), mul(arm, -0.012))
    b = add((0, 0, 0), mul(arm, 0.045))
    return [tube("Cuff", [a, b], [0.036 * s, 0.043 * s], GLOVE, n=10, up=(0, 1, 0)),
            tube("Strap", [add(a, mul(arm, 0.018)), add(a, mul(arm, 0.032))], [0.039 * s, 0.041 * s], GLOVE_STRAP, n=10, up=(0, 1, 0))]


def right_hand(s):
    """Closed on the pistol grip, the index finger along the trigger. In the rifle's axes about
    the wrist, which sits 2.7 cm behind the grip's line and leans with it."""
    lean = rx(17.5)
    g = lambda p: add(mv(lean, mul(p, s)), (0, 0, 0.027))
    parts = []
    palm = tube("Palm", [g((0.026, 0.014, -0.004)), g((0.027, -0.03, -0.004)), g((0.024, -0.078, -0.002))],
                [(0.013, 0.037), (0.015, 0.04), (0.012, 0.034)], GLOVE, n=10, p=3.0, up=(1, 0, 0), dome=(True, True))
    heel = tube("Heel", [g((0.004, 0.01, -0.028)), g((0.006, -0.035, -0.03)), g((0.006, -0.07, -0.027))],
                [(0.022, 0.013), (0.024, 0.014), (0.02, 0.012)], GLOVE, n=10, p=2.6, up=(1, 0, 0), dome=(True, True))
    parts += [palm, heel]
    for k, (y, r) in enumerate(((-0.03, 0.0098), (-0.05, 0.0094), (-0.069, 0.0084))):
        pts = []
        for a in (25, 70, 115, 160):
            t = math.radians(a)
            pts.append(g((0.03 * math.cos(t), y - 0.002 * k, 0.033 * math.sin(t))))
        parts.append(finger("Finger", pts, r * s))
        parts.append(tube("Knuckle", [g((0.03, y + 0.006, 0.016)), g((0.03, y - 0.006, 0.016))], [0.011 * s, 0.011 * s], GLOVE_PAD, n=6))
    parts.append(finger("Index", [g((0.026, -0.008, 0.022)), g((0.016, -0.006, 0.045)), g((0.005, -0.004, 0.06)), g((0.0, -0.01, 0.066))], 0.0098 * s))
    parts.append(finger("Thumb", [g((0.014, 0.012, -0.022)), g((-0.004, 0.022, -0.004)), g((-0.02, 0.016, 0.016)), g((-0.026, 0.006, 0.03))], 0.0112 * s))
    parts += cuff(ARM_R, s)
    return parts


def left_hand(s):
    """Under the fore-end, fingers up its right side and the thumb along its left. In the rifle's
    axes about the wrist, which is under the fore-end's line, 1.2 cm below its underside."""
    g = lambda p: mul(p, s)
    parts = [tube("Palm", [g((0.004, 0.002, -0.005)), g((0.006, 0.004, 0.04)), g((0.006, 0.006, 0.075))],
                  [(0.03, 0.012), (0.033, 0.013), (0.03, 0.011)], GLOVE, n=10, p=3.0, up=(1, 0, 0), dome=(True, True)),
             tube("Pad", [g((0.004, -0.006, 0.01)), g((0.006, -0.006, 0.06))], [(0.024, 0.006), (0.026, 0.006)], GLOVE_PAD, n=8, p=3, up=(1, 0, 0))]
    for z, r in ((0.07, 0.0096), (0.05, 0.0098), (0.03, 0.0093), (0.011, 0.0084)):
        parts.append(finger("Finger", [g((0.03, 0.004, z)), g((0.042, 0.02, z + 0.002)), g((0.04, 0.038, z + 0.005)), g((0.03, 0.05, z + 0.007))], r * s))
    parts.append(finger("Thumb", [g((-0.022, 0.004, 0.0)), g((-0.034, 0.018, 0.02)), g((-0.034, 0.032, 0.045)), g((-0.028, 0.04, 0.062))], 0.011 * s))
    parts += cuff(ARM_L, s)
    return parts


def glove(sex, side):
    """The hand turned from the rifle's axes into the glove's own (the clips turn the glove by the
    rifle's rotation times GLOVE_TURN)."""
    s = shooters.SEXES[sex]["s"]
    turn = shooters.GLOVE_TURN[side]
    inverse = transpose(turn)
    hand = right_hand(s) if side == "R" else left_hand(s)
    return [moved(p, inverse) for p in hand]


def meshes():
    out = {}
    for sex in ("Male", "Female"):
        out[sex + " Legs"] = legs(sex)
        out[sex + " Pelvis"] = pelvis(sex)
        out[sex + " Chest"] = chest(sex)
        out[sex + " Upper Arm"] = upper_arm(sex)
        out[sex + " Forearm"] = forearm(sex)
        out[sex + " Glove R"] = glove(sex, "R")
        out[sex + " Glove L"] = glove(sex, "L")
        for k, look in enumerate(LOOKS[sex]):
            # Heads a little larger than life, as stylised figures have them.
            out["%s Head%d" % (sex, k + 1)] = [moved(p, HEAD_SCALE) for p in face(sex, look) + hair(sex, look)]
    return out
