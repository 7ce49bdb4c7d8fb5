#!/usr/bin/env python3
"""The pictures that the picture table names, drawn as SVG sprites in three atlases by subject:
content/Sprites/Items (rifles, their parts, bullets, qualities, outfits), content/Sprites/Arenas
(arena scenes and titles, crates, badges) and content/Sprites/Rewards (missions, store packs,
offers, gifts). The atlas tool packs each folder. Every family is one drawing with a parameter, so
that its members read as a set and differ at a glance.
"""
import csv
import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
SPRITES = os.path.join(CONTENT, "Sprites")
HEAD = "<!-- Made by tools/figures/icons.py; edit that, not this. -->"

BG, PANEL, RAISED, LINE = "#0f1720", "#1a2633", "#263648", "#3b5068"
AMBER, TEAL, GEM, RED, TEXT, QUIET = "#ffb62e", "#2ec4a5", "#5cc8ff", "#ef5350", "#f4f7fa", "#93a5b8"
STEEL, DARK, WOOD, BRASS = "#c5cfda", "#55626f", "#9a6436", "#d9a441"
GUNS = ["MosinFinal", "AK47", "M4A1", "Scar", "Tar21", "DSG", "AWM", "M82A1"]
SILHOUETTE = {"MosinFinal": "RifleMosin", "AK47": "RifleAK", "M4A1": "RifleM4", "Scar": "RifleScar",
              "Tar21": "RifleTar", "DSG": "RifleDSG", "AWM": "RifleAWM", "M82A1": "RifleM82"}
# Stock and grip colours of each rifle: wood for the old ones, polymer for the rest.
FURNITURE = [WOOD, "#8a5632", "#3b4652", "#c2a878", "#4a5560", "#6b4326", "#5f7a4a", "#2f3a44"]


def f(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


def svg(width, height, body, scale=1):
    """A picture drawn in width x height units and shown `scale` times as large: cards show their
    goods at the picture's own size, and a part or a crate needs more than 64 to be read there."""
    size = 'width="%d" height="%d"' % (width * scale, height * scale)
    if scale != 1:
        size += ' viewBox="0 0 %d %d"' % (width, height)
    return '<svg xmlns="http://www.w3.org/2000/svg" %s>\n%s\n%s\n</svg>\n' % (size, HEAD, "\n".join("  " + b for b in body))


def goods(body):
    """A small goods' picture: parts, rounds, looks and crates, drawn in 64 units."""
    return svg(64, 64, body, 1.5)


def poly(points, fill, extra=""):
    return '<path d="M%s Z" fill="%s"%s/>' % (" L".join("%s %s" % (f(x), f(y)) for x, y in points), fill, extra)


def circle(x, y, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(x), f(y), f(r), fill, extra)


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), f(rx), fill, extra)


def star(x, y, r, fill, extra=""):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y - rr * math.sin(a)))
    return poly(pts, fill, extra)


def disc(size, fill=RAISED):
    """The round plate that small icons stand on."""
    return circle(size / 2, size / 2, size / 2 - 1, fill)


def save(atlas, name, text):
    folder = os.path.join(SPRITES, atlas)
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, name + ".svg"), "w").write(text)


def rows(table):
    with open(os.path.join(CONTENT, "Cfg", table + ".csv"), newline="") as fh:
        lines = list(csv.reader(fh))
    head = lines[2]
    return [dict(zip(head, r)) for r in lines[3:] if r and r[0]]


# Items.

def gun(i, name):
    inner = open(os.path.join(SPRITES, "Front", SILHOUETTE[name] + ".svg")).read()
    shape = re.search(r"<g[^>]*>(.*)</g>", inner, re.S).group(1)
    return svg(160, 80, ['<g transform="translate(8 7) scale(1.2)" fill="%s" opacity="0.55">%s</g>' % (BG, shape),
                         '<g transform="translate(5 4) scale(1.2)" fill="%s">%s</g>' % (STEEL, shape),
                         rect(62, 66, 36, 5, FURNITURE[i], 2.5)])


def sight(i):
    length, bore = 34 + 3 * i, 7 + (i % 3)
    x0 = 32 - length / 2
    return goods([disc(64),
                        rect(x0, 32 - bore / 2, length, bore, DARK, bore / 2),
                        poly([(x0 + length - 4, 32 - bore / 2), (x0 + length + 4, 32 - bore / 2 - 4), (x0 + length + 4, 32 + bore / 2 + 4), (x0 + length - 4, 32 + bore / 2)], DARK),
                        rect(x0 - 3, 32 - bore / 2 - 1, 6, bore + 2, DARK, 2),
                        rect(28, 32 - bore / 2 - 7, 8, 7, STEEL, 2),
                        rect(x0 + length + 2, 32 - bore / 2 - 2, 3, bore + 4, GEM, 1.5)])


def cheekpiece(i):
    rise = 6 + 2 * (i % 4)
    return goods([disc(64),
                        poly([(10, 24), (40, 24 - rise), (54, 20 - rise), (56, 44), (40, 46), (10, 38)], FURNITURE[i]),
                        rect(48, 18 - rise, 8, 28 + rise, DARK, 3),
                        rect(16, 27, 20, 3, TEXT, 1.5, ' opacity="0.35"')])


def handle(i):
    grooves = 1 + i % 3
    body = [disc(64), '<g transform="rotate(%d 32 32)">' % (14 + 2 * i), rect(24, 12, 16, 42, FURNITURE[i], 6)]
    body += [rect(22, 24 + 8 * k, 4, 5, BG, 2, ' opacity="0.5"') for k in range(grooves)]
    body += [rect(22, 8, 24, 8, DARK, 3), "</g>"]
    return goods(body)


def muzzle(i):
    slots, width = 2 + i % 4, 12 + (i % 3) * 2
    length = 10 + 8 * slots
    x0 = 32 - length / 2
    body = [disc(64), rect(4, 29, x0 - 2, 6, DARK, 2), rect(x0, 32 - width / 2, length, width, STEEL, 3)]
    body += [rect(x0 + 6 + 8 * k, 32 - width / 2 + 2, 4, width - 4, BG, 1.5) for k in range(slots)]
    return goods(body)


TIPS = ["#c96a3a", "#b0b8c2", RED, TEAL, "#2b3036", AMBER, GEM, "#7d4fb0"]


def bullet(i):
    case = 26 + 2 * i
    top = 56 - case
    return goods([disc(64),
                        rect(25, top, 14, case, BRASS, 3),
                        rect(25, 52, 14, 4, "#b8862e", 1),
                        poly([(27, top + 1), (37, top + 1), (32, top - 14 - i)], TIPS[i]),
                        rect(28, top + 4, 3, case - 10, TEXT, 1.5, ' opacity="0.4"')])


def quality(level):
    colour = [QUIET, TEAL, AMBER][level - 1]
    body = [poly([(32, 3), (61, 32), (32, 61), (3, 32)], colour), poly([(32, 11), (53, 32), (32, 53), (11, 32)], PANEL)]
    for k in range(level):
        y = 40 - 8 * k + 4 * (level - 1)
        body.append('<path d="M21 %s L32 %s L43 %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % (f(y), f(y - 8), f(y), colour))
    return svg(64, 64, body)


def material_colour(material_id):
    mats = {r["m_Id"]: r["m_Name"] for r in rows("MaterialCfg")}
    text = open(os.path.join(CONTENT, "Materials", "Mat", mats[material_id] + ".mat")).read()
    found = re.search(r"color (#[0-9a-fA-F]{6})", text)
    return found.group(1) if found else STEEL


def skin(body, glove):
    return goods([disc(64),
                        poly([(23, 10), (32, 16), (41, 10), (58, 19), (51, 32), (45, 29), (45, 56), (19, 56), (19, 29), (13, 32), (6, 19)], body),
                        rect(6, 17, 9, 9, glove, 3), rect(49, 17, 9, 9, glove, 3),
                        poly([(28, 14), (32, 20), (36, 14)], BG, ' opacity="0.4"')])


# Arenas.

SKIES = [("#2f7fd9", "#cfe5f5", "#6fae4f"), ("#3d6a8f", "#d3dfe4", "#5f8048"), ("#e39a4c", "#f6d9a0", "#d9b36a"),
         ("#8fb3d9", "#eef4fa", "#e9eef3"), ("#2b2450", "#e07a4a", "#3a3a3a"), ("#2aa5a0", "#cdeee6", "#5d9a4a"),
         ("#1f5fb0", "#b8d8f0", "#7ab85a"), ("#6a4ca0", "#f0b4a0", "#8a6a4a"), ("#0f2740", "#5c88b0", "#44606a")]


PINES = {1: "#2f5a3a", 6: "#2e6b43"}  # the arenas whose ridge carries a pine line


def pines(colour):
    """A row of pines along the far ridge, clear of the target in the middle."""
    body = []
    for x in list(range(2, 50, 7)) + list(range(80, 128, 7)):
        h = 9 + (x * 7) % 5
        body.append(poly([(x - 4, 46), (x, 46 - h), (x + 4, 46)], colour))
    return body


def arena_scene(k):
    top, horizon, ground = SKIES[k]
    return svg(128, 72, ['<defs><linearGradient id="sky%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % (k, top, horizon),
                         rect(0, 0, 128, 72, "url(#sky%d)" % k, 10),
                         poly([(0, 44), (30, 36), (58, 42), (92, 33), (128, 40), (128, 62), (0, 62)], ground, ' opacity="0.7"')]
               + (pines(PINES[k]) if k in PINES else [])
               + ['<path d="M0 48 H128 V62 Q128 72 118 72 H10 Q0 72 0 62 Z" fill="%s"/>' % ground,
                  poly([(56, 72), (72, 72), (66, 48), (62, 48)], TEXT, ' opacity="0.25"'),
                  rect(63, 30, 2, 18, DARK), circle(64, 28, 7, TEXT), circle(64, 28, 4.5, RED), circle(64, 28, 2, TEXT)])


def arena_title(k):
    colour = [QUIET, QUIET, TEAL, TEAL, GEM, GEM, AMBER, AMBER, RED][k]
    body = [poly([(0, 8), (14, 8), (14, 34), (0, 34), (6, 21)], colour, ' opacity="0.7"'),
            poly([(128, 8), (114, 8), (114, 34), (128, 34), (122, 21)], colour, ' opacity="0.7"'),
            rect(10, 4, 108, 32, colour, 6), rect(14, 8, 100, 24, PANEL, 4)]
    # As large as the plate allows: a low tier's few stars are big, the ninth's still fit.
    n = k + 1
    step = min(17, 92 / n)
    for j in range(n):
        body.append(star(64 + (j - (n - 1) / 2) * step, 20, min(8, step * 0.48), colour))
    return svg(128, 40, body)


CRATES = [("#9a6436", "#6b4326"), ("#8a5632", QUIET), ("#5b6776", "#c5cfda"), ("#3b5068", TEAL), ("#2e6b5e", AMBER),
          ("#27496d", GEM), ("#5a3f8a", AMBER), ("#7a2f3a", AMBER), ("#1a2633", AMBER)]


def crate(k):
    wood, band = CRATES[k]
    return goods([rect(6, 22, 52, 36, wood, 4), rect(4, 14, 56, 12, wood, 3), rect(4, 14, 56, 12, BG, 3, ' opacity="0.2"'),
                        rect(28, 14, 8, 44, band, 1), rect(26, 24, 12, 10, band, 2), rect(30, 27, 4, 4, BG),
                        rect(10, 30, 14, 3, TEXT, 1.5, ' opacity="0.25"'), rect(40, 30, 14, 3, TEXT, 1.5, ' opacity="0.25"')])


QUALITY_CRATES = ["ICON_xiangZi_04", "ICON_xiangZi_02", "ICON_xiangZi_05", "ICON_xiangZi_07", "ICON_xiangZi_11"]


TIERS = ["#b87333", "#c0c8d0", AMBER, GEM, TEAL]


def badge(k):
    colour = TIERS[k]
    shield = "M32 3 L57 12 V30 Q57 50 32 61 Q7 50 7 30 V12 Z"
    inner = "M32 10 L50 17 V30 Q50 45 32 54 Q14 45 14 30 V17 Z"
    return svg(64, 64, ['<path d="%s" fill="%s"/>' % (shield, colour), '<path d="%s" fill="%s"/>' % (inner, PANEL),
                        star(32, 32, 11 + k, colour)])


def badge_level(n):
    body = [circle(32, 32, 31, RAISED), circle(32, 32, 24, PANEL)]
    colour = TIERS[min(4, (n - 1) // 2)]
    for j in range(n):
        a = math.pi / 2 + 2 * math.pi * j / n
        body.append(circle(32 + 27 * math.cos(a), 32 - 27 * math.sin(a), 3.5, colour))
    body.append(star(32, 33, 14, colour))
    return svg(64, 64, body)


# Rewards.

def trophy():
    return [poly([(20, 10), (44, 10), (42, 30), (32, 38), (22, 30)], AMBER), '<path d="M20 14 Q8 14 12 24 Q15 30 22 30" fill="none" stroke="%s" stroke-width="3.5"/>' % AMBER,
            '<path d="M44 14 Q56 14 52 24 Q49 30 42 30" fill="none" stroke="%s" stroke-width="3.5"/>' % AMBER, rect(29, 37, 6, 8, AMBER), rect(22, 45, 20, 6, AMBER, 2)]


def bullseye():
    return [circle(32, 31, 20, TEXT), circle(32, 31, 14, RED), circle(32, 31, 8, TEXT), circle(32, 31, 3.5, RED)]


def flag():
    return [rect(18, 10, 4, 44, TEXT, 2), poly([(22, 12), (48, 18), (22, 32)], TEAL)]


def crate_small():
    return [rect(14, 24, 36, 26, WOOD, 3), rect(12, 18, 40, 9, WOOD, 2), rect(29, 18, 6, 32, AMBER, 1)]


def up_arrow():
    return [poly([(32, 8), (52, 30), (40, 30), (40, 54), (24, 54), (24, 30), (12, 30)], TEAL)]


ACH = {"Win": trophy, "Bull": bullseye, "Stage": flag, "Star": lambda: [star(32, 32, 22, AMBER)], "Crate": crate_small, "Upgrade": up_arrow}


def ach_type(kind):
    return svg(64, 64, [disc(64)] + ACH[kind]())


def ach_level(n):
    colour = ["#b87333", "#c0c8d0", AMBER, GEM][n - 1]
    body = [poly([(20, 2), (30, 2), (34, 26), (24, 26)], RED), poly([(44, 2), (34, 2), (30, 26), (40, 26)], TEAL),
            circle(32, 40, 20, colour), circle(32, 40, 14, PANEL)]
    for j in range(n):
        body.append(rect(32 - 2 - (n - 1) * 4 + 8 * j, 34, 4, 12, colour, 2))
    return svg(64, 64, body)


def coin(x, y, r=9):
    return [circle(x, y + 2, r, "#c98a14"), circle(x, y, r, AMBER), circle(x, y, r * 0.62, "#f29a0e")]


def store_coin(n):
    """A pile that grows with the pack: up to three stacks, the middle one the tallest."""
    body = [disc(64)]
    stacks, height = min(n, 3), [1, 2, 2, 3, 4, 5][n - 1]
    for s in range(stacks):
        x = 32 + (s - (stacks - 1) / 2) * 17
        for h in range(height if s == (stacks - 1) // 2 else max(1, height - 1)):
            body += coin(x, 44 - 6 * h)
    return svg(64, 64, body)


def gem(x, y, r):
    return [poly([(x - r, y - r * 0.3), (x - r * 0.5, y - r), (x + r * 0.5, y - r), (x + r, y - r * 0.3), (x, y + r)], GEM),
            poly([(x - r * 0.5, y - r), (x + r * 0.5, y - r), (x, y - r * 0.3)], "#b5e6ff")]


def store_gem(n):
    body = [disc(64)]
    spots = [(32, 34, 16)] if n == 1 else [(32 + 13 * math.cos(2 * math.pi * j / n), 35 + 11 * math.sin(2 * math.pi * j / n), 9) for j in range(n)]
    if n > 1:
        spots = sorted(spots, key=lambda s: s[1]) + [(32, 32, 12)]
    for x, y, r in spots:
        body += gem(x, y, r)
    return svg(64, 64, body)


def offer(k):
    colour = [RED, AMBER, TEAL][k]
    return svg(64, 64, [poly([(8, 30), (30, 8), (56, 8), (56, 34), (34, 56)], colour), circle(46, 18, 4, PANEL),
                        star(30, 34, 9 + 2 * k, TEXT)])


GIFTS = {"Starter": (TEAL, lambda: [star(32, 40, 8, TEXT)]),
         "Comeback": (GEM, lambda: ['<path d="M24 40 A8 8 0 1 1 32 48" fill="none" stroke="%s" stroke-width="3.5"/>' % TEXT, poly([(20, 36), (28, 36), (24, 44)], TEXT)]),
         "Arena": (RED, lambda: [rect(26, 32, 3, 16, TEXT), poly([(29, 33), (41, 36), (29, 41)], TEXT)]),
         "Coins": (AMBER, lambda: coin(32, 41, 7)),
         "Weekend": ("#e07a4a", lambda: [circle(32, 41, 6, TEXT)] + ['<path d="M%s %s L%s %s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
             f(32 + 9 * math.cos(a)), f(41 + 9 * math.sin(a)), f(32 + 12 * math.cos(a)), f(41 + 12 * math.sin(a)), TEXT) for a in [j * math.pi / 4 for j in range(8)]]),
         "Winter": ("#8fb3d9", lambda: ['<path d="M%s %s L%s %s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (
             f(32 - 10 * math.cos(a)), f(41 - 10 * math.sin(a)), f(32 + 10 * math.cos(a)), f(41 + 10 * math.sin(a)), TEXT) for a in [j * math.pi / 3 for j in range(3)]])}


def gift(kind):
    colour, emblem = GIFTS[kind]
    return svg(64, 64, [rect(8, 26, 48, 32, colour, 4), rect(6, 18, 52, 11, colour, 3), rect(6, 18, 52, 11, BG, 3, ' opacity="0.2"'),
                        rect(29, 18, 6, 40, TEXT, 1, ' opacity="0.85"'),
                        '<path d="M32 18 Q20 4 16 12 Q14 18 32 18 Q50 18 48 12 Q44 4 32 18 Z" fill="%s"/>' % TEXT] + emblem())


def button_buy():
    return '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="64" data-slice="24 24 26 22">\n%s\n  %s\n  %s\n</svg>\n' % (
        HEAD, rect(0, 6, 120, 58, "#c98a14", 18), rect(0, 0, 120, 58, AMBER, 18))


def main():
    pictures = [r["m_Name"] for r in rows("PictureCfg")]
    drawn = {}
    for i, name in enumerate(GUNS):
        drawn["Icon_Gun_" + name] = ("Items", gun(i, name))
        drawn["Icon_Sight_" + name] = ("Items", sight(i))
        drawn["Icon_Cheekpiece_" + name] = ("Items", cheekpiece(i))
        drawn["Icon_Handle_" + name] = ("Items", handle(i))
        drawn["Icon_Muzzle_" + name] = ("Items", muzzle(i))
        drawn["Icon_Bullet_%d" % (i + 1)] = ("Items", bullet(i))
    for level in (1, 2, 3):
        drawn["Quality_%d" % level] = ("Items", quality(level))
    pics = {r["m_Id"]: r["m_Name"] for r in rows("PictureCfg")}
    for r in rows("RoleSkinCfg"):
        drawn[pics[r["m_IconId"]]] = ("Items", skin(material_colour(r["m_BodyMatId"]), material_colour(r["m_GloveMatId"])))
    for k in range(9):
        drawn["Arena_Scene_%d" % k] = ("Arenas", arena_scene(k))
        drawn["Arena_Title_%d" % k] = ("Arenas", arena_title(k))
        drawn["Crate_Icon_%d" % k] = ("Arenas", crate(k))
    for k in range(5):
        drawn["Badge_%d" % k] = ("Arenas", badge(k))
    for n in range(1, 9):
        drawn["Badge_Level_%d" % n] = ("Arenas", badge_level(n))
    for kind in ACH:
        drawn["Ach_Type_" + kind] = ("Rewards", ach_type(kind))
    for n in range(1, 5):
        drawn["Ach_Level_%d" % n] = ("Rewards", ach_level(n))
    for n in range(1, 7):
        drawn["Store_Coin_%d" % n] = ("Rewards", store_coin(n))
        drawn["Store_Gem_%d" % n] = ("Rewards", store_gem(n))
    for k in range(3):
        drawn["Offer_%d" % k] = ("Rewards", offer(k))
    for kind in GIFTS:
        drawn["Gift_" + kind] = ("Rewards", gift(kind))
    drawn["Button_Buy"] = ("Rewards", button_buy())
    missing = [p for p in pictures if p not in drawn]
    if missing:
        raise SystemExit("no drawing for " + ", ".join(missing))
    for name in pictures:
        atlas, text = drawn[name]
        save(atlas, name, text)
    # The crate of each quality, by the names the cards and the match result give them.
    for name, k in zip(QUALITY_CRATES, (0, 3, 5, 6, 8)):
        save("Arenas", name, crate(k))
    showroom(pictures, drawn)


def showroom(pictures, drawn):
    """A scene of tests/content that draws every picture from its atlas, a cell each."""
    out = ["<Scene>", "  <!-- Made by tools/figures/icons.py: every picture of the picture table from its atlas. -->",
           '  <Node name="UI Root">', "    <UIRoot/>", '    <Node name="Screen">', '      <UIPanel depth="0"/>',
           '      <Node name="Background"><UISprite atlas="Common" spriteName="White" color="#0f1720" anchorToScreen="true"/></Node>']
    columns, cell = 10, 66
    for i, name in enumerate(pictures):
        atlas, text = drawn[name]
        w, h = (int(x) for x in re.search(r'width="(\d+)" height="(\d+)"', text).groups())
        scale = min(58 / w, 58 / h)
        x = (i % columns - (columns - 1) / 2) * cell
        y = 560 - (i // columns) * cell
        out.append('      <Node name="%s" position="%s %s 0"><UISprite atlas="%s" spriteName="%s" width="%d" height="%d" depth="1"/></Node>' % (
            name, f(x), f(y), atlas, name, round(w * scale), round(h * scale)))
    out += ["    </Node>", "  </Node>", "</Scene>"]
    open(os.path.join(ROOT, "tests", "content", "Scenes", "IconShowroom.xml"), "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
