// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// Hostile input through the editor's real commands: a data folder whose help texts,
// hard-point layouts or picture archives are truncated, empty, huge, binary or hand-made
// to hurt, and spec files with absurd rows (hostile exchange files are rows of the refused
// imports in ExchangeTest). The editor shows a message or an empty picture and never
// crashes, and the open table and the file on disk stay as they were.

#include "BrowserDriver.h"
#include "EditorHarness.h"
#include "HostileBytes.h"
#include "ShipWalk.h"

#include "app/CMainFrame.h"
#include "archive/CCompressedBlock.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "spec/ShipSpecTable.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cctype>
#include <cstdint>
#include <functional>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;
using Kind = ScriptedPromptService::Kind;

namespace {

QByteArray Archive(const QByteArray& payload)
{
    CCompressedBlock block;
    block.Compress(std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())), 3);
    const std::string_view serialized = block.Serialized();
    return QByteArray(serialized.data(), static_cast<qsizetype>(serialized.size()));
}

/// A bitmap file whose headers promise a 30000 × 30000 picture of run-length codes.
QByteArray GiantBitmap()
{
    QByteArray bmp(54 + 1024 + 64, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    Put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    Put32(bmp, 10, 54 + 1024);
    Put32(bmp, 14, 40);
    Put32(bmp, 18, 30000);
    Put32(bmp, 22, 30000);
    bmp[26] = 1;
    bmp[28] = 8;
    Put32(bmp, 30, 1); // RLE8
    for (int i = 54 + 1024; i + 1 < bmp.size(); i += 2) {
        bmp[i] = static_cast<char>(255);
        bmp[i + 1] = 7;
    }
    return bmp;
}

/// The hostile content of kind `kind` for data file `name` whose good content is `good`.
QByteArray HostileContent(const QString& name, const QString& kind, const QByteArray& good)
{
    if (kind == QLatin1String("truncated"))
        return good.left(good.size() / 2);
    if (kind == QLatin1String("empty"))
        return {};
    if (kind == QLatin1String("huge"))
        return Repeated(good.isEmpty() ? QByteArray("x") : good, 4 << 20);
    if (kind == QLatin1String("binary"))
        return Binary(64 << 10, 7);
    // Hand-made to hurt each reader.
    if (name == QLatin1String("Info.txt"))
        return "head\r\n**}}" + Repeated(QByteArray("\r\n") + Repeated("\\n\\t\\x\\", 5000), 1 << 20)
             + QByteArray("\r\n\0after zero\r\n", 15);
    if (name == QLatin1String("HardpointOPb2.txt"))
        return Repeated("ABCDEFGHIJKLMNOP,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2\r\n"
                        "TenLetters1\r\nNoComma\rCROnly,1\n,\r\n\t1,2\r\nX,",
                        1 << 20);
    // A picture archive: a block that promises far more than it holds, or a picture
    // that promises a giant bitmap.
    if (kind == QLatin1String("hostile"))
        return Archive(GiantBitmap());
    QByteArray promise = Binary(4096, 3);
    Put32(promise, 0, 0xFFFFFFFFu);
    return promise;
}

/// The first `lines` lines of the bundled ship sample: a few Federation ships.
QByteArray SampleHead(int lines)
{
    const QByteArray sample = FileBytesOrEmpty(QString::fromStdString(keelmark::test::SourcePath("samples/shiplist.txt").string()));
    qsizetype end = 0;
    for (int n = 0; n < lines; ++n)
        end = sample.indexOf('\n', end) + 1;
    return sample.left(end);
}

/// Shows every page of every ship; true when the document never became modified.
bool WalkEverything(EditorHarness& editor)
{
    int ships = 0;
    bool everModified = editor.Document().IsModified();
    QObject::connect(&editor.Document(), &CKeelmarkDoc::ModifiedChanged, &editor.Document(),
                     [&everModified](bool modified) { everModified = everModified || modified; });
    CPageSheet* sheet = editor.View().ShipSheet();
    ForEachShip(editor, [&](int) {
        ++ships;
        for (int tab = sheet->count() - 1; tab >= 0; --tab)
            ShowPage(editor, sheet->widget(tab));
    });
    if (ships < 8)
        qFatal("only %d ships were shown", ships);
    return !everModified;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void hostileDataFolder_data();
    void hostileDataFolder();
    void absurdSpecRows_data();
    void absurdSpecRows();
};

void HostileInputTest::hostileDataFolder_data()
{
    QTest::addColumn<QString>("file"); // "*.se" stands for every picture archive
    QTest::addColumn<QString>("kind");
    for (const char* file : {"Info.txt", "HardpointOPb2.txt", "*.se"}) {
        for (const char* kind : {"truncated", "empty", "huge", "binary", "hostile"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(file), QLatin1String(kind))))
                << QString::fromLatin1(file) << QString::fromLatin1(kind);
    }
    QTest::newRow("*.se promising too much") << QStringLiteral("*.se") << QStringLiteral("promise");
}

void HostileInputTest::hostileDataFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);

    EditorHarness editor;
    const QDir source(QString::fromStdString(keelmark::test::SourcePath("dat").string()));
    const QString data = QString::fromStdString((editor.Files() / "dat").string());
    QVERIFY(QDir().mkpath(data));
    for (const QString& name : source.entryList(QDir::Files)) {
        const QByteArray good = FileBytesOrEmpty(source.filePath(name));
        const bool hit = file == name || (file == QLatin1String("*.se") && name.endsWith(QLatin1String(".se")));
        WriteFile(data + QLatin1Char('/') + name, hit ? HostileContent(name, kind, good) : good);
    }
    EditorHarness::SetSetting(QStringLiteral("Img/Path"), data + QLatin1Char('/'));

    const QString path = QString::fromStdString((editor.Files() / "ships.txt").string());
    const QByteArray bytes = SampleHead(14);
    WriteFile(path, bytes);
    QVERIFY(editor.Start({path}));
    QVERIFY(WalkEverything(editor));

    // Whatever the data folder holds, the table is the file as read.
    QCOMPARE(QByteArray::fromStdString(editor.Document().Table().ToSpecText()), bytes);
    editor.Trigger(CMainFrame::kFileSave);
    QCOMPARE(FileBytesOrEmpty(path), bytes);
    // The only message a data folder can bring: its fallback picture is missing.
    for (const QString& text : editor.Prompts().Texts(Kind::Inform))
        QCOMPARE(text, QStringLiteral("Required File Missing: UINA.se"));
}

void HostileInputTest::absurdSpecRows_data()
{
    QTest::addColumn<QByteArray>("row"); // appended to the sample's first ships, without LF

    const QByteArray head = SampleHead(14);
    const qsizetype lastStart = head.lastIndexOf('\n', head.size() - 2) + 1;
    const QList<QByteArray> columns = head.mid(lastStart, head.size() - 1 - lastStart).split('\t');
    auto rowWith = [&columns](const std::function<QByteArray(int, const QByteArray&)>& change) {
        QList<QByteArray> changed;
        for (int i = 0; i < columns.size(); ++i)
            changed.append(i < 3 ? columns[i] + "-X" : change(i, columns[i]));
        return changed.join('\t');
    };
    QTest::newRow("huge numbers") << rowWith([](int, const QByteArray& text) {
        return text.isEmpty() || !std::isdigit(static_cast<unsigned char>(text.at(0))) ? text : QByteArray("99999999999999999999999999");
    });
    QTest::newRow("below the smallest int") << rowWith([](int, const QByteArray& text) {
        return text.isEmpty() || !std::isdigit(static_cast<unsigned char>(text.at(0))) ? text : QByteArray("-2147483649");
    });
    QTest::newRow("100 kB columns") << rowWith([](int column, const QByteArray& text) {
        return column % 40 == 3 ? Repeated("Wide ", 100 << 10) : text;
    });
    QByteArray binary;
    for (int c = 1; c < 256; ++c) {
        if (c != '\n' && c != '\t')
            binary += static_cast<char>(c);
    }
    QTest::newRow("binary bytes") << rowWith([&binary](int column, const QByteArray& text) {
        return column % 7 == 0 ? binary : text;
    });
    QTest::newRow("missing tabs") << QByteArray("Federation\tF-SHORT\tonly three\r");
    QTest::newRow("no tab at all") << QByteArray("Federation F-NONE without any tab\r");
    QTest::newRow("only tabs") << QByteArray(300, '\t');
    QTest::newRow("bare CR in columns") << rowWith([](int column, const QByteArray& text) {
        return column % 11 == 5 ? text + "\r\r" : text;
    });
}

void HostileInputTest::absurdSpecRows()
{
    QFETCH(QByteArray, row);
    EditorHarness editor;
    const QString path = QString::fromStdString((editor.Files() / "ships.txt").string());
    const QByteArray bytes = SampleHead(14) + row + '\n';
    WriteFile(path, bytes);
    const QByteArray asSaved = QByteArray::fromStdString(ReadTable(path).ToSpecText());

    QVERIFY(editor.Start({path}));
    QVERIFY(WalkEverything(editor));

    QCOMPARE(QByteArray::fromStdString(editor.Document().Table().ToSpecText()), asSaved);
    QCOMPARE(FileBytesOrEmpty(path), bytes);
}

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
