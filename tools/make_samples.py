#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Norrvik Software Group
# SPDX-License-Identifier: MIT

"""Write the two bundled sample files, samples/shiplist.txt and samples/ftrlist.txt.

Run from the top of the work tree:

    python3 tools/make_samples.py

The output is deterministic (fixed random seed), so running the script again
rewrites both files byte for byte identically.  After writing, the files are
read back the way the editor reads them and checked; any problem stops the
script with a non-zero exit status.

Ship file layout (format version 5): a free header block, the column title
line, then one row per ship.  Each row holds the 153 stored columns, each
followed by a tab, then the remainder column (the row's CR, a comment after
the "Keelmark Comment:" marker, or other text) and LF.

Fighter file layout (format version 6): header with the fighter marker line,
the title line, then one row per fighter: columns 0 to 36 joined by tabs,
CR LF at the end.
"""

import math
import os
import random
import sys

SEED = 1701

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHIP_FILE = os.path.join(ROOT, "samples", "shiplist.txt")
FIGHTER_FILE = os.path.join(ROOT, "samples", "ftrlist.txt")

CRLF = "\r\n"
COMMENT_MARKER = "Keelmark Comment:"
FIGHTER_MARKER = "This file contains fighter data for TXB."

NUM_COLUMNS = 163
REMAINDER = 162

# Version 5 ship files store columns 0..161 except these.
NOT_STORED_V5 = {106, 114, 115, 116, 117, 118, 119, 120, 156}
STORED_V5 = [c for c in range(162) if c not in NOT_STORED_V5]

RACES = [
    "Federation", "Klingon", "Romulan", "Gorn", "Hydran", "Lyran", "Orion",
    "Neutral", "Monster", "Mirak", "ISC", "OrionOrion", "OrionBeastRaiders",
    "OrionCamboro", "OrionKorgath", "OrionPrime", "OrionSyndicate",
    "OrionTigerHeart", "OrionWyldeFire",
]

CLASS_PREFIX = {
    "Federation": "F-", "Klingon": "K-", "Romulan": "R-", "Gorn": "G-",
    "Hydran": "H-", "Lyran": "L-", "Orion": "O-", "Neutral": "N-",
    "Monster": "M-", "Mirak": "Z-", "ISC": "I-", "OrionOrion": "X-",
    "OrionBeastRaiders": "B-", "OrionCamboro": "C-", "OrionKorgath": "Y-",
    "OrionPrime": "P-", "OrionSyndicate": "S-", "OrionTigerHeart": "T-",
    "OrionWyldeFire": "W-",
}

# Short race tags for the model file names.
MODEL_TAG = {
    "Federation": "fed", "Klingon": "kln", "Romulan": "rom", "Gorn": "gor",
    "Hydran": "hyd", "Lyran": "lyr", "Orion": "ori", "Neutral": "neu",
    "Monster": "mon", "Mirak": "mir", "ISC": "isc", "OrionOrion": "oror",
    "OrionBeastRaiders": "orbr", "OrionCamboro": "orcb", "OrionKorgath": "orkg",
    "OrionPrime": "orpr", "OrionSyndicate": "orsy", "OrionTigerHeart": "orth",
    "OrionWyldeFire": "orwf",
}

# ---------------------------------------------------------------------------
# Weapon codes, arcs and the point value formula
# ---------------------------------------------------------------------------

# Type codes a ship hard point may carry (the weapon type page's table).
SHIP_WEAPON_TYPES = [
    "Dis1", "Dis2", "Dis3", "Dis4", "Phot", "Fus", "HB", "ESG", "PLaF",
    "PLaG", "PLaS", "PLaR", "PLaD", "PLaI", "DroA", "DroB", "DroC", "DroF",
    "DroG", "Ph1", "Ph2", "Ph3", "PhG", "Ph4", "PPD", "ADD6", "ADD12",
    "DisH", "DroM", "ESGL", "MLR", "PhA", "PhB", "PhG2", "PhoH", "PhX",
    "PlaE", "PlaX",
]

# Firing arcs of a ship hard point.
SHIP_ARCS = [
    "LLR", "L", "FAL", "FLLX", "FLL", "RAL", "LW", "LWX", "LS", "FHL", "LP",
    "ALL", "FA", "FH", "FX", "RA", "RH", "RX", "RAR", "RW", "RWX", "RS",
    "FHR", "RP", "RRR", "R", "FAR", "FRRX", "FRR", "KFX", "MLR", "FARA",
]
RELOADS = ["1", "2", "3"]

# Fighter weapon codes and whether the type uses the Shots column.
FIGHTER_WEAPON_TYPES = {
    "DisF": True, "PhoF": True, "FusF": True, "HellF": True, "PLaF": True,
    "PLaD": True, "DroI": True, "DroVI": True, "Ph1": False, "Ph2": False,
    "Ph3": False, "PhG": False,
}
FIGHTER_ARCS = SHIP_ARCS[:29]  # no KFX, MLR, FARA on fighters

WEAPON_COST = {
    "ADD12": 0, "ADD6": 0, "Dis1": 3.427, "Dis2": 3.781, "Dis3": 4.084,
    "Dis4": 4.335, "DisDev": 1.0, "DisH": 6.5, "DroA": 2.707, "DroB": 3.669,
    "DroC": 5.41, "DroD": 6.75, "DroF": 1.353, "DroG": 2.707, "DroM": 6.0,
    "DroS": 1.0, "ESG": 5.07, "ESGL": 10.0, "Fus": 2.3, "HB": 10.445,
    "LRG": 1.0, "MLR": 12.0, "Ph1": 3.392, "Ph2": 2.137, "Ph3": 1.0,
    "Ph4": 13.063, "PhA": 5.0, "PhB": 5.0, "PhG": 4.0, "PhG2": 6.0,
    "PhX": 4.5, "PhoH": 9.0, "Phot": 4.627, "PLaD": 2.707, "PLaE": 13.0,
    "PLaF": 4.675, "PLaG": 7.838, "PLaI": 4.0, "PLaR": 22.017,
    "PLaS": 12.607, "PLaX": 15.0, "PPD": 14.5,
}
ARC_FACTOR = {
    "LLR": 1.0, "L": 1.0, "FAL": 1.219, "FLLX": 1.15, "FLL": 1.0,
    "RAL": 1.219, "LW": 1.375, "LWX": 1.305, "LS": 1.219, "FHL": 1.305,
    "LP": 1.219, "ALL": 1.5, "FA": 1.0, "FH": 1.219, "FX": 1.375, "RA": 1.0,
    "RH": 1.219, "RX": 1.375, "RAR": 1.219, "RW": 1.375, "RWX": 1.305,
    "RS": 1.219, "FHR": 1.305, "RP": 1.219, "RRR": 1.0, "R": 1.0,
    "FAR": 1.219, "FRRX": 1.15, "FRR": 1.0, "KFX": 1.375, "FARA": 1.375,
    "MLR": 1.0, "1": 1.5, "2": 1.8375, "3": 2.121,
}
WEAPON_COST_CI = {k.lower(): v for k, v in WEAPON_COST.items()}
ARC_FACTOR_CI = {k.lower(): v for k, v in ARC_FACTOR.items()}


def to_int(text):
    """Leading integer of a text: blanks, optional sign, digits; 0 otherwise."""
    s = text.lstrip(" \t\r\n\v\f")
    sign = 1
    if s[:1] in ("+", "-"):
        if s[0] == "-":
            sign = -1
        s = s[1:]
    digits = ""
    for ch in s:
        if not ch.isdigit():
            break
        digits += ch
    return sign * int(digits) if digits else 0


def is_seeking(code):
    return code[:3].lower() in ("dro", "add")


def point_value(rec):
    """The editor's ship point value, so that the samples start out consistent."""
    n = lambda c: to_int(rec[c])
    w = 0.0
    for s in range(25):
        num, typ, arc = rec[26 + 3 * s], rec[27 + 3 * s], rec[28 + 3 * s]
        if num and typ and arc and typ.lower() in WEAPON_COST_CI \
                and arc.lower() in ARC_FACTOR_CI:
            w += to_int(num) * (ARC_FACTOR_CI[arc.lower()] * WEAPON_COST_CI[typ.lower()])
    hulls = n(130) + n(131) + n(132)
    cargo = n(133) if n(133) <= 2 * hulls else 2 * hulls
    h = 0.0
    for value, weight in (
            (n(20), 0.25), (n(21), 0.5), (n(22), 0.5), (n(23), 0.25),
            (n(129), 1.5), (n(130), 0.5), (n(131), 0.5), (n(132), 0.5),
            (cargo, 1.0), (n(134), 1.0), (n(143), 2.0), (n(144), 1.0),
            (n(152), 0.0), (n(135), 1.0), (n(145), 1.5), (n(141), 2.0),
            (n(140), 1.0), (n(139), 2.0), (n(138), 3.0), (n(136), 8.0),
            (n(137), 4.0), (n(101), 2.0), (n(110), 1.0), (n(121), 4.7059),
            (n(123), 4.7059), (n(125), 4.7059), (n(127), 4.7059)):
        h += value * weight
    t = 0.425 * h + 0.81 * w
    if rec[161] != "":
        t = n(161) + t
    a = 0.875 if rec[5] == "S" else 1.0
    b = 0.12 if rec[25] != "" and n(25) != 0 else 0.0
    c = 0.03 * math.sqrt(n(13)) if rec[13] != "" else 0.0
    x = a * t
    return int((c * x + b * x) + x + 0.5)


def total_crew(regular, bp_base, deck, round_up=False):
    s = deck + bp_base
    h = s // 2 + regular
    if s % 2 == 0:
        return "%d" % h
    return "%d" % (h + 1) if round_up else "%d.5" % h


# ---------------------------------------------------------------------------
# Column titles
# ---------------------------------------------------------------------------

def ship_titles():
    t = {
        0: "Race", 1: "Hull Type", 2: "Class", 3: "Class Type", 4: "BPV",
        5: "Special Role", 6: "Year First Available", 7: "Year Last Available",
        8: "Size Class", 9: "Turn Mode", 10: "Move Cost", 11: "HET+2/Nimble",
        12: "HET Breakdown", 13: "Stealth (+ECM)", 14: "Regular Crew",
        15: "Boarding Parties", 16: "Max Boarding Parties", 17: "Deck Crew",
        18: "Total Crew", 19: "Minimum Crew", 20: "Shield 1",
        21: "Shield 2 And 6", 22: "Shield 3 And 5", 23: "Shield 4",
        24: "Shield Total", 25: "Cloak Cost", 101: "Probes", 102: "T Bombs",
        103: "Max T Bombs", 104: "Nuclear Mines", 105: "Max Nuclear Mines",
        107: "Drone Control", 108: "ADD_6", 109: "ADD_12",
        110: "Shuttle Bay Size", 111: "Shuttle Launch Rate",
        112: "General Shuttles", 113: "Max General Shuttles",
        121: "Fighter Bay 1", 122: "Fighter Bay 1 Type",
        123: "Fighter Bay 2", 124: "Fighter Bay 2 Type",
        125: "Fighter Bay 3", 126: "Fighter Bay 3 Type",
        127: "Fighter Bay 4", 128: "Fighter Bay 4 Type",
        129: "Armor", 130: "Forward Hull", 131: "Center Hull", 132: "Aft Hull",
        133: "Cargo", 134: "Barracks", 135: "Repair", 136: "R/L Warp",
        137: "Center Warp", 138: "Impulse", 139: "APR", 140: "Battery",
        141: "Bridge", 142: "Security", 143: "Lab", 144: "Transporters",
        145: "Tractors", 146: "Mech Tractors", 147: "Special Sensors",
        148: "Sensors", 149: "Scanners", 150: "Explosion", 151: "Acceleration",
        152: "Damage Control", 153: "Excess Damage", 154: "Ship Cost",
        155: "Base Class", 157: "Geometry", 158: "UI", 159: "Full Name",
        160: "Refits", 161: "Balance",
    }
    for s in range(1, 26):
        t[26 + 3 * (s - 1)] = "Weapon %d Num" % s
        t[27 + 3 * (s - 1)] = "Weapon %d Type" % s
        t[28 + 3 * (s - 1)] = "Weapon %d Arc" % s
    return [t[c] for c in STORED_V5] + ["Comments"]


def fighter_titles():
    t = ["Race", "Class", "Speed"]
    for s in range(1, 6):
        t += ["Weapon %d Num" % s, "Weapon %d Type" % s,
              "Weapon %d Arc" % s, "Weapon %d Shots" % s]
    t += ["Damage", "ADD 6", "GA Bonus", "ECM", "ECCM", "BPV", "Carrier Size",
          "First Year", "Last Year", "Size", "UI", "Geometry", "Full Name",
          "Comment"]
    assert len(t) == 37
    return t


# ---------------------------------------------------------------------------
# Hull archetypes
# ---------------------------------------------------------------------------

# Base values per archetype.  Keys: size, turn, move, crew, bp, deck, minc,
# sh (shield 1, 2/6, 3/5, 4), hull (fwd, ctr, aft), cargo, barracks, repair,
# warp (each side, center), imp, apr, bat, bridge, sec, lab, trans, trac,
# mech, spsens, sens, scan, expl, accel, dc, excess, probes, tb, nm, dctl,
# bay, launch, admin, het, hetbrk
ARCHETYPES = {
    "POL": dict(size=4, turn="A", move=".33", crew=10, bp=3, deck=1, minc=2,
                sh=(12, 10, 10, 8), hull=(2, 0, 2), cargo=0, barracks=0,
                repair=1, warp=(4, 0), imp=1, apr=1, bat=2, bridge=1, sec=1,
                lab=1, trans=1, trac=1, mech=0, spsens=0, sens=6, scan=0,
                expl=6, accel=15, dc=2, excess=5, probes=1, tb=(0, 0),
                nm=(0, 0), dctl=2, bay=1, launch=1, admin=(1, 1), het=1,
                hetbrk="6"),
    "FF": dict(size=4, turn="A", move=".33", crew=14, bp=4, deck=2, minc=2,
               sh=(16, 12, 12, 10), hull=(2, 0, 3), cargo=0, barracks=0,
               repair=2, warp=(5, 0), imp=2, apr=1, bat=2, bridge=1, sec=1,
               lab=2, trans=1, trac=1, mech=0, spsens=0, sens=6, scan=0,
               expl=9, accel=14, dc=2, excess=6, probes=1, tb=(0, 1),
               nm=(0, 0), dctl=2, bay=1, launch=1, admin=(1, 1), het=1,
               hetbrk="6"),
    "DD": dict(size=4, turn="B", move=".5", crew=22, bp=6, deck=2, minc=3,
               sh=(20, 15, 15, 12), hull=(4, 0, 4), cargo=0, barracks=0,
               repair=2, warp=(8, 0), imp=2, apr=2, bat=2, bridge=1, sec=1,
               lab=2, trans=2, trac=1, mech=0, spsens=0, sens=6, scan=0,
               expl=12, accel=12, dc=3, excess=8, probes=1, tb=(0, 1),
               nm=(0, 0), dctl=3, bay=2, launch=1, admin=(1, 2), het=0,
               hetbrk="5"),
    "SC": dict(size=4, turn="B", move=".5", crew=20, bp=4, deck=2, minc=3,
               sh=(18, 14, 14, 12), hull=(3, 0, 4), cargo=0, barracks=0,
               repair=2, warp=(8, 0), imp=2, apr=2, bat=3, bridge=1, sec=1,
               lab=4, trans=2, trac=1, mech=0, spsens=6, sens=6, scan=0,
               expl=11, accel=12, dc=3, excess=7, probes=3, tb=(0, 0),
               nm=(0, 0), dctl=4, bay=2, launch=1, admin=(1, 2), het=0,
               hetbrk="5"),
    "CL": dict(size=3, turn="C", move=".67", crew=32, bp=8, deck=4, minc=4,
               sh=(24, 18, 18, 15), hull=(6, 2, 6), cargo=1, barracks=0,
               repair=3, warp=(10, 0), imp=3, apr=2, bat=3, bridge=2, sec=2,
               lab=4, trans=3, trac=2, mech=0, spsens=0, sens=6, scan=0,
               expl=15, accel=11, dc=3, excess=10, probes=1, tb=(1, 2),
               nm=(0, 1), dctl=4, bay=2, launch=1, admin=(2, 2), het=0,
               hetbrk="5"),
    "CA": dict(size=3, turn="D", move="1", crew=43, bp=10, deck=6, minc=4,
               sh=(30, 24, 24, 20), hull=(8, 4, 12), cargo=2, barracks=0,
               repair=4, warp=(15, 0), imp=4, apr=2, bat=4, bridge=2, sec=2,
               lab=6, trans=4, trac=2, mech=0, spsens=0, sens=6, scan=0,
               expl=18, accel=10, dc=4, excess=12, probes=2, tb=(1, 2),
               nm=(0, 1), dctl=6, bay=4, launch=1, admin=(4, 4), het=0,
               hetbrk="5"),
    "CV": dict(size=3, turn="D", move="1", crew=45, bp=10, deck=12, minc=5,
               sh=(28, 24, 24, 20), hull=(6, 6, 12), cargo=2, barracks=0,
               repair=4, warp=(15, 0), imp=4, apr=2, bat=4, bridge=2, sec=2,
               lab=4, trans=4, trac=2, mech=0, spsens=0, sens=6, scan=0,
               expl=18, accel=10, dc=4, excess=12, probes=1, tb=(0, 1),
               nm=(0, 0), dctl=6, bay=6, launch=2, admin=(2, 4), het=0,
               hetbrk="5"),
    "DN": dict(size=2, turn="E", move="1.5", crew=56, bp=14, deck=8, minc=6,
               sh=(40, 34, 34, 30), hull=(12, 8, 16), cargo=4, barracks=2,
               repair=8, warp=(20, 6), imp=6, apr=4, bat=6, bridge=3, sec=3,
               lab=8, trans=6, trac=3, mech=0, spsens=0, sens=6, scan=0,
               expl=30, accel=8, dc=6, excess=16, probes=2, tb=(2, 4),
               nm=(1, 2), dctl=8, bay=6, launch=2, admin=(4, 6), het=0,
               hetbrk="4"),
    "BB": dict(size=2, turn="F", move="2", crew=70, bp=20, deck=10, minc=8,
               sh=(50, 40, 40, 36), hull=(16, 12, 20), cargo=6, barracks=4,
               repair=12, warp=(30, 10), imp=8, apr=6, bat=8, bridge=4, sec=4,
               lab=10, trans=8, trac=4, mech=0, spsens=0, sens=6, scan=0,
               expl=40, accel=7, dc=8, excess=18, probes=3, tb=(2, 4),
               nm=(1, 3), dctl=10, bay=8, launch=2, admin=(6, 8), het=0,
               hetbrk="4"),
    "FRD": dict(size=2, turn="F", move="2", crew=30, bp=6, deck=4, minc=6,
                sh=(20, 20, 20, 20), hull=(10, 30, 10), cargo=40, barracks=0,
                repair=60, warp=(6, 0), imp=2, apr=4, bat=4, bridge=2, sec=2,
                lab=2, trans=4, trac=4, mech=4, spsens=0, sens=6, scan=0,
                expl=16, accel=4, dc=10, excess=14, probes=1, tb=(0, 0),
                nm=(0, 0), dctl=2, bay=4, launch=1, admin=(4, 6), het=0,
                hetbrk=""),
    "FRT": dict(size=4, turn="C", move="1", crew=8, bp=2, deck=1, minc=2,
                sh=(6, 5, 5, 4), hull=(0, 4, 0), cargo=30, barracks=0,
                repair=1, warp=(6, 0), imp=1, apr=1, bat=1, bridge=1, sec=1,
                lab=0, trans=1, trac=1, mech=1, spsens=0, sens=6, scan=0,
                expl=6, accel=8, dc=1, excess=4, probes=0, tb=(0, 0),
                nm=(0, 0), dctl=0, bay=1, launch=1, admin=(1, 1), het=0,
                hetbrk="6"),
    "BS": dict(size=1, turn="", move="", crew=60, bp=20, deck=6, minc=8,
               sh=(40, 40, 40, 40), hull=(0, 30, 0), cargo=20, barracks=10,
               repair=40, warp=(0, 0), imp=0, apr=12, bat=10, bridge=2, sec=4,
               lab=6, trans=6, trac=4, mech=2, spsens=0, sens=6, scan=0,
               expl=35, accel=0, dc=8, excess=18, probes=2, tb=(4, 8),
               nm=(2, 4), dctl=6, bay=6, launch=2, admin=(6, 8), het=0,
               hetbrk=""),
    "SB": dict(size=1, turn="", move="", crew=110, bp=30, deck=12, minc=12,
               sh=(90, 90, 90, 90), hull=(0, 60, 0), cargo=60, barracks=20,
               repair=120, warp=(0, 0), imp=0, apr=30, bat=20, bridge=4,
               sec=8, lab=12, trans=12, trac=6, mech=4, spsens=0, sens=6,
               scan=0, expl=80, accel=0, dc=16, excess=18, probes=5,
               tb=(6, 12), nm=(4, 6), dctl=12, bay=12, launch=4,
               admin=(12, 16), het=0, hetbrk=""),
    "MON": dict(size=1, turn="G", move="2", crew=0, bp=0, deck=0, minc=0,
                sh=(100, 100, 100, 100), hull=(0, 80, 0), cargo=0,
                barracks=0, repair=0, warp=(0, 20), imp=4, apr=10, bat=0,
                bridge=0, sec=0, lab=0, trans=0, trac=0, mech=0, spsens=0,
                sens=4, scan=0, expl=500, accel=2, dc=0, excess=18, probes=0,
                tb=(0, 0), nm=(0, 0), dctl=0, bay=0, launch=0, admin=(0, 0),
                het=0, hetbrk=""),
}

# Orion hulls map onto the general archetypes.
ARCHETYPE_OF_HULL = {
    "LR": "FF", "SLV": "DD", "DW": "DD", "CR": "CL", "BR": "CA",
    "SAL": "CA", "BC": "CA", "CW": "CL", "CVL": "CV", "TH": "CA",
}

FIRST_YEAR = {
    "POL": (110, 150), "FF": (115, 160), "DD": (120, 165), "SC": (120, 160),
    "CL": (118, 160), "CA": (110, 150), "CV": (150, 175), "DN": (150, 170),
    "BB": (172, 182), "FRD": (120, 150), "FRT": (60, 100), "BS": (100, 130),
    "SB": (80, 110), "MON": (0, 100),
}

# Interface names: a small set shared by many ships.
def ui_name(race, arch):
    small = arch in ("FF", "DD", "SC", "POL")
    if race == "Federation":
        return "FedFF" if small else "FedCA"
    if race == "Klingon":
        return "KlnF5" if small else "KlnD7"
    if race == "Romulan":
        return "RomKR" if arch in ("CA", "DN", "BB") else "RomWE"
    if race.startswith("Orion"):
        return "OriLR" if small else "OriCR"
    return {"Gorn": "GorCA", "Hydran": "HydRN", "Lyran": "LyrCA",
            "Neutral": "NeuBS", "Monster": "MonPM", "Mirak": "MirCA",
            "ISC": "ISCCC"}[race]


# ---------------------------------------------------------------------------
# Ship roster
# ---------------------------------------------------------------------------

def S(race, cls, hull, ctype, name, heavy=(), light=(), role="", **kw):
    d = dict(race=race, cls=CLASS_PREFIX[race] + cls, hull=hull, ctype=ctype,
             name=name, heavy=list(heavy), light=list(light), role=role)
    d.update(kw)
    return d


FED, KLN, ROM, GOR, HYD, LYR, ORI = RACES[0:7]
NEU, MON, MIR, ISC = RACES[7:11]

# Each weapon entry is "count type arc" (arc = reload count for drones/ADDs).
SHIPS_BLOCK_1 = [
    # Federation: photons and phasers, a few G racks.
    S(FED, "CA", "CA", "Heavy Cruiser", "Heavy Cruiser",
      ["4 Phot FA"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX"]),
    S(FED, "CA+", "CA", "Heavy Cruiser", "Heavy Cruiser Refit",
      ["4 Phot FA", "1 DroG 1"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"],
      base="F-CA", refits="Y175 refit: G rack and aft phaser-3s",
      comment="Refitted hull after the Four Powers War.~Slow to turn."),
    S(FED, "CC", "CA", "Heavy Cruiser", "Command Cruiser",
      ["4 Phot FA", "1 DroG 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "1 Ph3 ALL"],
      base="F-CA"),
    S(FED, "NCL", "CL", "Light Cruiser", "New Light Cruiser",
      ["2 Phot FA", "1 DroG 1"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"]),
    S(FED, "CL", "CL", "Light Cruiser", "Light Cruiser",
      ["2 Phot FA"], ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS", "2 Ph3 RA"]),
    S(FED, "DD", "DD", "Destroyer", "Destroyer",
      ["2 Phot FA"], ["2 Ph1 FH", "2 Ph3 RA"]),
    S(FED, "FF", "FF", "Frigate", "Frigate",
      ["2 Phot FA"], ["2 Ph1 FX", "1 Ph3 RA"]),
    S(FED, "SC", "SC", "Scout", "Frigate Scout",
      [], ["2 Ph1 FH", "2 Ph3 ALL"], role="S"),
    S(FED, "POL", "POL", "Police", "Police Cutter",
      ["1 Phot FA"], ["2 Ph1 FX", "1 Ph3 RA"], role="P"),
    S(FED, "CVS", "CV", "Carrier", "Strike Carrier",
      ["2 Phot FA", "1 DroG 2"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"],
      role="C", bays=[(6, "F-14"), (6, "F-15")]),
    S(FED, "DN", "DN", "Dreadnought", "Dreadnought",
      ["4 Phot FA", "2 Phot FA", "1 DroG 2", "1 DroG 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "2 Ph3 ALL"]),
    S(FED, "BCH", "BC", "Battlecruiser", "Heavy Battlecruiser",
      ["4 PhoH FA", "1 DroG 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX"]),

    # Klingon: disruptors, drones, ADDs.
    S(KLN, "D7", "BC", "Battlecruiser", "D7 Battlecruiser",
      ["4 Dis2 FA", "2 DroB 1"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "3 Ph2 RX"]),
    S(KLN, "D7C", "BC", "Battlecruiser", "D7C Command Cruiser",
      ["4 Dis2 FA", "2 DroB 2", "1 ADD6 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "3 Ph2 RX"], base="K-D7",
      comment="Flagship of the Northern fleet.~Carries extra marines.~"
              "Refit in Y168 added the ADD."),
    S(KLN, "D6", "CA", "Heavy Cruiser", "D6 Heavy Cruiser",
      ["4 Dis1 FA", "2 DroA 1"],
      ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS", "2 Ph2 RX"]),
    S(KLN, "D6M", "CA", "Heavy Cruiser", "D6M Mauler",
      ["1 MLR MLR", "2 Dis1 FA", "1 DroA 1"],
      ["2 Ph1 FH", "2 Ph2 RX"], base="K-D6"),
    S(KLN, "D5", "CL", "Light Cruiser", "D5 War Cruiser",
      ["2 Dis2 FA", "1 DroB 2"],
      ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS", "2 Ph3 RA"], crew_round_up=True),
    S(KLN, "F5", "FF", "Frigate", "F5 Frigate",
      ["2 Dis1 FA", "1 DroA 1"], ["1 Ph1 FH", "2 Ph2 RX"]),
    S(KLN, "E4", "FF", "Escort", "E4 Escort",
      ["1 Dis1 FA", "1 ADD6 2"], ["2 Ph2 FX", "2 Ph3 ALL"], role="E"),
    S(KLN, "F5S", "SC", "Scout", "F5S Scout",
      ["1 Dis1 FA"], ["2 Ph2 FH", "1 Ph3 RA"], role="S"),
    S(KLN, "D7V", "CV", "Carrier", "D7V Carrier",
      ["2 Dis2 FA", "2 DroB 2"], ["2 Ph1 FH", "2 Ph2 LS", "2 Ph2 RS"],
      role="C", bays=[(6, "Z-Y"), (4, "Z-V")]),
    S(KLN, "C8", "DN", "Dreadnought", "C8 Dreadnought",
      ["4 Dis3 FA", "2 Dis3 FA", "2 DroB 2", "2 DroC 1", "1 ADD6 3"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "4 Ph2 RX"]),
    S(KLN, "B10", "BB", "Battleship", "B10 Battleship",
      ["4 Dis4 FA", "4 Dis4 FA", "2 DisH FX", "2 DroC 2", "2 DroC 2",
       "1 ADD12 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 LW", "2 Ph1 RW",
       "4 Ph2 RX"], tail="\tfleet note\tdraft"),

    # Romulan: plasma and the cloak.
    S(ROM, "KR", "CA", "Heavy Cruiser", "KR Heavy Cruiser",
      ["2 Dis1 FA", "1 PLaS FA"],
      ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS", "2 Ph2 RX"]),
    S(ROM, "KE", "CA", "Heavy Cruiser", "King Eagle",
      ["1 PLaR FA", "2 PLaG LP", "2 PLaG RP"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"],
      comment="Imperial flagship design.~Cloak is expensive to run."),
    S(ROM, "FH", "CA", "Heavy Cruiser", "FireHawk",
      ["1 PLaS FA", "2 PLaG FX", "2 PLaF RX"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 ALL"]),
    S(ROM, "WE", "CL", "Light Cruiser", "War Eagle",
      ["1 PLaR FA", "2 PLaF FA"], ["2 Ph1 FH", "2 Ph3 RA"]),
    S(ROM, "SPB", "CL", "Light Cruiser", "SparrowHawk-B",
      ["1 PLaS FA", "2 PLaF LP"], ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS"]),
    S(ROM, "SKA", "DD", "Destroyer", "SkyHawk-A",
      ["1 PLaG FA", "1 PLaF FA"], ["2 Ph1 FX", "1 Ph3 RA"]),
    S(ROM, "K5R", "FF", "Frigate", "K5R Frigate",
      ["2 Dis1 FA", "1 PLaF FA"], ["1 Ph1 FH", "2 Ph2 RX"]),
    S(ROM, "CON", "DN", "Dreadnought", "Condor Dreadnought",
      ["2 PLaR FA", "2 PLaS LP", "2 PLaS RP", "2 PLaG RA"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "4 Ph3 ALL"]),

    # Gorn, first block.
    S(GOR, "CA", "CA", "Heavy Cruiser", "Heavy Cruiser",
      ["2 PLaS FA", "2 PLaG LP", "2 PLaG RP"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"]),
    S(GOR, "CL", "CL", "Light Cruiser", "Light Cruiser",
      ["1 PLaS FA", "2 PLaF FX"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"]),
    S(GOR, "DD", "DD", "Destroyer", "Destroyer",
      ["2 PLaG FA"], ["2 Ph1 FX", "2 Ph3 RA"]),
    S(GOR, "BDD", "DD", "Destroyer", "Battle Destroyer",
      ["1 PLaS FA", "1 PLaF RA"], ["2 Ph1 FX", "1 Ph2 RA"]),

    # Hydran: fusion, hellbores, gatlings and Stingers.
    S(HYD, "RN", "CA", "Heavy Cruiser", "Ranger",
      ["2 HB FA", "2 Fus FX"], ["2 PhG ALL", "2 Ph1 FH"],
      role="C", bays=[(4, "St-1"), (2, "H-Stinger-2")]),
    S(HYD, "LM", "CA", "Heavy Cruiser", "Lord Marshal",
      ["2 HB FA", "2 HB FX", "4 Fus FA"],
      ["2 PhG ALL", "2 Ph1 LS", "2 Ph1 RS"]),
    S(HYD, "KN", "CL", "Light Cruiser", "Knight",
      ["2 Fus FA", "1 HB FA"], ["1 PhG ALL", "2 Ph1 FH"],
      role="C", bays=[(4, "St-1")]),
    S(HYD, "CU", "CL", "Light Cruiser", "Cuirassier",
      ["2 HB FA", "2 Fus FX"], ["2 PhG ALL"]),
    S(HYD, "LN", "DD", "Destroyer", "Lancer",
      ["2 HB FA", "2 Fus FA"], ["1 PhG ALL"]),
    S(HYD, "HN", "FF", "Frigate", "Hunter",
      ["3 Fus FA"], ["1 PhG ALL", "1 Ph3 RA"]),
    S(HYD, "PAL", "DN", "Dreadnought", "Paladin",
      ["3 HB FA", "4 Fus FX", "2 Fus RX"],
      ["2 PhG ALL", "2 PhG ALL", "2 Ph1 LS", "2 Ph1 RS"],
      role="C", bays=[(6, "St-H"), (6, "H-Stinger-2")],
      comment="Carrier dreadnought.~Stinger-H squadron in bay 1."),

    # Lyran: ESGs and disruptors.
    S(LYR, "CA", "CA", "Heavy Cruiser", "Heavy Cruiser",
      ["2 ESG LS", "2 ESG RS", "4 Dis2 FA"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"]),
    S(LYR, "BC", "BC", "Battlecruiser", "Battlecruiser",
      ["2 ESG LS", "2 ESG RS", "4 Dis3 FA"],
      ["2 Ph1 FH", "2 Ph1 LW", "2 Ph1 RW", "2 Ph3 RA"]),
    S(LYR, "CL", "CL", "Light Cruiser", "Light Cruiser",
      ["1 ESG LS", "1 ESG RS", "2 Dis2 FA"], ["2 Ph1 FH", "2 Ph3 RA"]),
    S(LYR, "CW", "CW", "War Cruiser", "War Cruiser",
      ["1 ESG LS", "1 ESG RS", "3 Dis2 FA"],
      ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS", "2 Ph3 RA"],
      tail="\tY180 variant\tunverified"),
    S(LYR, "DD", "DD", "Destroyer", "Destroyer",
      ["1 ESG FX", "2 Dis1 FA"], ["2 Ph1 FH", "1 Ph3 RA"]),
    S(LYR, "FF", "FF", "Frigate", "Frigate",
      ["1 ESG FX", "1 Dis1 FA"], ["2 Ph2 FX", "1 Ph3 RA"]),
    S(LYR, "CV", "CV", "Carrier", "Light Carrier",
      ["1 ESG LS", "1 ESG RS", "2 Dis1 FA"], ["2 Ph1 FH", "2 Ph3 RA"],
      role="C", bays=[(6, "L-Fang")]),
    S(LYR, "DN", "DN", "Dreadnought", "Dreadnought",
      ["1 ESGL FA", "2 ESG LS", "2 ESG RS", "4 Dis3 FA", "2 Dis3 FX"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "2 Ph3 ALL"]),

    # Independent Orions: option mounts, cloak and stealth.
    S(ORI, "LR", "LR", "Frigate", "Light Raider",
      ["1 Phot FA", "1 DroA 1"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),
    S(ORI, "SLV", "SLV", "Destroyer", "Slaver",
      ["2 Dis1 FA"], ["2 Ph1 FX", "1 Ph3 ALL"], cloak=True),
    S(ORI, "CR", "CR", "Light Cruiser", "Corsair",
      ["2 Phot FA", "1 PLaF FA"], ["2 Ph1 FH", "2 Ph1 RX"], cloak=True),
    S(ORI, "BR", "BR", "Heavy Cruiser", "Battle Raider",
      ["2 Dis2 FA", "2 Phot FA", "1 DroB 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"], cloak=True),
    S(ORI, "DW", "DW", "Destroyer", "War Destroyer",
      ["2 Fus FA", "1 HB FA"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),
    S(ORI, "CVL", "CVL", "Carrier", "Light Carrier",
      ["1 Dis2 FA", "1 DroA 2"], ["2 Ph1 FH", "2 Ph3 ALL"],
      role="C", cloak=True, bays=[(6, "O-Buzzard")]),

    # Neutral: docks, freighters and stations.
    S(NEU, "FRD", "FRD", "Base", "Fleet Repair Dock",
      [], ["2 Ph1 ALL", "2 Ph3 ALL"]),
    S(NEU, "FRT", "FRT", "Freighter", "Small Freighter",
      [], ["1 Ph3 ALL"]),
    S(NEU, "POL", "POL", "Police", "Police Ship",
      ["1 Dis1 FA"], ["2 Ph2 FX", "1 Ph3 RA"], role="P"),
    S(NEU, "BS", "BS", "Base", "Battle Station",
      ["2 DroA 3", "2 DroA 3"],
      ["2 Ph4 ALL", "2 Ph1 ALL", "2 Ph1 ALL", "4 Ph3 ALL"]),
    S(NEU, "SB", "SB", "Base", "Starbase",
      ["2 DroC 3", "2 DroC 3", "1 ADD12 3"],
      ["4 Ph4 ALL", "4 Ph1 ALL", "4 Ph1 ALL", "4 Ph3 ALL", "4 Ph3 ALL"],
      tail="\t\tstation data from the old campaign"),
]

COMMENT_ROW_1 = "-- Monsters and hazards --"

SHIPS_BLOCK_2 = [
    # Monsters.
    S(MON, "PM", "MON", "Monster", "Planet Crusher",
      ["2 PlaX ALL"], ["4 Ph4 ALL", "4 Ph1 ALL"],
      comment="Eats small planets.~Do not engage below a squadron."),
    S(MON, "SM", "MON", "Monster", "Space Moth",
      [], ["2 Ph2 ALL"]),
    S(MON, "SA", "MON", "Monster", "Space Amoeba",
      [], []),
    S(MON, "ME", "MON", "Monster", "Moray Eel of Space",
      ["1 PlaE FA"], ["2 Ph1 FX"]),

    # Mirak: drones above all.
    S(MIR, "CA", "CA", "Heavy Cruiser", "Heavy Cruiser",
      ["2 DroA 2", "2 DroB 2", "2 DroB 2", "1 ADD6 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"]),
    S(MIR, "CL", "CL", "Light Cruiser", "Light Cruiser",
      ["2 DroA 2", "2 DroA 1", "1 ADD6 1"], ["2 Ph1 FH", "2 Ph3 RA"]),
    S(MIR, "DD", "DD", "Destroyer", "Destroyer",
      ["2 DroA 1", "1 DroF 2"], ["2 Ph1 FX", "1 Ph3 RA"]),
    S(MIR, "FF", "FF", "Frigate", "Frigate",
      ["2 DroA 1"], ["1 Ph1 FX", "1 Ph3 RA"]),
    S(MIR, "DN", "DN", "Dreadnought", "Dreadnought",
      ["4 DroB 2", "4 DroB 2", "2 DroC 2", "2 DroM 1", "1 ADD12 3"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "2 Ph3 ALL"]),
    S(MIR, "CV", "CV", "Carrier", "Strike Carrier",
      ["2 DroA 2", "2 DroG 2"], ["2 Ph1 FH", "2 Ph3 ALL"],
      role="C", bays=[(6, "MF-1"), (4, "MF-2")]),

    # Gorn, second block (later additions).
    S(GOR, "DN", "DN", "Dreadnought", "Dreadnought",
      ["2 PLaR FA", "2 PLaS LP", "2 PLaS RP", "2 PLaF RA"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "2 Ph3 ALL"]),
    S(GOR, "SC", "SC", "Scout", "Scout",
      ["1 PLaF FA"], ["2 Ph1 FH", "2 Ph3 ALL"], role="S"),
    S(GOR, "CV", "CV", "Carrier", "Carrier",
      ["1 PLaS FA", "2 PLaF FX"], ["2 Ph1 FH", "2 Ph3 ALL"],
      role="C", bays=[(6, "G-Talon"), (2, "G-Claw")]),

    # ISC: plasma and the PPD.
    S(ISC, "CC", "CA", "Heavy Cruiser", "Command Cruiser",
      ["1 PPD FA", "2 PLaS FA", "2 PLaG LS", "2 PLaG RS", "2 PLaI ALL"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "2 Ph3 ALL"],
      comment="Flagship of the pacification fleets."),
    S(ISC, "CA", "CA", "Heavy Cruiser", "Heavy Cruiser",
      ["2 PLaS FA", "2 PLaG LP", "2 PLaG RP", "2 PLaI ALL"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"]),
    S(ISC, "CL", "CL", "Light Cruiser", "Light Cruiser",
      ["1 PLaS FA", "2 PLaF LP", "2 PLaF RP"], ["2 Ph1 FH", "2 Ph3 ALL"]),
    S(ISC, "DD", "DD", "Destroyer", "Destroyer",
      ["1 PLaG FA", "2 PLaF FX"], ["2 Ph1 FX", "1 Ph3 ALL"]),
    S(ISC, "FF", "FF", "Frigate", "Frigate",
      ["2 PLaF FA"], ["2 Ph1 FX", "1 Ph3 RA"]),
    S(ISC, "DN", "DN", "Dreadnought", "Dreadnought",
      ["2 PPD FA", "2 PLaR FA", "2 PLaS LS", "2 PLaS RS", "4 PLaI ALL"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph1 RX", "4 Ph3 ALL"]),
    S(ISC, "CVL", "CV", "Carrier", "Light Carrier",
      ["1 PLaS FA", "2 PLaI ALL"], ["2 Ph1 FH", "2 Ph3 ALL"],
      role="C", bays=[(6, "I-Sabre"), (2, "I-Lance")]),
]

COMMENT_ROW_2 = "-- Orion cartels --"

OXR, OBR, OCB, OKG, OPR, OSY, OTH, OWF = RACES[11:19]

SHIPS_BLOCK_3 = [
    S(OXR, "LR", "LR", "Frigate", "Light Raider",
      ["1 Phot FA", "1 Dis1 FA"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),
    S(OXR, "CR", "CR", "Light Cruiser", "Corsair",
      ["2 Dis2 FA", "1 PLaF FA"], ["2 Ph1 FH", "2 Ph1 RX"], cloak=True),
    S(OXR, "BR", "BR", "Heavy Cruiser", "Battle Raider",
      ["2 Phot FA", "2 Dis2 FA", "1 DroA 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"], cloak=True),

    S(OBR, "BR", "BR", "Heavy Cruiser", "Beast Battle Raider",
      ["2 HB FA", "2 Fus FA", "1 DroB 1"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"], cloak=True),
    S(OBR, "LR", "LR", "Frigate", "Beast Light Raider",
      ["2 Fus FA"], ["2 Ph1 FX"], cloak=True),

    S(OCB, "DW", "DW", "Destroyer", "Camboro War Destroyer",
      ["2 PLaF FA", "1 DroA 1"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),
    S(OCB, "SLV", "SLV", "Destroyer", "Camboro Slaver",
      ["2 Dis1 FA"], ["2 Ph1 FX", "1 Ph3 ALL"], cloak=True),
    S(OCB, "CR", "CR", "Light Cruiser", "Camboro Corsair",
      ["2 PLaG FA"], ["2 Ph1 FH", "1 Ph1 LS", "1 Ph1 RS"], cloak=True),

    S(OKG, "CR", "CR", "Light Cruiser", "Korgath Corsair",
      ["2 Dis2 FA", "2 DroA 1"], ["2 Ph1 FH", "2 Ph3 RA"], cloak=True,
      tail="\tcartel note\t " + COMMENT_MARKER +
           "Korgath flagship.~Rarely seen outside Korgath space."),
    S(OKG, "LR", "LR", "Frigate", "Korgath Light Raider",
      ["1 Dis2 FA", "1 DroA 1"], ["2 Ph1 FX"], cloak=True),

    S(OPR, "CA", "SAL", "Heavy Cruiser", "Prime Salvage Cruiser",
      ["2 Phot FA", "2 Phot FX", "1 DroG 2"],
      ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS", "2 Ph3 RA"], cloak=True),
    S(OPR, "LR", "LR", "Frigate", "Prime Light Raider",
      ["1 Phot FA"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),

    S(OSY, "SLV", "SLV", "Destroyer", "Syndicate Slaver",
      ["2 Dis1 FA", "1 DroA 1"], ["2 Ph1 FX"], cloak=True),
    S(OSY, "CR", "CR", "Light Cruiser", "Syndicate Corsair",
      ["2 PLaF FA", "2 Dis1 FA"], ["2 Ph1 FH", "2 Ph3 ALL"], cloak=True),
    S(OSY, "DW", "DW", "Destroyer", "Syndicate War Destroyer",
      ["2 Dis2 FA"], ["2 Ph1 FX", "2 Ph3 RA"], cloak=True),

    S(OTH, "TH", "TH", "Heavy Cruiser", "Tiger Heart Raider",
      ["2 HB FA", "2 Dis2 FA"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"],
      cloak=True),
    S(OTH, "LR", "LR", "Frigate", "Tiger Heart Light Raider",
      ["1 HB FA"], ["2 Ph1 FX"], cloak=True),

    S(OWF, "WF", "BR", "Heavy Cruiser", "Wylde Fire Raider",
      ["2 PLaS FA", "2 Phot FA"], ["2 Ph1 FH", "2 Ph1 LS", "2 Ph1 RS"],
      cloak=True,
      comment="Fast raider of the Wylde Fire cartel.~Prefers to strike "
              "from cloak.~Avoid head-on passes."),
    S(OWF, "DW", "DW", "Destroyer", "Wylde Fire War Destroyer",
      ["2 Phot FA"], ["2 Ph1 FX", "1 Ph3 RA"], cloak=True),
]


def archetype_key(hull):
    if hull in ARCHETYPES:
        return hull
    return ARCHETYPE_OF_HULL[hull]


def fill_weapons(rec, heavy, light):
    assert len(heavy) <= 10 and len(light) <= 15
    for i, entry in enumerate(heavy):
        slot_fill(rec, i, entry)
    for i, entry in enumerate(light):
        slot_fill(rec, 10 + i, entry)


def slot_fill(rec, index, entry):
    num, typ, arc = entry.split()
    rec[26 + 3 * index] = num
    rec[27 + 3 * index] = typ
    rec[28 + 3 * index] = arc


# First year of each class built so far; a refit or variant enters service
# some years after its base class.
first_years = {}


def build_ship(rng, d):
    rec = [""] * NUM_COLUMNS
    key = archetype_key(d["hull"])
    a = ARCHETYPES[key]
    race = d["race"]

    def vary(value, spread):
        # small deterministic wobble, never below zero
        if value == 0 or spread == 0:
            return value
        return max(0, value + rng.randint(-spread, spread))

    rec[0] = race
    rec[1] = d["hull"]
    rec[2] = d["cls"]
    rec[3] = d["ctype"]
    rec[5] = d["role"]
    lo, hi = FIRST_YEAR[key]
    first = rng.randint(lo, hi)
    if d.get("base") in first_years:
        first = first_years[d["base"]] + rng.randint(10, 25)
    first_years[d["cls"]] = first
    rec[6] = "%d" % first
    rec[7] = "999" if rng.random() < 0.7 else "%d" % min(999, first + rng.randint(30, 70))

    rec[8] = "%d" % a["size"]
    rec[9] = a["turn"]
    rec[10] = a["move"]
    rec[11] = "%d" % a["het"]
    rec[12] = a["hetbrk"]
    rec[13] = ""
    if d.get("cloak") and race != "Romulan":
        rec[13] = rng.choice(["1", "1", "2"])

    regular = vary(a["crew"], max(1, a["crew"] // 10))
    bp = vary(a["bp"], 1)
    deck = vary(a["deck"], 1)
    if d.get("crew_round_up") and (deck + bp) % 2 == 0:
        deck += 1
    rec[14] = "%d" % regular
    rec[15] = "%d" % bp
    rec[16] = "%d" % (bp * 2 if bp else 0)
    rec[17] = "%d" % deck
    rec[18] = total_crew(regular, bp, deck, d.get("crew_round_up", False))
    rec[19] = "%d" % min(a["minc"], regular)

    s1, s2, s3, s4 = a["sh"]
    spread = 2 if s1 < 60 else 10
    s1 = vary(s1, spread)
    s2 = vary(s2, spread)
    s3 = min(s2, vary(s3, spread))
    s4 = vary(s4, spread)
    rec[20], rec[21], rec[22], rec[23] = ("%d" % v for v in (s1, s2, s3, s4))
    rec[24] = "%d" % (s1 + 2 * s2 + 2 * s3 + s4)

    cloak = "0"
    if race == "Romulan" or d.get("cloak"):
        cloak = "%d" % {"FF": 6, "POL": 4, "DD": 8, "SC": 8, "CL": 10,
                        "CA": 14, "CV": 14, "DN": 20, "BB": 24}[key]
    rec[25] = cloak

    fill_weapons(rec, d["heavy"], d["light"])

    rec[101] = "%d" % a["probes"]
    rec[102], rec[103] = ("%d" % v for v in a["tb"])
    rec[104], rec[105] = ("%d" % v for v in a["nm"])
    dctl = a["dctl"]
    if race in ("Mirak", "Klingon") and dctl:
        dctl = min(12, dctl + 2)
    rec[107] = "%d" % dctl
    add6 = sum(int(e.split()[0]) for e in d["heavy"] if e.split()[1] == "ADD6")
    add12 = sum(int(e.split()[0]) for e in d["heavy"] if e.split()[1] == "ADD12")
    rec[108] = "%d" % min(12, add6 * 4)
    rec[109] = "%d" % min(12, add12 * 4)
    rec[110] = "%d" % a["bay"]
    rec[111] = "%d" % a["launch"]
    rec[112], rec[113] = ("%d" % v for v in a["admin"])

    bays = d.get("bays", [])
    for i in range(4):
        if i < len(bays):
            rec[121 + 2 * i] = "%d" % bays[i][0]
            rec[122 + 2 * i] = bays[i][1]
        else:
            rec[121 + 2 * i] = "0"
            rec[122 + 2 * i] = ""

    armor = 0
    if race == "Monster":
        armor = rng.randint(20, 60)
    elif race.startswith("Orion") and key in ("CA", "CL"):
        armor = rng.randint(0, 2)
    rec[129] = "%d" % armor
    f, c, b = a["hull"]
    rec[130] = "%d" % vary(f, 1)
    rec[131] = "%d" % vary(c, 1 if c < 40 else 5)
    rec[132] = "%d" % vary(b, 1)
    rec[133] = "%d" % vary(a["cargo"], 1)
    rec[134] = "%d" % a["barracks"]
    rec[135] = "%d" % a["repair"]
    rl, ctr = a["warp"]
    rec[136] = "%d" % rl
    rec[137] = "%d" % ctr
    rec[138] = "%d" % a["imp"]
    rec[139] = "%d" % a["apr"]
    rec[140] = "%d" % a["bat"]
    rec[141] = "%d" % a["bridge"]
    rec[142] = "%d" % a["sec"]
    rec[143] = "%d" % a["lab"]
    rec[144] = "%d" % a["trans"]
    rec[145] = "%d" % a["trac"]
    rec[146] = "%d" % a["mech"]
    rec[147] = "%d" % a["spsens"]
    rec[148] = "%d" % a["sens"]
    rec[149] = "%d" % a["scan"]
    expl = a["expl"]
    if race == "Monster":
        expl = rng.randint(200, 1500)
    rec[150] = "%d" % expl
    rec[151] = "%d" % a["accel"]
    rec[152] = "%d" % a["dc"]
    rec[153] = "%d" % a["excess"]
    rec[155] = d.get("base", "")
    rec[157] = MODEL_TAG[race] + "".join(
        ch for ch in d["cls"][2:].lower() if ch.isalnum()) + ".mod"
    rec[158] = ui_name(race, key)
    rec[159] = d["name"]
    rec[160] = d.get("refits", "")
    rec[161] = "%d" % rng.choice([0, 0, 0, 0, -2, -1, 1, 2, 3, 5])

    rec[4] = "%d" % point_value(rec)
    rec[154] = "%d" % (int(rec[4]) * 10 + rng.randint(0, 9) * 5)

    tail = ""
    if "tail" in d:
        tail = d["tail"]
    if "comment" in d:
        tail += " " + COMMENT_MARKER + d["comment"]
    rec[REMAINDER] = tail + "\r"
    return rec


def comment_row(text):
    rec = [""] * NUM_COLUMNS
    rec[2] = text
    rec[REMAINDER] = "\r"
    return rec


def ship_row(rec):
    return "".join(rec[c] + "\t" for c in STORED_V5) + rec[REMAINDER] + "\n"


SHIP_HEADER = [
    "Ship table of the Keelmark sample campaign",
    "Years are Y-years (999 = still in service); move cost is energy per hex;",
    "crew, boarding parties and hull values count boxes. Rows with an empty first column are remarks.",
    "",
]


def build_ship_file():
    rng = random.Random(SEED)
    first_years.clear()
    rows = []
    for d in SHIPS_BLOCK_1:
        rows.append(build_ship(rng, d))
    rows.append(comment_row(COMMENT_ROW_1))
    for d in SHIPS_BLOCK_2:
        rows.append(build_ship(rng, d))
    rows.append(comment_row(COMMENT_ROW_2))
    for d in SHIPS_BLOCK_3:
        rows.append(build_ship(rng, d))
    header = CRLF.join(SHIP_HEADER) + CRLF + "\t".join(ship_titles())
    text = header + CRLF + "".join(ship_row(r) for r in rows)
    return text, rows


# ---------------------------------------------------------------------------
# Fighters
# ---------------------------------------------------------------------------

def F(race, cls, name, speed, weapons, damage, bpv, fy, ly="999", size=1,
      csize=1, add6=0, ga=0, ecm=0, eccm=0, ui="", comment=""):
    return dict(race=race, cls=cls, name=name, speed=speed, weapons=weapons,
                damage=damage, bpv=bpv, fy=fy, ly=ly, size=size, csize=csize,
                add6=add6, ga=ga, ecm=ecm, eccm=eccm, ui=ui, comment=comment)


# Weapon entry: "count type arc shots" (shots "-" for types without shots).
FIGHTERS = [
    F(FED, "F-14", "F-14 Tomcat", 15, ["1 Ph3 FA -", "2 DroI FA 2"], 10, 6,
      165, ui="FtrFed"),
    F(FED, "F-15", "F-15 Eagle", 15, ["1 PhG FA -", "2 DroI FA 2"], 10, 8,
      172, ui="FtrFed"),
    F(FED, "F-18", "F-18 Hornet", 16, ["1 Ph3 FX -", "2 DroVI FA 1"], 12, 9,
      178, eccm=1, ui="FtrFed"),
    F(FED, "A-10", "A-10 Warthog", 8, ["2 PhoF FA 1", "1 Ph3 FA -"], 16, 12,
      175, size=2, csize=2, ga=2, ui="FtrFed",
      comment=COMMENT_MARKER + "Heavy attack fighter.~Needs a double bay."),
    F(KLN, "Z-Y", "Z-Y Fighter", 12, ["2 DisF FA 1", "1 Ph3 FA -"], 8, 5,
      160, ly="185", ui="FtrKln"),
    F(KLN, "Z-V", "Z-V Heavy Fighter", 15, ["2 DisF FA 2", "1 Ph2 FA -"], 10,
      8, 174, ui="FtrKln"),
    F(KLN, "Z-D", "Z-D Interceptor", 15, ["2 DroI FA 2", "1 Ph3 FX -"], 9, 7,
      170, add6=2, ui="FtrKln"),
    F(HYD, "St-1", "Stinger-1", 15, ["2 FusF FA 2", "1 PhG FA -"], 10, 8,
      160, ly="180", ui="FtrHyd"),
    F(HYD, "H-Stinger-2", "Stinger-2", 15, ["2 FusF FA 2", "1 PhG ALL -"],
      10, 9, 168, ui="FtrHyd"),
    F(HYD, "St-H", "Stinger-H", 12, ["4 FusF FA 2", "1 PhG FA -"], 14, 11,
      176, size=2, csize=2, ui="FtrHyd",
      comment=COMMENT_MARKER + "Heavy Stinger for the Paladin wings."),
    F(HYD, "St-E", "Stinger-E", 15, ["2 FusF FA 1", "1 Ph3 FA -"], 10, 7,
      182, ecm=1, ui="FtrHyd"),
    F(LYR, "L-Fang", "Fang Fighter", 14, ["2 DisF FA 1", "1 Ph3 FA -"], 9, 6,
      170, ui="FtrLyr"),
    F(GOR, "G-Talon", "Talon Fighter", 12, ["1 PLaD FA 2", "1 Ph3 FA -"], 10,
      8, 171, ui="FtrGorn"),
    F(GOR, "G-Claw", "Claw Heavy Fighter", 10,
      ["1 PLaF FA 1", "1 PLaD FA 2", "1 Ph3 FA -"], 14, 11, 179, size=2,
      csize=2, ui="FtrGorn"),
    F(ROM, "R-Falcon", "Falcon Fighter", 13, ["2 PLaD FA 1", "1 Ph3 FX -"],
      9, 7, 172, ui="FtrRom"),
    F(ROM, "R-Kestrel", "Kestrel Fighter", 15, ["1 PLaD FA 2", "1 Ph3 FA -"],
      10, 8, 180, eccm=1, ui="FtrRom"),
    F(ISC, "I-Sabre", "Sabre Fighter", 14, ["1 PLaD FA 2", "1 Ph3 FX -"], 10,
      8, 176, ui="FtrISC"),
    F(ISC, "I-Lance", "Lance Heavy Fighter", 12,
      ["1 PLaF FA 1", "2 Ph3 FA -"], 12, 10, 180, size=2, csize=2,
      ui="FtrISC"),
    F(MIR, "MF-1", "MF-1 Fighter", 14, ["2 DroI FA 2", "1 Ph3 FA -"], 8, 6,
      166, ui="FtrMir"),
    F(MIR, "MF-2", "MF-2 Fighter", 15, ["2 DroVI FA 2", "1 Ph3 FA -"], 10, 8,
      177, ui="FtrMir"),
    F(ORI, "O-Buzzard", "Buzzard Fighter", 13,
      ["1 HellF FA 1", "1 Ph3 FA -"], 9, 8, 174, ecm=2, ui="FtrOri"),
]


def build_fighter(d):
    rec = [""] * NUM_COLUMNS
    rec[0] = d["race"]
    rec[1] = d["cls"]
    rec[2] = "%d" % d["speed"]
    assert len(d["weapons"]) <= 5
    for s, entry in enumerate(d["weapons"]):
        num, typ, arc, shots = entry.split()
        base = 3 + 4 * s
        rec[base] = num
        rec[base + 1] = typ
        rec[base + 2] = arc
        rec[base + 3] = "" if shots == "-" else shots
    rec[23] = "%d" % d["damage"]
    rec[24] = "%d" % d["add6"]
    rec[25] = "%d" % d["ga"]
    rec[26] = "%d" % d["ecm"]
    rec[27] = "%d" % d["eccm"]
    rec[28] = "%d" % d["bpv"]
    rec[29] = "%d" % d["csize"]
    rec[30] = "%d" % d["fy"]
    rec[31] = d["ly"]
    rec[32] = "%d" % d["size"]
    rec[33] = d["ui"]
    rec[34] = "".join(ch for ch in d["cls"].lower() if ch.isalnum()) + ".mod"
    rec[35] = d["name"]
    rec[36] = d["comment"]
    return rec


FIGHTER_HEADER = [
    FIGHTER_MARKER,
    "Fighter table of the Keelmark sample campaign",
    "",
]


def build_fighter_file():
    rows = [build_fighter(d) for d in FIGHTERS]
    header = CRLF.join(FIGHTER_HEADER) + CRLF + "\t".join(fighter_titles())
    text = header + CRLF + "".join(
        "\t".join(r[0:37]) + CRLF for r in rows)
    return text, rows


# ---------------------------------------------------------------------------
# Read-back checks (the editor's reading rules)
# ---------------------------------------------------------------------------

def fail(msg):
    sys.stderr.write("make_samples: %s\n" % msg)
    sys.exit(1)


def detect_version(text):
    if FIGHTER_MARKER in text:
        return 6
    if "Year Last Available" not in text:
        return 1
    if "Balance" not in text:
        return 2
    if "<- keep this coulmn blank if your line is a comment" in text:
        return 3
    if "Class Type" not in text:
        return 4
    return 5


def split_header(text):
    r = text.find("Race")
    if r < 0:
        fail("no column title line")
    lf = text.find("\n", r)
    if lf < 0:
        fail("no LF after the column title line")
    return text[:lf], text[lf + 1:]


def read_ship_rows(text):
    header, body = split_header(text)
    rows = body.split("\n")
    if rows[-1] != "":
        fail("ship file does not end with LF")
    records = []
    for row in rows[:-1]:
        rec = [""] * NUM_COLUMNS
        pos = 0
        for c in STORED_V5:
            tab = row.find("\t", pos)
            if tab < 0:
                fail("short ship row: %r" % row[:60])
            rec[c] = row[pos:tab]
            pos = tab + 1
        rec[REMAINDER] = row[pos:]
        records.append(rec)
    return header, records


def read_fighter_rows(text):
    header, body = split_header(text)
    rows = body.split("\n")
    if rows[-1] != "":
        fail("fighter file does not end with LF")
    records = []
    for row in rows[:-1]:
        rec = [""] * NUM_COLUMNS
        pos = 0
        for c in range(37):
            tab = row.find("\t", pos)
            end = tab if tab >= 0 else row.find("\r", pos)
            if end < 0:
                fail("short fighter row: %r" % row[:60])
            rec[c] = row[pos:end]
            pos = end + 1
        rec[REMAINDER] = row[pos:]
        records.append(rec)
    return header, records


SHIP_LIMITS = {
    136: (0, 127), 137: (0, 127), 138: (0, 127), 139: (0, 127),
    140: (0, 127), 141: (0, 127), 143: (0, 127), 142: (0, 127),
    145: (0, 127), 146: (0, 127), 130: (0, 127), 131: (0, 127),
    132: (0, 127), 133: (0, 127), 134: (0, 127), 129: (0, 127),
    14: (0, 127), 19: (0, 127), 17: (0, 127), 15: (0, 127), 16: (0, 127),
    102: (0, 127), 103: (0, 127), 20: (0, 4999), 21: (0, 4999),
    22: (0, 4999), 23: (0, 4999), 150: (0, 75000000), 151: (0, 1000),
    25: (0, 600), 135: (0, 200), 110: (0, 40), 112: (0, 32), 113: (0, 32),
    11: (0, 28), 144: (0, 25), 152: (0, 20), 148: (0, 12), 147: (0, 12),
    149: (0, 12), 108: (0, 12), 109: (0, 12), 107: (0, 12), 111: (0, 8),
    104: (0, 6), 105: (0, 6), 153: (1, 18), 6: (-999, 999), 7: (-999, 999),
    161: (-1000, 1000),
}

FIGHTER_LIMITS = {
    2: (6, 18), 23: (1, 24), 24: (0, 6), 25: (0, 2), 26: (0, 6), 27: (0, 6),
    29: (0, 5), 32: (1, 2),
}


def check_ship_file(raw, expected):
    text = raw.decode("ascii")
    if "\0" in text:
        fail("zero byte in ship file")
    if detect_version(text) != 5:
        fail("ship file is not recognised as version 5")
    header, records = read_ship_rows(text)
    if not header.split("\r\n")[-1].startswith("Race\t"):
        fail("ship header does not end with the column title line")
    if "Race" in "\r\n".join(header.split("\r\n")[:-1]):
        fail("'Race' above the ship column title line")
    if len(header.split("\r\n")[-1].split("\t")) != len(STORED_V5) + 1:
        fail("wrong number of ship column titles")
    for line in text.split("\n")[:-1]:
        if not line.endswith("\r") or "\r" in line[:-1]:
            fail("line without CR LF end: %r" % line[:60])
    if records != expected:
        fail("ship rows do not read back as written")

    fighters = {r[1] for r in build_fighter_file()[1]}
    keys = set()
    races = {}
    comment_rows = remainder_tabs = remainder_comments = 0
    blocks = []
    for rec in records:
        row_tabs = ship_row(rec).count("\t")
        if row_tabs < len(STORED_V5):
            fail("row with fewer than 153 tabs")
        if rec[0] == "":
            comment_rows += 1
            blocks.append("")
            continue
        if not blocks or blocks[-1] != rec[0]:
            blocks.append(rec[0])
        if rec[0] not in RACES:
            fail("unknown race %r" % rec[0])
        if not rec[2].startswith(CLASS_PREFIX[rec[0]]):
            fail("class %r lacks its race prefix" % rec[2])
        if (rec[0], rec[2]) in keys:
            fail("duplicate ship %s %s" % (rec[0], rec[2]))
        keys.add((rec[0], rec[2]))
        races[rec[0]] = races.get(rec[0], 0) + 1
        if "\t" in rec[REMAINDER]:
            remainder_tabs += 1
        if COMMENT_MARKER in rec[REMAINDER]:
            remainder_comments += 1
        if not rec[REMAINDER].endswith("\r"):
            fail("remainder without CR")

        for c, (lo, hi) in SHIP_LIMITS.items():
            if rec[c] == "" or not (lo <= to_int(rec[c]) <= hi) \
                    or "%d" % to_int(rec[c]) != rec[c]:
                fail("%s column %d out of range: %r" % (rec[2], c, rec[c]))
        total = to_int(rec[20]) + 2 * to_int(rec[21]) + 2 * to_int(rec[22]) \
            + to_int(rec[23])
        if rec[24] != "%d" % total:
            fail("%s shield total %s, expected %d" % (rec[2], rec[24], total))
        crew = [total_crew(to_int(rec[14]), to_int(rec[15]), to_int(rec[17]), up)
                for up in (False, True)]
        if rec[18] not in crew:
            fail("%s total crew %s" % (rec[2], rec[18]))
        if rec[4] != "%d" % point_value(rec):
            fail("%s point value" % rec[2])
        if len(rec[158]) > 10:
            fail("interface name too long: %r" % rec[158])

        ended = [False, False]
        for s in range(25):
            num, typ, arc = rec[26 + 3 * s], rec[27 + 3 * s], rec[28 + 3 * s]
            group = 0 if s < 10 else 1
            if not (num or typ or arc):
                ended[group] = True
                continue
            if ended[group]:
                fail("%s: gap in the weapon slots" % rec[2])
            if num not in ("1", "2", "3", "4"):
                fail("%s slot %d count %r" % (rec[2], s + 1, num))
            if typ not in SHIP_WEAPON_TYPES:
                fail("%s slot %d type %r" % (rec[2], s + 1, typ))
            arcs = RELOADS if is_seeking(typ) else SHIP_ARCS
            if arc not in arcs:
                fail("%s slot %d arc %r for %s" % (rec[2], s + 1, arc, typ))
        for c in (121, 123, 125, 127):
            if to_int(rec[c]) and rec[c + 1] not in fighters:
                fail("%s: bay type %r is not in the fighter file" % (rec[2], rec[c + 1]))

    if set(races) != set(RACES):
        fail("races missing: %s" % sorted(set(RACES) - set(races)))
    if min(races.values()) < 2:
        fail("a race with fewer than two ships")
    if comment_rows != 2:
        fail("expected exactly two comment rows")
    split = [r for r in RACES if blocks.count(r) > 1]
    return dict(ships=len(keys), races=len(races), comment_rows=comment_rows,
                remainder_comments=remainder_comments,
                remainder_tabs=remainder_tabs, split_races=split,
                per_race=races)


def check_fighter_file(raw, expected):
    text = raw.decode("ascii")
    if detect_version(text) != 6:
        fail("fighter file is not recognised as version 6")
    header, records = read_fighter_rows(text)
    if not header.split("\r\n")[-1].startswith("Race\t"):
        fail("fighter header does not end with the column title line")
    for line in text.split("\n")[:-1]:
        if not line.endswith("\r") or "\r" in line[:-1]:
            fail("fighter line without CR LF end")
    body = text[len(header) + 1:]
    for line in body.split("\n")[:-1]:
        if line.count("\t") != 36:
            fail("fighter row with %d tabs" % line.count("\t"))
    if records != expected:
        fail("fighter rows do not read back as written")
    for rec in records:
        if any(rec[37:]):
            fail("fighter record with columns beyond 36")
        for c, (lo, hi) in FIGHTER_LIMITS.items():
            if not (lo <= to_int(rec[c]) <= hi):
                fail("%s column %d out of range" % (rec[1], c))
        for s in range(5):
            num, typ, arc, shots = rec[3 + 4 * s: 7 + 4 * s]
            if not typ:
                if num or arc or shots:
                    fail("%s slot %d without type" % (rec[1], s + 1))
                continue
            if typ not in FIGHTER_WEAPON_TYPES or arc not in FIGHTER_ARCS \
                    or num not in ("1", "2", "3", "4"):
                fail("%s slot %d: %r %r %r" % (rec[1], s + 1, num, typ, arc))
            wanted = ("1", "2", "3", "4") if FIGHTER_WEAPON_TYPES[typ] else ("",)
            if shots not in wanted:
                fail("%s slot %d shots %r" % (rec[1], s + 1, shots))
    return dict(fighters=len(records),
                races=len({r[0] for r in records}),
                comments=sum(1 for r in records if COMMENT_MARKER in r[36]))


def main():
    ship_text, ship_rows = build_ship_file()
    fighter_text, fighter_rows = build_fighter_file()
    os.makedirs(os.path.dirname(SHIP_FILE), exist_ok=True)
    for path, text in ((SHIP_FILE, ship_text), (FIGHTER_FILE, fighter_text)):
        with open(path, "wb") as f:
            f.write(text.encode("ascii"))

    with open(SHIP_FILE, "rb") as f:
        ships = check_ship_file(f.read(), ship_rows)
    with open(FIGHTER_FILE, "rb") as f:
        fighters = check_fighter_file(f.read(), fighter_rows)
    print("shiplist.txt: %(ships)d ships, %(races)d races, %(comment_rows)d "
          "comment rows, %(remainder_comments)d rows with a comment, "
          "%(remainder_tabs)d rows with tabs in the remainder" % ships)
    print("  races in two blocks: %s" % ", ".join(ships["split_races"]))
    print("  per race: %s" % ", ".join(
        "%s %d" % (r, ships["per_race"][r]) for r in RACES))
    print("ftrlist.txt: %(fighters)d fighters, %(races)d races, "
          "%(comments)d with a comment" % fighters)


if __name__ == "__main__":
    main()
