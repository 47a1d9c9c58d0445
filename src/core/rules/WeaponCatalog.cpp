// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "rules/WeaponCatalog.h"

#include <algorithm>

#include "util/AsciiCase.h"

namespace keelmark {

// Each row gives a weapon code, a number, a TYPE_ name, its group, family, display name and
// description. FindShipWeaponType returns a row's 1-based position, and ShipText below picks rows
// by that position. The two group arrays follow the row order within each group. Inserting or
// moving a row therefore means updating all of these. Several descriptions hold "&&", which
// ShownDescription turns into a single "&".
constexpr std::array<WeaponType, kShipWeaponTypeCount> kShipWeaponTypes = {{
    {"Dis1", 1330, "TYPE_DISR1", WeaponGroup::DirectFire, "Disruptor", "Disruptor 1",
     "Disruptor 1\nThe weakest Disruptor\nMax Damage: 5 \nMax Overload Damage: 10\nRange: 0 - 15\nUseable by All Races."},
    {"Dis2", 1332, "TYPE_DISR2", WeaponGroup::DirectFire, "Disruptor", "Disruptor 2",
     "Disruptor 2\nThe 3rd most powerful Disruptor\nMax Damage: 5 \nMax Overload Damage: 10\nRange: 0 - 22\nUseable by All Races."},
    {"Dis3", 1335, "TYPE_DISR3", WeaponGroup::DirectFire, "Disruptor", "Disruptor 3",
     "Disruptor 3\nThe 2nd most powerful Disruptor\nMax Damage: 5 \nMax Overload Damage: 10\nRange: 0 - 30\nUseable by All Races."},
    {"Dis4", 1337, "TYPE_DISR4", WeaponGroup::DirectFire, "Disruptor", "Disruptor 4",
     "Disruptor 4\nThe most powerful Disruptor\nMax Damage: 5 \nMax Overload Damage: 10\nRange: 0 - 40\nUseable by All Races."},
    {"Phot", 1341, "TYPE_PHOT", WeaponGroup::DirectFire, "Photon", "Photon",
     "Photon Torpedo\nPowerful but unpredictable\n3 Types, Normal, Overload, Proximity\nNormal Range 0 - 30, 8 damage\nOverload Range 0 - 8, 16 damage\nProximity Range 9 - 55, 4 damage\nUseable by All Races."},
    {"Fus", 1342, "TYPE_FUSI", WeaponGroup::DirectFire, "Fusion", "Fusion",
     "Fusion Beam\nShort range beam weapon\n3 settings, Normal, Overload, Suicide*\nNormal Max Damage 13, Range 0 - 24\nOverload Max Damage 19, Range 0 - 8\nSuicide* Max Damage 52, Range 0 - 8\n*Suicide setting destroys weapon.\nUseable by All Races"},
    {"HB", 1343, "TYPE_HELL", WeaponGroup::DirectFire, "Hellbore", "Hellbore",
     "Hellbore Cannon\nA fairly powerful weapon that damages all shields.\nMax Damage: 20\nMax Overload Damage: 30\nMax Range: 40\nEffective Range: 0 - 22\nOverload Range: 0 - 8\nUseable by All Races."},
    {"ESG", 1344, "TYPE_ESG", WeaponGroup::DirectFire, "ESG", "ESG",
     "ESG\nExpanding Sphere Generator\nOffensive/Defensive Weapon\nExcellent for destroying Drones, Shuttles, and for ramming enemy ships.\nUseable only by Lyrans.  Other races lack full controls."},
    {"PLaF", 1346, "TYPE_PLASF", WeaponGroup::Seeking, "Plasma", "Plasma F",
     "Plasma F\nWeakest Plasma Weapon\nMax damage: 20 at range 0 - 5\nMax Range: 15\nUseable by Federation, Gorn, Romulan, ISC.  Other races lack full controls."},
    {"PLaG", 1347, "TYPE_PLASG", WeaponGroup::Seeking, "Plasma", "Plasma G",
     "Plasma G\n3rd Most Powerful Plasma Weapon\nMax damage: 20 at range 0 - 10\nMax Range: 20\nUseable by Federation, Gorn, Romulan, ISC.  Other races lack full controls."},
    {"PLaS", 1348, "TYPE_PLASS", WeaponGroup::Seeking, "Plasma", "Plasma S",
     "Plasma S\n2nd Most Powerful Plasma Weapon\nMax damage: 30 at range 0 - 10\nMax Range: 25\nUseable by Federation, Gorn, Romulan, ISC.  Other races lack full controls."},
    {"PLaR", 1350, "TYPE_PLASR", WeaponGroup::Seeking, "Plasma", "Plasma R",
     "Plasma R\nMost Powerful Plasma Weapon\nMax damage: 50 at range 0-10\nMax Range: 30\nUseable by Federation, Gorn, Romulan, ISC.  Other races lack full controls."},
    {"PLaD", 1433, "TYPE_PLASD", WeaponGroup::Seeking, "Plasma", "Plasma D",
     "Plasma D\nGenerally caried by fighters.\nMax damage: 10 at range 0 - 5\nMax Range: 15\nUseable by Gorn, Romulan, ISC."},
    {"PLaI", 1432, "TYPE_PLASI", WeaponGroup::Seeking, "Plasma", "Plasma I",
     "Plasma I\nSame damage as the Plasma F\nUsed by the ISC as a  point defense weapon\nHas limited targeting capabilities against large ships.\n"},
    {"DroA", 1358, "TYPE_DRONA", WeaponGroup::Seeking, "Drone", "Missle Rack A",
     "Drone Rack A,\tFire Rate 1 per Turn\nQty of Drones Per Reload As follows:\nReload\tNum1\tNum2\tNum3\tNum4\n R1\t7/3\t14/6\t21/9\t28/12\n R2\t11/5\t22/10\t33/15\t44/20\n R3\t15/7\t30/14\t45/21\t60/28\n R4*\t19/9\t38/18\t57/27\t76/36\n*Only available thru Spacdock.\nFigures are for TypeI/TypeIV.\nUseable by Federation && Klingon, other races lack full controls."},
    {"DroB", 1359, "TYPE_DRONB", WeaponGroup::Seeking, "Drone", "Missle Rack B",
     "Drone Rack B,\tFire Rate 1 per Turn\nQty of Drones Per Reload As follows:\nReload\tNum1\tNum2\tNum3\tNum4\n R1\t11/5\t22/10\t33/15\t44/20\n R2\t17/8\t34/16\t51/24\t68/32\n R3\t23/11\t46/22\t69/33\t92/44\n R4*\t29/14\t58/28\t87/42\t116/56\n*Only available thru Spacdock.\nFigures are for TypeI/TypeIV.\nUseable by Federation && Klingon, other races lack full controls."},
    {"DroC", 1360, "TYPE_DRONC", WeaponGroup::Seeking, "Drone", "Missle Rack C",
     "Drone Rack C,\tFire Rate 2 per Turn\nQty of Drones Per Reload As follows:\nReload\tNum1\tNum2\tNum3\tNum4\n R1\t7/3\t14/6\t21/9\t28/12\n R2\t11/5\t22/10\t33/15\t44/20\n R3\t15/7\t30/14\t45/21\t60/28\n R4*\t19/9\t38/18\t57/27\t76/36\n*Only available thru Spacdock.\nFigures are for TypeI/TypeIV.\nUseable by Federation && Klingon, other races lack full controls."},
    {"DroF", 1361, "TYPE_DRONF", WeaponGroup::Seeking, "Drone", "Missle Rack F",
     "Drone Rack F,\tFire Rate 1 per 2Turns\nQty of Drones Per Reload As follows:\nReload\tNum1\tNum2\tNum3\tNum4\n R1\t7/3\t14/6\t21/9\t28/12\n R2\t11/5\t22/10\t33/15\t44/20\n R3\t15/7\t30/14\t45/21\t60/28\n R4*\t19/9\t38/18\t57/27\t76/36\n*Only available thru Spacdock.\nFigures are for TypeI/TypeIV.\nUseable by Federation && Klingon, other races lack full controls."},
    {"DroG", 1363, "TYPE_DRONG", WeaponGroup::Seeking, "Drone", "Missle Rack G",
     "Drone Rack G,\tFire Rate 2 per Turn\nQty of Drones Per Reload As follows:\nReload\tNum1\tNum2\tNum3\tNum4*\n R1\t7/3\t14/6\t21/9\t28/12\n R2\t11/5\t22/10\t33/15\t44/20\n R3\t15/7\t30/14\t45/21\t60/28\n R4*\t19/9\t38/18\t57/27\t76/36\n*Only available thru Spacdock.\nFigures are for TypeI/TypeIV.\nUseable by Federation && Klingon, other races lack full controls."},
    {"Ph1", 1352, "TYPE_PHAS1", WeaponGroup::DirectFire, "Phaser", "Phaser 1",
     "Phaser 1\nMost Powerful Ship Phaser\nMax Damage: 9\nMax Range: 75\nEffective Range: 0 - 5\nUseable by All Races."},
    {"Ph2", 1353, "TYPE_PHAS2", WeaponGroup::DirectFire, "Phaser", "Phaser 2",
     "Phaser 2\nMore Common Ship Phaser\nMax Damage: 6\nMax Range: 50\nEffective Range: 0 - 3\nUseable by All Races."},
    {"Ph3", 1355, "TYPE_PHAS3", WeaponGroup::DirectFire, "Phaser", "Phaser 3",
     "Phaser 3\nPoint Defence Phaser\nMax Damage: 4\nMax Range 15\nEffective Range: 0 - 2\nUseable by All Races."},
    {"PhG", 1356, "TYPE_PHASG", WeaponGroup::DirectFire, "Phaser", "Phaser G",
     "Phaser G\nGatling Phaser 4 shots per turn\nMax Damage: 4 x 4\nMax Range: 15\nEffective Range: 0 - 2\nUseable by All Races."},
    {"Ph4", 1357, "TYPE_PHAS4", WeaponGroup::DirectFire, "Phaser", "Phaser 4",
     "Phaser 4\nMost Powerful Phaser\nMax Damage: 20\nMax Range: 100\n Effective Range: 0 - 17\nUsed only on Fixed Non-mobile Units.  StarBases, Planets, Asteroids.  Useable by All Races."},
    {"PPD", 1431, "TYPE_PPD", WeaponGroup::DirectFire, "PPD", "PPD",
     "Plasmatic Pulsar Device (PPD)\n\nPrimary heavy weapon of the ISC\n\nLong range weapon, can only be fired at a range of 4 or greater\nThree modes: Normal, Overloaded, Underloaded\n\n"},
    {"ADD6", 1436, "TYPE_ADDA", WeaponGroup::Seeking, "ADD", "ADD 6",
     "ADD 6"},
    {"ADD12", 1434, "TYPE_ADDB", WeaponGroup::Seeking, "ADD", "ADD 12",
     "ADD 12"},
    {"DisH", 1369, "TYPE_DISRH", WeaponGroup::DirectFire, "Disruptor", "Disruptor H",
     "Disruptor H"},
    {"DroM", 1354, "TYPE_DRONM", WeaponGroup::Seeking, "Drone", "Drone M",
     "Drone M"},
    {"ESGL", 1362, "TYPE_ESGL", WeaponGroup::DirectFire, "ESG Lance", "ESG Lance",
     "ESG Lance"},
    {"MLR", 1364, "TYPE_MLR", WeaponGroup::DirectFire, "Mauler", "Mauler",
     "Mauler"},
    {"PhA", 1374, "TYPE_PHASA", WeaponGroup::DirectFire, "Phaser", "Phaser A",
     "Phaser A"},
    {"PhB", 1376, "TYPE_PHASB", WeaponGroup::DirectFire, "Phaser", "Phaser B",
     "Phaser B"},
    {"PhG2", 1378, "TYPE_PHASG2", WeaponGroup::DirectFire, "Phaser", "Phaser G2",
     "Phaser G2"},
    {"PhoH", 1380, "TYPE_PHOTH", WeaponGroup::DirectFire, "Photon", "Photon H",
     "Photon H"},
    {"PhX", 1382, "TYPE_PHASX", WeaponGroup::DirectFire, "Phaser", "Phaser X",
     "Phaser X"},
    {"PlaE", 1383, "TYPE_PLASE", WeaponGroup::Seeking, "Plasma", "Plasma E",
     "Plasma E"},
    {"PlaX", 1385, "TYPE_PLASX", WeaponGroup::Seeking, "Plasma", "Plasma X",
     "Plasma X"},
}};

namespace {

// Each sector is a pair of bounds, and the bounds across these arrays run from -150 to 360. A
// sector that takes in 0 from below is written with a negative start, as in {-60, 120}, rather
// than being split in two.
constexpr ArcSector kLLR[] = {{60, 180}};
constexpr ArcSector kL[] = {{60, 120}};
constexpr ArcSector kFAL[] = {{-60, 120}};
// "X" arcs add a narrow wedge dead astern to their main sector.
constexpr ArcSector kFLLX[] = {{0, 120}, {170, 190}};
constexpr ArcSector kFLL[] = {{0, 120}};
constexpr ArcSector kRAL[] = {{60, 240}};
// Two separate sectors with a gap from 120 to 180 between them. kLWX, by contrast, is one sector
// from 0 to 240.
constexpr ArcSector kLW[] = {{0, 120}, {180, 300}};
constexpr ArcSector kLWX[] = {{0, 240}};
constexpr ArcSector kLS[] = {{0, 180}};
constexpr ArcSector kFHL[] = {{-90, 120}};
constexpr ArcSector kLP[] = {{-30, 150}};
// One sector spanning the full 0 to 360.
constexpr ArcSector kALL[] = {{0, 360}};
constexpr ArcSector kFA[] = {{-60, 60}};
constexpr ArcSector kFH[] = {{-90, 90}};
constexpr ArcSector kFX[] = {{-120, 120}};
constexpr ArcSector kRA[] = {{120, 240}};
constexpr ArcSector kRH[] = {{90, 270}};
constexpr ArcSector kRX[] = {{60, 300}};
constexpr ArcSector kRAR[] = {{120, 300}};
// Has the same two-sector shape as kLW: {60, 180} and {240, 360}.
constexpr ArcSector kRW[] = {{60, 180}, {240, 360}};
constexpr ArcSector kRWX[] = {{120, 360}};
constexpr ArcSector kRS[] = {{180, 360}};
constexpr ArcSector kFHR[] = {{-120, 90}};
constexpr ArcSector kRP[] = {{-150, 30}};
constexpr ArcSector kRRR[] = {{180, 300}};
constexpr ArcSector kR[] = {{240, 300}};
constexpr ArcSector kFAR[] = {{-120, 60}};
// kFRRX is kFRR plus the {170, 190} wedge, just as kFLLX is kFLL plus it.
constexpr ArcSector kFRRX[] = {{-120, 0}, {170, 190}};
constexpr ArcSector kFRR[] = {{-120, 0}};
// kKFX is kFX's single sector plus the same {170, 190} wedge.
constexpr ArcSector kKFX[] = {{-120, 120}, {170, 190}};
// The narrowest sector in the set: 20 wide and centred on 0.
constexpr ArcSector kMLR[] = {{-10, 10}};
// kFARA joins kFA's sector with kRA's sector.
constexpr ArcSector kFARA[] = {{-60, 60}, {120, 240}};

} // namespace

// Each row holds a code, a number, an ARC_ name, its sector list and an empty text. FindShipArc
// returns a 0-based row index, or -1 for no match. The row order here differs from kShipArcLayout,
// which groups the same 32 codes into its own lines.
constexpr std::array<WeaponArc, kShipArcCount> kShipArcs = {{
    {"LLR", 1301, "ARC_LLR", kLLR, ""},
    {"L", 1299, "ARC_L", kL, ""},
    {"FAL", 1293, "ARC_FAL", kFAL, ""},
    {"FLLX", 1295, "ARC_FLLX", kFLLX, ""},
    {"FLL", 1297, "ARC_FLL", kFLL, ""},
    {"RAL", 1291, "ARC_RAL", kRAL, ""},
    {"LW", 1289, "ARC_LW", kLW, ""},
    {"LWX", 1278, "ARC_LWX", kLWX, ""},
    {"LS", 1280, "ARC_LS", kLS, ""},
    {"FHL", 1283, "ARC_FHL", kFHL, ""},
    {"LP", 1286, "ARC_LP", kLP, ""},
    {"ALL", 1251, "ARC_ALL", kALL, ""},
    {"FA", 1254, "ARC_FA", kFA, ""},
    {"FH", 1261, "ARC_FH", kFH, ""},
    {"FX", 1257, "ARC_FX", kFX, ""},
    {"RA", 1269, "ARC_RA", kRA, ""},
    {"RH", 1266, "ARC_RH", kRH, ""},
    {"RX", 1263, "ARC_RX", kRX, ""},
    {"RAR", 1303, "ARC_RAR", kRAR, ""},
    {"RW", 1305, "ARC_RW", kRW, ""},
    {"RWX", 1307, "ARC_RWX", kRWX, ""},
    {"RS", 1309, "ARC_RS", kRS, ""},
    {"FHR", 1311, "ARC_FHR", kFHR, ""},
    {"RP", 1313, "ARC_RP", kRP, ""},
    {"RRR", 1322, "ARC_RRR", kRRR, ""},
    {"R", 1320, "ARC_R", kR, ""},
    {"FAR", 1314, "ARC_FAR", kFAR, ""},
    {"FRRX", 1316, "ARC_FRRX", kFRRX, ""},
    {"FRR", 1318, "ARC_FRR", kFRR, ""},
    {"KFX", 1535, "ARC_KFX", kKFX, ""},
    {"MLR", 1537, "ARC_MLR", kMLR, ""},
    {"FARA", 1536, "ARC_FARA", kFARA, ""},
}};

// Reload entries reuse WeaponArc with an empty sector list and a label text. FindShipArc never
// searches these rows; IsReloadCode recognises the same three codes by direct comparison.
constexpr std::array<WeaponArc, kReloadCount> kReloads = {{
    {"1", 1324, "ARC_DRONE_1", {}, "1 Reload"},
    {"2", 1326, "ARC_DRONE_2", {}, "2 Reloads"},
    {"3", 1328, "ARC_DRONE_3", {}, "3 Reloads"},
}};

namespace {

// Ship type rows whose descriptions the fighter table shares.
constexpr std::string_view ShipText(int row) { return kShipWeaponTypes[row - 1].description; }

} // namespace

// The fields are code, number, TYPE_ name, family, a flag that FighterTypeHasShots reads as
// hasShots, and a description. ShipText(5) reads kShipWeaponTypes[4], the "Phot" row, so each
// ShipText argument is a 1-based ship row. By the same rule, 20 to 23 map to Ph1, Ph2, Ph3 and
// PhG. The flag is true for the first eight rows and false for the four phasers. Codes such as
// "PLaF" and "Ph1" also appear in the ship table, but each lookup searches only its own table.
constexpr std::array<FighterWeaponType, kFighterWeaponTypeCount> kFighterWeaponTypes = {{
    {"DisF", 1438, "TYPE_DISR", "Disruptor", true, "Disruptor"},
    {"PhoF", 1484, "TYPE_PHOT", "Photon", true, ShipText(5)},
    {"FusF", 1485, "TYPE_FUSI", "Fusion", true, ShipText(6)},
    {"HellF", 1486, "TYPE_HELL", "Hellbore", true, ShipText(7)},
    {"PLaF", 1489, "TYPE_PLASF", "Plasma", true, ShipText(9)},
    {"PLaD", 1490, "TYPE_PLASD", "Plasma", true, ShipText(13)},
    {"DroI", 1443, "TYPE_DRONE1", "Drone", true,
     "Drone I\nSmallest Drone\nTakes 4 points of damage to destroy\n"
     "Causes 12 points of damage on impact"},
    {"DroVI", 1441, "TYPE_DRONE6", "Drone", true,
     "Drone VI\nLarger Drone\nTakes 6 point of damage to destroy\n"
     "Causes 24 points of damage on impact"},
    {"Ph1", 1483, "TYPE_PHAS1", "Phaser", false, ShipText(20)},
    {"Ph2", 1488, "TYPE_PHAS2", "Phaser", false, ShipText(21)},
    {"Ph3", 1491, "TYPE_PHAS3", "Phaser", false, ShipText(22)},
    {"PhG", 1482, "TYPE_PHASG", "Phaser", false, ShipText(23)},
}};

// These 29 codes are the first 29 ship arc codes in the same order, leaving out KFX, MLR and FARA.
// Their numbers differ from the ship arcs' numbers. FindFighterArc returns a 0-based index, or -1
// for no match.
constexpr std::array<FighterArc, kFighterArcCount> kFighterArcs = {{
    {"LLR", 1446}, {"L", 1448}, {"FAL", 1450}, {"FLLX", 1452}, {"FLL", 1454},
    {"RAL", 1455}, {"LW", 1456}, {"LWX", 1457}, {"LS", 1458}, {"FHL", 1459},
    {"LP", 1460}, {"ALL", 1464}, {"FA", 1467}, {"FH", 1466}, {"FX", 1465},
    {"RA", 1461}, {"RH", 1462}, {"RX", 1463}, {"RAR", 1468}, {"RW", 1469},
    {"RWX", 1470}, {"RS", 1471}, {"FHR", 1472}, {"RP", 1473}, {"RRR", 1474},
    {"R", 1475}, {"FAR", 1476}, {"FRRX", 1477}, {"FRR", 1478},
}};

// These 16 numbers are the second field of every Seeking row of kShipWeaponTypes, in table order,
// so they must change whenever those rows change.
constexpr std::array<int, 16> kSeekingGroupControls = {
    1346, 1347, 1348, 1350, 1433, 1432, 1358, 1359, 1360, 1361, 1363, 1436, 1434, 1354, 1383,
    1385};
// Likewise, these are the second field of all 22 DirectFire rows in table order. Together the two
// arrays cover all 38 ship weapon rows once each.
constexpr std::array<int, 22> kDirectFireGroupControls = {
    1330, 1332, 1335, 1337, 1341, 1342, 1343, 1344, 1352, 1353, 1355,
    1356, 1357, 1431, 1369, 1362, 1364, 1374, 1376, 1378, 1380, 1382};

namespace {

// Ship type layout lines list the TYPE_ names from the third field of kShipWeaponTypes, not the
// short codes.
constexpr std::string_view kDirect1[] = {"TYPE_PHAS1", "TYPE_PHAS2", "TYPE_PHAS3", "TYPE_PHAS4"};
constexpr std::string_view kDirect2[] = {"TYPE_PHASG", "TYPE_PHASG2", "TYPE_PHASA", "TYPE_PHASB",
                                         "TYPE_PHASX"};
constexpr std::string_view kDirect3[] = {"TYPE_DISR1", "TYPE_DISR2", "TYPE_DISR3", "TYPE_DISR4",
                                         "TYPE_DISRH"};
constexpr std::string_view kDirect4[] = {"TYPE_PHOT", "TYPE_PHOTH", "TYPE_FUSI", "TYPE_HELL"};
constexpr std::string_view kDirect5[] = {"TYPE_PPD", "TYPE_ESGL", "TYPE_MLR", "TYPE_ESG"};
// The seeking lines mix drone, ADD and plasma names, following the rows' Seeking group.
constexpr std::string_view kSeeking1[] = {"TYPE_DRONA", "TYPE_DRONB", "TYPE_DRONC", "TYPE_DRONF"};
constexpr std::string_view kSeeking2[] = {"TYPE_DRONG", "TYPE_DRONM", "TYPE_ADDA", "TYPE_ADDB"};
constexpr std::string_view kSeeking3[] = {"TYPE_PLASD", "TYPE_PLASE", "TYPE_PLASF", "TYPE_PLASG"};
constexpr std::string_view kSeeking4[] = {"TYPE_PLASI", "TYPE_PLASR", "TYPE_PLASS", "TYPE_PLASX"};
// Arc lines list short codes. Across the five lines, each of the 32 ship arcs appears exactly
// once, including KFX, MLR and FARA.
constexpr std::string_view kArcRow1[] = {"LLR", "L", "FLLX", "FLL", "MLR"};
constexpr std::string_view kArcRow2[] = {"RAL", "LW", "LWX", "LS", "LP", "FHL", "FAL"};
constexpr std::string_view kArcRow3[] = {"RA", "RH", "RX", "FARA", "KFX", "FX", "FH", "FA"};
constexpr std::string_view kArcRow4[] = {"RAR", "RW", "RWX", "RS", "RP", "FHR", "FAR"};
constexpr std::string_view kArcRow5[] = {"RRR", "R", "FRRX", "FRR", "ALL"};
// The fighter arc lines leave out KFX, MLR and FARA, matching kFighterArcs, and arrange several
// lines differently from the ship lines.
constexpr std::string_view kFighterArcRow1[] = {"LLR", "L", "FAL", "FLLX", "FLL"};
constexpr std::string_view kFighterArcRow2[] = {"RAL", "LW", "LWX", "LS", "FHL", "LP"};
constexpr std::string_view kFighterArcRow3[] = {"RA", "RH", "RX", "ALL", "FX", "FH", "FA"};
constexpr std::string_view kFighterArcRow4[] = {"RAR", "RW", "RWX", "RS", "FHR", "RP"};
constexpr std::string_view kFighterArcRow5[] = {"RRR", "R", "FAR", "FRRX", "FRR"};
// Fighter type lines use the fighter table's TYPE_ names, such as TYPE_DISR and TYPE_DRONE1, which
// the ship table does not have.
constexpr std::string_view kFighterTypes1[] = {"TYPE_DISR", "TYPE_PHOT", "TYPE_FUSI", "TYPE_HELL"};
constexpr std::string_view kFighterTypes2[] = {"TYPE_PLASF", "TYPE_PLASD", "TYPE_DRONE1",
                                               "TYPE_DRONE6"};
constexpr std::string_view kFighterTypes3[] = {"TYPE_PHASG", "TYPE_PHAS1", "TYPE_PHAS2",
                                               "TYPE_PHAS3"};

} // namespace

// Five lines that name each of the 22 direct-fire types exactly once.
constexpr std::array<LayoutLine, 5> kDirectFireLayout = {kDirect1, kDirect2, kDirect3, kDirect4,
                                                         kDirect5};
// Four lines of four names cover the 16 seeking types.
constexpr std::array<LayoutLine, 4> kSeekingLayout = {kSeeking1, kSeeking2, kSeeking3, kSeeking4};
// The lines hold 5 + 7 + 8 + 7 + 5 names, giving the 32 ship arcs.
constexpr std::array<LayoutLine, 5> kShipArcLayout = {kArcRow1, kArcRow2, kArcRow3, kArcRow4,
                                                      kArcRow5};
// The lines hold 5 + 6 + 7 + 6 + 5 names, giving the 29 fighter arcs.
constexpr std::array<LayoutLine, 5> kFighterArcLayout = {
    kFighterArcRow1, kFighterArcRow2, kFighterArcRow3, kFighterArcRow4, kFighterArcRow5};
// Three lines of four names cover the 12 fighter types.
constexpr std::array<LayoutLine, 3> kFighterTypeLayout = {kFighterTypes1, kFighterTypes2,
                                                          kFighterTypes3};

namespace {

// Scans the table in order, comparing each row's code with the given code regardless of ASCII
// case. The first match wins, and the result is its 0-based position, or -1 if nothing matches. It
// works on any table whose rows have a code member.
template <typename Table>
int FindCode(const Table& table, std::string_view code)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [code](const auto& row) {
                                        return EqualsIgnoringAsciiCase(row.code, code);
                                    });
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

} // namespace

bool IsSeekingWeapon(std::string_view typeCode)
{
    // substr clamps to the text's length, so a code shorter than three characters is compared
    // whole, and an empty code gives false.
    const std::string_view head = typeCode.substr(0, 3);
    // Only drone ("Dro") and ADD codes count, in any case: "DroA" and "add6" are seeking. Plasma
    // codes such as "PLaF" are not, although their rows sit in the Seeking group. CheckShipSlot
    // uses this to decide whether a slot needs a reload code instead of a firing arc.
    return EqualsIgnoringAsciiCase(head, "dro") || EqualsIgnoringAsciiCase(head, "add");
}

int FindShipWeaponType(std::string_view code)
{
    // Adding 1 turns FindCode's -1 into 0, which means no match. For example, "dis2" matches row
    // index 1 case-insensitively and gives 2.
    return FindCode(kShipWeaponTypes, code) + 1;
}

std::string_view ShipWeaponDescription(int index)
{
    // Any index out of range, including the 0 that means no match, gives a single space rather
    // than an empty view.
    if (index < 1 || index > kShipWeaponTypeCount)
        return " ";
    return kShipWeaponTypes[index - 1].description;
}

std::string ShownDescription(std::string_view description)
{
    std::string shown;
    shown.reserve(description.size());
    // Copies each character, and after an '&' followed by another '&' it skips the second one. So
    // "Federation && Klingon" becomes "Federation & Klingon". A lone '&' stays; in "&&&" the first
    // two collapse and the third is kept, giving "&&".
    for (std::size_t i = 0; i < description.size(); ++i) {
        shown += description[i];
        if (description[i] == '&' && i + 1 < description.size() && description[i + 1] == '&')
            ++i;
    }
    return shown;
}

// Uses 0-based results, unlike the type lookups; -1 means no match.
int FindShipArc(std::string_view code) { return FindCode(kShipArcs, code); }

// The comparison is exact with no trimming, so " 1" or "01" is not a reload code.
bool IsReloadCode(std::string_view code) { return code == "1" || code == "2" || code == "3"; }

int FindFighterWeaponType(std::string_view code)
{
    // Uses the same 1-based convention as FindShipWeaponType, with 0 meaning no match.
    return FindCode(kFighterWeaponTypes, code) + 1;
}

std::string_view FighterWeaponDescription(int index)
{
    // Uses the same single-space fallback as ShipWeaponDescription.
    if (index < 1 || index > kFighterWeaponTypeCount)
        return " ";
    return kFighterWeaponTypes[index - 1].description;
}

bool FighterTypeHasShots(std::string_view code)
{
    // An empty or unknown code gives row 0 and so false. "DroI" gives row 7 and true; "Ph1" gives
    // row 9 and false.
    const int row = FindFighterWeaponType(code);
    return row > 0 && kFighterWeaponTypes[row - 1].hasShots;
}

// Uses 0-based results; -1 means no match, which CheckFighterSlot tests for.
int FindFighterArc(std::string_view code) { return FindCode(kFighterArcs, code); }

} // namespace keelmark
