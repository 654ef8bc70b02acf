#pragma once

#include <vector>

#include "tools/grey_image.h"

namespace lumetra::tool {

// Where an Aztec symbol's centre is: its bullseye, square dark and light rings of one module
// each. `module` is the ring width in pixels, `angle` the turn of the rings' sides against the
// page's axes in degrees, 0 to 90.
struct Bullseye {
    double x = 0;
    double y = 0;
    double module = 0;
    double angle = 0;
};

// The grey level that best parts a page's dark from its light (Otsu's method); darker or equal
// is dark.
int DarkThreshold(const GreyImage& page);

// The bullseyes on a page, in reading order (top to bottom, then left to right), at most `most`.
std::vector<Bullseye> FindBullseyes(const GreyImage& page, size_t most);

} // namespace lumetra::tool
