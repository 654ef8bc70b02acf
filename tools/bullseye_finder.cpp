#include "tools/bullseye_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace lumetra::tool {
namespace {

// Runs through the centre: the dark centre and four rings on either side, the innermost rings of
// compact and full-range symbols alike.
constexpr int kRuns = 9;
constexpr double kTolerance = 0.5;
constexpr double kSmallestModule = 1.5;

struct Run {
    int start;
    int length;
    bool dark;
};

} // namespace

int DarkThreshold(const GreyImage& page) {
    std::array<uint64_t, 256> histogram{};
    for (const uint8_t value : page.pixels) ++histogram[value];
    const double total = static_cast<double>(page.pixels.size());
    double sumAll = 0;
    for (int i = 0; i < 256; ++i) sumAll += i * static_cast<double>(histogram[i]);
    double below = 0, sumBelow = 0, best = -1;
    int threshold = 128;
    for (int t = 0; t < 256; ++t) {
        below += static_cast<double>(histogram[t]);
        sumBelow += t * static_cast<double>(histogram[t]);
        const double above = total - below;
        if (below == 0 || above == 0) continue;
        const double meanBelow = sumBelow / below;
        const double meanAbove = (sumAll - sumBelow) / above;
        const double between = below * above * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        if (between > best) {
            best = between;
            threshold = t;
        }
    }
    return threshold;
}

namespace {

template <typename Dark> std::vector<Run> Runs(int length, Dark dark) {
    std::vector<Run> runs;
    for (int i = 0; i < length; ++i) {
        const bool isDark = dark(i);
        if (runs.empty() || runs.back().dark != isDark) {
            runs.push_back({i, 1, isDark});
        } else {
            ++runs.back().length;
        }
    }
    return runs;
}

// The centre and module of nine runs about runs[middle] when they look like a bullseye.
bool LooksLikeBullseye(const std::vector<Run>& runs, size_t middle, double& centre,
                       double& module) {
    if (!runs[middle].dark || middle < kRuns / 2 || middle + kRuns / 2 >= runs.size()) return false;
    const size_t first = middle - kRuns / 2;
    int total = 0;
    for (size_t i = first; i < first + kRuns; ++i) total += runs[i].length;
    module = static_cast<double>(total) / kRuns;
    if (module < kSmallestModule) return false;
    for (size_t i = first; i < first + kRuns; ++i)
        if (std::abs(runs[i].length - module) > kTolerance * module) return false;
    // Pixel i spans i - 0.5 to i + 0.5, as Bilinear samples it.
    centre = runs[middle].start + (runs[middle].length - 1) / 2.0;
    return true;
}

constexpr double kDegree = 3.14159265358979323846 / 180;

// How far from the centre the bullseye's third dark ring (the outer edge of its dark square of
// nine modules) ends along a ray; 0 when the ray shows no such ring.
double RingEdge(const GreyImage& page, int threshold, const Bullseye& at, double direction) {
    const double dx = std::cos(direction);
    const double dy = std::sin(direction);
    constexpr double kStep = 0.25;
    bool dark = true;
    int darkEnds = 0;
    for (double t = 0; t < 7 * at.module; t += kStep) {
        const bool now = Bilinear(page, at.x + t * dx, at.y + t * dy) <= threshold;
        if (dark && !now && ++darkEnds == 3) return t;
        dark = now;
    }
    return 0;
}

// The turn of the rings from the grey-level gradients inside the bullseye: on square rings they
// point along the sides' normals, 90 degrees apart, so their directions are summed four-fold.
// Each gradient spans half a module, so that the pixel steps of a sharp turned edge average out.
double GradientTurn(const GreyImage& page, const Bullseye& at) {
    const double radius = 4.5 * at.module;
    const int reach = std::max(1, static_cast<int>(at.module / 2));
    double sumCos = 0;
    double sumSin = 0;
    for (int y = static_cast<int>(at.y - radius); y <= static_cast<int>(at.y + radius); ++y) {
        for (int x = static_cast<int>(at.x - radius); x <= static_cast<int>(at.x + radius); ++x) {
            if ((x - at.x) * (x - at.x) + (y - at.y) * (y - at.y) > radius * radius) continue;
            double gx = 0;
            double gy = 0;
            for (int j = -reach; j <= reach; ++j) {
                gx += Bilinear(page, x + reach, y + j) - Bilinear(page, x - reach, y + j);
                gy += Bilinear(page, x + j, y + reach) - Bilinear(page, x + j, y - reach);
            }
            const double magnitude = std::hypot(gx, gy);
            if (magnitude == 0) continue;
            const double c = gx / magnitude;
            const double s = gy / magnitude;
            const double cos2 = c * c - s * s;
            const double sin2 = 2 * c * s;
            sumCos += magnitude * (cos2 * cos2 - sin2 * sin2);
            sumSin += magnitude * 2 * cos2 * sin2;
        }
    }
    const double turn = std::atan2(sumSin, sumCos) / 4 / kDegree;
    return turn < 0 ? turn + 90 : turn;
}

// Measures the turn, and checks that the rings are squares of the bullseye's size: the outer
// dark square's edge 4.5 modules out towards its sides and about sqrt(2) further at its corners.
bool MeasureTurn(const GreyImage& page, int threshold, Bullseye& at) {
    at.angle = GradientTurn(page, at);
    double sides = 0;
    int goodSides = 0;
    int goodCorners = 0;
    for (int k = 0; k < 4; ++k) {
        const double side = RingEdge(page, threshold, at, (at.angle + 90 * k) * kDegree);
        const double corner = RingEdge(page, threshold, at, (at.angle + 45 + 90 * k) * kDegree);
        if (side < 3.5 * at.module || side > 5.5 * at.module) continue;
        ++goodSides;
        sides += side;
        if (corner > 1.2 * side) ++goodCorners;
    }
    if (goodSides < 3 || goodCorners < 3) return false;
    at.module = sides / goodSides / 4.5;
    return true;
}

} // namespace

std::vector<Bullseye> FindBullseyes(const GreyImage& page, size_t most) {
    const int threshold = DarkThreshold(page);
    const auto dark = [&](int x, int y) { return page.At(x, y) <= threshold; };
    struct Cluster {
        Bullseye sum;
        int hits = 0;
        Bullseye Mean() const { return {sum.x / hits, sum.y / hits, sum.module / hits}; }
    };
    std::vector<Cluster> clusters;
    for (int y = 0; y < page.height; ++y) {
        const std::vector<Run> row = Runs(page.width, [&](int x) { return dark(x, y); });
        for (size_t i = 0; i < row.size(); ++i) {
            double x = 0, module = 0;
            if (!LooksLikeBullseye(row, i, x, module)) continue;
            // The column through the centre must show the same rings.
            const int column = static_cast<int>(x);
            const std::vector<Run> runs = Runs(page.height, [&](int r) { return dark(column, r); });
            const auto at = std::find_if(runs.begin(), runs.end(), [&](const Run& run) {
                return run.start <= y && y < run.start + run.length;
            });
            double centreY = 0, moduleY = 0;
            if (!LooksLikeBullseye(runs, static_cast<size_t>(at - runs.begin()), centreY,
                                   moduleY) ||
                std::abs(moduleY - module) > kTolerance * module)
                continue;
            const double m = (module + moduleY) / 2;
            const auto near = std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& c) {
                const Bullseye mean = c.Mean();
                return std::abs(mean.x - x) < 2 * m && std::abs(mean.y - centreY) < 2 * m;
            });
            Cluster& cluster = near != clusters.end() ? *near : clusters.emplace_back();
            cluster.sum = {cluster.sum.x + x, cluster.sum.y + centreY, cluster.sum.module + m};
            ++cluster.hits;
        }
    }
    std::sort(clusters.begin(), clusters.end(),
              [](const Cluster& a, const Cluster& b) { return a.hits > b.hits; });
    std::vector<Bullseye> found;
    for (const Cluster& cluster : clusters) {
        Bullseye bullseye = cluster.Mean();
        if (found.size() < most && MeasureTurn(page, threshold, bullseye))
            found.push_back(bullseye);
    }
    std::sort(found.begin(), found.end(), [](const Bullseye& a, const Bullseye& b) {
        return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    return found;
}

} // namespace lumetra::tool
