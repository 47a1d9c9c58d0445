#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Write the bundled data folder: dat/Info.txt and dat/HardpointOPb2.txt.

Run from anywhere:

    python3 tools/make_data.py

Both files get CR LF line ends.  The help lines follow the help-id table of
src/core/data/FieldHelpTexts.cpp, which the script reads so that the order can
never drift; the ranges come from the limit tables of
src/core/rules/FieldLimits.cpp.  The output is deterministic.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DAT = os.path.join(ROOT, "dat")
CRLF = "\r\n"
MAX_HELP_LINE = 999


def fail(message):
    sys.stderr.write("make_data.py: %s\n" % message)
    sys.exit(1)


def read_source(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as f:
        return f.read()


def help_ids():
    text = read_source("src/core/data/FieldHelpTexts.cpp")
    body = re.search(r"kHelpControlIds = \{(.*?)\};", text, re.S)
    if not body:
        fail("help-id table not found")
    return [int(n) for n in re.findall(r"\d+", body.group(1))]


def limits():
    """Control id -> (minimum, maximum, fighter) for every checked field."""
    text = read_source("src/core/rules/FieldLimits.cpp")
    found = {}
    for table, fighter in (("kShipFieldLimits", False), ("kFighterFieldLimits", True)):
        body = re.search(table + r" = \{\{(.*?)\}\};", text, re.S)
        if not body:
            fail(table + " not found")
        for ident, _column, lo, hi in re.findall(
                r"\{(\d+), (\d+), (-?\d+), (-?\d+), \"", body.group(1)):
            if lo != hi:
                found[int(ident)] = (int(lo), int(hi), fighter)
    return found


# ---------------------------------------------------------------------------
# Help texts, by control id.  A field with a checked range gets "Range a to b."
# appended from the limit table.
# ---------------------------------------------------------------------------

HULL_SUM = "hull and systems value (counted at 0.425 in the point value)"


def pv(weight):
    return "Point value: each unit adds %s to the %s." % (weight, HULL_SUM)


RESERVED = ("Reserved help line: no field of the current form uses it. "
            "Keep the line so that the lines after it stay in place.")

RACE_BUTTONS = {
    1031: "Federation", 1033: "Klingon", 1035: "Romulan", 1039: "Gorn",
    1041: "Hydran", 1043: "Lyran", 1045: "Orion", 1047: "Monster",
    1049: "Neutral", 1051: "ISC",
}
CARTEL_BUTTONS = {
    1527: ("OrionOrion", "the Orion Cartel itself"),
    1528: ("OrionBeastRaiders", "the Beast Raiders cartel"),
    1529: ("OrionCamboro", "the Camboro cartel"),
    1530: ("OrionKorgath", "the Korgath cartel"),
    1532: ("OrionPrime", "the Prime Industries cartel"),
    1531: ("OrionSyndicate", "the Syndicate cartel"),
    1534: ("OrionTigerHeart", "the Tiger Heart cartel"),
    1533: ("OrionWyldeFire", "the Wylde Fire cartel"),
}

HELP = {
    # Main form
    1000: "Race: the race of the shown ship, one of the names of the race buttons "
          "(Federation, Klingon, ... OrionWyldeFire). Typing another race name moves "
          "the ship to that race.",
    1037: RESERVED,
    1002: "Class: the class name of the ship, unique within its race (for example F-CA). "
          "Pick a class from the list to show that ship; typing a new name renames the shown ship.",
    1276: "Full Name: the long name of the ship or fighter as the game shows it, "
          "for example Heavy Cruiser.",
    1384: "Class Type: the type of ship in words (Heavy Cruiser, Frigate, Base...). "
          "The list offers every class type found in the file.",
    # General page
    1003: "Hull: the hull type the ship is built on (FF, DD, CL, CA, DN, ...). "
          "The list offers every hull type found in the file.",
    1270: "UI: the interface name of the ship. It picks the interface pictures "
          "(NAME-n.se and NAME-a.se) and the hard-point layout of HardpointOPb2.txt, "
          "which colours the slots of the Weapons page.",
    1005: "Special Role: the ship's role code, empty for a line ship. "
          "Point value: the role S (capital S only) multiplies the point value by 0.875.",
    1214: "Balance: a number added straight to the point value before the role, cloak "
          "and stealth factors; use it to correct the formula for a ship it rates too "
          "high or too low.",
    1004: "BPV: the ship's point value. Read-only: Keelmark computes it from the weapons, "
          "hull, systems, role, cloak, stealth and balance whenever one of them changes.",
    1274: "Ship Cost: what the ship costs to buy in the game. Any number; it does not "
          "enter the point value.",
    1006: "First Year: the first year the ship is available.",
    1008: "Last Year: the last year the ship is available (999 = still in service).",
    1222: "Base Class: the class this ship is a refit or variant of, empty for an "
          "original design.",
    1225: RESERVED,
    1219: "Refits: free text naming the refits of the ship and the years they came.",
    1281: "Geometry: the ship's model file, a path below assets/models/ written with "
          "forward slashes. Use Browse to pick it from the game folder.",
    1001: RESERVED,
    # Hull / Shuttle / Crew page
    1206: "Forward Hull: forward hull boxes. " + pv("0.5")
          + " Cargo counts at most twice the three hulls together.",
    1209: "Center Hull: center hull boxes. " + pv("0.5")
          + " Cargo counts at most twice the three hulls together.",
    1213: "Aft Hull: aft hull boxes. " + pv("0.5")
          + " Cargo counts at most twice the three hulls together.",
    1218: "Cargo: cargo boxes. " + pv("1")
          + " Only cargo up to twice the forward, center and aft hull together counts.",
    1221: "Barracks: barracks boxes, quarters for extra boarding parties. " + pv("1"),
    1203: "Armor: armor boxes, destroyed before any other internal system. " + pv("1.5"),
    1259: "Excess Damage: the boxes that must be destroyed after all other systems "
          "before the ship breaks up.",
    1023: "Regular crew: crew units aboard. Total Crew = Regular + (Deck + Boarding "
          "Parties Base) / 2.",
    1027: "Minimum crew: the fewest crew units that can still run the ship.",
    1029: "Deck crew: deck crews for the shuttle and fighter bays; each counts half a "
          "crew unit in the Total Crew.",
    1025: "Boarding Parties Base: boarding parties carried as standard; each counts "
          "half a crew unit in the Total Crew.",
    1026: "Boarding Parties Max: the most boarding parties the ship can carry with "
          "barracks space.",
    1189: "Fighter Bay 1 Bay: fighters held by the first fighter bay. Point value: each "
          "fighter adds 4.7059 to the " + HULL_SUM + ".",
    1191: "Fighter Bay 2 Bay: fighters held by the second fighter bay. Point value: each "
          "fighter adds 4.7059 to the " + HULL_SUM + ".",
    1194: "Fighter Bay 3 Bay: fighters held by the third fighter bay. Point value: each "
          "fighter adds 4.7059 to the " + HULL_SUM + ".",
    1197: "Fighter Bay 4 Bay: fighters held by the fourth fighter bay. Point value: each "
          "fighter adds 4.7059 to the " + HULL_SUM + ".",
    1169: "Shuttle Bay Size: shuttle boxes of the ship. " + pv("1"),
    1171: "Shuttle Launch Rate: shuttles the bays can launch per turn.",
    1173: "General Shuttle Base: administrative shuttles carried as standard.",
    1175: "General Shuttle Max: the most administrative shuttles the bays can hold.",
    1181: RESERVED,
    1183: RESERVED,
    1177: RESERVED,
    1179: RESERVED,
    1185: RESERVED,
    1187: RESERVED,
    # Power / Systems page
    1227: "R/L Warp: boxes of EACH of the left and right warp engines (both nacelles "
          "carry this value). " + pv("8 (4 per side)"),
    1229: "Center Warp: center warp engine boxes. " + pv("4"),
    1231: "Impulse: impulse engine boxes. " + pv("3"),
    1233: "APR: auxiliary power reactor boxes. " + pv("2"),
    1054: "Battery: battery boxes, stored power. " + pv("1"),
    1010: "Size Class: the ship's size class, 1 (largest, a base) to 6 (smallest), "
          "used for hit chances and movement.",
    1013: "Turn Mode: how often the ship may turn, from AA (most agile) to H "
          "(a lumbering giant).",
    1015: "Move Cost: energy per hex of movement (.25 to 2). Smaller ships move for less.",
    1272: "Acceleration: the most the ship's speed may change in one impulse.",
    1021: "Stealth (+ECM): the ship's built-in electronic counter-measures. Point value: "
          "adds 3% times the square root of this value.",
    1017: "HET+2/Nimble: high energy turn rating; higher is better at sudden turns.",
    1019: "HET Breakdown: the breakdown rating for high energy turns, 0 to 6; higher "
          "is safer.",
    1192: "Shield 1: strength of the front shield. " + pv("0.25"),
    1195: "Shield 2 And 6: strength of each front side shield (both carry this value). "
          + pv("0.5 (0.25 per shield)"),
    1198: "Shield 3 And 5: strength of each rear side shield (both carry this value). "
          + pv("0.5 (0.25 per shield)"),
    1200: "Shield 4: strength of the rear shield. " + pv("0.25"),
    1287: "Cloak Cost: energy a cloaking device needs per turn; 0 or empty for a ship "
          "without cloak. Point value: any cost other than 0 adds 12%.",
    1264: "ADD_6: reloads of ADD 6 ammunition for the ship's anti-drone racks.",
    1267: "ADD_12: reloads of ADD 12 ammunition for the ship's anti-drone racks.",
    1210: "Explosion: the damage the ship's explosion does to everything close by "
          "when it is destroyed.",
    1235: "Bridge: bridge boxes. " + pv("2"),
    1239: "Lab: laboratory boxes, used to identify seeking weapons and study monsters. "
          + pv("2"),
    1237: "Security: security station boxes, which defend against boarding parties.",
    1241: "Transporters: transporter boxes. " + pv("1"),
    1243: "Tractors: tractor beam boxes. " + pv("1.5"),
    1245: "Mech Tractors: mechanical tractor links for towing and docking.",
    1249: "Sensors: sensor rating, the chance to lock on to a target.",
    1247: "Special Sensors: special sensor boxes for electronic warfare and scouting.",
    1252: "Scanners: scanner rating, which worsens fire at long range as it is damaged.",
    1224: "Repair: repair boxes, for fixing systems during and after battle. " + pv("1"),
    1255: "Damage Control: the damage control rating, repairs per turn. It does not "
          "change the point value.",
    1216: "Probes: probe launchers. " + pv("2"),
    # Weapons page: heavy weapon fields
    1202: "T Bombs Base: transporter bombs carried as standard.",
    1205: "T Bombs Max: the most transporter bombs the ship can carry.",
    1208: "Nuclear Mine Base: nuclear space mines carried as standard.",
    1212: "Nuclear Mine Max: the most nuclear space mines the ship can carry.",
    # Comment page and the rest of the main form
    1056: "User Comments: free notes about this ship, saved in its row of the file and "
          "written to the head of an exchange file by Export. The row keeps a line break "
          "as ~, so a ~ typed here comes back as a line break.",
    1007: RESERVED,
    1186: RESERVED,
    1366: RESERVED,
    1418: RESERVED,
    1421: "Drone Control: how many drones the ship can guide at once.",
    # Fighter page
    1388: "ADD 6: ADD 6 reloads the fighter carries against drones.",
    1392: "BPV: the fighter's point value. Keelmark does not compute it for fighters; "
          "enter it by hand.",
    1393: "Carrier Size: the bay space the fighter takes aboard its carrier.",
    1387: "Damage: damage points the fighter can take before it is destroyed.",
    1391: "ECCM: the fighter's electronic counter-counter-measures.",
    1390: "ECM: the fighter's electronic counter-measures.",
    1389: "GA Bonus: ground attack bonus of the fighter.",
    1398: "Geometry: the fighter's model file, a path below assets/models/ with forward "
          "slashes. Use Browse to pick it.",
    1396: "Size: 1 for a normal fighter, 2 for a heavy fighter that takes two bay places.",
    1053: "Speed: the fighter's speed in hexes per turn.",
    1397: "UI: the fighter's interface name; it picks the fighter's picture (NAME-a.se). "
          "The list offers the names found in the file.",
    1394: "First Year: the first year the fighter is available. Any text.",
    1395: "Last Year: the last year the fighter is available (999 = still in service). "
          "Any text.",
    1405: RESERVED,
    1442: RESERVED,
    1411: RESERVED,
    1453: RESERVED,
}

for ident, race in RACE_BUTTONS.items():
    HELP[ident] = ("%s: shows the %s ships in the Class list. With Change pressed, "
                   "moves the shown ship to the %s race." % (race, race, race))
for ident, (race, words) in CARTEL_BUTTONS.items():
    HELP[ident] = ("%s: shows the ships of %s in the Class list. With Change pressed, "
                   "moves the shown ship to %s." % (race, words, race))

# Weapons page cells: Num, Type and Arc of slots 1 to 25.
SLOT_NUM = [1098, 1100, 1102, 1104, 1112, 1120, 1128, 1136, 1146, 1217,
            1106, 1108, 1110, 1114, 1116, 1122, 1130, 1138, 1148, 1268,
            1118, 1124, 1126, 1132, 1134]
SLOT_TYPE = [1220, 1223, 1226, 1228, 1230, 1232, 1234, 1236, 1238, 1240,
             1273, 1275, 1277, 1279, 1282, 1285, 1288, 1290, 1292, 1294,
             1315, 1317, 1319, 1321, 1323]
SLOT_ARC = [1242, 1244, 1246, 1248, 1250, 1253, 1256, 1260, 1262, 1265,
            1296, 1298, 1300, 1302, 1304, 1306, 1308, 1310, 1312, 1368,
            1325, 1327, 1329, 1331, 1334]


def slot_group(slot):
    return "heavy weapon slot" if slot <= 10 else "weapon slot"


for index in range(25):
    slot = index + 1
    group = slot_group(slot)
    HELP[SLOT_NUM[index]] = (
        "Num, %s %d: how many weapons of the slot's type sit on this hard point, "
        "1 to 4. Click to choose. Point value: the weapon's cost times its arc factor "
        "is counted this many times (at 0.81)." % (group, slot))
    HELP[SLOT_TYPE[index]] = (
        "Type, %s %d: the weapon type code of the slot (Ph1, Phot, Dis2, PLaS, DroA, "
        "ADD6, ...). Click to pick it in the weapon editor; Num and Arc open once a "
        "type is set. Point value: each type has its own cost." % (group, slot))
    HELP[SLOT_ARC[index]] = (
        "Arc, %s %d: the firing arc code (FA, FH, FX, LS, RS, ALL, ...), or the reload "
        "count 1 to 3 for a drone rack or ADD. Click to choose. Point value: wider arcs "
        "count up to 1.375 times the weapon's cost, reloads up to 2.121 times." % (group, slot))

# Fighter page cells: Num, Type, Arc and Shots of slots 1 to 5.
FIGHTER_CELLS = {
    "Num": ([1400, 1401, 1402, 1403, 1404],
            "how many weapons of the slot's type the fighter carries, 1 to 4. Click to choose."),
    "Type": ([1406, 1407, 1408, 1409, 1410],
             "the fighter weapon type code (DisF, PhoF, FusF, HellF, PLaF, PLaD, DroI, "
             "DroVI, Ph1, Ph2, Ph3, PhG). Click to pick it; Num and Arc open once a "
             "type is set."),
    "Arc": ([1412, 1413, 1415, 1439, 1440],
            "the firing arc code of the fighter weapon. Click to choose."),
    "Shots": ([1444, 1445, 1447, 1449, 1451],
              "shots per weapon, 1 to 4, for the types that have them (disruptor, "
              "photon, fusion, hellbore, plasma and drones; not phasers). Click to choose."),
}
for name, (cells, words) in FIGHTER_CELLS.items():
    for index, ident in enumerate(cells):
        HELP[ident] = "%s, fighter slot %d: %s" % (name, index + 1, words)

# A few lines show the escapes the help box understands.
HELP[1010] = HELP[1010].replace(", used for", ",\\nused for")
HELP[1192] = HELP[1192].replace(". Point value", ".\\nPoint value")


def help_line(ident, limit_table):
    text = HELP.get(ident)
    if text is None:
        fail("no help text for control %d" % ident)
    if ident in limit_table:
        lo, hi, _fighter = limit_table[ident]
        text += " Range %d to %d." % (lo, hi)
    return text


INFO_HEAD = [
    "Keelmark field help texts",
    "",
    "The editor shows one line of this file in the help box below the race buttons",
    "whenever a field, list or weapon cell gets the keyboard focus.",
    "",
    "Everything above the marker line is free text.  After it come the help lines,",
    "one per line, in the fixed order of the editor's help table; empty lines are",
    "skipped.  Inside a line a backslash followed by n starts a new line and a",
    "backslash followed by t is a tab.  Keep each line under 1000 characters and",
    "keep CR LF line ends.",
    "",
    "This file is generated by tools/make_data.py.",
]


def write_info():
    ids = help_ids()
    if len(ids) != 216 or len(set(ids)) != 216:
        fail("the help-id table must hold 216 distinct ids")
    unused = set(HELP) - set(ids)
    if unused:
        fail("help texts for controls outside the table: %s" % sorted(unused))
    limit_table = limits()
    lines = list(INFO_HEAD) + ["**}}"]
    for ident in ids:
        line = help_line(ident, limit_table)
        if not line or len(line.encode("ascii")) > MAX_HELP_LINE or "\r" in line or "\n" in line:
            fail("bad help line for control %d" % ident)
        lines.append(line)
    write(os.path.join(DAT, "Info.txt"), lines)


# ---------------------------------------------------------------------------
# Hard-point layouts: 10 heavy weapon slots, then 15 weapon slots.
# 0 = no slot, 1 = weapon slot, 2 = special slot (drone racks, ADDs).
# ---------------------------------------------------------------------------

LAYOUTS = [
    ("Default", "1111000000", "111111000000000",
     "used for every interface name not listed below"),
    ("FedFF", "1100000000", "111100000000000", "Federation frigates, destroyers, scouts"),
    ("FedCA", "1111220000", "111111110000000", "Federation cruisers to dreadnoughts"),
    ("KlnF5", "1122000000", "111100000000000", "Klingon frigates and escorts"),
    ("KlnD7", "1111112200", "111111111000000", "Klingon cruisers to battleships"),
    ("RomWE", "1110000000", "111100000000000", "Romulan war eagles and light hulls"),
    ("RomKR", "1111000000", "111111110000000", "Romulan heavy hulls"),
    ("GorCA", "1111000000", "111111110000000", "Gorn hulls"),
    ("HydRN", "1111000000", "111111000000000", "Hydran hulls"),
    ("LyrCA", "1111100000", "111111110000000", "Lyran hulls"),
    ("MirCA", "1111112200", "111111110000000", "Mirak drone ships"),
    ("ISCCC", "1111100000", "111111110000000", "ISC hulls"),
    ("OriLR", "1122000000", "111100000000000", "Orion raiders and slavers"),
    ("OriCR", "1111220000", "111111000000000", "Orion cruisers and battle raiders"),
    ("NeuBS", "1111220000", "111111111111000", "bases, freighters and police ships"),
    ("MonPM", "1000000000", "110000000000000", "monsters"),
]

LAYOUT_HEAD = [
    "; Keelmark hard-point layouts",
    "; Each line that starts with a letter is a layout: the interface name (at most",
    "; 10 characters), then 25 slot codes separated by commas.  Slots 1 to 10 are",
    "; the heavy weapon slots, 11 to 25 the weapon slots.  Code 0 = no slot,",
    "; 1 = weapon slot, 2 = special slot (drone racks, ADDs).",
    "; The first layout is the default for every interface name not listed.",
    "; Lines that start with anything else are ignored.",
    "; This file is generated by tools/make_data.py.",
]


def write_layouts():
    lines = list(LAYOUT_HEAD)
    names = set()
    for name, heavy, light, words in LAYOUTS:
        codes = heavy + light
        if len(codes) != 25 or set(codes) - set("012") or len(name) > 10 \
                or not name[0].isalpha() or name.lower() in names:
            fail("bad layout %s" % name)
        names.add(name.lower())
        lines.append("")
        lines.append("; " + words)
        lines.append(name + "," + ",".join(codes))
    write(os.path.join(DAT, "HardpointOPb2.txt"), lines)


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write((CRLF.join(lines) + CRLF).encode("ascii"))


def main():
    write_info()
    write_layouts()


if __name__ == "__main__":
    main()
