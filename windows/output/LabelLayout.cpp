#include "LabelLayout.h"

#include "DiagramFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zorvik {

LabelLayout::LabelLayout(TwipsRect area, double textHeight)
    : area_(area)
    , textHeight_(textHeight)
{
}

void LabelLayout::AddObstacle(const TwipsRect &rect)
{
    obstacles_.push_back(rect);
}

void LabelLayout::Add(std::string text, double priority, std::vector<Place> places)
{
    // A priority that is no number goes last.
    if (std::isnan(priority))
        priority = -std::numeric_limits<double>::infinity();
    labels_.push_back({ std::move(text), priority, std::move(places) });
}

TwipsRect LabelLayout::Bounds(const std::string &text, Place at) const
{
    // Every character is taken as wide as the labels are centred by, which
    // is wider than the glyphs of the digits and letters the labels show.
    return { at.x, at.y, at.x + static_cast<double>(text.size()) * kCharWidth, at.y + textHeight_ };
}

bool LabelLayout::Fits(const TwipsRect &rect) const
{
    const auto clear = [&](const std::vector<TwipsRect> &rects) {
        return std::none_of(
            rects.begin(), rects.end(), [&](const TwipsRect &r) { return r.Intersects(rect); });
    };
    return area_.Contains(rect) && clear(obstacles_) && clear(placed_);
}

std::vector<double> LabelLayout::Lefts(const std::string &text, Place at) const
{
    const TwipsRect rect = Bounds(text, at);
    const double width = rect.right - rect.left;
    // Moved inside the area where it sticks out at the left or right.
    const double inside = std::clamp(at.x, area_.left, std::max(area_.left, area_.right - width));
    std::vector<double> lefts { inside };
    // Beside an obstacle it would cover, but no further than its own width.
    const TwipsRect moved = Bounds(text, { inside, at.y });
    for (const TwipsRect &o : obstacles_)
        if (o.Intersects(moved))
            for (double left : { o.left - width, o.right })
                if (std::fabs(left - at.x) <= width)
                    lefts.push_back(left);
    return lefts;
}

void LabelLayout::Print(DrawSurface &s) const
{
    for (const Label &label : labels_) {
        if (!label.placed)
            continue;
        // The ground covers the text's pixels and one more to its right,
        // within the room the label was given. Its far corner is in whole
        // twips: a fraction, rounded to a float apart from the text's place,
        // could fall short of the text's edge.
        const TwipsRect room = Bounds(label.text, label.at);
        const double right
            = std::min(room.right, label.at.x + s.TextWidth(label.text) + kTwipsPerPixel);
        s.ClearBox(static_cast<float>(room.left), static_cast<float>(room.top),
            static_cast<float>(std::ceil(right) - 1),
            static_cast<float>(std::ceil(room.bottom) - 1));
        s.CurrentX = static_cast<float>(label.at.x);
        s.CurrentY = static_cast<float>(label.at.y);
        s.Print(label.text);
    }
}

void LabelLayout::Solve()
{
    std::vector<std::size_t> order(labels_.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    // Equal priorities keep their order.
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return labels_[a].priority > labels_[b].priority; });
    for (std::size_t i : order) {
        Label &label = labels_[i];
        for (const Place &at : label.places) {
            for (double left : Lefts(label.text, at)) {
                const TwipsRect rect = Bounds(label.text, { left, at.y });
                if (Fits(rect)) {
                    label.placed = true;
                    label.at = { left, at.y };
                    placed_.push_back(rect);
                    break;
                }
            }
            if (label.placed)
                break;
        }
    }
}

} // namespace zorvik
