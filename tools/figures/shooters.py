#!/usr/bin/env python3
"""The two shooters and their clips, from one description.

Writes content/Templates/Pfb/Shooter_Male.xml and Shooter_Female.xml (jointed rigid pieces), the
role models Pfb/Role_Name_<id>.xml, and content/Clips/<Sex>_<Gun>_<clip>.xml for every rifle: the
poses below are solved per rifle from its template (where its eye point, bolt and magazine sit), so
that the aim puts the scope's line on the model's forward axis with the eye behind it.

    tools/figures/shooters.py           writes them
    tools/figures/shooters.py --check   fails, naming each file that differs from what it would write

Model space: feet at the origin, x right, y up, z forward, metres, Euler degrees applied z, x, y.
Every posed piece is a direct child of Body, Hand, Head or GunBones and is keyed in model space.
"""
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "models"))
import rifles  # noqa: E402  the stocks' outlines, for where each butt ends
PFB = os.path.join(ROOT, "content", "Templates", "Pfb")
CLIPS = os.path.join(ROOT, "content", "Clips")

# Gun key -> bone node, bolt node(s), magazine node, reload marks (frames at 30 a second).
GUNS = {
    "AK47": ("AK47_01", ["AK47_01_qiangshuan"], "AK47_01_danjia", (10, 48, 63, 70, -1, -1, 80), None),
    "AWM": ("AWM_01", ["AWM_qiangshuan01", "AWM_qiangshuan02"], "AWM_danjia", (44, 82, 4, 16, 90, 108, 115), None),
    "DSG": ("DSG1", ["DSG1_qiangshuan"], "DSG1_danjia", (10, 48, 67, 78, -1, -1, 90), None),
    "M4A1": ("M4A1", ["M4a1_01_QiangShuan"], "M4a1_01_DangJia", (10, 48, 63, 70, -1, -1, 80), None),
    "M82A1": ("M82A1", ["M82A1_qiangshuan"], "M82A1_danjia", (8, 37, 64, 74, -1, -1, 85), None),
    "MosinFinal": ("MosinFinal", ["MosinFinal_QiangShuan_01", "MosinFinal_QiangShuan_02"], "MosinFinal_ZiDan",
                   (-1, -1, 5, 16, 112, 123, 135), [43, 57, 71, 86, 101]),
    "Scar": ("scar", ["scar_qiangshuan"], "scar_danjia", (10, 49, 67, 78, -1, -1, 90), None),
    "Tar21": ("Tar21", ["Tar21_qiangshuan"], "Tar21_danjia", (14, 54, 70, 81, -1, -1, 90), None),
}
# Which of the rifle's own nodes each bolt bone carries (the Mosin's two pieces are swapped).
BOLT_PIECES = {"AWM": ["Bolt01", "Bolt02"], "MosinFinal": ["Bolt02", "Bolt01"]}

# ---------------------------------------------------------------- small maths
def rx(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]
def ry(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]
def rz(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]
def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
def app(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]
def euler(e):
    return mul(ry(e[1]), mul(rx(e[0]), rz(e[2])))
def to_euler(m):
    x = math.degrees(math.asin(max(-1, min(1, -m[1][2]))))
    y = math.degrees(math.atan2(m[0][2], m[2][2]))
    z = math.degrees(math.atan2(m[1][0], m[1][1]))
    return [x, y, z]
def add(a, b): return [a[i] + b[i] for i in range(3)]
def sub(a, b): return [a[i] - b[i] for i in range(3)]
def scale(a, k): return [x * k for x in a]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def norm(a):
    n = math.sqrt(dot(a, a))
    return scale(a, 1 / n) if n > 1e-9 else [0, -1, 0]
def lerp(a, b, t): return [a[i] + (b[i] - a[i]) * t for i in range(3)]

def frame_down(d, side):
    """A rotation whose -y runs along d and whose x leans towards side."""
    y = scale(norm(d), -1)
    x = norm(sub(side, scale(y, dot(side, y))))
    z = cross(x, y)
    return [[x[0], y[0], z[0]], [x[1], y[1], z[1]], [x[2], y[2], z[2]]]

def ik(shoulder, target, upper, lower, pole):
    """Elbow and wrist of a two-piece arm reaching for target, the elbow bent towards pole."""
    d = sub(target, shoulder)
    reach = min(math.sqrt(dot(d, d)), (upper + lower) * 0.999)
    axis = norm(d)
    cos_a = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach)
    a = math.acos(max(-1, min(1, cos_a)))
    bend = norm(sub(pole, scale(axis, dot(pole, axis))))
    elbow = add(shoulder, add(scale(axis, upper * math.cos(a)), scale(bend, upper * math.sin(a))))
    wrist = add(elbow, scale(norm(sub(add(shoulder, scale(axis, reach)), elbow)), lower))
    return elbow, wrist

# ---------------------------------------------------------------- the rifles, read from their templates
def vec(text): return [float(x) for x in text.split()]

def read_gun(key):
    text = open(os.path.join(PFB, "Gun_%s.xml" % key)).read()
    nodes = {m.group(1): vec(m.group(2)) for m in
             re.finditer(r'^  <Node name="([^"]+)" position="([^"]+)"', text, re.M)}
    sight = open(os.path.join(PFB, "Sight_%s.xml" % key)).read()
    eye = vec(re.search(r'name="MainCameraPosition" position="([^"]+)"', sight).group(1))
    return {"nodes": nodes, "eye": add(nodes["SightPosition"], eye),
            "handle": nodes["HandlePosition"], "magazine": nodes.get("Magazine", [0, -0.05, 0.05])}

# ---------------------------------------------------------------- the two figures
SEXES = {
    "Male": dict(hip=0.96, chest=0.47, shoulder=0.195, upper=0.30, lower=0.28, thigh=0.45, shin=0.44,
                 head=0.65, waist=0.15, chest_w=0.40, chest_d=0.23, hips_w=0.34, s=1.0),
    "Female": dict(hip=0.91, chest=0.44, shoulder=0.17, upper=0.28, lower=0.265, thigh=0.43, shin=0.42,
                   head=0.615, waist=0.13, chest_w=0.34, chest_d=0.21, hips_w=0.35, s=0.95),
}
# How each glove turns from the rifle's axes; tools/models/people.py makes the hands to match.
GLOVE_TURN = {"R": rx(-20), "L": rz(-25)}

# The hands' holds in the rifle's axes: the right wrist behind the pistol grip (or the stock's
# wrist), the left one under the fore-end, as far forward as the arm reaches.
GRIP_R = [0, -0.075, -0.035]
SUPPORT_Y, SUPPORT_X = -0.055, -0.005
REACH = 0.97  # of the arm's full length, so that no elbow locks straight

# The standing hold, at the ready: the chest turned a little to the right, the right hand on the
# grip before the right hip, the stock back along the outside of that hip and the muzzle down and
# forward across the body to the left, so that from behind the butt shows low beside the hip and
# never beside the head. chest: lean and turn; gun: its Euler angles; at: the rifle's origin from
# the waist (x scaled by the figure).
STAND = dict(chest=[3, 28], head=[4, -14, 0], gun=[14, -26, -6], at=[0.11, 0.08, 0.26])
# Held so, a long rifle's butt would sit far behind the hip, and from behind the stock shows going
# through the body there: a rifle whose butt would be more than HIP_BACK behind the hip joints
# stands at the low ready instead, the butt in the pocket of the right shoulder and the muzzle
# down and forward across the body to the left, so that the raise to the aim is a turn about the
# shoulder. dip: the rifle's angle below level; head: its Euler angles, up over the rifle.
HIP_BACK = 0.22
READY = dict(dip=34, head=[10, -8, 0])

def butt(gun):
    """The butt's back end in the rifle's axes: behind the rearmost point of the stock, halfway up
    the butt there."""
    points = [v for spec in rifles.SILHOUETTES[gun + " Rifle"]["Stock"] for v in rifles.shape(spec)["verts"]]
    back = min(v[2] for v in points)
    ys = [v[1] for v in points if v[2] < back + 0.03]
    return [0, (min(ys) + max(ys)) / 2, back]

def at_hip(gun):
    """Whether the rifle stands at the hip: its butt, held there, within HIP_BACK of the hips."""
    return STAND["at"][2] + app(euler(STAND["gun"]), butt(gun))[2] > -HIP_BACK

def support_z(g):
    return g["handle"][2] * 0.55 + 0.08

def pose(sex, gun, which, t=0.0):
    """Model-space poses of every piece for a named pose of a rifle ("aim", "stand", or "hip" for
    the hold at the hip whatever the rifle's length); t is a 0..1 sway phase."""
    b = SEXES[sex]
    g = read_gun(gun)
    waist = [0, b["hip"] + 0.04, 0]
    breath = math.sin(t * 2 * math.pi)
    arm = (b["upper"] + b["lower"]) * REACH

    def frame(hold, turn, lean, reach, slide=0.0, swing=0.0):
        """The chest, head and rifle for a turn and lean of the chest and the head's reach forward
        (aiming), how far the rifle slides back along its barrel (at the hip) or into the shoulder
        and how far it swings to the left (at the ready)."""
        if hold == "aim":
            chest_e = [lean, turn, 0]
            gun_e = [0, 0, 0]
            c = euler(chest_e)
            neck = add(waist, app(c, [0, b["chest"] + 0.03, 0]))
            head_e = [9, 4, -7]
            head = add(neck, [0.045, 0.13 * b["s"], reach])
            eye = add(head, app(euler(head_e), [0.034 * b["s"], 0.03, 0.1 * b["s"]]))
            gun_pos = sub(add(eye, [0, 0, 0.05]), g["eye"])
        elif hold == "ready":
            chest_e = [lean + 0.6 * breath, turn, 0]
            c = euler(chest_e)
            neck = add(waist, app(c, [0, b["chest"] + 0.03 + 0.003 * breath, 0]))
            head_e = list(READY["head"])
            head = add(neck, [0.0, 0.14 * b["s"], 0.02])
            gun_e = [READY["dip"] + 0.8 * breath, -swing, 0]
            gm = euler(gun_e)
            pocket = add(waist, app(c, [b["shoulder"] - 0.07, b["chest"] - 0.12, b["chest_d"] / 2]))
            gun_pos = sub(pocket, app(gm, add(butt(gun), [0, 0, slide])))
        else:
            chest_e = [STAND["chest"][0] + 0.6 * breath, STAND["chest"][1], 0]
            c = euler(chest_e)
            neck = add(waist, app(c, [0, b["chest"] + 0.03 + 0.003 * breath, 0]))
            head_e = list(STAND["head"])
            head = add(neck, [0.0, 0.14 * b["s"], 0.02])
            gun_e = [STAND["gun"][0] + 0.8 * breath, STAND["gun"][1], STAND["gun"][2]]
            at = STAND["at"]
            gun_pos = add(waist, [at[0] * b["s"], at[1] + 0.004 * breath, at[2]])
            gun_pos = sub(gun_pos, app(euler(gun_e), [0, 0, slide]))
        return chest_e, c, head, head_e, gun_e, gun_pos

    def place(hold, turn, lean, reach, ahead, slide, swing=0.0):
        """The frame and the rifle's axes for a try, with both shoulders (ahead: how far they come
        forward) and where each hand should hold."""
        chest_e, c, head, head_e, gun_e, gun_pos = frame(hold, turn, lean, reach, slide, swing)
        gm = euler(gun_e)
        at = lambda local: add(gun_pos, app(gm, local))
        sh_r = add(waist, app(c, [b["shoulder"], b["chest"] - 0.05, ahead * 0.6]))
        sh_l = add(waist, app(c, [-b["shoulder"], b["chest"] - 0.05, ahead]))
        return chest_e, head, head_e, gun_e, gun_pos, gm, at, sh_r, sh_l

    # Long rifles sit further out in front of the eye: the chest squares up to the target and
    # leans in, the head comes back over the shoulders and the shoulders come forward, until both
    # hands reach the rifle, the left one on the fore-end; failing that, the nearest miss.
    # At the hip, a long rifle slides back through the hands instead, by up to 12 cm, so that its
    # butt stays below the shoulder. At the ready it swings further across the body, the chest
    # squares up and the shoulders come forward; a stock longer than the arm's reach to the grip
    # sits into the shoulder, by up to 16 cm, as it does in the aim.
    def solve(hold):
        if hold == "aim":
            tries = [(42 - 2 * k, 8 + 0.5 * k, 0.075 - 0.01 * j, ahead, 0.0)
                     for ahead in (0, 0.02, 0.04, 0.06) for k in range(22) for j in range(12)]
        elif hold == "ready":
            tries = [(turn, 6, 0, ahead, 0.01 * k, swing) for k in range(17) for swing in range(10, 45, 5)
                     for turn in range(40, 5, -6) for ahead in (0, 0.03, 0.06, 0.09)]
        else:
            tries = [(0, 0, 0, 0, 0.002 * k) for k in range(61)]  # up to 12 cm
        best = None
        for attempt in tries:
            *_, at, sh_r, sh_l = place(hold, *attempt)
            front = at([SUPPORT_X, SUPPORT_Y, support_z(g)])
            short = max(math.dist(at(GRIP_R), sh_r), math.dist(front, sh_l)) - arm
            if best is None or short < best[0]:
                best = (short, attempt)
            if short <= 0:
                break
        return best[1]

    if which == "aim":
        hold, attempt = "aim", solve("aim")
    elif which == "hip" or at_hip(gun):
        hold, attempt = "hip", solve("hip")
    else:
        hold, attempt = "ready", solve("ready")
    chest_e, head, head_e, gun_e, gun_pos, gm, at, sh_r, sh_l = place(hold, *attempt)
    grip_r = at(GRIP_R)
    # The left hand slides back along the fore-end until the arm reaches it.
    fore = support_z(g)
    while fore > 0.02:
        grip_l = at([SUPPORT_X, SUPPORT_Y, fore])
        if math.sqrt(dot(sub(grip_l, sh_l), sub(grip_l, sh_l))) <= arm:
            break
        fore -= 0.005
    el_r, wr_r = ik(sh_r, grip_r, b["upper"], b["lower"], [0.6, -1, -0.3])
    el_l, wr_l = ik(sh_l, grip_l, b["upper"], b["lower"], [-0.5, -1, 0.0])
    P = {}
    P["Body/Chest"] = (waist, chest_e)
    P["Body/Pelvis"] = ([0, b["hip"], 0], [0, chest_e[1] * 0.35, 0])
    P["Head"] = (head, head_e)
    P["Body/Upper Arm R"] = (sh_r, to_euler(frame_down(sub(el_r, sh_r), [1, 0, 0])))
    P["Body/Forearm R"] = (el_r, to_euler(frame_down(sub(wr_r, el_r), [1, 0, 0])))
    P["Body/Upper Arm L"] = (sh_l, to_euler(frame_down(sub(el_l, sh_l), [-1, 0, 0])))
    P["Body/Forearm L"] = (el_l, to_euler(frame_down(sub(wr_l, el_l), [-1, 0, 0])))
    # Gloves: the right one closed on the grip, the left one under the fore-end, palms up to it.
    P["Hand/Glove R"] = (wr_r, to_euler(mul(gm, GLOVE_TURN["R"])))
    P["Hand/Glove L"] = (wr_l, to_euler(mul(gm, GLOVE_TURN["L"])))
    bone = GUNS[gun][0]
    P["GunBones/" + bone] = (gun_pos, gun_e)
    return P

# ---------------------------------------------------------------- XML
CHECK = False  # --check: compare with the files on disk instead of writing them
STALE = []

def write(path, text):
    if not CHECK:
        with open(path, "w") as fh:
            fh.write(text)
        return
    try:
        with open(path) as fh:
            same = fh.read() == text
    except OSError:
        same = False
    if not same:
        STALE.append(path)

def f(x): return ("%.4f" % x).rstrip("0").rstrip(".").replace("-0", "-0") if abs(x) > 5e-5 else "0"
def v3(v): return " ".join(f(x) for x in v)

def clip(name, length, wrap, keys, events=(), extra=()):
    """keys: list of (time, poses); extra: (path, property, [(time, value)]) tracks."""
    paths = list(keys[0][1].keys()) if keys else []
    lines = ['<Clip length="%s" wrap="%s">' % (f(length), wrap)]
    for p in paths:
        for prop, idx in (("Position", 0), ("Rotation", 1)):
            ks = ", ".join("%s: %s" % (f(t), v3(P[p][idx])) for t, P in keys)
            lines.append('  <Track path="%s" property="%s" keys="%s"/>' % (p, prop, ks))
    for p, prop, ks in extra:
        lines.append('  <Track path="%s" property="%s" keys="%s"/>' %
                     (p, prop, ", ".join("%s: %s" % (f(t), v3(v)) for t, v in ks)))
    for t, fn in events:
        lines.append('  <Event time="%s" function="%s"/>' % (f(t), fn))
    lines.append("</Clip>")
    out = os.path.join(CLIPS, name + ".xml")
    write(out, "<!-- Made by tools/figures/shooters.py; edit that, not this. -->\n" + "\n".join(lines) + "\n")

def unwrap(keys):
    """Keeps each rotation key within 180 degrees of the one before, so turns take the short way."""
    for i in range(1, len(keys)):
        prev, cur = keys[i - 1][1], keys[i][1]
        for p in cur:
            pos, e = cur[p]
            e = list(e)
            for a in range(3):
                while e[a] - prev[p][1][a] > 180: e[a] -= 360
                while e[a] - prev[p][1][a] < -180: e[a] += 360
            cur[p] = (pos, e)
    return keys

def blend(a, b, t):
    return {p: (lerp(a[p][0], b[p][0], t), lerp(a[p][1], b[p][1], t)) for p in a}

def gun_clips(sex, gun):
    stand = [pose(sex, gun, "stand", k / 4) for k in range(5)]
    aim = pose(sex, gun, "aim")
    pre = "%s_%s_" % (sex, gun)
    bone, bolts, mag, marks, puts = GUNS[gun]
    g = read_gun(gun)
    clip(pre + "stand", 3.0, "Loop", unwrap([(0.75 * k, stand[k]) for k in range(5)]))
    clip(pre + "miaozhunPOSE", 1.0, "Loop", unwrap([(0, aim), (1, aim)]))
    # The wait before every aim: up to the shoulder in a third of a second.
    mid = blend(stand[0], aim, 0.7)
    clip(pre + "shangtang", 0.34, "Once", unwrap([(0, stand[0]), (0.2, mid), (0.34, aim)]))
    clip(pre + "stand to miaozhun", 0.4, "Once", unwrap([(0, stand[0]), (0.24, mid), (0.4, aim)]))
    kick = {p: (list(v[0]), list(v[1])) for p, v in aim.items()}
    for p in kick:
        if p.startswith("GunBones") or p.startswith("Hand") or p == "Head" or "Forearm" in p:
            kick[p] = (add(kick[p][0], [0, 0.012, -0.035]), add(kick[p][1], [-4, 0, 0]))
    clip(pre + "shoot", 0.4, "Once", unwrap([(0, aim), (0.06, kick), (0.4, aim)]))
    # Reload: the magazine bone drops out and back at its marks, the bolt runs back and home.
    pull_mag, push_mag, pb0, pb1, qb0, qb1, frames = marks
    length = frames / 30.0
    tilt = {p: (list(v[0]), list(v[1])) for p, v in stand[0].items()}
    keys = [(0, stand[0]), (min(0.5, length * 0.2), tilt), (length - 0.3, tilt), (length, stand[0])]
    extra = []
    base_mag = g["magazine"]
    if pull_mag > 0:
        out_t, in_t = pull_mag / 30.0, push_mag / 30.0
        low = add(base_mag, [0, -0.16, -0.02])
        extra.append(("GunBones/%s/%s" % (bone, mag), "Position",
                      [(0, base_mag), (out_t, base_mag), (out_t + 0.25, low), (in_t - 0.25, low),
                       (in_t, base_mag), (length, base_mag)]))
    pieces = BOLT_PIECES.get(gun, ["Bolt"])
    for b_name, piece in zip(bolts, pieces):
        home = g["nodes"].get(piece, [0, 0.02, 0])
        back = add(home, [0, 0, -0.07])
        ks = [(0, home)]
        if pb0 > 0:
            ks += [(pb0 / 30.0, home), (pb1 / 30.0, back)]
            if qb0 > 0:
                ks += [(qb0 / 30.0, back), (qb1 / 30.0, home)]
            else:
                ks += [(pb1 / 30.0 + 0.12, home)]
        ks.append((length, home))
        extra.append(("GunBones/%s/%s" % (bone, b_name), "Position", ks))
    clip(pre + "huandanjia", length, "Once", unwrap(keys), extra=extra)
    # The standing view over the right shoulder; the aiming controller samples its first pose.
    eye_h = SEXES[sex]["hip"] + SEXES[sex]["chest"] + 0.30
    cam = [0.95, eye_h + 0.42, -2.7]
    clip(pre + "StandCameraState", 0.5, "Once", [], extra=[("", "Position", [(0, cam), (0.5, cam)]),
                                                            ("", "Rotation", [(0, [10, -8, 0]), (0.5, [10, -8, 0])])])

def piece(name, mesh, at=None, active=True):
    """A node of one mesh of content/Models/Shooters.gltf (tools/models/people.py makes them)."""
    where = ' position="%s" rotation="%s"' % (v3(at[0]), v3(at[1])) if at else ""
    shown = '' if active else ' active="false"'
    return '<Node name="%s"%s%s><ModelShape model="Shooters" mesh="%s"/></Node>' % (name, where, shown, mesh)

def model(sex):
    P = pose(sex, "AWM", "hip")
    L = []
    w = L.append
    w('<!-- Made by tools/figures/shooters.py; edit that, not this. -->')
    w('<!-- The %s shooter: jointed pieces under "Body" (clothes, which the outfit tints), "Hand"' % sex.lower())
    w('     (gloves) and "Head" (three heads, one shown by the role), keyed in the model space by the')
    w('     clips %s_<gun>_<clip>; tools/models/people.py makes their meshes.' % sex)
    w('     "GunBones" holds each rifle\'s bone with its "Anchor" and its bolt and magazine bones.')
    w('     Forward is +z; in the aiming pose the eye and the scope\'s line lie along it. -->')
    w('<Node name="Shooter_%s">' % sex)
    w('  <Animation playAutomatically="false"/>')
    w('  <PlayerAniMgr playerSex="%s" gunBoneParent="GunBones" PlayerBody="Body" PlayerHand="Hand"' % sex)
    # The eye the opponent's replay aims from, and where the main camera watches the opponent
    # from in its turn: behind its right shoulder, looking down the range.
    w('                heads="Head/Head1, Head/Head2, Head/Head3" cameraPos="0 1.55 0.1"')
    w('                thirdPersonCameraPos="0.9 2 -2.8" thirdPersonCameraEuler="9 -6 0"/>')
    w('  <Node name="Body">')
    w('    ' + piece("Legs", sex + " Legs"))
    w('    ' + piece("Pelvis", sex + " Pelvis", P["Body/Pelvis"]))
    w('    ' + piece("Chest", sex + " Chest", P["Body/Chest"]))
    for side in ("R", "L"):
        w('    ' + piece("Upper Arm " + side, sex + " Upper Arm", P["Body/Upper Arm " + side]))
        w('    ' + piece("Forearm " + side, sex + " Forearm", P["Body/Forearm " + side]))
    w('  </Node>')
    w('  <Node name="Hand">')
    for side in ("R", "L"):
        w('    ' + piece("Glove " + side, "%s Glove %s" % (sex, side), P["Hand/Glove " + side]))
    w('  </Node>')
    hp, he = P["Head"]
    w('  <Node name="Head" position="%s" rotation="%s">' % (v3(hp), v3(he)))
    for k in range(3):
        w('    ' + piece("Head%d" % (k + 1), "%s Head%d" % (sex, k + 1), active=k == 0))
    w('  </Node>')
    w('  <Node name="GunBones">')
    for gun, (bone, bolts, mag, _, _) in GUNS.items():
        g = read_gun(gun)
        bp, be = P["GunBones/AWM_01"] if gun == "AWM" else pose(sex, gun, "stand")["GunBones/" + bone]
        w('    <Node name="%s" position="%s" rotation="%s">' % (bone, v3(bp), v3(be)))
        w('      <Node name="Anchor"/>')
        for b_name, part in zip(bolts, BOLT_PIECES.get(gun, ["Bolt"])):
            w('      <Node name="%s" position="%s"><Node name="Anchor"/></Node>' % (b_name, v3(g["nodes"].get(part, [0, 0.02, 0]))))
        w('      <Node name="%s" position="%s"><Node name="Anchor"/></Node>' % (mag, v3(g["magazine"])))
        w('    </Node>')
    w('  </Node>')
    w('</Node>')
    write(os.path.join(PFB, "Shooter_%s.xml" % sex), "\n".join(L) + "\n")

def ui_stand(sex):
    # The looks screen shows the figure without a rifle: its hands stay together before the hip.
    stand = [pose(sex, "AWM", "hip", k / 4) for k in range(5)]
    clip("%s_UI_stand" % sex, 3.0, "Loop", unwrap([(0.75 * k, stand[k]) for k in range(5)]))

ROLES = {10001: "Male", 10002: "Male", 10003: "Male", 10004: "Female", 10005: "Female", 10006: "Female"}

# The looks showrooms (tests/content/Scenes): each look dressed as its role and outfit rows dress
# it (head k with role 1000k's head and the outfit 2000k's clothes and gloves), with a rifle, from
# the front standing and from the side aiming.
SHOWN_GUNS = {"Male": ["AWM", "AK47", "M82A1"], "Female": ["Scar", "MosinFinal", "Tar21"]}
BODY_PIECES = ["Legs", "Pelvis", "Chest", "Upper Arm R", "Forearm R", "Upper Arm L", "Forearm L"]

def shooter_xml(sex, k, gun, clip_name, position, rotation):
    look = k + 1 + (3 if sex == "Female" else 0)
    bone = GUNS[gun][0]
    out = ['  <Use template="Pfb/Role_Name_1000%d" position="%s" rotation="%s">' % (look, v3(position), v3(rotation)),
           '    <Animation clips="%s_%s_%s" clip="%s_%s_%s" playAutomatically="true"/>' % (sex, gun, clip_name, sex, gun, clip_name)]
    for h in range(3):
        out.append('    <Node at="Head/Head%d" active="%s"><MeshRenderer material="Mat/Role_Head_%d"/></Node>' % (
            h + 1, "true" if h == k else "false", look))
    for piece_name in BODY_PIECES:
        out.append('    <Node at="Body/%s"><MeshRenderer material="Mat/Skin_Body_%d"/></Node>' % (piece_name, look))
    for side in ("R", "L"):
        out.append('    <Node at="Hand/Glove %s"><MeshRenderer material="Mat/Skin_Glove_%d"/></Node>' % (side, look))
    out += ['    <Node at="GunBones/%s/Anchor">' % bone,
            '      <Use template="Pfb/Gun_%s">' % gun,
            '        <Node at="SightPosition"><Use template="Pfb/Sight_%s"/></Node>' % gun,
            '        <Node at="CheekpiecePosition"><Use template="Pfb/Cheekpiece_%s"/></Node>' % gun,
            '        <Node at="HandlePosition"><Use template="Pfb/Handle_%s"/></Node>' % gun,
            '        <Node at="MuzzlePosition"><Use template="Pfb/Muzzle_%s"/></Node>' % gun,
            '      </Use>', '    </Node>', '  </Use>']
    return out

def showrooms():
    scenes = os.path.join(ROOT, "tests", "content", "Scenes")
    for sex in SEXES:
        for view in ("Front", "Back", "Aim"):
            out = ['<Scene>',
                   '  <!-- Made by tools/figures/shooters.py: the three %s looks, %s. -->' % (
                       sex.lower(), {"Front": "standing, from the front", "Back": "standing, from behind",
                                        "Aim": "aiming, from their right side"}[view]),
                   '  <Use template="Ranges/Valley"/>']
            for k in range(3):
                gun = SHOWN_GUNS[sex][k]
                if view == "Front":
                    out += shooter_xml(sex, k, gun, "stand", [(k - 1) * 0.78, 0, 0], [0, 180 - (k - 1) * 8, 0])
                elif view == "Back":
                    out += shooter_xml(sex, k, gun, "stand", [(k - 1) * 0.78, 0, 0], [0, (k - 1) * 8, 0])
                else:
                    out += shooter_xml(sex, k, gun, "miaozhunPOSE", [-0.35 - k * 0.55, 0, k * 1.5], [0, 90, 0])
            cam = {"Front": 'position="0 1.0 -7.6" rotation="1 0 0"',
                   "Back": 'position="0 1.9 -7.6" rotation="6 0 0"',
                   "Aim": 'position="-0.5 1.5 -3.4" rotation="5 0 0"'}[view]
            out += ['  <Node name="Main Camera" tag="MainCamera" %s>' % cam,
                    '    <Camera fieldOfView="%d" nearClipPlane="0.05" farClipPlane="1400" depth="0"/>' % (40 if view == "Aim" else 28),
                    '  </Node>', '</Scene>']
            write(os.path.join(scenes, "Looks%s%s.xml" % (sex, view)), "\n".join(out) + "\n")
    # Every rifle held standing, from behind and above the right shoulders as a stage's camera
    # sees its shooter, four to a row: where a stock shows against the body.
    for sex in SEXES:
        out = ['<Scene>', '  <!-- Made by tools/figures/shooters.py: the %s shooter holding each rifle standing, '
               'from behind. -->' % sex.lower(), '  <Use template="Ranges/Valley"/>']
        for i, gun in enumerate(GUNS):
            out += shooter_xml(sex, 0, gun, "stand", [(i % 4 - 1.5) * 0.9 + (i // 4) * 0.45, 0, (i // 4) * 1.6], [0, 0, 0])
        out += ['  <Node name="Main Camera" tag="MainCamera" position="0.45 3.4 -8.6" rotation="13 0 0">',
                '    <Camera fieldOfView="34" nearClipPlane="0.05" farClipPlane="1400" depth="0"/>', '  </Node>', '</Scene>']
        write(os.path.join(scenes, "Holds%s.xml" % sex), "\n".join(out) + "\n")
    # The six faces side by side, close.
    out = ['<Scene>', '  <!-- Made by tools/figures/shooters.py: the six looks\' heads and shoulders, side by side. -->',
           '  <Use template="Ranges/Valley"/>']
    for i, (sex, k) in enumerate([(s, k) for s in SEXES for k in range(3)]):
        out += shooter_xml(sex, k, SHOWN_GUNS[sex][k], "stand", [(i - 2.5) * 0.5, 0, 0], [0, 180, 0])
    out += ['  <Node name="Main Camera" tag="MainCamera" position="0 1.55 -2.3" rotation="2 0 0">',
            '    <Camera fieldOfView="30" nearClipPlane="0.05" farClipPlane="1400" depth="0"/>', '  </Node>', '</Scene>']
    write(os.path.join(scenes, "LooksHeads.xml"), "\n".join(out) + "\n")

def main():
    if not CHECK:
        os.makedirs(CLIPS, exist_ok=True)
    showrooms()
    for sex in SEXES:
        model(sex)
        ui_stand(sex)
        for gun in GUNS:
            gun_clips(sex, gun)
    for rid, sex in ROLES.items():
        write(os.path.join(PFB, "Role_Name_%d.xml" % rid),
              '<!-- Made by tools/figures/shooters.py: role %d wears the %s shooter. -->\n'
              '<Use template="Pfb/Shooter_%s" name="Role_Name_%d"/>\n' % (rid, sex.lower(), sex, rid))

if __name__ == "__main__":
    if sys.argv[1:] not in ([], ["--check"]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    CHECK = sys.argv[1:] == ["--check"]
    main()
    for path in STALE:
        print("%s was not made by tools/figures/shooters.py as it stands" % os.path.relpath(path, ROOT), file=sys.stderr)
    sys.exit(1 if STALE else 0)
