// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

// keelmark-art preview OUT.png [NAME...]
//     renders every race, weapon type and decorative picture at 1x and 2x, and the
//     interface pictures of the NAMEs, into one sheet
// keelmark-art interfaces OUTDIR [--layouts FILE] NAME...
//     writes NAME-n.bmp and NAME-a.bmp for every NAME, and UINA.bmp, as 24-bit bitmaps;
//     with a hard-point layout file the "-a" pictures mark only the slots it lists
#include "art/ArtPainters.h"
#include "art/RaceArtCatalog.h"
#include "art/ShipInterfaceArt.h"
#include "art/TypeArtCatalog.h"
#include "data/HardpointLayouts.h"
#include "util/AsciiCase.h"
#include "util/FileIO.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

using namespace keelmark::art;

using Painter = std::function<bool(QPainter&, const QRectF&)>;

// The image has size times ratio pixels, but its device pixel ratio lets the painter draw in the
// logical coordinates of `size`; the painter's result is not used.
QImage Render(const QSize& size, double ratio, const Painter& paint)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Lays pictures out left to right on a fixed 2200 by 3200 canvas: 10 pixels of margin, 6 between
// pictures, 10 between rows, each row as high as its tallest picture.
struct Sheet {
    QImage image{2200, 3200, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    QPoint cursor{10, 10};
    int rowHeight = 0;

    Sheet()
    {
        image.fill(QColor(0xd4, 0xd0, 0xc8));
        painter.begin(&image);
    }
    void Place(const QImage& picture)
    {
        // The size is in pixels, so a 2x picture takes twice the room: a 50 by 50 race picture at
        // 2x fills 100 by 100.
        const QSize size = picture.size();
        if (cursor.x() + size.width() > image.width() - 10)
            NewRow();
        QImage physical = picture;
        // Resetting the ratio to 1 draws the picture pixel for pixel instead of scaling it back to
        // its logical size.
        physical.setDevicePixelRatio(1.0);
        painter.drawImage(cursor, physical);
        cursor.rx() += size.width() + 6;
        rowHeight = std::max(rowHeight, size.height());
    }
    void NewRow()
    {
        cursor = QPoint(10, cursor.y() + rowHeight + 10);
        rowHeight = 0;
    }
};

// The sheet holds the named interface pictures with the missing-interface picture after them, then
// race, type and decorative pictures, each set at 1x and then at 2x.
int Preview(const char* out, const QStringList& interfaces)
{
    Sheet sheet;
    for (const QString& name : interfaces) {
        const std::string latin = name.toStdString();
        sheet.Place(RenderShipInterface(latin, ShipInterfaceView::Normal));
        sheet.Place(RenderShipInterface(latin, ShipInterfaceView::Alternate));
    }
    if (!interfaces.isEmpty()) {
        sheet.Place(RenderMissingInterface());
        sheet.NewRow();
    }
    for (double ratio : {1.0, 2.0}) {
        for (Face face : {Face::Up, Face::Down}) {
            // Down faces are drawn only for race pictures that have one.
            for (std::string_view name : RacePictureNames())
                if (face == Face::Up || RacePictureHasDown(name))
                    sheet.Place(Render(QSize(50, 50), ratio, [&](QPainter& p, const QRectF& r) {
                        return PaintRacePicture(p, r, name, face);
                    }));
            sheet.NewRow();
        }
    }
    for (double ratio : {1.0, 2.0}) {
        for (Face face : {Face::Up, Face::Down, Face::Disabled}) {
            for (std::string_view name : TypePictureNames())
                if (face != Face::Disabled || TypePictureHasDisabled(name))
                    sheet.Place(Render(QSize(60, 42), ratio, [&](QPainter& p, const QRectF& r) {
                        return PaintTypePicture(p, r, name, face);
                    }));
            sheet.NewRow();
        }
    }
    for (double ratio : {1.0, 2.0}) {
        for (int id : {932, 934, 935, 936, 937, 938})
            sheet.Place(Render(QSize(334, 292), ratio, [&](QPainter& p, const QRectF& r) {
                return PaintDecorativePicture(p, r, id);
            }));
        sheet.NewRow();
    }
    sheet.painter.end();
    // The final NewRow leaves the cursor below the last row, so the saved sheet is cut 10 pixels
    // below it, never past the canvas.
    const QImage used = sheet.image.copy(0, 0, sheet.image.width(), std::min(sheet.image.height(), sheet.cursor.y() + 10));
    if (!used.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// The slot codes of the layout that `layouts` lists under `name` (letter case aside);
// none when it lists no such name.
std::optional<HardpointCodes> CodesOf(const keelmark::HardpointLayouts& layouts, const QString& name)
{
    // The first layout whose name matches ignoring ASCII case wins; its slot codes are copied one
    // by one and converted to int.
    const std::string wanted = name.toStdString();
    for (const keelmark::HardpointLayout& layout : layouts.Entries()) {
        if (!keelmark::EqualsIgnoringAsciiCase(layout.name, wanted))
            continue;
        HardpointCodes codes{};
        for (std::size_t slot = 0; slot < codes.size(); ++slot)
            codes[slot] = static_cast<int>(layout.slotCodes[slot]);
        return codes;
    }
    return std::nullopt;
}

bool WriteBmp(const QDir& folder, const QString& fileName, const QImage& image)
{
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeBmp24(image)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

int Interfaces(const QStringList& args)
{
    // Returning 2 makes main print the usage.
    if (args.isEmpty())
        return 2;
    const QDir folder(args.first());
    QStringList names = args.mid(1);
    keelmark::HardpointLayouts layouts;
    // The --layouts option may come anywhere among the names; it is removed from them together
    // with its file name.
    const qsizetype layoutsAt = names.indexOf(QStringLiteral("--layouts"));
    if (layoutsAt >= 0) {
        // A --layouts option without a file name after it is a usage error.
        if (layoutsAt + 1 >= names.size())
            return 2;
        // An unreadable layout file lists nothing: every hard point is marked.
        std::string text;
        if (keelmark::ReadWholeFile(names[layoutsAt + 1].toStdString(), text))
            layouts = keelmark::HardpointLayouts::Parse(text);
        names.remove(layoutsAt, 2);
    }
    // UINA.bmp is written first; a failed write prints a message but the remaining files are still
    // written.
    bool ok = WriteBmp(folder, QStringLiteral("UINA.bmp"), RenderMissingInterface());
    for (const QString& name : names) {
        const std::string latin = name.toStdString();
        const std::optional<HardpointCodes> codes = CodesOf(layouts, name);
        // WriteBmp comes before && ok, so it still runs after an earlier failure.
        ok = WriteBmp(folder, name + QStringLiteral("-n.bmp"), RenderShipInterface(latin, ShipInterfaceView::Normal)) && ok;
        ok = WriteBmp(folder, name + QStringLiteral("-a.bmp"),
                      RenderShipInterface(latin, ShipInterfaceView::Alternate, codes)) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering needs no display: the offscreen platform is used unless QT_QPA_PLATFORM is already
    // set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    int result = 2;
    // argv[2] is the OUT.png argument itself, and the names follow it.
    if (mode == QStringLiteral("preview") && !args.isEmpty())
        result = Preview(argv[2], args.mid(1));
    else if (mode == QStringLiteral("interfaces"))
        result = Interfaces(args);
    // An unknown mode, a missing argument or a usage error from Interfaces all leave 2 here, and
    // only then is the usage printed.
    if (result == 2)
        std::fprintf(stderr, "usage: keelmark-art preview OUT.png [NAME...]\n"
                             "       keelmark-art interfaces OUTDIR [--layouts FILE] NAME...\n");
    return result;
}
