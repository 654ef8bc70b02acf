#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/grey_image.h"

namespace lumetra::tool {

// The pages of an image or PDF file as grey images: every page of a PDF (rendered at `pdfDpi`),
// every frame of a TIFF or GIF, the one picture of PNG, JPEG, BMP and PNM. Transparent parts are
// white. Nothing when the content is none of these, or damaged, or too large to hold.
std::optional<std::vector<GreyImage>> ReadPages(std::string_view content, int pdfDpi = 300);

} // namespace lumetra::tool
