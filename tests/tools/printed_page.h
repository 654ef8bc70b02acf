#pragma once

#include <string>
#include <vector>

namespace lumetra::test {

// A code image placed on a printed page, in millimetres from the page's top left corner.
struct PlacedCode {
    std::string image; // an image file Qt reads, one pixel per module
    double left = 0;
    double top = 0;
    double side = 0; // printed width; the height keeps the image's proportions
};

// Writes an A4 PDF (QPdfWriter), one page per entry: a few lines of form text and the codes,
// drawn sharp (every module a solid square) as a printed form has them.
void WritePrintedPdf(const std::string& pdf, const std::vector<std::vector<PlacedCode>>& pages);

} // namespace lumetra::test
