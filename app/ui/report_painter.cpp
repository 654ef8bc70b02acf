/*
 * Paints laid-out report pages on any device. paintReportPage makes a PagePainter that turns
 * millimetres into device pixels at the given resolution and draws each DrawOp by kind. Text is
 * fitted by FittedText and clipped to its box; pictures are looked up by the op's text and turned
 * into images by barcodeImage. Line widths are fixed in millimetres, so they print the same at
 * every resolution.
 */
#include "app/ui/report_painter.h"

#include "app/ui/fitted_text.h"

#include <QPainter>
#include <QPen>

namespace {

// Line widths are device pixels of a 96-dpi screen, as the forms were drawn.
constexpr double thinLine = 25.4 / 96;
// About 0.26 mm thin and 0.53 mm thick.
constexpr double thickLine = 2 * thinLine;
// The two strokes of a double line lie this far apart.
constexpr double doubleGap = 2 * thinLine;

class PagePainter {
public:
    // At 300 dpi the scale is 300 / 25.4 ≈ 11.8 pixels per millimetre, so a thin line is about 3.1
    // pixels wide.
    PagePainter(QPainter& painter, const QHash<QString, MonoPicture>& pictures, double dotsPerInch)
        : painter(painter), pictures(pictures), scale(dotsPerInch / 25.4) {}

    void paint(const DrawOp& op) {
        switch (op.kind) {
        case DrawOp::Kind::Text:
            paintText(op);
            break;
        case DrawOp::Kind::Line:
            paintLine(op);
            break;
        case DrawOp::Kind::Rectangle:
            painter.setPen(pen(op.weight));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(device(op.box));
            break;
        case DrawOp::Kind::Picture:
            paintPicture(op);
            break;
        }
    }

private:
    QRectF device(QRectF mm) const {
        return {mm.left() * scale, mm.top() * scale, mm.width() * scale, mm.height() * scale};
    }
    QPointF device(QPointF mm) const { return mm * scale; }

    QPen pen(LineWeight weight) const {
        QPen result(Qt::black, (weight == LineWeight::Thick ? thickLine : thinLine) * scale);
        // Flat caps end each stroke at its end points, so lines meet frames without overshooting.
        result.setCapStyle(Qt::FlatCap);
        return result;
    }

    void paintLine(const DrawOp& op) {
        painter.setPen(pen(op.weight));
        const QLineF line(device(op.box.topLeft()), device(op.box.bottomRight()));
        if (op.weight != LineWeight::Double) {
            painter.drawLine(line);
            return;
        }
        // Across the line's direction: down for a horizontal line, right for a vertical one.
        const QPointF apart = op.box.height() == 0 ? QPointF(0, doubleGap / 2 * scale)
                                                   : QPointF(doubleGap / 2 * scale, 0);
        painter.drawLine(line.translated(-apart));
        painter.drawLine(line.translated(apart));
    }

    void paintText(const DrawOp& op) {
        if (op.text.isEmpty()) return;
        painter.save();
        // Clipped to the box, so text fitted at the minimum size never spills onto its neighbours.
        painter.setClipRect(device(op.box));
        FittedText(op).draw(painter, scale);
        painter.restore();
    }

    void paintPicture(const DrawOp& op) {
        const QImage image = barcodeImage(pictures.value(op.text));
        if (image.isNull()) return;
        painter.save();
        // No smoothing, so barcode bars keep sharp edges when scaled.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(device(op.box), image);
        painter.restore();
    }

    QPainter& painter;
    const QHash<QString, MonoPicture>& pictures;
    double scale; // device pixels per millimetre
};

} // namespace

QImage barcodeImage(const MonoPicture& picture) {
    // Each row takes a byte for every 8 pixels, rounded up: width 13 gives 2 bytes.
    const qsizetype rowBytes = (picture.width + 7) / 8;
    // The stride must hold a row and the bits must hold every row, or an empty image is returned.
    if (picture.isNull() || picture.stride < rowBytes ||
        picture.bits.size() < qsizetype(picture.height) * picture.stride)
        return {};
    QImage image(picture.width, picture.height, QImage::Format_Mono);
    // Index 0 is black and index 1 white, so a set bit paints white.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < picture.height; ++y)
        memcpy(image.scanLine(y), picture.bits.constData() + qsizetype(y) * picture.stride,
               rowBytes);
    return image;
}

void paintReportPage(QPainter& painter, const LaidOutPage& page,
                     const QHash<QString, MonoPicture>& pictures, double dotsPerInch) {
    PagePainter pagePainter(painter, pictures, dotsPerInch);
    for (const DrawOp& op : page.ops) pagePainter.paint(op);
}
