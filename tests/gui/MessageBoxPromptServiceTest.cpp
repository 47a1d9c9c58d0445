// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The program's own prompt service: the boxes it shows, the answers it hands back, and
// texts from files (file names above all) shown as they are, never as rich text.

#include "widgets/MessageBoxPromptService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace keelmark::gui;

namespace {

struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
};

/// Answers the next modal box with `answer` once it is shown, noting what it showed.
void AnswerNextBox(QMessageBox::StandardButton answer, SeenBox& seen)
{
    // A zero-delay timer fires only once an event loop runs, and the service's modal box runs its
    // own, so the lambda acts while the box is up and before the ask call returns. Call this just
    // before each ask; `seen` is held by reference and must outlive the box.
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed QVERIFY inside the lambda returns only from the lambda; the failure is still
        // recorded for the running test.
        QVERIFY(box != nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        // `labelFormat` keeps its last value when no label of that name is found, so reusing one
        // `seen` across asks can carry an old format forward.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.labelFormat = label->textFormat();
        seen.buttons = box->standardButtons();
        // The click closes the box and makes the pending ask call return the service's answer for
        // that button.
        box->button(answer)->click();
    });
}

} // namespace

class MessageBoxPromptServiceTest : public QObject {
    Q_OBJECT

private slots:
    void saveQuestionAnswers_data();
    void saveQuestionAnswers();
    void questionsAndNotices();
    void changedFileAnswers_data();
    void changedFileAnswers();
};

void MessageBoxPromptServiceTest::saveQuestionAnswers_data()
{
    // Buttons and answers are stored as int, so the table needs no metatype for either enum, and
    // the checks compare ints.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes saves") << int(QMessageBox::Yes) << int(PromptService::SaveAnswer::Save);
    QTest::newRow("no discards") << int(QMessageBox::No) << int(PromptService::SaveAnswer::Discard);
    QTest::newRow("cancel cancels") << int(QMessageBox::Cancel) << int(PromptService::SaveAnswer::Cancel);
}

void MessageBoxPromptServiceTest::saveQuestionAnswers()
{
    QFETCH(int, button);
    QFETCH(int, answer);
    MessageBoxPromptService prompts;
    SeenBox seen;
    // The name holds markup and an ampersand. The expected text repeats it unchanged, and the
    // label must be in PlainText format, so `<b>` appears as characters, not bold.
    const QString name = QStringLiteral("<b>R&D</b> ships.txt");
    AnswerNextBox(static_cast<QMessageBox::StandardButton>(button), seen);
    QCOMPARE(int(prompts.askSaveChanges(name)), answer);
    QCOMPARE(seen.title, QStringLiteral("Keelmark"));
    QCOMPARE(seen.text, QStringLiteral("Save changes to <b>R&D</b> ships.txt?"));
    QCOMPARE(seen.labelFormat, Qt::PlainText);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void MessageBoxPromptServiceTest::questionsAndNotices()
{
    MessageBoxPromptService prompts;
    const QString text = QStringLiteral("Cannot open <i>ships.txt</i>");
    SeenBox seen;

    AnswerNextBox(QMessageBox::Ok, seen);
    prompts.inform(text);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.labelFormat, Qt::PlainText);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // The same `seen` is reused. Each answer overwrites the title, text and buttons recorded from
    // the box before.
    AnswerNextBox(QMessageBox::No, seen);
    QVERIFY(!prompts.askYesNo(text));
    AnswerNextBox(QMessageBox::Yes, seen);
    QVERIFY(prompts.askYesNo(text));
    // This checks the format of the second yes/no box only; the first was not checked after it
    // closed.
    QCOMPARE(seen.labelFormat, Qt::PlainText);

    using OkCancel = PromptService::OkCancelAnswer;
    AnswerNextBox(QMessageBox::Cancel, seen);
    QCOMPARE(prompts.askOkCancel(text), OkCancel::Cancel);
    AnswerNextBox(QMessageBox::Ok, seen);
    QCOMPARE(prompts.askOkCancel(text), OkCancel::Ok);
    // Only the last Ok/Cancel box's buttons are checked here.
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // Escape and the close box are neither button.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(prompts.askOkCancel(text), OkCancel::Dismissed);
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(prompts.askOkCancel(text), OkCancel::Dismissed);
}

void MessageBoxPromptServiceTest::changedFileAnswers_data()
{
    QTest::addColumn<QString>("button"); // its text without the mnemonic
    QTest::addColumn<int>("answer");
    QTest::newRow("reload") << "Reload" << int(PromptService::ChangedFileAnswer::Reload);
    QTest::newRow("overwrite") << "Overwrite" << int(PromptService::ChangedFileAnswer::Overwrite);
    QTest::newRow("cancel") << "Cancel" << int(PromptService::ChangedFileAnswer::Cancel);
}

void MessageBoxPromptServiceTest::changedFileAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    MessageBoxPromptService prompts;
    QStringList buttons;
    QString text;
    // The two custom buttons have no standard role to ask for, so every button is found by its
    // text and its caption is recorded; `button` names the one to click.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        text = box->text();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* candidate : box->buttons()) {
            // Dropping the ampersand turns a caption such as "&Reload" into "Reload", which
            // matches the table.
            const QString name = candidate->text().remove(QLatin1Char('&'));
            buttons.append(name);
            if (name == button)
                chosen = candidate;
        }
        QVERIFY(chosen != nullptr);
        // Escape and Return both stay on the safe side.
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
        chosen->click();
    });
    QCOMPARE(int(prompts.askChangedFile(QStringLiteral("/ships/<b>x</b>.txt"))), answer);
    QVERIFY(text.contains(QStringLiteral("<b>x</b>.txt")));
    // Sorting keeps the check from depending on the order in which buttons() lists them.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Overwrite"), QStringLiteral("Reload")}));
}

QTEST_MAIN(MessageBoxPromptServiceTest)
#include "MessageBoxPromptServiceTest.moc"
