/*
 * Writes A4 PDF pages at 600 dots per inch, each with twelve lines of text and any number of code
 * images, for the decoding tests to render and scan. Text drawing needs a QGuiApplication, so a
 * global test environment creates one before the first test and destroys it after the last. Each
 * code image is made pure black and white by MonoImage, then placed at millimetre positions that
 * Dots converts into dots.
 */
#include "printed_page.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <memory>

namespace lumetra::test {
namespace {

// Writer resolution, so painter coordinates are dots at this density; Dots converts millimetres
// into them.
constexpr int kDpi = 600;

// Text needs Qt's font database, which needs an application object: one for the whole test
// program.
class GuiApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Static because QGuiApplication keeps references to argc and argv, which must stay valid
        // for as long as it exists.
        static int argc = 1;
        static char name[] = "tool_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QGuiApplication> application;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

QImage MonoImage(const QImage& picture) {
    QImage mono(picture.size(), QImage::Format_Mono);
    // Index 0 is black and 1 is white; the loop below picks 0 for grey levels under 128 and 1 for
    // the rest.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mono.setPixel(x, y, qGray(picture.pixel(x, y)) < 128 ? 0 : 1);
    return mono;
}

int Dots(double millimetres) {
    // Rounds to the nearest dot: 40 mm gives 40 / 25.4 * 600 = 944.9, so 945 dots.
    return static_cast<int>(millimetres / 25.4 * kDpi + 0.5);
}

} // namespace

void WritePrintedPdf(const std::string& pdf, const std::vector<std::vector<PlacedCode>>& pages) {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kDpi);
    QPainter painter(&writer);
    // Asks for unsmoothed scaling so that enlarged modules keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont font("DejaVu Sans");
    font.setPointSizeF(10);
    painter.setFont(font);
    for (size_t p = 0; p < pages.size(); ++p) {
        // The writer starts with a page already open, so a new one is opened only between pages.
        if (p > 0) writer.newPage();
        for (int line = 0; line < 12; ++line)
            painter.drawText(Dots(15), Dots(60 + 8 * line),
                             QString::fromUtf8("Препроводительная ведомость к сумке № %1, "
                                               "строка %2: 1,005.00 руб.")
                                 .arg(p + 1)
                                 .arg(line + 1));
        for (const PlacedCode& code : pages[p]) {
            // 1-bit with exactly black and white: Qt then writes it losslessly, as the program
            // prints its codes.
            const QImage image = MonoImage(QImage(QString::fromStdString(code.image)));
            if (image.isNull()) {
                ADD_FAILURE() << "cannot read " << code.image;
                continue;
            }
            // Height in millimetres from the image's proportions: a 59 x 19 pixel image drawn 170
            // mm wide is about 54.7 mm high.
            const double height = code.side * image.height() / image.width();
            painter.drawImage(QRect(Dots(code.left), Dots(code.top), Dots(code.side), Dots(height)),
                              image);
        }
    }
}

} // namespace lumetra::test
