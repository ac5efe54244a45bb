// Drawing the chart.
#include "app/balance/SvgPlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace paw::app {

namespace {

// Draws the chart in one pass over a fixed canvas. Rendering first scans the points for their
// ranges, then widens degenerate ranges so that the scaling never divides by zero, and then
// appends the frame, ticks, labels, lines and legend as text. The margins leave a plot of 530 by
// 330, with the wide right one holding the legend.
constexpr double kWidth = 760, kHeight = 420, kLeft = 70, kRight = 160, kTop = 40, kBottom = 50;
const char* const kColours[] = {"#E2574C", "#F2A230", "#3FA34D", "#3B7DD8", "#8E5BD6", "#D6539B", "#2BA6A6"};

// Works character by character, so an ampersand it has just added is not escaped again. Quotes
// pass unchanged: the result suits text between tags, not attribute values.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string SvgPlot::Render() const {
    double xMax = 0, yMin = std::numeric_limits<double>::max(), yMax = std::numeric_limits<double>::lowest();
    for (const auto& s : series_)
        for (auto [x, y] : s.points) {
            // Values below 1 count as 1, which keeps the logarithm defined. From here on a log
            // chart's yMin and yMax are exponents; the stored points are untouched because x and y
            // are copies.
            if (logY_) y = std::log10(std::max(y, 1.0));
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    if (xMax <= 0) xMax = 1;
    // The minimum still exceeds the maximum only when there were no points.
    if (yMin > yMax) yMin = 0, yMax = 1;
    // A linear chart takes zero into its range, so heights compare from a true baseline.
    if (!logY_) yMin = std::min(yMin, 0.0);
    if (yMax - yMin < 1e-9) yMax = yMin + 1;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto px = [&](double x) { return kLeft + x / xMax * plotW; };
    // Takes the raw value and must apply the same logarithm as the scan above. SVG's y grows
    // downwards, hence the subtraction: with exponents from 0 to 4, a value of 100 lands at 40 +
    // 330 - 165 = 205.
    auto py = [&](double y) {
        if (logY_) y = std::log10(std::max(y, 1.0));
        return kTop + plotH - (y - yMin) / (yMax - yMin) * plotH;
    };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"#FFFDF7\"/>\n"
        "<text x=\"{2}\" y=\"24\" font-size=\"16\" font-weight=\"bold\">{3}</text>\n",
        kWidth, kHeight, kLeft, Escape(title_));
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#999\"/>\n", kLeft,
                       kTop, plotW, plotH);
    for (int i = 0; i <= 4; ++i) {
        double v = yMin + (yMax - yMin) * i / 4.0;
        // Placed by fraction rather than through py, which would take the logarithm of an exponent
        // a second time.
        double y = kTop + plotH - plotH * i / 4.0;
        std::string label = logY_ ? fmt::format("1e{:.1f}", v) : fmt::format("{:.0f}", v);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n", kLeft - 6, y + 4, label);
        double x = xMax * i / 4.0;
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{:.0f}</text>\n", px(x),
                           kTop + plotH + 16, x);
    }
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", kLeft + plotW / 2,
                       kHeight - 12, Escape(xLabel_));
    svg += fmt::format(
        "<text x=\"16\" y=\"{:.1f}\" transform=\"rotate(-90 16 {:.1f})\" text-anchor=\"middle\">{}</text>\n",
        kTop + plotH / 2, kTop + plotH / 2, Escape(yLabel_));
    // Counts drawn series, so an empty one uses up neither a colour nor a legend row; the eighth
    // drawn repeats the first colour.
    int k = 0;
    for (const auto& s : series_) {
        if (s.points.empty()) continue;
        const char* colour = kColours[k % 7];
        std::string path;
        for (auto [x, y] : s.points) path += fmt::format("{}{:.1f},{:.1f}", path.empty() ? "M" : " L", px(x), py(y));
        svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", path, colour);
        double ly = kTop + 14 + 18.0 * k;
        svg += fmt::format("<rect x=\"{}\" y=\"{:.1f}\" width=\"14\" height=\"4\" fill=\"{}\"/>", kWidth - kRight + 12,
                           ly - 4, colour);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\">{}</text>\n", kWidth - kRight + 32, ly, Escape(s.name));
        ++k;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace paw::app
