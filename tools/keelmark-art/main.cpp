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

#include <QDir>
#include <QFile>
#include <QFont>
#include <QMap>
#include <QStringList>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cctype>
#include <cstdio>
#include <functional>

namespace {

using namespace keelmark::art;

using Painter = std::function<bool(QPainter&, const QRectF&)>;

QImage Render(const QSize& size, double ratio, const Painter& paint)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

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
        const QSize size = picture.size();
        if (cursor.x() + size.width() > image.width() - 10)
            NewRow();
        QImage physical = picture;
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
    const QImage used = sheet.image.copy(0, 0, sheet.image.width(), std::min(sheet.image.height(), sheet.cursor.y() + 10));
    if (!used.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// Hard-point layout lines: a name, a comma, then 25 codes separated by commas.
QMap<QString, HardpointCodes> ReadLayouts(const QString& path)
{
    QMap<QString, HardpointCodes> layouts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return layouts;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || !std::isalpha(static_cast<unsigned char>(line[0])))
            continue;
        const QList<QByteArray> fields = line.split(',');
        HardpointCodes codes{};
        for (int slot = 0; slot < 25 && slot + 1 < fields.size(); ++slot) {
            const QByteArray code = fields[slot + 1].trimmed();
            codes[static_cast<std::size_t>(slot)] = code == "1" ? 1 : code == "2" ? 2 : 0;
        }
        layouts.insert(QString::fromLatin1(fields[0]).toLower(), codes);
    }
    return layouts;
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
    if (args.isEmpty())
        return 2;
    const QDir folder(args.first());
    QStringList names = args.mid(1);
    QMap<QString, HardpointCodes> layouts;
    const qsizetype layoutsAt = names.indexOf(QStringLiteral("--layouts"));
    if (layoutsAt >= 0) {
        if (layoutsAt + 1 >= names.size())
            return 2;
        layouts = ReadLayouts(names[layoutsAt + 1]);
        names.remove(layoutsAt, 2);
    }
    bool ok = WriteBmp(folder, QStringLiteral("UINA.bmp"), RenderMissingInterface());
    for (const QString& name : names) {
        const std::string latin = name.toStdString();
        std::optional<HardpointCodes> codes;
        if (const auto it = layouts.constFind(name.toLower()); it != layouts.constEnd())
            codes = *it;
        ok = WriteBmp(folder, name + QStringLiteral("-n.bmp"), RenderShipInterface(latin, ShipInterfaceView::Normal)) && ok;
        ok = WriteBmp(folder, name + QStringLiteral("-a.bmp"),
                      RenderShipInterface(latin, ShipInterfaceView::Alternate, codes)) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    int result = 2;
    if (mode == QStringLiteral("preview") && !args.isEmpty())
        result = Preview(argv[2], args.mid(1));
    else if (mode == QStringLiteral("interfaces"))
        result = Interfaces(args);
    if (result == 2)
        std::fprintf(stderr, "usage: keelmark-art preview OUT.png [NAME...]\n"
                             "       keelmark-art interfaces OUTDIR [--layouts FILE] NAME...\n");
    return result;
}
