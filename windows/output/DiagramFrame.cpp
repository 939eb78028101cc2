#include "DiagramFrame.h"

#include "model/Beam.h"

#include <cmath>

namespace zorvik {

DiagramFrame FrameOf(const DrawSurface &surface)
{
    double lTotal = 0;
    for (int k = 1; k <= Beam.L.Count(); ++k)
        lTotal += Beam.L(k);
    return { std::nearbyint(surface.ScaleWidth() - 1000),
        std::nearbyint(surface.ScaleHeight() / 2 - 200), lTotal };
}

float CentredX(double x, const std::string &text)
{
    return static_cast<float>(x - static_cast<double>(text.size()) * 100 / 2);
}

} // namespace zorvik
