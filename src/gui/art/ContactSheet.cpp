// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "art/ContactSheet.h"

#include "art/ArtStyle.h"
#include "art/PictureLibrary.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <functional>
#include <vector>

namespace keelmark::art {

namespace {

// All sizes are in logical pixels; only RenderContactSheet scales them to device pixels. kGap
// separates the faces inside one cell, and kCellGap separates cells and rows.
constexpr int kSheetWidth = 1180;
constexpr int kMargin = 16;
constexpr int kGap = 6;
constexpr int kCellGap = 18;
constexpr int kNameHeight = 14;
constexpr int kHeadingHeight = 26;

const QColor kSheetColor(0xf0, 0xf0, 0xf0);

/// One cell of the sheet: its size and how to paint it at a top-left corner.
struct Cell {
    // LayOut reads this size to place and wrap cells before any painting, so it must cover what
    // paint draws.
    QSize size;
    // Captures everything by value, so the cell stays usable after the function that built it has
    // returned.
    std::function<void(QPainter&, QPoint)> paint;
};

struct Group {
    QString title;
    std::vector<Cell> cells;
};

void PaintMissing(QPainter& painter, const QRect& box)
{
    painter.save();
    painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // QRect's right and bottom edges are inclusive, so shrinking by one keeps the dashed outline
    // inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.restore();
}

void PaintName(QPainter& painter, const QRect& box, const QString& name)
{
    painter.save();
    painter.setFont(PictureFont(9, false));
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, name);
    painter.restore();
}

/// A family's faces side by side, each with its full picture name below.
Cell FamilyCell(const PictureLibrary::Family& family, qreal ratio)
{
    PictureLibrary& library = PictureLibrary::Instance();
    const QStringList names = family.PictureNames();
    const QFontMetrics metrics(PictureFont(9, false));
    // Each column is as wide as its picture or its name plus two, whichever is larger, with kGap
    // between columns. Two 40-pixel faces whose names measure 50 give columns of 52 and a width of
    // 52 + 6 + 52 = 110. The height is the tallest face plus the name band.
    int width = 0;
    int height = 0;
    std::vector<int> columns;
    for (const QString& name : names) {
        const QSize size = library.PictureSize(name);
        const int column = qMax(size.width(), metrics.horizontalAdvance(name) + 2);
        columns.push_back(column);
        width += column + (width ? kGap : 0);
        height = qMax(height, size.height());
    }
    height += kNameHeight + 2;
    return Cell{QSize(width, height), [names, columns, ratio, height](QPainter& painter, QPoint at) {
                    PictureLibrary& pictures = PictureLibrary::Instance();
                    int x = at.x();
                    for (qsizetype i = 0; i < names.size(); ++i) {
                        const QSize size = pictures.PictureSize(names[i]);
                        // The size is queried again at paint time and the face is centred in its
                        // column. All the names sit in the band at the cell's bottom, so they line
                        // up even under shorter faces.
                        const QRect box(QPoint(x + (columns[static_cast<std::size_t>(i)] - size.width()) / 2, at.y()), size);
                        const QPixmap picture = pictures.Picture(names[i], ratio);
                        if (picture.isNull())
                            PaintMissing(painter, box);
                        else
                            painter.drawPixmap(box.topLeft(), picture);
                        PaintName(painter, QRect(x, at.y() + height - kNameHeight, columns[static_cast<std::size_t>(i)], kNameHeight),
                                  names[i]);
                        x += columns[static_cast<std::size_t>(i)] + kGap;
                    }
                }};
}

Cell DecorativeCell(int id, qreal ratio)
{
    // The size is looked up by the id as text, while the picture is fetched by the integer id.
    const QSize size = PictureLibrary::Instance().PictureSize(QString::number(id));
    return Cell{QSize(size.width(), size.height() + kNameHeight + 2),
                [id, ratio, size](QPainter& painter, QPoint at) {
                    const QPixmap picture = PictureLibrary::Instance().Picture(id, ratio);
                    const QRect box(at, size);
                    if (picture.isNull())
                        PaintMissing(painter, box);
                    else
                        painter.drawPixmap(at, picture);
                    // Because box.bottom() is the box's last row, the label starts at the
                    // picture's top plus its height plus one, inside the kNameHeight + 2 rows
                    // added to the cell.
                    PaintName(painter, QRect(at.x(), box.bottom() + 2, size.width(), kNameHeight),
                              QString::number(id));
                }};
}

Cell IconCell(const QString& resource, int pixels, qreal ratio)
{
    // The label is the resource's last path segment and the size, so ":/icons/open.svg" at 16
    // becomes "open.svg 16".
    const QString name = resource.section(u'/', -1) + QStringLiteral(" %1").arg(pixels);
    const QFontMetrics metrics(PictureFont(9, false));
    const int width = qMax(pixels, metrics.horizontalAdvance(name) + 2);
    return Cell{QSize(width, pixels + kNameHeight + 2),
                [resource, pixels, ratio, width, name](QPainter& painter, QPoint at) {
                    const QIcon icon(resource);
                    // The icon is rendered at the sheet's ratio and drawn into a box of `pixels`
                    // logical pixels, centred across the cell's width.
                    const QPixmap picture = icon.pixmap(QSize(pixels, pixels), ratio);
                    const QRect box(QPoint(at.x() + (width - pixels) / 2, at.y()), QSize(pixels, pixels));
                    if (picture.isNull())
                        PaintMissing(painter, box);
                    else
                        painter.drawPixmap(box, picture);
                    PaintName(painter, QRect(at.x(), box.bottom() + 2, width, kNameHeight), name);
                }};
}

std::vector<Group> CollectGroups(qreal ratio)
{
    std::vector<Group> groups;
    for (const PictureLibrary::Family& family : PictureLibrary::Instance().Families()) {
        // Only consecutive families with the same group title share a heading. A title that comes
        // back after another one starts a second group, so the heading order follows Families().
        if (groups.empty() || groups.back().title != family.group)
            groups.push_back(Group{family.group, {}});
        groups.back().cells.push_back(FamilyCell(family, ratio));
    }
    Group decorative{QStringLiteral("Number page pictures"), {}};
    for (int id : PictureLibrary::DecorativeIds())
        decorative.cells.push_back(DecorativeCell(id, ratio));
    groups.push_back(std::move(decorative));

    Group icons{QStringLiteral("Toolbar and application icons"), {}};
    // Five toolbar icons at 16 and 32 pixels, plus the application icon at three sizes, make
    // thirteen cells.
    for (const char* name : {"open", "save", "cut", "copy", "paste"}) {
        const QString resource = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        icons.cells.push_back(IconCell(resource, 16, ratio));
        icons.cells.push_back(IconCell(resource, 32, ratio));
    }
    for (int pixels : {16, 32, 64})
        icons.cells.push_back(IconCell(QStringLiteral(":/icons/keelmark.svg"), pixels, ratio));
    groups.push_back(std::move(icons));
    return groups;
}

/// Places the cells row by row; with `painter` it also paints them. Returns the height.
int LayOut(const std::vector<Group>& groups, QPainter* painter)
{
    int y = kMargin;
    for (const Group& group : groups) {
        if (painter) {
            painter->save();
            painter->setFont(PictureFont(14));
            painter->setPen(QColor(0x1f, 0x2d, 0x45));
            painter->drawText(QRect(kMargin, y, kSheetWidth - 2 * kMargin, kHeadingHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, group.title);
            painter->restore();
        }
        y += kHeadingHeight;
        int x = kMargin;
        int rowHeight = 0;
        for (const Cell& cell : group.cells) {
            // A cell wraps when it would cross the right margin, unless it is the first in its
            // row; a cell wider than the sheet therefore sits alone and overflows instead of
            // wrapping endlessly. With the limit 1180 - 16 = 1164, a 200-wide cell at x = 1000
            // moves to the next row.
            if (x > kMargin && x + cell.size.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kCellGap;
                rowHeight = 0;
            }
            if (painter)
                cell.paint(*painter, QPoint(x, y));
            x += cell.size.width() + kCellGap;
            rowHeight = qMax(rowHeight, cell.size.height());
        }
        // Every group, even an empty one, adds its heading plus kCellGap + 4 below its last row.
        y += rowHeight + kCellGap + 4;
    }
    return y + kMargin;
}

} // namespace

QImage RenderContactSheet(qreal devicePixelRatio)
{
    // The negated comparison also catches NaN, which fails `> 0`. Zero, negatives, NaN and ratios
    // above 8 all fall back to 1.
    if (!(devicePixelRatio > 0) || devicePixelRatio > 8)
        devicePixelRatio = 1.0;
    const std::vector<Group> groups = CollectGroups(devicePixelRatio);
    // The first pass only measures. The same groups are painted in the second pass, so the image
    // height and every position agree.
    const int height = LayOut(groups, nullptr);
    // The pixel size is the logical size times the ratio, rounded up, so at 1.5 the width is 1770.
    // RGB32 has no alpha, so the fill gives the whole sheet an opaque background.
    QImage sheet(static_cast<int>(std::ceil(kSheetWidth * devicePixelRatio)),
                 static_cast<int>(std::ceil(height * devicePixelRatio)), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(devicePixelRatio);
    sheet.fill(kSheetColor);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    LayOut(groups, &painter);
    painter.end();
    return sheet;
}

bool WriteContactSheet(const QString& path, qreal devicePixelRatio, QString* error)
{
    // The format is fixed to PNG whatever extension `path` has.
    QImageWriter writer(path, "png");
    if (writer.write(RenderContactSheet(devicePixelRatio)))
        return true;
    // `error` may be null, and it is left untouched on success.
    if (error)
        *error = writer.errorString();
    return false;
}

} // namespace keelmark::art
