#!/usr/bin/env python3
"""The nine crates of the crate opening, one for each tier, with their lids, glows, bursts and clips.

Each crate is a body, a lid hinged on its back top edge and the glow that shines out of it when
the lid is up, in the crate's own space: x right, y up from the floor, z away from the viewer,
metres. The tiers climb from a plain pine crate to a black-and-gold chest set with gems; a
crate's quality (1 common, 2 rare, 3 epic) shows in its trim and in the colour of its glow.

    python3 tools/models/crates.py    writes Pfb/Crate_<tier>.xml and each crate's opening clip,
                                      content/Clips/Crates/Crate_<tier>/Take 001.xml

build.py makes the meshes in Blender (the "Crates" model); this file needs no Blender to write the
templates and clips, so tools/models/regenerate runs it after.

The opening clip "Take 001" lasts 2.5 s. The crate drops in and lands with a squash, settles, and
at 0.6 of the clip (1.5 s) the lid flies open and the glow shows (the game shows it then); the
last fifth, from 2.0 s, is a hop of the open crate with a flap of its lid, which the game replays
each time a card leaves the crate.
"""

import os

from kit import box, lathe, moved, part, rx

W, D = 0.62, 0.46      # body width and depth
HB, HL = 0.34, 0.12    # body and lid heights
LENGTH = 2.5           # the opening clip, seconds

# tier: (name of the look, quality, body, planks, trim, metal, glow colour, features)
CRATES = [
    ("Pine", 1, "#b98a52", "#9c7141", "#6b4a2a", "#5b6470", "#ffd36b", {"planks": 4}),
    ("Banded pine", 1, "#c0925a", "#a27846", "#6b4a2a", "#7b858f", "#ffd36b", {"planks": 4, "bands": 2}),
    ("Ammunition", 1, "#5e6f3f", "#52613a", "#3b4529", "#9aa3ad", "#ffd36b", {"latches": 2, "stencil": "#d9c98a"}),
    ("Steel case", 2, "#3f5a78", "#35506c", "#263648", "#c5cfda", "#5cc8ff", {"corners": True, "stripe": "#ffb62e"}),
    ("Riveted steel", 2, "#4d5966", "#44505c", "#2f3842", "#9aa3ad", "#5cc8ff", {"corners": True, "bands": 2, "rivets": True}),
    ("Field case", 2, "#2ec4a5", "#27ad92", "#1a2633", "#d4dde6", "#5cc8ff", {"corners": True, "latches": 2, "stripe": "#0f1720"}),
    ("Officer's chest", 3, "#5a2f2a", "#4c2824", "#2a1715", "#ffb62e", "#ffc94a", {"planks": 3, "bands": 2, "corners": True, "latches": 1}),
    ("Gilded chest", 3, "#28476b", "#213d5d", "#1a2633", "#ffb62e", "#ffc94a", {"bands": 3, "corners": True, "rivets": True, "latches": 1, "gems": ["#5cc8ff"]}),
    ("Sovereign chest", 3, "#1d2024", "#17191d", "#101215", "#ffc94a", "#ffe08a", {"bands": 3, "corners": True, "rivets": True, "latches": 1, "gems": ["#ef5350", "#5cc8ff", "#2ec4a5"]}),
]


def bevelled(name, centre, size, colour, b=0.008):
    """A box with its edges rounded; a strap or plate thinner than a centimetre keeps its edges,
    which at the crate's size no one sees, to keep the meshes small."""
    if min(size) < 0.01:
        return box(name, centre, size, colour)
    return box(name, centre, size, colour, bevel=min(b, 0.3 * min(size)))


def planks(count, y0, y1, colour, front_z, back_z):
    """Horizontal boards across the front and back faces, standing a little proud of the body."""
    out = []
    h = (y1 - y0) / count
    for i in range(count):
        yc = y0 + h * (i + 0.5)
        for z in (front_z - 0.006, back_z + 0.006):
            out.append(bevelled("Plank", (0, yc, z), (W - 0.05, h - 0.012, 0.014), colour, 0.004))
        for x in (-W / 2 - 0.006, W / 2 + 0.006):
            out.append(bevelled("Plank", (x, yc, 0), (0.014, h - 0.012, D - 0.05), colour, 0.004))
    return out


def bands(count, y0, y1, colour, inset=0.05):
    """Metal straps running up the front, over nothing, and down the back, spread across x."""
    out = []
    if count <= 0:
        return out
    xs = [-W / 2 + inset + (W - 2 * inset) * (i + 0.5) / count for i in range(count)] if count > 1 else [0.0]
    if count == 2:
        xs = [-W / 2 + 0.12, W / 2 - 0.12]
    for x in xs:
        out.append(bevelled("Band", (x, (y0 + y1) / 2, -D / 2 - 0.011), (0.05, y1 - y0 - 0.004, 0.008), colour, 0.003))
        out.append(bevelled("Band", (x, (y0 + y1) / 2, D / 2 + 0.011), (0.05, y1 - y0 - 0.004, 0.008), colour, 0.003))
    return out


def corners(y0, y1, colour):
    """An angle guard down each vertical edge and a cap on each corner."""
    out = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            x, z = sx * (W / 2 + 0.004), sz * (D / 2 + 0.004)
            out.append(bevelled("Guard", (x - sx * 0.022, (y0 + y1) / 2, z), (0.052, y1 - y0, 0.014), colour, 0.004))
            out.append(bevelled("Guard", (x, (y0 + y1) / 2, z - sz * 0.022), (0.014, y1 - y0, 0.052), colour, 0.004))
    return out


def rivets(y0, y1, colour):
    out = []
    for x in (-W / 2 + 0.035, W / 2 - 0.035):
        for y in (y0 + 0.03, y1 - 0.03):
            out.append(lathe("Rivet", (x, y, -D / 2 - 0.012), (0, 0, -1), [(0.009, 0), (0.009, 0.003), (0.005, 0.007), (0, 0.008)], colour, n=8))
    return out


def rim(y, colour):
    """The lip round the top of the body or the bottom of the lid."""
    return [bevelled("Rim", (0, y, -D / 2 + 0.01), (W + 0.02, 0.03, 0.03), colour, 0.006),
            bevelled("Rim", (0, y, D / 2 - 0.01), (W + 0.02, 0.03, 0.03), colour, 0.006),
            bevelled("Rim", (-W / 2 + 0.01, y, 0), (0.03, 0.03, D + 0.02), colour, 0.006),
            bevelled("Rim", (W / 2 - 0.01, y, 0), (0.03, 0.03, D + 0.02), colour, 0.006)]


def body(tier):
    name, quality, wood, plank, trim, metal, glow, f = CRATES[tier]
    # An open box: floor, four walls and the dark inside the glow rises from.
    t = 0.03
    parts = [bevelled("Floor", (0, t / 2, 0), (W, t, D), trim),
             bevelled("Front", (0, HB / 2, -D / 2 + t / 2), (W, HB, t), wood),
             bevelled("Back", (0, HB / 2, D / 2 - t / 2), (W, HB, t), wood),
             bevelled("Left", (-W / 2 + t / 2, HB / 2, 0), (t, HB, D - 2 * t), wood),
             bevelled("Right", (W / 2 - t / 2, HB / 2, 0), (t, HB, D - 2 * t), wood),
             box("Inside", (0, t + 0.002, 0), (W - 2 * t - 0.004, 0.004, D - 2 * t - 0.004), "#0f1720"),
             bevelled("Plinth", (0, 0.012, 0), (W + 0.03, 0.024, D + 0.03), trim, 0.006)]
    parts += rim(HB - 0.015, trim)
    if f.get("planks"):
        parts += planks(f["planks"], 0.03, HB - 0.035, plank, -D / 2, D / 2)
    parts += bands(f.get("bands", 0), 0.024, HB - 0.03, metal)
    if f.get("corners"):
        parts += corners(0.024, HB - 0.002, metal)
    if f.get("rivets"):
        parts += rivets(0.03, HB - 0.03, metal)
    if f.get("stripe"):
        parts.append(box("Stripe", (0, HB * 0.45, -D / 2 - 0.004), (W - 0.1, 0.05, 0.006), f["stripe"]))
    if f.get("stencil"):
        # A stencilled chevron on the ammunition crate's front.
        s = f["stencil"]
        parts.append(part("Stencil", [(-0.09, 0.16, -D / 2 - 0.004), (0, 0.22, -D / 2 - 0.004), (0.09, 0.16, -D / 2 - 0.004),
                                      (0.09, 0.12, -D / 2 - 0.004), (0, 0.18, -D / 2 - 0.004), (-0.09, 0.12, -D / 2 - 0.004)],
                          [(0, 1, 4, 5), (1, 2, 3, 4)], s))
    for k in range(f.get("latches", 0)):
        x = 0.0 if f["latches"] == 1 else (-0.16 if k == 0 else 0.16)
        parts.append(bevelled("Latch Plate", (x, HB - 0.05, -D / 2 - 0.01), (0.07, 0.06, 0.01), metal, 0.003))
        parts.append(bevelled("Latch", (x, HB - 0.02, -D / 2 - 0.018), (0.03, 0.05, 0.012), trim, 0.003))
    # Rope handles on the ends.
    for sx in (-1, 1):
        parts.append(bevelled("Handle", (sx * (W / 2 + 0.02), HB * 0.62, 0), (0.02, 0.025, 0.16), trim, 0.006))
    return parts


def lid(tier):
    """The lid in its hinge's space: the hinge on the body's back top edge, the lid reaching
    forward (-z) from it."""
    name, quality, wood, plank, trim, metal, glow, f = CRATES[tier]
    zc = -D / 2
    # The lid's underside is the rim's: the lid stands a little above it, so that no two faces
    # lie in one plane.
    parts = [bevelled("Lid", (0, HL / 2 + 0.003, zc), (W + 0.012, HL - 0.006, D + 0.012), wood, 0.012),
             bevelled("Lid Rim", (0, 0.014, zc), (W + 0.03, 0.028, D + 0.03), trim, 0.006)]
    if quality >= 2:
        # A raised panel on top.
        parts.append(bevelled("Panel", (0, HL + 0.008, zc), (W - 0.12, 0.016, D - 0.12), plank, 0.006))
    elif f.get("planks"):
        for i in range(3):
            parts.append(bevelled("Board", (0, HL + 0.004, zc - D / 2 + D * (i + 0.5) / 3), (W - 0.04, 0.01, D / 3 - 0.014), plank, 0.003))
    for x in ([-W / 2 + 0.12, W / 2 - 0.12] if f.get("bands", 0) >= 2 else [0.0] if f.get("bands") else []):
        parts.append(bevelled("Band", (x, HL + 0.006, zc), (0.05, 0.012, D + 0.02), metal, 0.003))
        parts.append(bevelled("Band", (x, HL / 2, zc - D / 2 - 0.012), (0.05, HL, 0.008), metal, 0.003))
    if f.get("corners"):
        for sx in (-1, 1):
            for sz in (-1, 1):
                parts.append(bevelled("Cap", (sx * (W / 2 - 0.03), HL / 2 + 0.004, zc + sz * (D / 2 - 0.03)), (0.08, HL + 0.016, 0.08), metal, 0.008))
    for k in range(f.get("latches", 0)):
        x = 0.0 if f["latches"] == 1 else (-0.16 if k == 0 else 0.16)
        parts.append(bevelled("Hasp", (x, 0.03, zc - D / 2 - 0.012), (0.05, 0.07, 0.01), metal, 0.003))
    gems = f.get("gems", [])
    for i, colour in enumerate(gems):
        x = (i - (len(gems) - 1) / 2) * 0.13
        parts.append(lathe("Setting", (x, HL + 0.016, zc), (0, 1, 0), [(0.034, 0), (0.034, 0.008), (0, 0.008)], metal, n=10))
        parts.append(lathe("Gem", (x, HL + 0.024, zc), (0, 1, 0), [(0.026, 0), (0.018, 0.018), (0, 0.022)], colour, n=6))
    if f.get("stripe"):
        parts.append(box("Lid Stripe", (0, HL / 2, zc - D / 2 - 0.008), (W - 0.1, 0.03, 0.006), f["stripe"]))
    # The hinges, on the back edge.
    for x in (-W / 2 + 0.1, W / 2 - 0.1):
        parts.append(lathe("Hinge", (x - 0.04, 0.0, 0.004), (1, 0, 0), [(0.014, 0), (0.014, 0.08)], metal, n=8))
    return parts


def glow():
    """Light rising out of the open crate: three open cones one inside another, the inner ones
    narrower and taller, so that the seen-through glow is densest at its heart and fades to its
    edge; and a bright floor inside. White, for the glow material to tint."""
    parts = [box("Core", (0, HB - 0.05, 0), (W - 0.08, 0.004, D - 0.08), "#ffffff")]
    for k, (base, top, height) in enumerate([(0.24, 0.42, 0.4), (0.18, 0.3, 0.55), (0.1, 0.16, 0.7)]):
        parts.append(lathe("Beam %d" % k, (0, HB - 0.04, 0), (0, 1, 0), [(base, 0), (top, height)], "#ffffff", n=20, caps=False))
    return parts


def meshes():
    out = {}
    for tier in range(len(CRATES)):
        out["Crate_%d Body" % tier] = body(tier)
        out["Crate_%d Lid" % tier] = lid(tier)
    out["Crate Glow"] = glow()
    return out


# ---------------------------------------------------------------- templates and clips
HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
LAYER = 22  # the crate stage's layer: only its camera sees it


def f(v):
    s = "%.4f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def keys(pairs):
    return ", ".join("%s: %s" % (f(t), " ".join(f(c) for c in v)) for t, v in pairs)


def clip(tier):
    """Take 001: the drop (0 to 0.55 s), the landing squash, a settle, the lid flying open at 1.5 s
    and resting by 2.0 s, then the hop that each card replays (2.0 to 2.5 s)."""
    quality = CRATES[tier][1]
    swing = 104 + 4 * quality  # a finer chest throws its lid further back
    drop = [(0, (0, 1.6, 0)), (0.45, (0, 0, 0)), (0.62, (0, 0.05, 0)), (0.74, (0, 0, 0)),
            (2.0, (0, 0, 0)), (2.12, (0, 0.09, 0)), (2.3, (0, 0, 0)), (2.5, (0, 0, 0))]
    squash = [(0, (0.94, 1.08, 0.94)), (0.45, (1, 1, 1)), (0.5, (1.1, 0.86, 1.1)), (0.62, (0.97, 1.04, 0.97)),
              (0.78, (1, 1, 1)), (1.44, (1, 1, 1)), (1.5, (1.06, 0.92, 1.06)), (1.62, (1, 1, 1)),
              (2.0, (1, 1, 1)), (2.06, (1.08, 0.9, 1.08)), (2.16, (0.97, 1.05, 0.97)), (2.3, (1, 1, 1)), (2.5, (1, 1, 1))]
    turn = [(0, (0, -28, 6)), (0.45, (0, -8, 0)), (0.7, (0, -8, -2)), (1.0, (0, -6, 0)), (2.5, (0, -6, 0))]
    lid_keys = [(0, (0, 0, 0)), (1.2, (0, 0, 0)), (1.34, (6, 0, 0)), (1.5, (0, 0, 0)), (1.62, (swing + 12, 0, 0)),
                (1.78, (swing - 6, 0, 0)), (2.0, (swing, 0, 0)), (2.1, (swing - 22, 0, 0)), (2.28, (swing + 4, 0, 0)), (2.5, (swing, 0, 0))]
    lines = ['<!-- Made by tools/models/crates.py: the drop, the lid at 1.5 s, the hop replayed from 2.0 s. -->',
             '<Clip length="%s" wrap="ClampForever">' % f(LENGTH),
             '  <Track path="Crate" property="Position" keys="%s"/>' % keys(drop),
             '  <Track path="Crate" property="Scale" keys="%s"/>' % keys(squash),
             '  <Track path="Crate" property="Rotation" keys="%s"/>' % keys(turn),
             '  <Track path="Crate/Lid" property="Rotation" keys="%s"/>' % keys(lid_keys),
             '</Clip>']
    return "\n".join(lines) + "\n"


def template(tier):
    name, quality, wood, plank, trim, metal, glow_colour, f_ = CRATES[tier]
    n = "Crate_%d" % tier
    return "\n".join([
        '<!-- Made by tools/models/crates.py: %s, the crate of tier %d. It plays its opening clip from the' % (name, tier + 1),
        '     moment it is made; the glow shows when the lid opens and each card bursts out of it. The',
        '     clip comes first: the crate times it as it is made. -->',
        '<Node name="%s" layer="%d">' % (n, LAYER),
        '  <Animation clips="Crates/%s/Take 001" clip="Take 001"/>' % n,
        '  <CrateBase tLight="Crate/Light" tCardBlowUp="Crate/FX_KaPianBaoPo" animationOpenCrate="."/>',
        '  <Node name="Crate" layer="%d">' % LAYER,
        '    <Node name="Body" layer="%d"><ModelShape model="Crates" mesh="%s Body"/><MeshRenderer material="Mat/Crate" castShadows="false" receiveShadows="false"/></Node>' % (LAYER, n),
        '    <Node name="Lid" layer="%d" position="0 %s %s">' % (LAYER, f(HB), f(D / 2)),
        '      <Node name="Mesh" layer="%d"><ModelShape model="Crates" mesh="%s Lid"/><MeshRenderer material="Mat/Crate" castShadows="false" receiveShadows="false"/></Node>' % (LAYER, n),
        '    </Node>',
        '    <Node name="Light" layer="%d" active="false">' % LAYER,
        '      <ModelShape model="Crates" mesh="Crate Glow"/><MeshRenderer material="Mat/Crate_Glow_%d"/>' % quality,
        '    </Node>',
        '    <Node name="FX_KaPianBaoPo" layer="%d" position="0 %s 0" rotation="-90 0 0">' % (LAYER, f(HB)),
        '      <ParticleSystem duration="0.4" looping="false" playOnAwake="false" startLifetime="0.8" startSpeed="1.2 2.6"',
        '                      startSize="0.03 0.07" startColor="%s" colorOverLifetimeStart="#ffffffff"' % glow_colour,
        '                      colorOverLifetimeEnd="#ffffff00" gravityModifier="0.5" maxParticles="48" rateOverTime="0"',
        '                      coneAngle="38" coneRadius="0.18" simulationSpace="Local" seed="%d">' % (11 + tier),
        '        <bursts><Burst time="0" count="36"/></bursts>',
        '      </ParticleSystem>',
        '    </Node>',
        '  </Node>',
        '</Node>',
    ]) + "\n"


def write():
    pfb = os.path.join(CONTENT, "Templates", "Pfb")
    for tier in range(len(CRATES)):
        with open(os.path.join(pfb, "Crate_%d.xml" % tier), "w") as fh:
            fh.write(template(tier))
        folder = os.path.join(CONTENT, "Clips", "Crates", "Crate_%d" % tier)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Take 001.xml"), "w") as fh:
            fh.write(clip(tier))


if __name__ == "__main__":
    write()
