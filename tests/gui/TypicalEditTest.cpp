// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The typical edit through the real widgets: open the sample, pick a Klingon ship, type a
// shield, watch the total and the point value follow, save, and find exactly the edited
// columns changed in the file.

#include "EditorHarness.h"

#include "app/CMainFrame.h"
#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkSystems.h"
#include "rules/PointValue.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keelmark;
using namespace keelmark::gui;
using namespace keelmark::gui::test;

namespace {

ShipSpecTable ReadTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    ShipSpecTable table;
    table.ParseSpecText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return table;
}

constexpr int kKlingonButton = 1033;

} // namespace

class TypicalEditTest : public QObject {
    Q_OBJECT
private slots:
    void ShieldEditReachesTheFileAndNothingElse();
};

void TypicalEditTest::ShieldEditReachesTheFileAndNothingElse()
{
    EditorHarness editor;
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), QStringLiteral("ships.txt"));
    QVERIFY(editor.Start({path}));
    CKeelmarkView& view = editor.View();

    QTest::mouseClick(findControl<CMyBitmapButton>(&view, kKlingonButton), Qt::LeftButton);
    auto* classBox = findControl<QComboBox>(&view, CKeelmarkView::kClassBox);
    QVERIFY(classBox->count() > 1);
    classBox->setCurrentIndex(1);
    emit classBox->activated(1);
    const QString className = classBox->currentText();

    view.ShipSheet()->setCurrentWidget(view.SystemsPage());
    editor.Type(KeelmarkSystems::kShield1, QStringLiteral("30"));
    editor.SaveScreenshot(QStringLiteral("power-systems"));

    const ShipSpecTable before = ReadTable(path);
    const int row = before.FindRecord("Klingon", className.toStdString());
    QVERIFY(row >= 0);
    const ShipRecord& old = before.Records()[static_cast<std::size_t>(row)];
    const int expectedTotal = 30 + 2 * (std::stoi(std::string(old.Column(col::kShield2And6))) +
                                        std::stoi(std::string(old.Column(col::kShield3And5)))) +
                              std::stoi(std::string(old.Column(col::kShield4)));
    QCOMPARE(findControl<QLabel>(view.SystemsPage(), KeelmarkSystems::kShieldTotal)->text(),
             QString::number(expectedTotal));
    QVERIFY(editor.Document().IsModified());

    editor.Trigger(CMainFrame::kFileSave);
    QVERIFY(!editor.Document().IsModified());
    const ShipSpecTable after = ReadTable(path);
    QCOMPARE(after.RecordCount(), before.RecordCount());
    for (int i = 0; i < before.RecordCount(); ++i) {
        const ShipRecord& a = before.Records()[static_cast<std::size_t>(i)];
        const ShipRecord& b = after.Records()[static_cast<std::size_t>(i)];
        if (i != row) {
            QVERIFY2(a == b, qPrintable(QStringLiteral("row %1 changed").arg(i)));
            continue;
        }
        for (int column = 0; column < kColumnCount; ++column) {
            const bool edited = column == col::kShield1 || column == col::kShieldTotal || column == col::kBpv;
            if (!edited)
                QVERIFY2(a.Column(column) == b.Column(column), qPrintable(QString::number(column)));
        }
        QCOMPARE(QString::fromStdString(std::string(b.Column(col::kShield1))), QStringLiteral("30"));
        QCOMPARE(QString::fromStdString(std::string(b.Column(col::kShieldTotal))), QString::number(expectedTotal));
        QCOMPARE(QString::fromStdString(std::string(b.Column(col::kBpv))),
                 QString::number(ComputePointValue(b)));
        QVERIFY(a.Column(col::kBpv) != b.Column(col::kBpv));
    }
}

QTEST_MAIN(TypicalEditTest)
#include "TypicalEditTest.moc"
