#!/usr/bin/env python3
"""The 120 single-player stages, written to content/Cfg/StageCfg.csv.

Six chapters of twenty stages, one range each. Within a chapter a stage's pressure h (0 calm, 1
the chapter's hardest) follows WAVE: it climbs all the way, with a small step back now and then
that the next stages more than make up, ending on the chapter's finale. Distance, wind, carrier
speed and the star scores are drawn from h between the chapter's easy and hard ends, so the whole
campaign rises chapter by chapter while each range also has its own character (snow: short and
windy; indoors: still air; nightfall: quick carriers).

A stage's distance passes the range of the rifle meant for it (Loadouts.csv: the last rifle whose
MinLevel has been reached) by no more than a drift of a third of a ring, so that rifle always has
its target in reach; the rifle before it is at most one rifle step short, a drift of well under
three rings.

A carrier's first stage is its easy form: slow, on a low-pressure stage, in little wind. Run this
script after changing the tables below; it checks the curve's rules before writing.
"""
import csv
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "Cfg", "StageCfg.csv")
LOADOUTS = os.path.join(ROOT, "content", "Arsenal", "Loadouts.csv")
GUNS = os.path.join(ROOT, "content", "Cfg", "GunCfg.csv")

# Scenes and the farthest distance each range has boards for (metres).
STADIUM, INDOOR, DESERT, SNOW, NIGHTFALL, VALLEY = 1, 2, 3, 4, 5, 6
SCENE_MAX = {STADIUM: 120, INDOOR: 100, DESERT: 120, SNOW: 60, NIGHTFALL: 75, VALLEY: 109}

# Targets: paper (ten rings), large paper, steel plate (five), bullseye (four), two faces, the
# hide an animal carries (three), three plates for the three-plate windmill.
PAPER, LARGE, STEEL, BULLSEYE, TWOFACE = 20001, 20002, 20003, 20004, 20005
HIDE_BOAR, HIDE_DEER, HIDE_RABBIT, HIDE_TURKEY, TRIO = 20006, 20007, 20008, 20009, 20010

# Carriers with their easy and hard speeds (hundredths of the carrier's unit) and the direction
# or size cell at its easy and hard ends: rail 1 m either side, pendulum and tumbler swing in
# degrees, windmill and S-type frame turn 3 degrees a second per unit.
STAND, RAIL, WINDMILL, PENDULUM, TUMBLER, POKER = 40010, 40020, 40030, 40040, 40050, 40060
BOAR, DEER, RABBIT, TURKEY, WINDMILL3, STYPE, STYPE_STATIC = (40070, 40080, 40090, 40100, 40110,
                                                              40120, 40130)
MOTION = {
    STAND: (0, 0, 1, 1),
    RAIL: (15, 60, 1, 1),
    PENDULUM: (30, 70, 8, 20),
    TUMBLER: (30, 70, 6, 16),
    WINDMILL: (15, 40, 1, 4),
    POKER: (20, 60, 1, 1),
    STYPE_STATIC: (15, 40, 1, 1),
    BOAR: (60, 110, 1, 1),
    RABBIT: (60, 110, 1, 1),
    DEER: (80, 100, 1, 1),
    TURKEY: (60, 110, 1, 1),
    WINDMILL3: (10, 30, 1, 1),
    STYPE: (15, 30, 1, 3),
}

# Carriers that are harder to hold on than a stand at the same distance come nearer by this much,
# and the card, which holds still between its steps, stands farther off: the animals run and
# turn, the windmill carries its face round, the pendulum swings it.
# Measured with the driver's trembling marksman (tests/sweeps/marksman_shaky.drive).
NEARER = {DEER: 0.6, TURKEY: 0.42, BOAR: 0.47, RABBIT: 0.5, WINDMILL: 0.95, WINDMILL3: 0.85,
          PENDULUM: 0.7, POKER: 1.05}

ANIMALS = (BOAR, DEER, RABBIT, TURKEY)

# The bullseye's four coarse rings and the steel plate's five punish a small slip hard: they come
# nearer too.
NEARER_FACE = {BULLSEYE: 0.78, STEEL: 0.8}

# Pressure through a chapter: a climb with a short step back after stages 7, 12 and 16 that the
# next two stages pass, the finale last.
WAVE = [0.00, 0.05, 0.10, 0.16, 0.22, 0.28, 0.36, 0.31, 0.40, 0.46, 0.52, 0.60, 0.55, 0.64, 0.70,
        0.78, 0.73, 0.84, 0.92, 1.00]

# Chapter: scene, (nearest, farthest) distance, (calmest, wildest) top wind in wind units (one unit
# pushes the bullet one ring), and the twenty stages' carrier and target in order.
CHAPTERS = [
    # Stadium: the lessons. Near, still and calm; a breath of wind; slow movement; then the rail,
    # pendulum and tumbler each come in slowly.
    (STADIUM, (15, 66), (0.0, 3.0), [
        (STAND, LARGE), (STAND, PAPER), (STAND, PAPER), (STAND, STEEL), (RAIL, LARGE),
        (STAND, BULLSEYE), (RAIL, PAPER), (PENDULUM, STEEL), (STAND, TWOFACE), (RAIL, STEEL),
        (PENDULUM, PAPER), (STAND, BULLSEYE), (TUMBLER, STEEL), (RAIL, PAPER), (STAND, STEEL),
        (TUMBLER, PAPER), (PENDULUM, BULLSEYE), (STAND, PAPER), (RAIL, TWOFACE), (TUMBLER, BULLSEYE)]),
    # Snow: short lanes, strong wind; the rabbit and the boar.
    (SNOW, (30, 60), (1.0, 5.0), [
        (STAND, PAPER), (RABBIT, HIDE_RABBIT), (RAIL, STEEL), (STAND, BULLSEYE),
        (BOAR, HIDE_BOAR), (PENDULUM, PAPER), (RABBIT, HIDE_RABBIT), (TUMBLER, STEEL),
        (STAND, TWOFACE), (BOAR, HIDE_BOAR), (RAIL, BULLSEYE), (RABBIT, HIDE_RABBIT),
        (STAND, STEEL), (PENDULUM, TWOFACE), (BOAR, HIDE_BOAR), (RAIL, PAPER),
        (RABBIT, HIDE_RABBIT), (STAND, BULLSEYE), (TUMBLER, PAPER), (BOAR, HIDE_BOAR)]),
    # Indoors: still air, longer lanes; the windmill, the card's path and the stepped S-type.
    (INDOOR, (38, 80), (0.0, 1.5), [
        (STAND, PAPER), (WINDMILL, STEEL), (RAIL, BULLSEYE), (POKER, LARGE), (PENDULUM, TWOFACE),
        (WINDMILL, PAPER), (STAND, BULLSEYE), (STYPE_STATIC, STEEL), (TUMBLER, PAPER),
        (POKER, BULLSEYE), (RAIL, STEEL), (WINDMILL, BULLSEYE), (STAND, TWOFACE),
        (STYPE_STATIC, PAPER), (POKER, STEEL), (PENDULUM, BULLSEYE), (WINDMILL, TWOFACE),
        (STAND, STEEL), (STYPE_STATIC, PAPER), (POKER, BULLSEYE)]),
    # Nightfall: dusk, middling lanes, quick carriers; the turkey and the turning S-type.
    (NIGHTFALL, (56, 75), (0.5, 3.5), [
        (STAND, PAPER), (TURKEY, HIDE_TURKEY), (RAIL, STEEL), (STYPE, STEEL), (POKER, PAPER),
        (TURKEY, HIDE_TURKEY), (WINDMILL, BULLSEYE), (STAND, BULLSEYE), (STYPE, PAPER),
        (BOAR, HIDE_BOAR), (TURKEY, HIDE_TURKEY), (WINDMILL, STEEL), (PENDULUM, TWOFACE),
        (STYPE, BULLSEYE), (RABBIT, HIDE_RABBIT), (TURKEY, HIDE_TURKEY), (STYPE_STATIC, BULLSEYE),
        (STAND, STEEL), (BOAR, HIDE_BOAR), (STYPE, STEEL)]),
    # Desert: long and gusty; the deer and the three-plate windmill.
    (DESERT, (50, 104), (0.5, 4.0), [
        (STAND, STEEL), (DEER, HIDE_DEER), (RAIL, PAPER), (WINDMILL3, TRIO), (TUMBLER, BULLSEYE),
        (DEER, HIDE_DEER), (BOAR, HIDE_BOAR), (STAND, TWOFACE), (WINDMILL3, TRIO),
        (POKER, STEEL), (DEER, HIDE_DEER), (TURKEY, HIDE_TURKEY), (PENDULUM, STEEL),
        (WINDMILL3, TRIO), (STYPE, PAPER), (DEER, HIDE_DEER), (WINDMILL, BULLSEYE),
        (STAND, PAPER), (BOAR, HIDE_BOAR), (DEER, HIDE_DEER)]),
    # Valley: the finals, every carrier at its farthest and in the most wind.
    (VALLEY, (62, 109), (1.0, 6.0), [
        (STAND, PAPER), (RAIL, BULLSEYE), (TURKEY, HIDE_TURKEY), (WINDMILL, STEEL),
        (DEER, HIDE_DEER), (STYPE, PAPER), (BOAR, HIDE_BOAR), (STAND, TWOFACE), (POKER, STEEL),
        (WINDMILL3, TRIO), (RABBIT, HIDE_RABBIT), (TUMBLER, BULLSEYE), (STYPE_STATIC, PAPER),
        (PENDULUM, STEEL), (TURKEY, HIDE_TURKEY), (STYPE, BULLSEYE), (DEER, HIDE_DEER),
        (STAND, STEEL), (WINDMILL3, TRIO), (BOAR, HIDE_BOAR)]),
]

# The first five stages teach and stand apart from the curve: distance and top wind.
LESSONS = [(15, 0.0), (22, 0.0), (25, 0.6), (30, 1.2), (28, 0.3)]

# Star scores: gold, silver and bronze at a chapter's calmest and at its hardest stage, rising
# chapter by chapter to the top of what five shots of at most ten allow. Gold always leaves room
# above it, since the bonuses pay only for a score past gold.
SCORES = [  # (gold, silver, bronze) at h = 0, then at h = 1
    ((34, 26, 16), (38, 30, 20)),
    ((41, 33, 23), (47, 40, 30)),
    ((43, 35, 25), (47, 39, 30)),
    ((46, 38, 29), (48, 42, 34)),
    ((44, 37, 29), (47, 41, 34)),
    ((45, 39, 31), (47, 42, 36)),
]

# Coarse faces, whose ring after the ten is worth seven or less, keep gold a miss below fifty and
# scale their other scores down with it.
TOP_GOLD = {BULLSEYE: 40, HIDE_BOAR: 40, HIDE_DEER: 40, HIDE_RABBIT: 40, HIDE_TURKEY: 40}

# In the later chapters the coarse faces ask a little more: a seven among the tens still takes gold.
COARSE_BITE = [0, 0, 0, 3, 3, 4]

# The steel plate's five rings and the windmill's three plates leave room for a ring's slip.
TOP_GOLD.update({STEEL: 44, TRIO: 44})

# The S-type frames step their faces about as the shot goes: gold there leaves room for a ring's
# slip on one shot.
CARRIER_GOLD = {STYPE: 44, STYPE_STATIC: 44}

# How far past its range a rifle may shoot: a third of a ring of drift. The drift grows with the
# square of the excess over the rifle's deviation scale (0.3 of its accuracy, plus 50 m).
MAX_DRIFT_RINGS = 1 / 3
RING = 0.026  # metres
TARGET_BEHIND = 1.6  # metres between a stage's distance and its target's face


def lerp(a, b, t):
    return a + (b - a) * t


def cells(path):
    with open(path, newline="") as f:
        return [r for r in csv.reader(f) if r and not r[0].startswith("#")]


def gun_ranges():
    """Each rifle's first stage, and its range and accuracy at level 0."""
    ranges = {}
    for row in cells(GUNS)[3:]:
        level0 = row[10].split("__")[0].split("#")
        ranges[int(row[0])] = (float(level0[2]), float(level0[3]))
    loadouts = cells(LOADOUTS)[1:]
    return [(int(r[7]),) + ranges[int(r[0])] for r in loadouts]


def meant_rifle(stage, rifles):
    return max((r for r in rifles if r[0] <= stage), key=lambda r: r[0])


def meant_range(stage, rifles):
    return meant_rifle(stage, rifles)[1]


def reach(stage, rifles):
    """The farthest distance the meant rifle drifts no more than MAX_DRIFT_RINGS at."""
    _, rng, accuracy = meant_rifle(stage, rifles)
    scale = 0.3 * accuracy + 50
    return int(rng + scale * (MAX_DRIFT_RINGS * RING) ** 0.5 - TARGET_BEHIND)


def design():
    rifles = gun_ranges()
    rows, seen = [], set()
    for c, (scene, (near, far), (calm, wild), acts) in enumerate(CHAPTERS):
        assert len(acts) == 20
        for i, (carrier, target) in enumerate(acts):
            stage = c * 20 + i + 1
            h = WAVE[i]
            first = carrier not in seen
            seen.add(carrier)
            # A new carrier comes on a gentler stage than its place in the wave.
            if first and carrier != STAND:
                h = min(h, 0.3)
            dis = lerp(near, far, h)
            # The finale asks the most: it stands at the chapter's full distance, or an animal half
            # way nearer than elsewhere, since at full distance a trembling hand can hardly follow it.
            if i < len(acts) - 1:
                dis *= NEARER.get(carrier, 1) * NEARER_FACE.get(target, 1)
            elif carrier in ANIMALS:
                dis *= (1 + NEARER[carrier]) / 2
            wind = lerp(calm, wild, h)
            if stage <= len(LESSONS):
                dis, wind = LESSONS[stage - 1]
            # A moving carrier gets a little less wind than a standing one at the same pressure, so
            # that neighbours ask for different things.
            slow, fast, easy_dir, hard_dir = MOTION[carrier]
            if fast > 0:
                wind *= 0.8
            dis = min(dis, SCENE_MAX[scene], reach(stage, rifles))
            speed = round(lerp(slow, fast, 0 if first else h))
            size = round(lerp(easy_dir, hard_dir, 0 if first else h), 1)
            side = -1 if stage % 2 == 0 else 1
            # Turning carriers take their sense from the side; swings and the rail need a size.
            direction = size * side if carrier in (STAND, RAIL, WINDMILL, STYPE) else size
            offset = [0, 1.5, -1, 0.5, -1.5, 1, -0.5, 2][stage % 8] if dis > 20 else 0
            wind_min = round(max(0.0, wind - 1.5 - h), 1)
            easy, hard = SCORES[c]
            gold, silver, bronze = (lerp(e, x, h) for e, x in zip(easy, hard))
            top = min(TOP_GOLD.get(target, 50) + COARSE_BITE[c], CARRIER_GOLD.get(carrier, 50))
            if top < 50:
                coarse = top / max(gold, top)
                gold, silver, bronze = gold * coarse, silver * coarse * 0.95, bronze * coarse * 0.9
            rows.append([stage, scene, target, carrier, int(dis), offset, 0, 0, speed,
                         direction, wind_min, round(wind, 1), round(bronze), round(silver),
                         round(gold), c + 1, 0 if c < 3 else 1])
    check(rows, rifles, seen)
    return rows


def check(rows, rifles, seen):
    assert seen == set(MOTION), "every carrier kind appears"
    for a, b in zip(rows, rows[1:]):
        same = a[2:4] == b[2:4] and abs(a[4] - b[4]) < 4 and abs(a[11] - b[11]) < 0.5
        assert not same, f"stages {a[0]} and {b[0]} feel the same"
    for r in rows:
        assert r[4] <= SCENE_MAX[r[1]], r
        assert r[4] <= reach(r[0], rifles), r
        assert r[12] < r[13] < r[14] <= 50, r


def write(rows):
    header = ["m_Id", "m_Scene", "m_Target", "m_Carrier", "m_InitDis", "m_Offset", "m_DisChange",
              "m_MovType", "m_MovSpeed", "m_MovDir", "m_WindMin", "m_WindMax", "m_Bronze",
              "m_Silver", "m_Golden", "m_Chapter", "m_Tier"]

    def line(values):
        return ",".join(str(v) for v in values) + ",[sp]\n"

    with open(OUT, "w", newline="") as f:
        f.write("Single-player stages, in the order of their buttons; made by tools/stages/design.py;"
                " speeds in hundredths of m/s[sp]\n")
        f.write(str(len(rows)) + "," * len(header) + "[sp]\n")
        f.write(line(header))
        for r in rows:
            f.write(line(r))


if __name__ == "__main__":
    write(design())
