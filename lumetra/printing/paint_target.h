#pragma once

#include <cstdint>

#include "lumetra/api/lumetra.h"
#include "lumetra/output/module_matrix.h"

namespace lumetra {

// The painting of PrintSize and PrintSizeEx into the system's kind of target (a raster on Linux,
// a new bitmap on Windows); lumetra/platform implements it.

// Empties the target before anything else happens.
void ClearTarget(LumxPaintTarget target) noexcept;

// Paints the matrix, `scale` pixels per module, dark modules black and everything else white; 0,
// or the export's result code.
int32_t Paint(LumxPaintTarget target, const ModuleMatrix& matrix, int scale);

} // namespace lumetra
