#pragma once

#include "DiagramFrame.h"

#include <string>
#include <utility>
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
    // Printed in `color`, or without one in the foreground colour.
    void Add(std::string text, double priority, std::vector<Place> places,
        std::optional<Rgb> color = {});
    void Solve();

    // Where a label's text lies, drawn at a place.
    TwipsRect Bounds(const std::string &text, Place at) const;
    // Writes every label placed, each on a clear ground of its own: drawn
    // after the lines, no line runs through a label's text.
    void Print(DrawSurface &s) const;

private:
    // Rectangles filed by the strips of the area's width they reach, so that
    // a label meets only those near it.
    class Strips {
    public:
        Strips(double left, double right);
        void Add(const TwipsRect &rect);
        // Whether any rectangle near `rect` satisfies `test`.
        template <typename Test> bool Any(const TwipsRect &rect, Test test) const;
        // The first `most` rectangles that meet `rect`, in the order they
        // were added.
        std::vector<TwipsRect> FirstMeeting(const TwipsRect &rect, std::size_t most) const;

    private:
        std::pair<std::size_t, std::size_t> Range(const TwipsRect &rect) const;
        double left_, width_;
        std::vector<TwipsRect> rects_;
        std::vector<std::size_t> firstStrip_; // by rectangle
        std::vector<std::vector<std::size_t>> strips_;
    };

    struct Label {
        std::string text;
        double priority;
        std::vector<Place> places;
        std::optional<Rgb> color;
        bool placed = false;
        Place at {};
    };

    bool Fits(const TwipsRect &rect) const;
    // The left edges to try for a label at a place, the place's own first.
    std::vector<double> Lefts(const std::string &text, Place at) const;

    TwipsRect area_;
    double textHeight_;
    Strips obstacles_;
    Strips placed_;
    std::vector<Label> labels_;
};

} // namespace zorvik
