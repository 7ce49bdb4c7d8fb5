#!/usr/bin/env python3
"""Target faces, targets and the simple carriers, written as templates under content/Templates/Pfb.

Every ring is one wind unit (0.026 m) wide. A face "Round_<ring set>" lies in its node's xy plane,
looking down -z at the shooter, on layer 10 with the tag "TargetRound"; its first child "Center" holds
one marker per ring boundary at that boundary's distance. Targets and carriers keep unit scale.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
PFB = os.path.join(ROOT, "content", "Templates", "Pfb")
RING = 0.026
HEAD = "<!-- Made by tools/figures/targets.py; edit that, not this. -->\n"

WHITE, BLACK, BLUE, RED, GOLD = "#f3efe6", "#20262e", "#2f78d6", "#e2463f", "#ffc02e"
# Ring set -> colours from the centre out, and the line drawn on each boundary.
SETS = {
    "Rings10": [GOLD, GOLD, RED, RED, BLUE, BLUE, BLACK, BLACK, WHITE, WHITE],
    "Rings5": ["#ef5350", "#f4f7fa", "#3b4652", "#f4f7fa", "#3b4652"],
    "Bullseye": [GOLD, RED, BLUE, WHITE],
    "Vital": ["#ef5350", "#ffb62e", "#e9d8b4"],
}

def f(x): return ("%.4f" % x).rstrip("0").rstrip(".") if abs(x) > 5e-5 else "0"

def line_colour(inner, outer):
    dark = {BLACK, "#3b4652", BLUE}
    return WHITE if inner in dark and outer in dark else BLACK

def face(name, colours):
    n = len(colours)
    out = [HEAD, '<!-- %d rings of %s m about "Center"; boundary markers "Ring1".."Ring%d". -->' % (n, RING, n),
           '<Node name="Round_%s" layer="10" tag="TargetRound">' % name,
           '  <RepeatShape piece="Pieces" count="1"/>', '  <MeshCollider/>', '  <Node name="Center">']
    for k in range(1, n + 1):
        out.append('    <Node name="Ring%d" position="%s 0 0"/>' % (k, f(k * RING)))
    out.append('  </Node>')
    out.append('  <Node name="Pieces" active="false">')
    w = 0.0016  # boundary line, inside the outer ring
    for k in range(n):
        r0, r1 = k * RING, (k + 1) * RING
        c = colours[k]
        out.append('    <Node name="Band%d" rotation="-90 0 0"><LatheShape profile="%s 0, %s 0" segments="72" color="%s"/></Node>'
                   % (k + 1, f(r1 - w), f(r0 + (w if k else 0)), c))
        nxt = colours[k + 1] if k + 1 < n else c
        out.append('    <Node name="Line%d" rotation="-90 0 0"><LatheShape profile="%s 0, %s 0" segments="72" color="%s"/></Node>'
                   % (k + 1, f(r1 + (w if k + 1 < n else 0)), f(r1 - w), line_colour(c, nxt) if k + 1 < n else BLACK))
    out.append('    <Node name="Dot" position="0 0 -0.0004" rotation="-90 0 0"><LatheShape profile="0.0025 0, 0 0" segments="12" color="%s"/></Node>' % BLACK)
    out += ['  </Node>', '</Node>']
    open(os.path.join(PFB, "Round_%s.xml" % name), "w").write("\n".join(out) + "\n")

def box(name, pos, size, colour, extra="", layer=None):
    lay = ' layer="%d"' % layer if layer is not None else ""
    return '<Node name="%s" position="%s"%s><BoxShape size="%s" color="%s"/>%s</Node>' % (name, pos, lay, size, colour, extra)

def shards(parts, mass=0.6, gap=0.004):
    """Loose pieces for a burst: each part (name, position, size, colour) cut into blocks about
    0.25 m on a side, each falling on its own. Kept inactive until the burst."""
    out = []
    for name, pos, size, colour in parts:
        cuts = [max(1, min(4, round(x / 0.25))) for x in size]
        k = 0
        for i in range(cuts[0]):
            for j in range(cuts[1]):
                for l in range(cuts[2]):
                    k += 1
                    at = [pos[a] - size[a] / 2 + (n + 0.5) * size[a] / cuts[a] for a, n in enumerate((i, j, l))]
                    cut = [size[a] / cuts[a] - (gap if cuts[a] > 1 else 0) for a in range(3)]
                    out.append('<Node name="Shard %s %d" position="%s"><BoxShape size="%s" color="%s"/><Rigidbody mass="%s"/></Node>'
                               % (name, k, vs(at), vs(cut), colour, f(mass)))
    return out

def vs(xs): return " ".join(f(x) for x in xs)

def cracked(parts, mass=0.6):
    return ['<Node name="Cracked" active="false">'] + ["  " + l for l in shards(parts, mass)] + ['</Node>']

def target(name, kind, material, centres, board, frame_colour, layer, note):
    w, h = board
    out = [HEAD, "<!-- %s Faces are built under \"Center\" at run time. -->" % note,
           '<Node name="Target_%s">' % name,
           '  <%s Target_Material="%s" centerParent="Center" centerPosList="%s" centerEulerList="%s"' %
           (kind, material, ", ".join(centres), ", ".join("0 0 0" for _ in centres)),
           '      playerBulletHole="PlayerBulletHole" oppoPlayerBulletHole="OppoPlayerBulletHole"/>',
           '  <Node name="Center"/>']
    parts = []  # what the burst hides and throws
    if material == "Metal":
        out.append('  <Node name="Plate" position="0 0 0.012" rotation="-90 0 0" layer="%d">' % layer)
        out.append('    <LatheShape profile="%s 0.012, %s -0.012, 0 -0.012" segments="48" color="#8d99a6"/>' % (f(w / 2), f(w / 2)))
        out.append('    <MeshRenderer material="Range/Steel"/><MeshCollider/>')
        out.append('  </Node>')
        out.append('  ' + box("Hanger", "0 %s 0.03" % f(w / 2 + 0.08), "0.05 0.2 0.02", "#3b4652"))
        # The round plate bursts into square-cut quarters.
        q = w / 2
        parts += [("Plate %s" % "ABCD"[i], (sx * q / 2, sy * q / 2, 0.012), (q, q, 0.024), "#8d99a6") for i, (sx, sy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]
        parts.append(("Hanger", (0, w / 2 + 0.08, 0.03), (0.05, 0.2, 0.02), "#3b4652"))
        removable = ["Plate", "Hanger"]
    else:
        out.append('  ' + box("Board", "0 0 0.025", "%s %s 0.02" % (f(w), f(h)), WHITE,
                              '<BoxCollider size="%s %s 0.02"/>' % (f(w), f(h)), layer))
        out.append('  <Node name="Frame" position="0 0 0.03">')
        t = 0.04
        sides = [("Top", (0, h / 2 + t / 2, 0), (w + 2 * t, t, 0.03)), ("Bottom", (0, -h / 2 - t / 2, 0), (w + 2 * t, t, 0.03)),
                 ("Left", (-w / 2 - t / 2, 0, 0), (t, h, 0.03)), ("Right", (w / 2 + t / 2, 0, 0), (t, h, 0.03))]
        for side, p, q in sides:
            out.append('    ' + box(side, " ".join(f(x) for x in p), " ".join(f(x) for x in q), frame_colour))
        # The frame's sides stay separate draws: a burst hides them one by one.
        out.append('  </Node>')
        parts.append(("Board", (0, 0, 0.025), (w, h, 0.02), WHITE))
        parts += [(side, (p[0], p[1], 0.03), q, frame_colour) for side, p, q in sides]
        removable = ["Board"] + ["Frame/" + side for side, _, _ in sides]
    out.insert(5, '  <TargetCracked TargetCraked="Cracked" ObjCenter="Center" ObjRemoveAble="%s"/>' % ", ".join(removable))
    out += ["  " + l for l in cracked(parts)]
    out += ['  <Node name="PlayerBulletHole"/>', '  <Node name="OppoPlayerBulletHole"/>', '</Node>']
    open(os.path.join(PFB, "Target_%s.xml" % name), "w").write("\n".join(out) + "\n")

WOOD, DARK = "#8a5632", "#6b4326"

def piece(name, pos, size, colour, layer=None, collide=False):
    """A box of a stand, as template text and as what its burst throws."""
    extra = '<BoxCollider size="%s"/>' % vs(size) if collide else ""
    return box(name, vs(pos), vs(size), colour, extra, layer), (name, pos, size, colour)

def post(name, x, top, z=0.07):
    return piece(name, (x, top / 2, z), (0.07, top, 0.07), DARK, 20, True)

def carrier(name, kind, attrs, body, frame, note, lose=()):
    """A carrier whose stand bursts with its target on a stage's last shot: `frame` are the stand's
    boxes under "Frame", kept as separate draws so that the burst can hide them; `lose` are other
    looks that go without pieces."""
    removable = list(lose) + ["Frame/" + part[0] for _, part in frame]
    out = [HEAD, "<!-- %s The target's face centre stands at 1.55 m; \"AimPos\" is where the aim starts. -->" % note,
           '<Node name="%s">' % name, '  <%s aimPosRandomRange="0.12 0.12"%s/>' % (kind, attrs),
           '  <CarrierCracked CarrierCraked="Cracked" ObjRemoveAble="%s"/>' % (", ".join(removable))]
    out += ["  " + line for line in body]
    if frame:
        out += ['  <Node name="Frame">'] + ["    " + xml for xml, _ in frame] + ['  </Node>']
    if frame:
        out += ["  " + l for l in cracked([part for _, part in frame])]
    out.append('</Node>')
    open(os.path.join(PFB, "%s.xml" % name), "w").write("\n".join(out) + "\n")

def feet(x, depth):
    return [piece("Foot L", (-x, 0.03, 0.07), (0.14 if x > 0.3 else 0.12, 0.06, depth), DARK),
            piece("Foot R", (x, 0.03, 0.07), (0.14 if x > 0.3 else 0.12, 0.06, depth), DARK)]

def main():
    for name, colours in SETS.items():
        face(name, colours)
    target("Paper", "RoundTarget", "Woodiness", ["0 0 0"], (0.7, 0.7), WOOD, 20, "A paper face on a card board in a wooden frame.")
    target("PaperLarge", "RoundTarget", "Woodiness", ["0 0.06 0"], (0.9, 1.05), WOOD, 20, "A tall card board with the face above its middle.")
    target("Steel", "RoundTarget", "Metal", ["0 0 0"], (0.36, 0.36), WOOD, 16, "A round steel plate, painted, on a hanger.")
    target("Bullseye", "RoundTarget", "Woodiness", ["0 0 0"], (0.4, 0.4), "#ffb62e", 20, "A small card in an amber frame.")
    target("TwoFace", "RoundTarget", "Woodiness", ["-0.17 0 0", "0.27 0 0"], (0.98, 0.62), WOOD, 20, "A wide board with a ten-ring face and a bullseye.")
    carrier("Carrier_Stand", "CarrierStatic", "", ['<Node name="Anchor" position="0 1.55 0"/>', '<Node name="AimPos" position="0 1.55 0"/>'],
            [post("Leg L", -0.3, 1.2), post("Leg R", 0.3, 1.2), piece("Bar", (0, 1.17, 0.07), (0.7, 0.06, 0.05), WOOD)] + feet(0.3, 0.6),
            "A wooden stand.")
    carrier("Carrier_Rail", "HorizontalMove", "", [
        '<Node name="Slider">', '  <Node name="Anchor" position="0 1.55 0"/>',
        '  ' + box("Trolley", "0 1.08 0.07", "0.24 0.1 0.14", "#3b4652"),
        '  ' + box("Mast", "0 1.17 0.07", "0.05 0.16 0.05", DARK), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>'],
        [post("Post L", -1.6, 1.03), post("Post R", 1.6, 1.03), piece("Rail", (0, 1.0, 0.07), (3.3, 0.05, 0.08), "#5b6776")] + feet(1.6, 0.6),
        "A trolley that runs along a rail from -1 m to 1 m.", lose=["Slider/Trolley", "Slider/Mast"])
    carrier("Carrier_Pendulum", "CarrierPendulum", "", [
        '<Node name="Pivot" position="0 2.55 0.07">', '  <Node name="Arm">',
        '    <Node name="Anchor" position="0 -1 -0.07"/>',
        '    ' + box("Rod", "0 -0.4 0", "0.03 0.8 0.03", "#5b6776"), '  </Node>',
        '  ' + box("Hub", "0 0 0", "0.09 0.09 0.09", "#2b3036"), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>'],
        [post("Post L", -0.75, 2.62), post("Post R", 0.75, 2.62), piece("Beam", (0, 2.62, 0.07), (1.6, 0.08, 0.08), WOOD)] + feet(0.75, 0.7),
        "A target that swings from a gallows.", lose=["Pivot/Arm/Rod", "Pivot/Hub"])
    # The rocker's pieces, where it stands upright.
    rocker = [("Base", (0, 0.12, 0.07), (0.5, 0.2, 0.5), "#ef5350"), ("Mast", (0, 0.77, 0.07), (0.06, 1.1, 0.06), DARK)]
    carrier("Carrier_Tumbler", "CarrierTumbler", ' center="Rocker"', [
        '<Node name="Rocker" position="0 0.22 0.07">', '  <Node name="Anchor" position="0 1.33 -0.07"/>',
        '  <Node name="Base" position="0 0 0"><LatheShape profile="0 -0.22, 0.18 -0.17, 0.26 -0.05, 0.26 0, 0 0" segments="16" color="#ef5350"/></Node>',
        '  ' + box("Mast", "0 0.55 0", "0.06 1.1 0.06", DARK), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>'] + cracked(rocker), [],
        "A weighted base that rocks its target from side to side.", lose=["Rocker/Base", "Rocker/Mast"])

if __name__ == "__main__":
    main()
