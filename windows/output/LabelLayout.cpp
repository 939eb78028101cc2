#include "LabelLayout.h"

#include "DiagramFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zorvik {

namespace {

// A strip is a character wide: a label reaches a few, and a narrow span's
// obstacles stand in one.
constexpr double kStripWidth = kCharWidth;
// However wide the area, no more strips than this.
constexpr std::size_t kMostStrips = 16384;

} // namespace

LabelLayout::Strips::Strips(double left, double right)
    : left_(left)
{
    const double width = std::isfinite(right - left) ? std::max(right - left, 0.0) : 0;
    const std::size_t count = std::clamp<std::size_t>(
        static_cast<std::size_t>(width / kStripWidth) + 1, 1, kMostStrips);
    width_ = std::max(width / double(count), 1.0);
    strips_.resize(count);
}

std::pair<std::size_t, std::size_t> LabelLayout::Strips::Range(const TwipsRect &rect) const
{
    const auto strip = [&](double x) {
        const double i = std::floor((x - left_) / width_);
        return static_cast<std::size_t>(
            std::clamp(std::isnan(i) ? 0.0 : i, 0.0, double(strips_.size() - 1)));
    };
    return { strip(rect.left), strip(rect.right) };
}

void LabelLayout::Strips::Add(const TwipsRect &rect)
{
    rects_.push_back(rect);
    const auto [first, last] = Range(rect);
    firstStrip_.push_back(first);
    for (std::size_t i = first; i <= last; ++i)
        strips_[i].push_back(rects_.size() - 1);
}

template <typename Test> bool LabelLayout::Strips::Any(const TwipsRect &rect, Test test) const
{
    const auto [first, last] = Range(rect);
    for (std::size_t i = first; i <= last; ++i)
        for (std::size_t r : strips_[i])
            if (test(rects_[r]))
                return true;
    return false;
}

std::vector<TwipsRect> LabelLayout::Strips::FirstMeeting(
    const TwipsRect &rect, std::size_t most) const
{
    // A rectangle over several strips is met once: its first strip in range.
    std::vector<std::size_t> found;
    const auto [first, last] = Range(rect);
    for (std::size_t i = first; i <= last; ++i)
        for (std::size_t r : strips_[i])
            if (i == std::max(first, firstStrip_[r]) && rects_[r].Intersects(rect))
                found.push_back(r);
    std::sort(found.begin(), found.end());
    found.resize(std::min(found.size(), most));
    std::vector<TwipsRect> meeting;
    for (std::size_t r : found)
        meeting.push_back(rects_[r]);
    return meeting;
}

LabelLayout::LabelLayout(TwipsRect area, double textHeight)
    : area_(area)
    , textHeight_(textHeight)
    , obstacles_(area.left, area.right)
    , placed_(area.left, area.right)
{
}

void LabelLayout::AddObstacle(const TwipsRect &rect)
{
    obstacles_.Add(rect);
}

void LabelLayout::Add(
    std::string text, double priority, std::vector<Place> places, std::optional<Rgb> color)
{
    // A priority that is no number goes last.
    if (std::isnan(priority))
        priority = -std::numeric_limits<double>::infinity();
    labels_.push_back({ std::move(text), priority, std::move(places), color });
}

TwipsRect LabelLayout::Bounds(const std::string &text, Place at) const
{
    // Every character is taken as wide as the labels are centred by, which
    // is wider than the glyphs of the digits and letters the labels show.
    return { at.x, at.y, at.x + static_cast<double>(text.size()) * kCharWidth, at.y + textHeight_ };
}

bool LabelLayout::Fits(const TwipsRect &rect) const
{
    const auto covers = [&](const TwipsRect &r) { return r.Intersects(rect); };
    return area_.Contains(rect) && !obstacles_.Any(rect, covers) && !placed_.Any(rect, covers);
}

std::vector<double> LabelLayout::Lefts(const std::string &text, Place at) const
{
    const TwipsRect rect = Bounds(text, at);
    const double width = rect.right - rect.left;
    // Moved inside the area where it sticks out at the left or right.
    const double inside = std::clamp(at.x, area_.left, std::max(area_.left, area_.right - width));
    std::vector<double> lefts { inside };
    // Beside an obstacle it would cover, but no further than its own width.
    // Of the first few obstacles it covers: where many narrow ones crowd, a
    // label that fits beside none of these has no room there.
    constexpr std::size_t kMostSlides = 8;
    const TwipsRect moved = Bounds(text, { inside, at.y });
    for (const TwipsRect &o : obstacles_.FirstMeeting(moved, kMostSlides))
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
        s.Print(label.text, label.color);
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
                    placed_.Add(rect);
                    break;
                }
            }
            if (label.placed)
                break;
        }
    }
}

} // namespace zorvik
