#include "tools/module_grid.h"

#include <cmath>
#include <vector>

namespace lumetra::tool {
namespace {

// Half the largest symbol (151 modules) and its quiet ring.
constexpr int kMostRings = 76;
// The first ring that may be a quiet zone lies outside the bullseye and its mode message; a ring
// counts as quiet with 95 % of its modules light (a scan has specks).
constexpr int kInnermostEdge = 7;
constexpr double kQuietShare = 0.95;
constexpr int kPixelsPerModule = 4;
constexpr int kFrameModules = 2;
constexpr double kDegree = 3.14159265358979323846 / 180;

} // namespace

std::optional<GreyImage> SampleModules(const GreyImage& page, const Bullseye& at) {
    const int side = 2 * kMostRings + 1;
    const double c = std::cos(at.angle * kDegree) * at.module;
    const double s = std::sin(at.angle * kDegree) * at.module;
    std::vector<double> grey(static_cast<size_t>(side) * side);
    const auto value = [&](int column, int row) -> double& {
        return grey[static_cast<size_t>(row + kMostRings) * side + column + kMostRings];
    };
    for (int row = -kMostRings; row <= kMostRings; ++row)
        for (int column = -kMostRings; column <= kMostRings; ++column)
            value(column, row) =
                Bilinear(page, at.x + column * c - row * s, at.y + column * s + row * c);

    // The bullseye's rings (dark at even distances from the centre, light at odd, out to 4)
    // give the dark and light a blurred scan shows for single modules.
    double dark = 0, light = 0;
    int darkCount = 0, lightCount = 0;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -4; column <= 4; ++column) {
            const int ring = std::max(std::abs(row), std::abs(column));
            (ring % 2 == 0 ? dark : light) += value(column, row);
            ++(ring % 2 == 0 ? darkCount : lightCount);
        }
    }
    const double threshold = (dark / darkCount + light / lightCount) / 2;
    const auto isLight = [&](int column, int row) { return value(column, row) > threshold; };

    for (int ring = kInnermostEdge; ring <= kMostRings; ++ring) {
        int lightModules = 0;
        for (int k = -ring; k < ring; ++k)
            lightModules +=
                isLight(k, -ring) + isLight(ring, k) + isLight(-k, ring) + isLight(-ring, -k);
        if (lightModules < kQuietShare * 8 * ring) continue;
        const int modules = 2 * (ring - 1 + kFrameModules) + 1;
        GreyImage symbol{modules * kPixelsPerModule, modules * kPixelsPerModule, {}};
        symbol.pixels.assign(static_cast<size_t>(symbol.width) * symbol.height, 255);
        const int offset = ring - 1 + kFrameModules;
        for (int y = 0; y < symbol.height; ++y) {
            for (int x = 0; x < symbol.width; ++x) {
                const int column = x / kPixelsPerModule - offset;
                const int row = y / kPixelsPerModule - offset;
                if (std::abs(column) < ring && std::abs(row) < ring && !isLight(column, row))
                    symbol.pixels[static_cast<size_t>(y) * symbol.width + x] = 0;
            }
        }
        return symbol;
    }
    return std::nullopt;
}

} // namespace lumetra::tool
