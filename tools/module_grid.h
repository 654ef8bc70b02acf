#pragma once

#include <optional>

#include "tools/bullseye_finder.h"
#include "tools/grey_image.h"

namespace lumetra::tool {

// The symbol round a bullseye read module by module: each module's middle is sampled on the page
// (bilinear) on the grid the bullseye's centre, ring width and turn give, parted into dark and
// light by the bullseye's own rings, and drawn square, a few pixels a module, in a white frame.
// The symbol ends at the first ring of light modules outside the mode message. Nothing when no
// such ring lies within the largest symbol.
std::optional<GreyImage> SampleModules(const GreyImage& page, const Bullseye& at);

} // namespace lumetra::tool
