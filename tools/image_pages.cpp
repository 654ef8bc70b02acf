#include "tools/image_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <poppler-qt6.h>

namespace lumetra::tool {
namespace {

// A4 at 600 dpi is 35 million pixels.
constexpr double kMaxPagePixels = 64e6;
// Qt refuses images above 128 MB, which a 600 dpi A4 colour scan (140 MB as 32-bit pixels)
// already is; an A4 page at 1200 dpi is 560 MB.
constexpr int kMostImageMegabytes = 1024;

GreyImage GreyOf(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    const QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    GreyImage image{grey.width(), grey.height(), {}};
    image.pixels.resize(static_cast<size_t>(grey.width()) * static_cast<size_t>(grey.height()));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        std::copy(row, row + grey.width(),
                  image.pixels.begin() + static_cast<ptrdiff_t>(y) * grey.width());
    }
    return image;
}

std::optional<std::vector<GreyImage>> PdfPages(const QByteArray& bytes, int dpi) {
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document || document->isLocked()) return std::nullopt;
    document->setRenderHint(Poppler::Document::Antialiasing);
    std::vector<GreyImage> pages;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page) return std::nullopt;
        // A page far larger than paper is rendered coarser rather than not at all.
        const QSizeF points = page->pageSizeF();
        const double pixels = points.width() * points.height() * dpi * dpi / (72.0 * 72.0);
        const double pageDpi =
            pixels > kMaxPagePixels ? dpi * std::sqrt(kMaxPagePixels / pixels) : dpi;
        const QImage picture = page->renderToImage(pageDpi, pageDpi);
        if (picture.isNull()) return std::nullopt;
        pages.push_back(GreyOf(picture));
    }
    return pages;
}

} // namespace

std::optional<std::vector<GreyImage>> ReadPages(std::string_view content, int pdfDpi) {
    const QByteArray bytes(content.data(), static_cast<qsizetype>(content.size()));
    if (content.starts_with("%PDF-")) return PdfPages(bytes, pdfDpi);
    // The tool's own reader first: it takes the library's BMP files and every Netpbm variant.
    if (std::optional<GreyImage> image = ParseImage(content)) return std::vector{std::move(*image)};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader::setAllocationLimit(kMostImageMegabytes);
    QImageReader reader(&buffer);
    std::vector<GreyImage> pages;
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        const QImage picture = reader.read();
        if (picture.isNull()) break;
        pages.push_back(GreyOf(picture));
        reader.jumpToNextImage();
    }
    if (pages.empty()) return std::nullopt;
    return pages;
}

} // namespace lumetra::tool
