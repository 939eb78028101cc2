#pragma once

#include "DiagramFrame.h"

#include <string>
#include <vector>

namespace zorvik {

// Places the labels of a drawing so that none overlaps another label or an
// obstacle (the controls, the beam's axis), and none is cut at the window's
// edge. Each label names the places it may take, the preferred first. A label
// that sticks out at the left or right is moved inside, and one that covers an
// obstacle may move beside it, by no more than its own width. Labels are
// placed in order of their priority, the highest first; one that fits nowhere
// is left out.
class LabelLayout {
public:
    struct Place {
        double x, y; // the text's top-left corner, twips
    };
    // The area labels must stay inside, and the height of a line of text.
    LabelLayout(TwipsRect area, double textHeight);

    void AddObstacle(const TwipsRect &rect);
    void Add(std::string text, double priority, std::vector<Place> places);
    void Solve();

    // Where a label's text lies, drawn at a place.
    TwipsRect Bounds(const std::string &text, Place at) const;
    // Writes every label placed, each on a clear ground of its own: drawn
    // after the lines, no line runs through a label's text.
    void Print(DrawSurface &s) const;

private:
    struct Label {
        std::string text;
        double priority;
        std::vector<Place> places;
        bool placed = false;
        Place at {};
    };

    bool Fits(const TwipsRect &rect) const;
    // The left edges to try for a label at a place, the place's own first.
    std::vector<double> Lefts(const std::string &text, Place at) const;

    TwipsRect area_;
    double textHeight_;
    std::vector<TwipsRect> obstacles_;
    std::vector<TwipsRect> placed_;
    std::vector<Label> labels_;
};

} // namespace zorvik
