// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// The picture button and the colour cell: which picture a button paints in each state,
// loading pictures by caption, taking over a dialog's control, and the cell's edges and
// its focus notice.

#include "art/PictureLibrary.h"
#include "widgets/CColorCellButton.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PrivateMessage.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace keelmark::gui;
using keelmark::art::PictureLibrary;

namespace {

// Grabs and library pictures can differ in storage format and alpha. Converting both to RGB32 lets
// QImage equality compare them pixel by pixel.
QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

/// What the widget shows on screen.
QImage Shown(QWidget& widget)
{
    return Rgb(widget.grab().toImage());
}

/// The library's picture `name` cut to `size`, as a button shows it.
QImage Expected(const QString& name, const QSize& size)
{
    const QImage picture = Rgb(PictureLibrary::Instance().Picture(name).toImage());
    // The picture is cut from its top-left corner to the button's size, which is how the checks
    // expect a button to paint it.
    return picture.copy(QRect(QPoint(0, 0), size));
}

/// A dialog stand-in that holds template controls and records the private messages
/// posted to it.
class OwnerPage : public QWidget {
public:
    struct Received {
        int message;
        qintptr first;
        qintptr second;
    };
    QList<Received> received;

    // The id lets AutoLoad(id, this) and findControl find the child. The caption is the stem that
    // the picture names are built from.
    CMyBitmapButton* AddBitmapButton(int id, const QString& caption, QPoint at = {10, 10})
    {
        auto* button = new CMyBitmapButton(this);
        button->setText(caption);
        button->move(at);
        SetControlId(button, id);
        return button;
    }

protected:
    bool event(QEvent* event) override
    {
        // A private message is recorded and consumed here, so `received` grows only when the event
        // loop delivers a posted message, not when one is merely posted.
        if (IsPrivateMessage(event)) {
            const auto* message = static_cast<PrivateMessage*>(event);
            received.append({message->Message(), message->First(), message->Second()});
            return true;
        }
        return QWidget::event(event);
    }
};

/// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int count = 0;
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets every paint go on, so counting does not change what is drawn.
        return false;
    }
};

/// Counts every cell focus notice delivered anywhere in the program.
class CellFocusCounter : public QObject {
public:
    int count = 0;
    // An application-wide filter sees events sent to every object. Removing it in the destructor
    // stops later tests from being counted.
    CellFocusCounter() { qApp->installEventFilter(this); }
    ~CellFocusCounter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event type is cast to int because WM_CELL_FOCUS is compared as a plain number
        // against it.
        if (static_cast<int>(event->type()) == WM_CELL_FOCUS)
            ++count;
        return false;
    }
};

} // namespace

class PictureButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapButtonPaintsByItsOwnState_data();
    void bitmapButtonPaintsByItsOwnState();
    void pressingDoesNotChangeThePicture();
    void selectingRepaintsOnlyOnAChange();
    void enableReturnsThePreviousFlag();
    void autoLoad_data();
    void autoLoad();
    void autoLoadWithoutPicturesPaintsNothing();
    void droneReloadKeepsTheSizeOfItsReleasedPicture();
    void loadBitmapsStopsAtAMissingNormalPicture();
    void takesOverAPlaceholderControl();
    void cellPostsOneFocusNoticePerFocusGain();
    void cellWithoutOwnerPaintsFocusButPostsNothing();
    void cellEdges();
    void cellKeepsItsLaidOutSize();
};

void PictureButtonsTest::bitmapButtonPaintsByItsOwnState_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("painted");

    // NUMBER_ has a greyed picture, WEAPON_UI_ENABLE has none.
    QTest::newRow("released") << "NUMBER_2" << true << false << "NUMBER_2U";
    QTest::newRow("selected") << "NUMBER_2" << true << true << "NUMBER_2D";
    QTest::newRow("disabled") << "NUMBER_2" << false << false << "NUMBER_2X";
    QTest::newRow("disabled and selected") << "NUMBER_2" << false << true << "NUMBER_2X";
    QTest::newRow("no X, disabled") << "WEAPON_UI_ENABLE" << false << false << "WEAPON_UI_ENABLEU";
    QTest::newRow("no X, disabled and selected") << "WEAPON_UI_ENABLE" << false << true << "WEAPON_UI_ENABLED";
}

void PictureButtonsTest::bitmapButtonPaintsByItsOwnState()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    QFETCH(QString, painted);

    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1340, caption);
    QVERIFY(button->AutoLoad(1340, &page));
    page.show();
    button->SetSelected(selected);
    // Selection is set before enabling, so the disabled rows also show that a selection made
    // earlier survives disabling.
    button->Enable(enabled);
    QCOMPARE(button->IsSelected(), selected);
    QCOMPARE(Shown(*button), Expected(painted, button->size()));
}

void PictureButtonsTest::pressingDoesNotChangeThePicture()
{
    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1254, QStringLiteral("ARC_FA"));
    QVERIFY(button->AutoLoad(1254, &page));
    page.show();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // Pressing with the mouse must not show the D picture. The button paints by its own selected
    // flag, not by isDown().
    const QImage released = Expected(QStringLiteral("ARC_FAU"), button->size());

    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->isDown());
    QCOMPARE(Shown(*button), released);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button->IsSelected());
    QCOMPARE(Shown(*button), released);

    // Only the owner's mark shows the pressed picture, and the button keeps it.
    button->SetSelected(true);
    // Clicking a selected button neither clears the mark nor changes the picture; only SetSelected
    // moves it.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->IsSelected());
    QCOMPARE(Shown(*button), Expected(QStringLiteral("ARC_FAD"), button->size()));
}

void PictureButtonsTest::selectingRepaintsOnlyOnAChange()
{
    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1031, QStringLiteral("RaceFed"));
    QVERIFY(button->AutoLoad(1031, &page));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    PaintCounter paints(button);

    // The owner marks every button of a group on each choice; only a change repaints.
    const auto paintsAfter = [&](bool selected) {
        // The count is reset on every call, so each result counts only the paints that this
        // SetSelected caused.
        paints.count = 0;
        button->SetSelected(selected);
        QCoreApplication::processEvents();
        return paints.count;
    };
    // The button starts unselected, so marking it unselected again must paint nothing; the same
    // holds for a second true below.
    QCOMPARE(paintsAfter(false), 0);
    QVERIFY(paintsAfter(true) > 0);
    QCOMPARE(paintsAfter(true), 0);
    QVERIFY(paintsAfter(false) > 0);
}

void PictureButtonsTest::enableReturnsThePreviousFlag()
{
    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1424, QStringLiteral("NUMBER_1"));
    QVERIFY(button->AutoLoad(1424, &page));
    page.show();
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    // Enable returns the enabled state from before the call. The sequence true, true, false, false
    // yields true, true, true, false.
    QCOMPARE(button->Enable(true), true);
    QCOMPARE(button->Enable(true), true);
    QCOMPARE(button->Enable(false), true);
    QCOMPARE(button->Enable(false), false);
    QVERIFY(!button->isEnabled());
    // A disabled button takes no click and gains no selection.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!button->IsSelected());

    QCOMPARE(button->Enable(true), false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void PictureButtonsTest::autoLoad_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("faces"); // pictures found, of "UDFX"

    // The expected size is the size of the loaded pictures; a "switch" caption has only U and D
    // pictures.
    QTest::newRow("arc") << "ARC_LLR" << QSize(40, 40) << "UDX";
    QTest::newRow("lower case caption") << "arc_fx" << QSize(40, 40) << "UDX";
    QTest::newRow("mixed case caption") << "Number_3" << QSize(75, 70) << "UDX";
    QTest::newRow("reload") << "ARC_DRONE_2" << QSize(120, 45) << "UDX";
    QTest::newRow("switch") << "WEAPON_UI_DISABLE" << QSize(50, 50) << "UD";
}

void PictureButtonsTest::autoLoad()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, faces);

    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1301, caption, QPoint(17, 23));
    // The odd 7x9 size shows that AutoLoad resizes the button to its picture while keeping its
    // position.
    button->resize(7, 9);
    QVERIFY(button->AutoLoad(1301, &page));
    QCOMPARE(button->size(), size);
    QCOMPARE(button->pos(), QPoint(17, 23));
    QString found;
    for (QChar suffix : QStringLiteral("UDFX")) {
        if (button->HasPicture(suffix))
            found += suffix;
    }
    QCOMPARE(found, faces);
    // The caption names the pictures: letter case plays no part.
    page.show();
    // A lower-case caption such as "arc_fx" still paints "ARC_FXU".
    QCOMPARE(Shown(*button), Expected(caption.toUpper() + u'U', size));
}

void PictureButtonsTest::autoLoadWithoutPicturesPaintsNothing()
{
    OwnerPage page;
    // With the page filling its background, a button that paints nothing shows only the window
    // colour in the grab.
    page.setAutoFillBackground(true);
    CMyBitmapButton* button = page.AddBitmapButton(1301, QStringLiteral("ARC_NONE"));
    button->resize(30, 30);
    // Both calls fail. The first finds no control with id 4242; the second finds no "ARC_NONE"
    // pictures. Neither call changes the 30x30 size.
    QVERIFY(!button->AutoLoad(4242, &page)); // no control with that id
    QVERIFY(!button->AutoLoad(1301, &page)); // no such pictures
    QCOMPARE(button->size(), QSize(30, 30));
    page.show();
    // Even when selected, a button without pictures paints nothing.
    button->SetSelected(true);
    const QImage shown = Shown(*button);
    QImage background(shown.size(), QImage::Format_RGB32);
    background.fill(button->palette().color(QPalette::Window));
    QCOMPARE(shown, background);
}

void PictureButtonsTest::droneReloadKeepsTheSizeOfItsReleasedPicture()
{
    OwnerPage page;
    CMyBitmapButton* button = page.AddBitmapButton(1324, QStringLiteral("ARC_DRONE_1"));
    QVERIFY(button->AutoLoad(1324, &page));
    // The X picture is 70x76, but disabling keeps the 120x45 size taken from the released picture.
    QCOMPARE(PictureLibrary::Instance().PictureSize(u"ARC_DRONE_1X"), QSize(70, 76));
    QCOMPARE(button->size(), QSize(120, 45));
    page.show();
    button->Enable(false);
    QCOMPARE(button->size(), QSize(120, 45));
    // The greyed picture is shown from its top-left corner, cut to the button.
    const QImage shown = Shown(*button);
    // The compared area is the X picture's width of 70, cut to the button's height of 45.
    const QRect pictureArea(0, 0, 70, 45);
    QCOMPARE(shown.copy(pictureArea), Expected(QStringLiteral("ARC_DRONE_1X"), pictureArea.size()));
}

void PictureButtonsTest::loadBitmapsStopsAtAMissingNormalPicture()
{
    CMyBitmapButton button;
    // Names are passed in the order U, D, F, X. The calls below show F may be passed empty and a
    // missing F fails the call.
    QVERIFY(button.LoadBitmaps(QStringLiteral("NUMBER_1U"), QStringLiteral("NUMBER_1D")));
    QVERIFY(button.HasPicture(u'D'));

    // A missing normal picture discards everything and loads nothing else.
    QVERIFY(!button.LoadBitmaps(QStringLiteral("NUMBER_9U"), QStringLiteral("NUMBER_1D"),
                                {}, QStringLiteral("NUMBER_1X")));
    for (QChar suffix : QStringLiteral("UDFX"))
        QVERIFY(!button.HasPicture(suffix));

    // A missing other picture fails the call but keeps what was found.
    QVERIFY(!button.LoadBitmaps(QStringLiteral("NUMBER_1U"), QStringLiteral("NUMBER_1D"),
                                QStringLiteral("NUMBER_1F"), QStringLiteral("NUMBER_1X")));
    QVERIFY(button.HasPicture(u'U'));
    QVERIFY(button.HasPicture(u'D'));
    QVERIFY(!button.HasPicture(u'F'));
    QVERIFY(button.HasPicture(u'X'));
}

void PictureButtonsTest::takesOverAPlaceholderControl()
{
    OwnerPage page;
    // The placeholder lays out the place. After AutoLoad the bitmap button has its parent, id,
    // text, tooltip and position, sized 75x70 from the NUMBER_4 pictures, and the placeholder is
    // hidden.
    auto* placeholder = new QPushButton(QStringLiteral("NUMBER_4"), &page);
    placeholder->setGeometry(30, 40, 20, 20);
    placeholder->setToolTip(QStringLiteral("four"));
    SetControlId(placeholder, 1340);
    int ownerClicks = 0;
    // This slot is connected only to the placeholder, yet clicks on the new button reach it,
    // including after the button is disabled and enabled again.
    connect(placeholder, &QPushButton::clicked, &page, [&] { ++ownerClicks; });

    auto* button = new CMyBitmapButton;
    // The guard deletes the parentless button if AutoLoad fails and QVERIFY returns early. Once
    // the page has taken it as a child, the guard lets go.
    std::unique_ptr<CMyBitmapButton> guard(button);
    QVERIFY(button->AutoLoad(1340, &page));
    guard.release(); // the page owns it now
    QCOMPARE(button->parentWidget(), &page);
    QCOMPARE(findControl(&page, 1340), button);
    QCOMPARE(button->text(), QStringLiteral("NUMBER_4"));
    QCOMPARE(button->toolTip(), QStringLiteral("four"));
    QCOMPARE(button->geometry(), QRect(30, 40, 75, 70));
    page.show();
    QVERIFY(button->isVisible());
    QVERIFY(!placeholder->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ownerClicks, 1);
    button->Enable(false);
    button->Enable(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ownerClicks, 2);
}

void PictureButtonsTest::cellPostsOneFocusNoticePerFocusGain()
{
    CellFocusCounter counter;
    OwnerPage page;
    auto* other = new QLineEdit(&page);
    other->move(0, 60);
    auto* cell = new CColorCellButton(&page);
    cell->setGeometry(0, 0, 50, 20);
    SetControlId(cell, 1110);
    // InitCell takes the caption, owner, id, background and text colour. It returns true here
    // because an owner is given.
    QVERIFY(cell->InitCell(QStringLiteral("Ph1"), &page, 1110, QColor(255, 199, 255), Qt::black));
    page.show();
    // The window must be active for setFocus to give the cell the focus that the notice depends
    // on.
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));

    cell->setFocus();
    QVERIFY(cell->hasFocus());
    QCOMPARE(page.received.size(), 0); // posted, not sent
    // Repaints while focused post no further notice: exactly one notice arrives per focus gain,
    // carrying the id 1110 and zero.
    for (int i = 0; i < 3; ++i)
        cell->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);
    QCOMPARE(page.received.size(), 1);
    QCOMPARE(page.received[0].message, int(WM_CELL_FOCUS));
    QCOMPARE(page.received[0].first, qintptr(1110));
    QCOMPARE(page.received[0].second, qintptr(0));

    // Losing the focus posts nothing; only the next gain adds the second notice.
    other->setFocus();
    cell->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);

    cell->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 2);
}

void PictureButtonsTest::cellWithoutOwnerPaintsFocusButPostsNothing()
{
    CellFocusCounter counter;
    QWidget window;
    auto* other = new QLineEdit(&window); // takes the focus when the window is activated
    other->move(0, 40);
    auto* cell = new CColorCellButton(&window);
    cell->setGeometry(0, 0, 60, 24);
    // InitCell returns false with no owner. The cell still paints its focus, but posts no notice.
    QVERIFY(!cell->InitCell(QStringLiteral("Ph2"), nullptr, 1111, QColor(142, 255, 255), Qt::black));
    QCOMPARE(cell->Owner(), nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The line edit holds the focus at first, so the first grab is of an unfocused cell.
    QVERIFY(other->hasFocus());
    const QImage unfocused = Shown(*cell);
    cell->setFocus();
    QCoreApplication::processEvents();
    const QImage focused = Shown(*cell);
    QCOMPARE(counter.count, 0);
    // The black frame around the whole cell.
    QCOMPARE(QColor(focused.pixel(0, 0)), QColor(Qt::black));
    // Pixel (0,0) is the corner and (59,12) lies on the right edge of the 60x24 cell; the
    // unfocused top edge is not black.
    QCOMPARE(QColor(focused.pixel(59, 12)), QColor(Qt::black));
    QVERIFY(QColor(unfocused.pixel(30, 0)) != QColor(Qt::black));
    // The focus rectangle 4 pixels inside, also when the focus came from the mouse.
    const auto focusMarks = [](const QImage& image) {
        int marks = 0;
        // Column 4 is sampled over rows 6 to 17. Any pixel there that differs from the background
        // counts as part of the focus rectangle.
        for (int y = 6; y < 18; ++y)
            marks += QColor(image.pixel(4, y)) != QColor(142, 255, 255);
        return marks;
    };
    QCOMPARE(focusMarks(unfocused), 0);
    QVERIFY(focusMarks(focused) > 0);
    other->setFocus();
    // The focus is moved away and back by a mouse click, so the mouse path draws the rectangle
    // too.
    QTest::mouseClick(cell, Qt::LeftButton);
    QVERIFY(cell->hasFocus());
    QVERIFY(focusMarks(Shown(*cell)) > 0);
}

void PictureButtonsTest::cellEdges()
{
    QWidget window;
    auto* cell = new CColorCellButton(&window);
    cell->setGeometry(0, 0, 60, 24);
    SetControlId(cell, 1112);
    const QColor background(255, 255, 170);
    // The empty caption leaves the centre pixel at the background colour, so the checks can tell
    // the edges from the text.
    QVERIFY(cell->InitCell(QString(), &window, 1112, background, Qt::black));
    window.show();

    // Raised: light above, dark below; sunken while pressed: the reverse; etched when
    // disabled: neither the raised nor the sunken edge.
    const QImage raised = Shown(*cell);
    QCOMPARE(QColor(raised.pixel(30, 12)), background);
    // The top row is lighter than the bottom row while raised, and darker while sunken.
    QVERIFY(qGray(raised.pixel(30, 0)) > qGray(raised.pixel(30, 23)));
    cell->setDown(true);
    const QImage sunken = Shown(*cell);
    QVERIFY(qGray(sunken.pixel(30, 0)) < qGray(sunken.pixel(30, 23)));
    cell->setDown(false);
    cell->setEnabled(false);
    const QImage etched = Shown(*cell);
    QVERIFY(etched != raised);
    QVERIFY(etched != sunken);
    QCOMPARE(QColor(etched.pixel(30, 12)), background);
    // Disabled is looked at before pressed.
    cell->setDown(true);
    QCOMPARE(Shown(*cell), etched);
}

void PictureButtonsTest::cellKeepsItsLaidOutSize()
{
    QWidget page;
    // The placeholder's 33x17 geometry is what the cell must keep; unlike the bitmap button, it is
    // not resized.
    auto* placeholder = new QPushButton(&page);
    placeholder->setGeometry(5, 6, 33, 17);
    placeholder->setText(QStringLiteral("laid out"));
    SetControlId(placeholder, 1113);
    auto* cell = new CColorCellButton;
    // The cell starts without a parent. InitCell puts it in the placeholder's place on the page.
    QVERIFY(cell->InitCell(QStringLiteral("FA"), &page, 1113, Qt::white, Qt::blue));
    QCOMPARE(cell->geometry(), QRect(5, 6, 33, 17));
    // The cell answers to the id in the placeholder's place and shows its own caption,
    // drawn in the text colour on the background.
    QCOMPARE(findControl(&page, 1113), static_cast<QWidget*>(cell));
    QCOMPARE(cell->text(), QStringLiteral("FA"));
    page.show();
    const QImage shown = Shown(*cell);
    int blue = 0;
    int white = 0;
    // Every pixel is counted: blue caption text on a white background gives some blue pixels and
    // more white ones.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            blue += QColor(shown.pixel(x, y)) == QColor(Qt::blue) ? 1 : 0;
            white += QColor(shown.pixel(x, y)) == QColor(Qt::white) ? 1 : 0;
        }
    }
    QVERIFY(blue > 0);
    QVERIFY(white > blue);
}

QTEST_MAIN(PictureButtonsTest)
#include "PictureButtonsTest.moc"
