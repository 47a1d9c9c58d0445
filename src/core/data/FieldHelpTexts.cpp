// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "data/FieldHelpTexts.h"

#include <algorithm>

#include "data/DataFiles.h"
#include "util/FileIO.h"

namespace keelmark {

// The main form, the ship pages in page order, the Weapons page's Num, Arc and Type
// cells, the comment box and the fighter page. Some ids have no control in the current
// forms; their texts are never shown.
constexpr std::array<int, kFieldHelpCount> kHelpControlIds = {
    1000, 1037, 1031, 1039, 1041, 1033, 1043, 1047, 1049, 1045, 1035, 1051, 1527, 1528, 1529,
    1530, 1532, 1531, 1534, 1533, 1002, 1276, 1003, 1270, 1005, 1214, 1004, 1274, 1006, 1008,
    1222, 1225, 1219, 1281, 1001, 1206, 1209, 1213, 1218, 1221, 1203, 1259, 1023, 1027, 1029,
    1025, 1026, 1189, 1191, 1194, 1197, 1169, 1171, 1173, 1175, 1181, 1183, 1177, 1179, 1185,
    1187, 1227, 1229, 1231, 1233, 1054, 1010, 1013, 1015, 1272, 1021, 1017, 1019, 1192, 1195,
    1198, 1200, 1287, 1264, 1267, 1210, 1235, 1239, 1237, 1241, 1243, 1245, 1249, 1247, 1252,
    1224, 1255, 1216, 1202, 1205, 1208, 1212, 1098, 1100, 1102, 1104, 1112, 1120, 1128, 1136,
    1146, 1217, 1106, 1108, 1110, 1114, 1116, 1122, 1130, 1138, 1148, 1268, 1118, 1124, 1126,
    1132, 1134, 1242, 1244, 1246, 1248, 1250, 1253, 1256, 1260, 1262, 1265, 1296, 1298, 1300,
    1302, 1304, 1306, 1308, 1310, 1312, 1368, 1325, 1327, 1329, 1331, 1334, 1220, 1223, 1226,
    1228, 1230, 1232, 1234, 1236, 1238, 1240, 1273, 1275, 1277, 1279, 1282, 1285, 1288, 1290,
    1292, 1294, 1315, 1317, 1319, 1321, 1323, 1056, 1007, 1384, 1186, 1366, 1418, 1421, 1388,
    1392, 1393, 1387, 1391, 1390, 1389, 1398, 1396, 1053, 1397, 1394, 1395, 1400, 1401, 1402,
    1403, 1404, 1405, 1412, 1413, 1415, 1439, 1440, 1442, 1406, 1407, 1408, 1409, 1410, 1411,
    1444, 1445, 1447, 1449, 1451, 1453,
};

int FindHelpIndex(int controlId)
{
    const auto found = std::find(kHelpControlIds.begin(), kHelpControlIds.end(), controlId);
    return found == kHelpControlIds.end() ? -1
                                          : static_cast<int>(found - kHelpControlIds.begin());
}

std::string DecodeHelpLine(std::string_view line)
{
    std::string text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == 't')) {
            text.push_back(line[i + 1] == 'n' ? '\n' : '\t');
            ++i;
        } else {
            text.push_back(line[i]);
        }
    }
    return text;
}

FieldHelpTexts FieldHelpTexts::Parse(std::string_view fileText)
{
    FieldHelpTexts help;
    const std::string_view text = fileText.substr(0, fileText.find('\0'));
    const std::size_t marker = text.find(std::string("\r\n") + std::string(kHelpTextMarker));
    if (marker == std::string_view::npos)
        return help;

    // Each round starts on the line before the next text: the marker line first, then
    // the previous text's line.
    std::size_t position = marker + 2;
    for (std::string& helpText : help.m_texts) {
        position = text.find_first_of("\r\n", position);
        if (position == std::string_view::npos)
            break;
        position = text.find_first_not_of("\r\n", position);
        if (position == std::string_view::npos)
            break;
        const std::size_t lineEnd = text.find('\r', position);
        if (lineEnd == std::string_view::npos)
            break;
        // An over-long line keeps its first characters; the next text still starts on
        // the next line.
        const std::size_t length = std::min(lineEnd - position, kMaxHelpLineLength);
        helpText = DecodeHelpLine(text.substr(position, length));
        position = lineEnd;
    }
    return help;
}

FieldHelpTexts FieldHelpTexts::Load(const std::filesystem::path& folder)
{
    std::string bytes;
    if (!ReadWholeFile(FindDataFile(folder, "Info.txt"), bytes))
        return {};
    return Parse(bytes);
}

const std::string& FieldHelpTexts::ForControl(int controlId) const
{
    static const std::string kNone;
    const int index = FindHelpIndex(controlId);
    return index < 0 ? kNone : m_texts[static_cast<std::size_t>(index)];
}

} // namespace keelmark
