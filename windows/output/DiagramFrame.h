#pragma once

#include "windows/common/DrawSurface.h"

#include <string>

namespace zorvik {

// The frame both drawings share: the beam runs from x = 1000 twips to xR, its
// axis at y0, scaled to its total length.
struct DiagramFrame {
    double xR; // twips
    double y0; // twips
    double lTotal; // m
};

// From the surface's current size and the beam model's span lengths. Whole
// twips, ties to even.
DiagramFrame FrameOf(const DrawSurface &surface);

// Labels are centred on x by their length, taking every character as 100
// twips wide.
float CentredX(double x, const std::string &text);

} // namespace zorvik
