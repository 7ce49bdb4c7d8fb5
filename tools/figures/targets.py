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

def target(name, kind, material, centres, board, frame_colour, layer, note):
    w, h = board
    out = [HEAD, "<!-- %s Faces are built under \"Center\" at run time. -->" % note,
           '<Node name="Target_%s">' % name,
           '  <%s Target_Material="%s" centerParent="Center" centerPosList="%s" centerEulerList="%s"' %
           (kind, material, ", ".join(centres), ", ".join("0 0 0" for _ in centres)),
           '      playerBulletHole="PlayerBulletHole" oppoPlayerBulletHole="OppoPlayerBulletHole"/>',
           '  <Node name="Center"/>']
    if material == "Metal":
        out.append('  <Node name="Plate" position="0 0 0.012" rotation="-90 0 0" layer="%d">' % layer)
        out.append('    <LatheShape profile="%s 0.012, %s -0.012, 0 -0.012" segments="48" color="#8d99a6"/>' % (f(w / 2), f(w / 2)))
        out.append('    <MeshRenderer material="Range/Steel"/><MeshCollider/>')
        out.append('  </Node>')
        out.append('  ' + box("Hanger", "0 %s 0.03" % f(w / 2 + 0.08), "0.05 0.2 0.02", "#3b4652"))
    else:
        out.append('  ' + box("Board", "0 0 0.025", "%s %s 0.02" % (f(w), f(h)), WHITE,
                              '<BoxCollider size="%s %s 0.02"/>' % (f(w), f(h)), layer))
        out.append('  <Node name="Frame" position="0 0 0.03">')
        t = 0.04
        out.append('    ' + box("Top", "0 %s 0" % f(h / 2 + t / 2), "%s %s 0.03" % (f(w + 2 * t), f(t)), frame_colour))
        out.append('    ' + box("Bottom", "0 %s 0" % f(-h / 2 - t / 2), "%s %s 0.03" % (f(w + 2 * t), f(t)), frame_colour))
        out.append('    ' + box("Left", "%s 0 0" % f(-w / 2 - t / 2), "%s %s 0.03" % (f(t), f(h)), frame_colour))
        out.append('    ' + box("Right", "%s 0 0" % f(w / 2 + t / 2), "%s %s 0.03" % (f(t), f(h)), frame_colour))
        out.append('    <StaticMerge/>')
        out.append('  </Node>')
    out += ['  <Node name="PlayerBulletHole"/>', '  <Node name="OppoPlayerBulletHole"/>', '</Node>']
    open(os.path.join(PFB, "Target_%s.xml" % name), "w").write("\n".join(out) + "\n")

WOOD, DARK = "#8a5632", "#6b4326"

def post(name, x, top, z=0.07):
    return box(name, "%s %s %s" % (f(x), f(top / 2), f(z)), "0.07 %s 0.07" % f(top), DARK,
               '<BoxCollider size="0.07 %s 0.07"/>' % f(top), 20)

def carrier(name, kind, attrs, body, note):
    out = [HEAD, "<!-- %s The target's face centre stands at 1.55 m; \"AimPos\" is where the aim starts. -->" % note,
           '<Node name="%s">' % name, '  <%s aimPosRandomRange="0.12 0.12"%s/>' % (kind, attrs)]
    out += ["  " + line for line in body]
    out.append('</Node>')
    open(os.path.join(PFB, "%s.xml" % name), "w").write("\n".join(out) + "\n")

def main():
    for name, colours in SETS.items():
        face(name, colours)
    target("Paper", "RoundTarget", "Woodiness", ["0 0 0"], (0.7, 0.7), WOOD, 20, "A paper face on a card board in a wooden frame.")
    target("PaperLarge", "RoundTarget", "Woodiness", ["0 0.06 0"], (0.9, 1.05), WOOD, 20, "A tall card board with the face above its middle.")
    target("Steel", "RoundTarget", "Metal", ["0 0 0"], (0.36, 0.36), WOOD, 16, "A round steel plate, painted, on a hanger.")
    target("Bullseye", "RoundTarget", "Woodiness", ["0 0 0"], (0.4, 0.4), "#ffb62e", 20, "A small card in an amber frame.")
    target("TwoFace", "RoundTarget", "Woodiness", ["-0.17 0 0", "0.27 0 0"], (0.98, 0.62), WOOD, 20, "A wide board with a ten-ring face and a bullseye.")
    legs = [post("Leg L", -0.3, 1.2), post("Leg R", 0.3, 1.2),
            box("Bar", "0 1.17 0.07", "0.7 0.06 0.05", WOOD),
            box("Foot L", "-0.3 0.03 0.07", "0.12 0.06 0.6", DARK), box("Foot R", "0.3 0.03 0.07", "0.12 0.06 0.6", DARK)]
    carrier("Carrier_Stand", "CarrierStatic", "", ['<Node name="Anchor" position="0 1.55 0"/>', '<Node name="AimPos" position="0 1.55 0"/>',
            '<Node name="Frame">'] + ["  " + l for l in legs] + ['  <StaticMerge/>', '</Node>'], "A wooden stand.")
    carrier("Carrier_Rail", "HorizontalMove", "", [
        '<Node name="Slider">', '  <Node name="Anchor" position="0 1.55 0"/>',
        '  ' + box("Trolley", "0 1.08 0.07", "0.24 0.1 0.14", "#3b4652"),
        '  ' + box("Mast", "0 1.17 0.07", "0.05 0.16 0.05", DARK), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>', '<Node name="Frame">',
        '  ' + post("Post L", -1.6, 1.03), '  ' + post("Post R", 1.6, 1.03),
        '  ' + box("Rail", "0 1.0 0.07", "3.3 0.05 0.08", "#5b6776"),
        '  ' + box("Foot L", "-1.6 0.03 0.07", "0.14 0.06 0.6", DARK), '  ' + box("Foot R", "1.6 0.03 0.07", "0.14 0.06 0.6", DARK),
        '  <StaticMerge/>', '</Node>'], "A trolley that runs along a rail from -1 m to 1 m.")
    carrier("Carrier_Pendulum", "CarrierPendulum", "", [
        '<Node name="Pivot" position="0 2.55 0.07">', '  <Node name="Arm">',
        '    <Node name="Anchor" position="0 -1 -0.07"/>',
        '    ' + box("Rod", "0 -0.4 0", "0.03 0.8 0.03", "#5b6776"), '  </Node>',
        '  ' + box("Hub", "0 0 0", "0.09 0.09 0.09", "#2b3036"), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>', '<Node name="Frame">',
        '  ' + post("Post L", -0.75, 2.62), '  ' + post("Post R", 0.75, 2.62),
        '  ' + box("Beam", "0 2.62 0.07", "1.6 0.08 0.08", WOOD),
        '  ' + box("Foot L", "-0.75 0.03 0.07", "0.14 0.06 0.7", DARK), '  ' + box("Foot R", "0.75 0.03 0.07", "0.14 0.06 0.7", DARK),
        '  <StaticMerge/>', '</Node>'], "A target that swings from a gallows.")
    carrier("Carrier_Tumbler", "CarrierTumbler", ' center="Rocker"', [
        '<Node name="Rocker" position="0 0.22 0.07">', '  <Node name="Anchor" position="0 1.33 -0.07"/>',
        '  <Node name="Base" position="0 0 0"><LatheShape profile="0 -0.22, 0.18 -0.17, 0.26 -0.05, 0.26 0, 0 0" segments="16" color="#ef5350"/></Node>',
        '  ' + box("Mast", "0 0.55 0", "0.06 1.1 0.06", DARK), '</Node>',
        '<Node name="AimPos" position="0 1.55 0"/>'], "A weighted base that rocks its target from side to side.")

if __name__ == "__main__":
    main()
