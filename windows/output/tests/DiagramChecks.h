#pragma once

// What both drawings show for every beam, at every size their windows allow:
// shared by the drawing tests and the drawing fuzz target.
#include "RecordingSurface.h"
#include "compute/SpanMoments.h"
#include "model/Beam.h"
#include "windows/common/Twips.h"
#include "windows/output/DiagramFrame.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvik::testing {

using Op = RecordingSurface::Op;

// Where a printed label's text lies: every character 100 twips wide (wider
// than the glyphs), a line of text high.
inline TwipsRect LabelRect(const Op &print)
{
    return { print.x1, print.y1, print.x1 + 100.0 * double(print.text.size()),
        print.y1 + RecordingSurface::kTextHeight };
}

inline TwipsRect TwipsOf(const QWidget *control)
{
    const QRect g = control->geometry();
    return { g.left() * 15.0, g.top() * 15.0, (g.right() + 1) * 15.0, (g.bottom() + 1) * 15.0 };
}

// The pixels of the beam's 15-twip bar, from x = 1000 to xR.
inline TwipsRect BarRows(double xR, double y0)
{
    return { 990, std::floor(y0 / 15) * 15, (std::floor(xR / 15) + 1) * 15,
        (std::floor((y0 + 15) / 15) + 1) * 15 };
}

// Whether the segment from (x1, y1) to (x2, y2) enters the rectangle's
// inside (Liang and Barsky's clipping).
inline bool Crosses(const TwipsRect &r, double x1, double y1, double x2, double y2)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    for (const auto &[p, q] : { std::pair { -dx, x1 - r.left }, std::pair { dx, r.right - x1 },
             std::pair { -dy, y1 - r.top }, std::pair { dy, r.bottom - y1 } }) {
        if (p == 0) {
            if (q <= 0)
                return false;
        } else {
            const double t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 < t1;
}

// Every label written on a clear ground that covers its text, and no line
// drawn across its text after that ground.
inline std::string GroundFault(const RecordingSurface &s)
{
    std::vector<std::pair<TwipsRect, std::string>> written;
    for (std::size_t i = 0; i < s.ops.size(); ++i) {
        const Op &op = s.ops[i];
        if (op.kind == Op::Print) {
            const TwipsRect text { op.x1, op.y1, op.x1 + s.TextWidth(op.text),
                op.y1 + RecordingSurface::kTextHeight };
            const Op *ground = i > 0 ? &s.ops[i - 1] : nullptr;
            // The ground's corners are both included: one twip short of the text's.
            if (!ground || ground->kind != Op::ClearBox
                || !TwipsRect { ground->x1, ground->y1, ground->x2 + 1, ground->y2 + 1 }.Contains(
                    text))
                return "label " + op.text + " has no clear ground";
            written.push_back({ text, op.text });
        } else if (op.kind == Op::Line || op.kind == Op::Box) {
            for (const auto &[text, name] : written)
                if (Crosses(text, op.x1, op.y1, op.x2, op.y2))
                    return "a line runs through label " + name;
        }
    }
    return {};
}

// Labels inside the area, apart from one another and from the obstacles,
// each on its clear ground.
inline std::string LabelFault(
    const RecordingSurface &s, const std::vector<std::pair<TwipsRect, const char *>> &obstacles)
{
    const TwipsRect area { 0, 0, s.ScaleWidth(), s.ScaleHeight() };
    const std::vector<Op> labels = s.Of(Op::Print);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TwipsRect rect = LabelRect(labels[i]);
        if (!area.Contains(rect))
            return "label " + labels[i].text + " is cut at the window's edge";
        for (const auto &[obstacle, name] : obstacles)
            if (rect.Intersects(obstacle))
                return "label " + labels[i].text + " overlaps " + name;
        for (std::size_t j = 0; j < i; ++j)
            if (rect.Intersects(LabelRect(labels[j])))
                return "labels " + labels[j].text + " and " + labels[i].text + " overlap";
    }
    return GroundFault(s);
}

// The moment diagram drawn on s by `window`, resized to the surface's size:
// "" or the first property that fails.
inline std::string DiagramFault(const RecordingSurface &s, const frmDrawM &window)
{
    const double w = s.ScaleWidth(), h = s.ScaleHeight();
    const double xR = std::nearbyint(w - 1000), y0 = std::nearbyint(h / 2 - 200);
    const TwipsRect area { 0, 0, w, h };
    double lTotal = 0;
    for (int k = 1; k <= Beam.SpanCount; ++k)
        lTotal += Beam.L(k);
    const double sx = (xR - 1000) / lTotal;

    // Span k runs from boundary[k - 1] to boundary[k], in twips.
    std::vector<double> boundary { 1000 };
    for (int k = 1; k <= Beam.SpanCount; ++k)
        boundary.push_back(boundary.back() + Beam.L(k) * sx);
    // The lowest point drawn over each span, twips below the axis.
    std::vector<double> deepest(std::size_t(Beam.SpanCount) + 1, -1e300);
    double reach = 0;
    constexpr double kTolerance = 0.5; // twips; the coordinates are floats
    for (const Op &op : s.Of(Op::Line)) {
        for (const auto &[x, y] : { std::pair { op.x1, op.y1 }, std::pair { op.x2, op.y2 } }) {
            if (!(x >= -kTolerance && x <= w + kTolerance && y >= -kTolerance
                    && y <= h + kTolerance))
                return "a line leaves the client area at " + std::to_string(x) + ", "
                    + std::to_string(y);
            reach = std::max(reach, std::fabs(y - y0));
            // The spans this point belongs to: one, or two at a node.
            const auto first = std::lower_bound(boundary.begin(), boundary.end(), x - kTolerance);
            for (std::size_t k = std::size_t(std::max<std::ptrdiff_t>(first - boundary.begin(), 1));
                 k <= std::size_t(Beam.SpanCount) && boundary[k - 1] <= x + kTolerance; ++k)
                deepest[k] = std::max(deepest[k], double(y) - y0);
        }
    }
    for (const Op &op : s.Of(Op::Box))
        if (!area.Contains({ op.x1, op.y1, op.x2, op.y2 }))
            return "the beam's bar leaves the client area";

    const double mMax = LargestDrawnMoment();
    if (mMax > 0 && std::isfinite(mMax)) {
        // The largest moment reaches the band's edge, which nothing passes.
        // A sampled curve may miss its peak by 1/128 of it.
        if (reach > 2000 + kTolerance)
            return "the line leaves the band, " + std::to_string(reach) + " twips from the axis";
        if (reach < 2000 - 16)
            return "the line reaches only " + std::to_string(reach) + " twips from the axis";
        for (int k = 1; k <= Beam.SpanCount; ++k) {
            const SpanMoments span = SpanMomentsOf(Beam, k);
            const double depth = -span.Smallest() / mMax * 2000;
            if (!span.loads.empty() && depth >= 15 && deepest[std::size_t(k)] < depth / 2)
                return "span " + std::to_string(k) + " does not show its sagging";
        }
    }

    // The line and its hatching stay in sight within 500 twips of each
    // support, inside every span two pixels wide or more: no label's ground
    // covers them there. A point is taken to be in sight half a pixel inside a
    // ground's edge.
    std::vector<TwipsRect> grounds;
    for (const Op &op : s.Of(Op::ClearBox))
        grounds.push_back({ op.x1 + 7.5, op.y1 + 7.5, op.x2 - 7.5, op.y2 - 7.5 });
    for (const Op &op : s.Of(Op::Line)) {
        for (double t : { 0.0, 0.5, 1.0 }) {
            const double x = op.x1 + (op.x2 - op.x1) * t, y = op.y1 + (op.y2 - op.y1) * t;
            // The span the point is in, and whether it is near one of its ends.
            auto right = std::upper_bound(boundary.begin(), boundary.end(), x);
            if (right == boundary.end() && x <= boundary.back() + kTolerance)
                --right; // on the right end
            if (right == boundary.begin() || right == boundary.end())
                continue;
            const double from = *(right - 1), to = *right, reach = std::min(500.0, to - from);
            if (to - from < 30 || (x > from + reach && x < to - reach))
                continue;
            // At a support that a narrower span shares, a line may be that
            // span's.
            const auto narrow = [&](std::ptrdiff_t node, std::ptrdiff_t other) {
                return other >= 0 && other < std::ptrdiff_t(boundary.size())
                    && std::fabs(boundary[std::size_t(other)] - boundary[std::size_t(node)]) < 30;
            };
            const std::ptrdiff_t end = right - boundary.begin();
            if ((x <= from + kTolerance && narrow(end - 1, end - 2))
                || (x >= to - kTolerance && narrow(end, end + 1)))
                continue;
            for (const TwipsRect &g : grounds)
                if (x > g.left && x < g.right && y > g.top && y < g.bottom)
                    return "a label hides the line near node "
                        + std::to_string(right - boundary.begin() + (x - from < to - x ? 0 : 1));
        }
    }

    return LabelFault(s,
        { { TwipsOf(window.btnReturn), "显示结果" }, { TwipsOf(window.Command2), "退出程序" },
            { TwipsOf(window.Label1), "the title" }, { BarRows(xR, y0), "the axis" } });
}

inline std::string PreviewFault(const RecordingSurface &s, const frmPreview &preview)
{
    std::vector<std::pair<TwipsRect, const char *>> obstacles { { TwipsOf(preview.Command1),
        "返回" } };
    for (const Op &line : s.Of(Op::Line))
        if (line.y1 != line.y2) // the ticks; the dimension line runs under the lengths
            obstacles.push_back({ { std::min(line.x1, line.x2), std::min(line.y1, line.y2),
                                      std::max(line.x1, line.x2) + 15, std::max(line.y1, line.y2) },
                "a tick" });
    return LabelFault(s, obstacles);
}

} // namespace zorvik::testing
