#!/usr/bin/env python3
"""The turning, card and animal carriers, their stands, the targets they take and the turkey's walk.

Written as templates under content/Templates/Pfb and the clip content/Clips/Chicken.xml. Animals are
jointed rigid pieces with their heads toward +x; the carrier turns them about y to run back. Each
carrier's fields name its nodes, and a target's face centre stands at 1.55 m as on the simple ones.
Carriers and targets burst on a stage's last shot: each part that bursts holds its loose pieces
(tools/figures/burst.py), so that they fly from where the part stands at that moment.
"""
import math
import os
import xml.etree.ElementTree as ET

from burst import shatter, write_xml

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
PFB = os.path.join(ROOT, "content", "Templates", "Pfb")
CLIPS = os.path.join(ROOT, "content", "Clips")
HEAD = "<!-- Made by tools/figures/carriers.py; edit that, not this. -->\n"
WOOD, DARK, STEEL, SLATE = "#8a5632", "#6b4326", "#5b6776", "#3b4652"


def f(x):
    return ("%.4f" % x).rstrip("0").rstrip(".") if abs(x) > 5e-5 else "0"


def v(*xs):
    return " ".join(f(x) for x in xs)


def box(name, pos, size, colour, rot=None, extra=""):
    r = ' rotation="%s"' % v(*rot) if rot else ""
    return '<Node name="%s" position="%s"%s><BoxShape size="%s" color="%s"/>%s</Node>' % (
        name, v(*pos), r, v(*size), colour, extra)


def blob(name, pos, radius, half, colour, rot=(0, 0, 0), segments=12):
    """An ellipsoid: `radius` across, `half` along its axis (y, turned by rot)."""
    pts = []
    for k in range(9):
        a = math.radians(-90 + 22.5 * k)
        pts.append("%s %s" % (f(radius * math.cos(a)), f(half * math.sin(a))))
    return '<Node name="%s" position="%s" rotation="%s"><LatheShape profile="%s" segments="%d" color="%s"/></Node>' % (
        name, v(*pos), v(*rot), ", ".join(pts), segments, colour)


def cone(name, pos, r0, r1, length, colour, rot=(0, 0, 0), segments=10):
    return '<Node name="%s" position="%s" rotation="%s"><LatheShape profile="0 0, %s 0, %s %s, 0 %s" segments="%d" color="%s"/></Node>' % (
        name, v(*pos), v(*rot), f(r0), f(r1), f(length), f(length), segments, colour)


def write(name, lines, note):
    out = [HEAD, "<!-- %s -->" % note] + lines
    open(os.path.join(PFB, name + ".xml"), "w").write("\n".join(out) + "\n")


def indent(lines, n=1):
    return ["  " * n + l for l in lines]


def leg(name, hip, length, width, colour, hoof):
    """A leg hanging from its hip joint, which a clip turns about z."""
    return ['<Node name="%s" position="%s">' % (name, v(*hip)),
            "  " + box("Shank", (0, -length / 2, 0), (width, length, width), colour),
            "  " + box("Hoof", (0, -length + 0.02, 0), (width * 1.2, 0.04, width * 1.3), hoof),
            "</Node>"]


def ring(name, pos, r, w, colour):
    return '<Node name="%s" position="%s" rotation="-90 0 0"><LatheShape profile="%s 0, %s 0" segments="48" color="%s"/></Node>' % (
        name, v(*pos), f(r + w), f(r - w), colour)


# Stands.

def stands():
    write("AnimalStand", ['<Node name="AnimalStand">', '  <Node name="Track">',
          "    " + box("Dirt", (0, 0.01, 0.15), (4.2, 0.02, 1.2), "#8b6f4e"),
          "    " + box("Edge Front", (0, 0.05, -0.47), (4.3, 0.1, 0.08), DARK),
          "    " + box("Edge Back", (0, 0.05, 0.77), (4.3, 0.1, 0.08), DARK),
          "    " + box("Bale L", (-2.45, 0.22, 0.15), (0.5, 0.44, 1.0), "#d9b35a"),
          "    " + box("Bale R", (2.45, 0.22, 0.15), (0.5, 0.44, 1.0), "#d9b35a"),
          "    " + box("Band L", (-2.45, 0.22, 0.15), (0.52, 0.46, 0.05), "#a5803a"),
          "    " + box("Band R", (2.45, 0.22, 0.15), (0.52, 0.46, 0.05), "#a5803a"),
          "    <StaticMerge/>", "  </Node>", "</Node>"],
          "The run the animals cross: a dirt track between two straw bales.")
    write("PokerStand", ['<Node name="PokerStand">', '  <Node name="Footing">',
          "    " + box("Plinth", (0, 0.04, 0.2), (2.8, 0.08, 1.0), "#7d8a96"),
          "    " + box("Kerb", (0, 0.09, -0.28), (2.8, 0.04, 0.06), SLATE),
          "    <StaticMerge/>", "  </Node>", "</Node>"],
          "The footing under the card carrier's giant card, which stays when the card bursts.")


def card():
    """The giant playing card on two posts, round whose face the card carrier's target runs."""
    return ['<Node name="Board">',
            "  " + box("Card", (0, 1.6, 0.12), (2.2, 1.7, 0.04), "#f4f7fa"),
            "  " + box("Border", (0, 1.6, 0.14), (2.32, 1.82, 0.02), "#ef5350"),
            '  <Node name="Pip TL" position="-0.85 2.3 0.09"><ExtrudeShape outline="0 -0.12, 0.08 0, 0 0.12, -0.08 0" depth="0.01" color="#ef5350"/></Node>',
            '  <Node name="Pip BR" position="0.85 0.9 0.09"><ExtrudeShape outline="0 -0.12, 0.08 0, 0 0.12, -0.08 0" depth="0.01" color="#ef5350"/></Node>',
            "  " + box("Post L", (-1.2, 1.25, 0.2), (0.08, 2.5, 0.08), DARK),
            "  " + box("Post R", (1.2, 1.25, 0.2), (0.08, 2.5, 0.08), DARK),
            "  " + box("Foot L", (-1.2, 0.03, 0.2), (0.14, 0.06, 0.8), DARK),
            "  " + box("Foot R", (1.2, 0.03, 0.2), (0.14, 0.06, 0.8), DARK),
            "</Node>"]


# Targets the new carriers take.

def targets():
    plate = ['  <Node name="Plate" position="0 0 0.012" rotation="-90 0 0" layer="16">',
             '    <LatheShape profile="0.18 0.012, 0.18 -0.012, 0 -0.012" segments="48" color="#8d99a6"/>',
             '    <MeshRenderer material="Range/Steel"/><MeshCollider/>', "  </Node>"]
    # An animal runs back with its plate turned round, so the plate has a face on either side: the
    # second stands just behind the steel, turned to look the other way.
    cracked_target("Target_Hide", ['<Node name="Target_Hide">',
          '  <RoundTarget Target_Material="Metal" centerParent="Center" centerPosList="0 0 0, 0 0 0.026" centerEulerList="0 0 0, 0 180 0"',
          '      playerBulletHole="PlayerBulletHole" oppoPlayerBulletHole="OppoPlayerBulletHole" m_TAnchor_RedX="RedX"/>',
          '  <Node name="Center"><Node name="Anchor"/></Node>'] + plate +
          ['  <Node name="RedX" position="0 -0.3 0"/>',
           '  <Node name="PlayerBulletHole"/>', '  <Node name="OppoPlayerBulletHole"/>', "</Node>"],
          'A steel plate for the running animals, a face on either side. "Center" holds "Anchor" beside the faces, which the boar looks for.',
          ["Center"])
    pos = [(0, 0.62), (0.537, -0.31), (-0.537, -0.31)]
    lines = ['<Node name="Target_Trio">',
             '  <RoundTargets Target_Material="Metal" centerRound="Round1, Round2, Round3" centerPosList="0 0 0, 0 0 0, 0 0 0" centerEulerList="0 0 0, 0 0 0, 0 0 0"',
             '      playerBulletHole="PlayerBulletHole" oppoPlayerBulletHole="OppoPlayerBulletHole"/>',
             '  <Node name="Center"/>']
    for i, (x, y) in enumerate(pos):
        a = math.degrees(math.atan2(x, y))
        lines.append('  <Node name="Round%d" position="%s"/>' % (i + 1, v(x, y, 0)))
        lines.append('  ' + box("Spoke%d" % (i + 1), (x / 2, y / 2, 0.03), (0.04, 0.62, 0.03), SLATE, (0, 0, -a)))
        lines.append('  <Node name="Plate%d" position="%s" rotation="-90 0 0" layer="16"><LatheShape profile="0.14 0.01, 0.14 -0.01, 0 -0.01" segments="40" color="#8d99a6"/><MeshRenderer material="Range/Steel"/><MeshCollider/></Node>' % (i + 1, v(x, y, 0.012)))
    lines += ['  <Node name="PlayerBulletHole"/>', '  <Node name="OppoPlayerBulletHole"/>', "</Node>"]
    cracked_target("Target_Trio", lines, "Three steel plates on spokes for the three-target windmill; each face hangs from its own node, Round1 to Round3.",
                   ["Center", "Round1", "Round2", "Round3"])


# Turning carriers.

def carrier(name, component, body, note, burst=()):
    """A carrier template; `burst` names the parts that burst with the target, the first the one
    whose pieces the burst throws first (CarrierCraked), the others each with its own (PartsCracked)."""
    lines = ['<Node name="%s">' % name, '  %s' % component] + indent(body) + ['  <Node name="AimPos" position="0 1.55 0"/>', "</Node>"]
    if burst:
        root = ET.fromstring("\n".join(lines))
        groups, hidden = shatter(root, burst)
        attrs = {"CarrierCraked": groups[0]}
        if len(groups) > 1:
            attrs["PartsCracked"] = ", ".join(groups[1:])
        attrs["ObjRemoveAble"] = ", ".join(hidden)
        root.insert(1, ET.Element("CarrierCracked", attrs))
        lines = write_xml(root)
    write(name, lines, note)


def cracked_target(name, lines, note, centres, grain=0.12):
    """A target template whose looks burst into pieces about `grain` metres across."""
    root = ET.fromstring("\n".join(lines))
    groups, hidden = shatter(root, [""], grain)
    root.insert(1, ET.Element("TargetCracked", {"TargetCraked": groups[0], "ObjCenter": ", ".join(centres),
                                                "ObjRemoveAble": ", ".join(hidden)}))
    write(name, write_xml(root), note)


def tower(height):
    return ['<Node name="Tower">',
            '  <Node name="Mast" position="0 0 0.25"><LatheShape profile="0 0, 0.16 0, 0.07 %s, 0 %s" segments="8" color="#e9e4da"/></Node>' % (f(height), f(height)),
            "  " + box("Base", (0, 0.05, 0.25), (0.6, 0.1, 0.6), SLATE),
            "  <StaticMerge/>", "</Node>"]


def windmills():
    tips = [(0, 1), (0.866, -0.5), (-0.866, -0.5)]
    hub = ['<Node name="Hub" position="0 1.55 0">', '  <Node name="Anchor"/>']
    for i, (x, y) in enumerate(tips):
        a = math.degrees(math.atan2(x, y))
        hub.append('  <Node name="Blade%d" position="%s"/>' % (i + 1, v(x, y, 0)))
        hub.append("  " + box("Arm%d" % (i + 1), (x * 0.55, y * 0.55, 0.12), (0.05, 1.1, 0.03), STEEL, (0, 0, -a)))
        hub.append("  " + box("Sail%d" % (i + 1), (x * 0.62 + y * 0.09, y * 0.62 - x * 0.09, 0.13), (0.14, 0.8, 0.01), "#e9e4da", (0, 0, -a)))
    hub += ['  <Node name="Boss" position="0 0 0.14" rotation="-90 0 0"><LatheShape profile="0 -0.05, 0.12 -0.05, 0.12 0.05, 0 0.05" segments="16" color="#ffb62e"/></Node>', "</Node>"]
    carrier("Carrier_Windmill", '<CarrierWindmill aimPosRandomRange="0.1 0.1" anchor="Hub/Anchor" center="Hub" bladesPos="Hub/Blade1, Hub/Blade2, Hub/Blade3"/>',
            hub + tower(1.5), "A three-bladed windmill: the target slides out along each blade in turn while the hub turns.", ["Hub", "Tower"])
    hub3 = ['<Node name="Hub" position="0 1.55 0">', '  <Node name="Anchor"/>',
            '  <Node name="Boss" position="0 0 0.08" rotation="-90 0 0"><LatheShape profile="0 -0.04, 0.1 -0.04, 0.1 0.04, 0 0.04" segments="16" color="#ffb62e"/></Node>',
            "</Node>"]
    carrier("Carrier_Windmill3", '<CarrierWindmill3Target aimPosRandomRange="0.1 0.1" anchor="Hub/Anchor" center="Hub"/>',
            hub3 + tower(1.5), "A hub that turns three plates (Target_Trio) a little every frame.", ["Hub", "Tower"])


STYPE_BURST = ["Frame", "Frame/Arm1", "Frame/Arm2", "Stand"]


def stypes():
    def frame(two):
        arm = lambda n, y: ['  <Node name="Arm%d" position="%s">' % (n, v(0, y, 0)),
                            "    " + box("Rod", (0.25, 0, 0.05), (0.5, 0.04, 0.02), STEEL),
                            "    " + box("Pin", (0, 0, 0.06), (0.07, 0.07, 0.03), "#ffb62e")] + \
                           (['    <Node name="Anchor" position="0.5 0 0"/>'] if n == 1 else []) + ["  </Node>"]
        out = ['<Node name="Frame" position="0 1.55 0">']
        out += arm(1, -0.5) + arm(2, 0.5)
        out += ["  " + ring("Loop Top", (0, -0.5, 0.08), 0.5, 0.02, SLATE), "  " + ring("Loop Bottom", (0, 0.5, 0.08), 0.5, 0.02, SLATE),
                "</Node>"]
        return out
    post = ['<Node name="Stand">', "  " + box("Post", (0, 0.85, 0.14), (0.08, 1.7, 0.06), DARK),
            "  " + box("Foot", (0, 0.03, 0.14), (0.6, 0.06, 0.6), DARK), "  <StaticMerge/>", "</Node>"]
    carrier("Carrier_SType", '<CarrierSType aimPosRandomRange="0.1 0.1" center="Frame" center1="Frame/Arm1" center2="Frame/Arm2" anchor="Frame/Arm1/Anchor"/>',
            frame(False) + post, "An arm that swings its target over an upper and a lower loop in turn while the frame turns.", STYPE_BURST)
    carrier("Carrier_STypeStatic", '<CarrierSTypeStatic aimPosRandomRange="0.1 0.1" center="Frame" center1="Frame/Arm1" center2="Frame/Arm2" anchor="Frame/Arm1/Anchor"/>',
            frame(True) + post, "Two arms that pass their target from one to the other, frame by frame.", STYPE_BURST)


def poker():
    pts = [(-0.8, 1.0), (0.8, 1.0), (0.8, 2.2), (-0.8, 2.2)]
    body = ['<Node name="Anchor" position="%s"/>' % v(pts[0][0], pts[0][1], 0), '<Node name="Points">']
    body += ['  <Node name="%d" position="%s"/>' % (i, v(x, y, 0)) for i, (x, y) in enumerate(pts)]
    body += ["</Node>"] + card()
    carrier("Carrier_Poker", '<CarrierPoker aimPosRandomRange="0.1 0.1" anchor="Anchor" pointContainer="Points"/>', body,
            "The card carrier: the target runs round the points 0 to 3 on the face of a giant card, on its footing (Pfb/PokerStand).", ["Board"])


# Animals.

def boar():
    fur, dark, snout, tusk = "#4a3b32", "#2e2520", "#8a6a5a", "#f1e9d2"
    model = ['<Node name="Boar" position="0 -1.55 0">',
             "  " + blob("Body", (0, 0.52, 0), 0.27, 0.5, fur, (0, 0, 90)),
             "  " + blob("Hump", (0.12, 0.66, 0), 0.2, 0.28, dark, (0, 0, 80)),
             "  " + box("Mane", (0.05, 0.8, 0), (0.55, 0.06, 0.05), dark),
             '  <Node name="Head" position="0.5 0.55 0">',
             "    " + blob("Skull", (0.08, 0, 0), 0.17, 0.22, fur, (0, 0, 100)),
             "    " + cone("Snout", (0.22, -0.05, 0), 0.08, 0.06, 0.16, snout, (0, 0, -100)),
             "    " + box("Nose", (0.385, -0.08, 0), (0.02, 0.1, 0.11), "#2a1f1a"),
             "    " + cone("Tusk L", (0.3, -0.1, -0.06), 0.018, 0.004, 0.1, tusk, (0, 0, -30)),
             "    " + cone("Tusk R", (0.3, -0.1, 0.06), 0.018, 0.004, 0.1, tusk, (0, 0, -30)),
             "    " + box("Ear L", (0.0, 0.17, -0.09), (0.05, 0.1, 0.05), dark, (20, 0, 10)),
             "    " + box("Ear R", (0.0, 0.17, 0.09), (0.05, 0.1, 0.05), dark, (-20, 0, 10)),
             "    " + box("Eye L", (0.15, 0.06, -0.12), (0.03, 0.03, 0.02), "#101010"),
             "    " + box("Eye R", (0.15, 0.06, 0.12), (0.03, 0.03, 0.02), "#101010"),
             "  </Node>",
             "  " + box("Tail", (-0.52, 0.6, 0), (0.12, 0.03, 0.03), dark, (0, 0, 30))]
    for n, x, z in (("Leg FL", 0.28, -0.13), ("Leg FR", 0.28, 0.13), ("Leg BL", -0.3, -0.13), ("Leg BR", -0.3, 0.13)):
        model += indent(leg(n, (x, 0.42, z), 0.38, 0.08, dark, "#1b1512"))
    model += ['  <Node name="Mast">', "    " + box("Pole", (0, 1.05, 0), (0.04, 0.5, 0.04), SLATE), "  </Node>", "</Node>"]
    body = ['<Node name="Run">', '  <Node name="Turn" position="0 1.55 0">',
            '    <Animation clips="Carrier_Trot" clip="Carrier_Trot"/>'] + indent(model, 2) + ["  </Node>", "</Node>"]
    carrier("Carrier_Boar", '<CarrierBoar aimPosRandomRange="0.12 0.12" center="Run" anchor="Run/Turn"/>', body,
            "A boar that runs across its track, a steel plate on a pole over its back, and turns at each end. It takes Target_Hide.",
            ["Run/Turn/Boar"])


def deer():
    coat, belly, antler, dark = "#b07a46", "#e9dcc6", "#d9c7a0", "#5a3d24"
    model = ['<Node name="Deer">',
             "  " + blob("Body", (0, 0.95, 0), 0.22, 0.48, coat, (0, 0, 90)),
             "  " + blob("Belly", (0, 0.88, 0), 0.17, 0.4, belly, (0, 0, 90)),
             "  " + box("Neck", (0.42, 1.22, 0), (0.12, 0.42, 0.12), coat, (0, 0, -30)),
             '  <Node name="Head" position="0.56 1.45 0">',
             "    " + blob("Skull", (0.06, 0, 0), 0.09, 0.16, coat, (0, 0, 100)),
             "    " + box("Muzzle", (0.2, -0.03, 0), (0.06, 0.06, 0.08), dark),
             "    " + box("Ear L", (-0.03, 0.09, -0.08), (0.04, 0.12, 0.03), coat, (30, 0, 0)),
             "    " + box("Ear R", (-0.03, 0.09, 0.08), (0.04, 0.12, 0.03), coat, (-30, 0, 0))]
    for side, s in (("L", -1), ("R", 1)):
        model += ['    <Node name="Antler %s" position="0 0.1 %s" rotation="%s">' % (side, f(0.04 * s), v(-15 * s, 0, 0)),
                  "      " + box("Beam", (-0.02, 0.14, 0), (0.025, 0.28, 0.025), antler, (0, 0, 15)),
                  "      " + box("Tine1", (0.04, 0.16, 0), (0.02, 0.12, 0.02), antler, (0, 0, -35)),
                  "      " + box("Tine2", (-0.02, 0.27, 0), (0.02, 0.1, 0.02), antler, (0, 0, -25)),
                  "    </Node>"]
    model += ["    " + box("Eye L", (0.12, 0.03, -0.075), (0.025, 0.025, 0.02), "#101010"),
              "    " + box("Eye R", (0.12, 0.03, 0.075), (0.025, 0.025, 0.02), "#101010"),
              "  </Node>",
              "  " + box("Tail", (-0.48, 1.02, 0), (0.06, 0.1, 0.05), belly, (0, 0, 30))]
    for n, x, z in (("Leg FL", 0.3, -0.1), ("Leg FR", 0.3, 0.1), ("Leg BL", -0.32, -0.1), ("Leg BR", -0.32, 0.1)):
        model += indent(leg(n, (x, 0.85, z), 0.8, 0.05, coat, "#2a1f1a"))
    model += ["  " + box("Pole", (0, 1.38, 0), (0.035, 0.3, 0.035), SLATE), "</Node>"]
    body = ['<Node name="Cross"/>', '<Node name="Body" position="-1.6 0 0">',
            '  <Animation clips="Carrier_Gallop" clip="Carrier_Gallop"/>',
            '  <Node name="Mount" position="0 1.55 0"/>'] + indent(model) + ["</Node>"]
    carrier("Carrier_Deer", '<CarrierDeer aimPosRandomRange="0.12 0.12" center="Cross" anchor="Body" anchorPos="Body/Mount"/>', body,
            "A deer that runs, leaps over an arc and runs on, the red cross kept beside its target.", ["Body/Deer"])


def rabbit():
    fur, white, pink = "#9c8a78", "#f1ede6", "#e7a9a0"
    model = ['<Node name="Rabbit">',
             "  " + blob("Body", (-0.02, 0.2, 0), 0.16, 0.22, fur, (0, 0, 70)),
             "  " + blob("Haunch L", (-0.1, 0.14, -0.1), 0.09, 0.12, fur, (0, 0, 80)),
             "  " + blob("Haunch R", (-0.1, 0.14, 0.1), 0.09, 0.12, fur, (0, 0, 80)),
             '  <Node name="Head" position="0.18 0.36 0">',
             "    " + blob("Skull", (0, 0, 0), 0.09, 0.11, fur, (0, 0, 100)),
             "    " + box("Nose", (0.11, -0.01, 0), (0.02, 0.025, 0.03), pink),
             "    " + box("Eye L", (0.06, 0.03, -0.075), (0.025, 0.025, 0.02), "#101010"),
             "    " + box("Eye R", (0.06, 0.03, 0.075), (0.025, 0.025, 0.02), "#101010"),
             "    " + blob("Ear L", (-0.03, 0.17, -0.04), 0.035, 0.13, fur, (-10, 0, 15)),
             "    " + blob("Ear R", (-0.03, 0.17, 0.04), 0.035, 0.13, fur, (10, 0, 15)),
             "    " + blob("Inner L", (-0.025, 0.17, -0.052), 0.02, 0.1, pink, (-10, 0, 15)),
             "    " + blob("Inner R", (-0.025, 0.17, 0.052), 0.02, 0.1, pink, (10, 0, 15)),
             "  </Node>",
             "  " + blob("Tail", (-0.24, 0.22, 0), 0.05, 0.05, white),
             "  " + box("Foot L", (0.02, 0.02, -0.1), (0.2, 0.04, 0.05), fur),
             "  " + box("Foot R", (0.02, 0.02, 0.1), (0.2, 0.04, 0.05), fur),
             "  " + box("Paw L", (0.12, 0.06, -0.05), (0.04, 0.12, 0.04), white),
             "  " + box("Paw R", (0.12, 0.06, 0.05), (0.04, 0.12, 0.04), white),
             "  " + box("Pole", (-0.02, 0.9, 0), (0.03, 1.0, 0.03), SLATE),
             "</Node>"]
    body = ['<Node name="Pivot" position="-1.2595 0 0">', '  <Node name="Slide" position="-0.4165 0 0">',
            '    <Node name="Mount" position="0 1.55 0"/>'] + indent(model, 2) + ["  </Node>", "</Node>"]
    carrier("Carrier_Rabbit", '<CarrierRabbit aimPosRandomRange="0.12 0.12" center="Pivot" anchor="Pivot/Slide" anchorPos="Pivot/Slide/Mount"/>', body,
            "A rabbit that crosses in four hops over its pivot and turns back.", ["Pivot/Slide/Rabbit"])


def turkey():
    bronze, fan, light, head, wattle, legc = "#4a3626", "#7a5534", "#c9a36a", "#8fb3c9", "#d3423a", "#d88b2c"
    model = ["  " + blob("Body", (0, 0.5, 0), 0.24, 0.3, bronze, (0, 0, 75)),
             "  " + blob("Breast", (0.14, 0.52, 0), 0.17, 0.2, "#3a2a1e", (0, 0, 60)),
             "  " + blob("Wing L", (-0.02, 0.52, -0.2), 0.1, 0.22, fan, (0, 0, 80)),
             "  " + blob("Wing R", (-0.02, 0.52, 0.2), 0.1, 0.22, fan, (0, 0, 80)),
             '  <Node name="Fan" position="-0.22 0.62 0">']
    for i in range(7):
        a = -54 + 18 * i
        model.append("    " + box("Feather%d" % (i + 1), (-0.05 * math.cos(math.radians(a)), 0.22 * math.cos(math.radians(a)), 0.22 * math.sin(math.radians(a))),
                                  (0.03, 0.46, 0.1), fan if i % 2 else light, (a, 0, 0)))
    model += ["  </Node>",
              '  <Node name="Neck" position="0.22 0.68 0">',
              "    " + box("Throat", (0.02, 0.08, 0), (0.06, 0.2, 0.06), head, (0, 0, -15)),
              '    <Node name="Head" position="0.06 0.2 0">',
              "      " + blob("Skull", (0, 0, 0), 0.05, 0.06, head, (0, 0, 100)),
              "      " + cone("Beak", (0.05, 0, 0), 0.02, 0.004, 0.06, "#e0b35a", (0, 0, -90)),
              "      " + box("Snood", (0.05, 0.02, 0), (0.02, 0.08, 0.02), wattle, (0, 0, 20)),
              "      " + box("Wattle", (0.03, -0.06, 0), (0.03, 0.08, 0.03), wattle),
              "      " + box("Eye L", (0.02, 0.02, -0.045), (0.015, 0.015, 0.01), "#101010"),
              "      " + box("Eye R", (0.02, 0.02, 0.045), (0.015, 0.015, 0.01), "#101010"),
              "    </Node>", "  </Node>"]
    for n, z in (("Leg L", -0.08), ("Leg R", 0.08)):
        model += ['  <Node name="%s" position="%s">' % (n, v(0.02, 0.3, z)),
                  "    " + box("Shank", (0, -0.14, 0), (0.03, 0.28, 0.03), legc),
                  "    " + box("Toes", (0.04, -0.28, 0), (0.1, 0.015, 0.06), legc), "  </Node>"]
    model += ["  " + box("Pole", (-0.04, 1.0, 0), (0.03, 0.64, 0.03), SLATE)]
    body = ['<Node name="Walk" position="-1.68 0 0">', '  <Node name="Tilt">', '    <Node name="Bird">',
            '      <Animation clips="Chicken" clip="Chicken" playAutomatically="false"/>',
            '      <ChickenCallBack turkey="/"/>',
            '      <Node name="Mount" position="0 1.55 0"/>'] + indent(model, 3) + ["    </Node>", "  </Node>", "</Node>"]
    carrier("Carrier_Turkey", '<CarrierTurkey aimPosRandomRange="0.12 0.12" axis="Walk/Tilt" anchor="Walk/Tilt/Bird" center="Walk" anchorPos="Walk/Tilt/Bird/Mount"/>', body,
            "A turkey that struts seven steps of its walk clip, falls over, slides back and gets up.", ["Walk/Tilt/Bird"])


def clip(name, length, tracks, events=()):
    out = ['<Clip length="%s" wrap="Loop">' % f(length)]
    for path, prop, keys in tracks:
        out.append('  <Track path="%s" property="%s" keys="%s"/>' % (path, prop, ", ".join("%s: %s" % (f(t), v(*k)) for t, k in keys)))
    for t, fn in events:
        out.append('  <Event time="%s" function="%s"/>' % (f(t), fn))
    out.append("</Clip>")
    open(os.path.join(CLIPS, name + ".xml"), "w").write("\n".join(out) + "\n")


def swing(path, length, amp, phase):
    keys = []
    for k in range(5):
        t = length * k / 4
        keys.append((t, (0, 0, amp * math.sin(2 * math.pi * (k / 4 + phase)))))
    return (path, "Rotation", keys)


def clips():
    # Turkey: one stride of 0.48 m a loop; its end event moves the walk on.
    clip("Chicken", 1, [("", "Position", [(0, (0, 0, 0)), (1, (0.48, 0, 0))]),
                        swing("Leg L", 1, 28, 0), swing("Leg R", 1, 28, 0.5),
                        ("Neck", "Rotation", [(0, (0, 0, 0)), (0.25, (0, 0, -12)), (0.5, (0, 0, 0)), (0.75, (0, 0, -12)), (1, (0, 0, 0))])],
         [(1, "OnAnimationEnd")])
    clip("Carrier_Trot", 0.4, [swing("Boar/Leg FL", 0.4, 30, 0), swing("Boar/Leg BR", 0.4, 30, 0),
                               swing("Boar/Leg FR", 0.4, 30, 0.5), swing("Boar/Leg BL", 0.4, 30, 0.5)])
    clip("Carrier_Gallop", 0.5, [swing("Deer/Leg FL", 0.5, 35, 0), swing("Deer/Leg FR", 0.5, 35, 0.1),
                                 swing("Deer/Leg BL", 0.5, 35, 0.5), swing("Deer/Leg BR", 0.5, 35, 0.6)])


def main():
    stands()
    targets()
    windmills()
    stypes()
    poker()
    boar()
    deer()
    rabbit()
    turkey()
    clips()


if __name__ == "__main__":
    main()
