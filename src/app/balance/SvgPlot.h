// SvgPlot: a small line chart as SVG text — one line per series over a shared x axis.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace paw::app {

class SvgPlot {
public:
    struct Series {
        std::string name;
        std::vector<std::pair<double, double>> points;
    };

    SvgPlot(std::string title, std::string xLabel, std::string yLabel, bool logY)
        : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)), logY_(logY) {}

    void Add(Series series) { series_.push_back(std::move(series)); }
    /// The whole chart; empty series are left out.
    std::string Render() const;

private:
    std::string title_, xLabel_, yLabel_;
    bool logY_;
    std::vector<Series> series_;
};

}  // namespace paw::app
