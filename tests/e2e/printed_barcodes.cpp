#include "tests/e2e/printed_barcodes.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int renderDpi = 300;
// How far from its spot a printed barcode is looked for; the forms keep other marks farther off.
constexpr double searchMarginMm = 1.5;

// Where the picture's pixel grid starts, from the edges between its pixels: the renderer puts
// each edge at a whole device pixel, which can be a pixel or two off the exact place, so the
// grid's phase is the circular mean of the edges' positions modulo one picture pixel.
double gridOrigin(const QList<int>& edges, double period, int firstDark) {
    double sx = 0;
    double sy = 0;
    for (int edge : edges) {
        const double angle = 2 * M_PI * std::fmod(edge, period) / period;
        sx += std::cos(angle);
        sy += std::sin(angle);
    }
    const double phase = std::atan2(sy, sx) / (2 * M_PI) * period;
    return firstDark + std::remainder(phase - firstDark, period);
}

// The barcode as it came out of the rendered page, found near its spot and sampled at the
// centre of each of the picture's pixels, so the reader sees the library's own grid. Nothing
// when the spot holds no dark pixel.
std::optional<lumetra::tool::GreyImage> sampleBarcode(const QImage& page, const QRectF& boxMm,
                                                      QSize pixels) {
    const double scale = renderDpi / 25.4;
    const QRect search = QRectF(boxMm.topLeft() * scale, boxMm.size() * scale)
                             .adjusted(-searchMarginMm * scale, -searchMarginMm * scale,
                                       searchMarginMm * scale, searchMarginMm * scale)
                             .toRect()
                             .intersected(page.rect());
    const auto isDark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    QRect dark;
    for (int y = search.top(); y <= search.bottom(); ++y)
        for (int x = search.left(); x <= search.right(); ++x)
            if (isDark(x, y)) dark |= QRect(x, y, 1, 1);
    if (dark.isEmpty()) return std::nullopt;
    // Printed at its own size: one picture pixel per 1/96 inch.
    EXPECT_NEAR(dark.width() / scale, boxMm.width(), 0.5);
    EXPECT_NEAR(dark.height() / scale, boxMm.height(), 0.5);

    QList<int> across;
    QList<int> down;
    for (int y = dark.top() + 1; y <= dark.bottom(); ++y)
        for (int x = dark.left() + 1; x <= dark.right(); ++x) {
            if (isDark(x, y) != isDark(x - 1, y)) across += x;
            if (isDark(x, y) != isDark(x, y - 1)) down += y;
        }
    const double period = renderDpi / pictureDotsPerInch;
    const double left = gridOrigin(across, period, dark.left());
    const double top = gridOrigin(down, period, dark.top());
    lumetra::tool::GreyImage image{pixels.width(), pixels.height(), {}};
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const int px =
                std::clamp(int(std::floor(left + (x + 0.5) * period)), 0, page.width() - 1);
            const int py =
                std::clamp(int(std::floor(top + (y + 0.5) * period)), 0, page.height() - 1);
            image.pixels.push_back(isDark(px, py) ? 0 : 255);
        }
    return image;
}

} // namespace

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<BarcodeSpot> barcodeSpotsOf(const QList<LaidOutPage>& pages) {
    QList<BarcodeSpot> spots;
    for (int i = 0; i < pages.size(); ++i)
        for (const DrawOp& op : pages[i].ops)
            if (op.kind == DrawOp::Kind::Picture) spots += BarcodeSpot{i + 1, op.text, op.box};
    return spots;
}

QList<ReadBarcode> readPrintedBarcodes(const QString& pdf, const QList<BarcodeSpot>& spots,
                                       QSize pictureSize, const QDir& work) {
    const QString prefix = QFileInfo(pdf).completeBaseName();
    runTool("pdftoppm",
            {"-r", QString::number(renderDpi), "-gray", "-png", pdf, work.filePath(prefix)});
    QList<ReadBarcode> found;
    for (const BarcodeSpot& spot : spots) {
        const QImage page(work.filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(spot.page)));
        if (page.isNull()) {
            ADD_FAILURE() << "page " << spot.page << " not rendered";
            continue;
        }
        EXPECT_NEAR(page.width(), 210 / 25.4 * renderDpi, 2);
        EXPECT_NEAR(page.height(), 297 / 25.4 * renderDpi, 2);
        ReadBarcode read{spot.page, spot.view, {}, {}};
        const auto sampled = sampleBarcode(page, spot.box, pictureSize);
        read.symbols =
            sampled ? lumetra::tool::ReadSymbols(*sampled) : lumetra::tool::SymbolBytes{12, {}};
        if (read.symbols.result == 0) read.decoded = lumetra::DecodePrepared(read.symbols.bytes);
        found += read;
    }
    return found;
}
