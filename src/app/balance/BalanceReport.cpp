// Writing a balance report.
#include "app/balance/BalanceReport.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/autoplay/StageStatsJson.h"
#include "app/balance/SvgPlot.h"

namespace paw::app {

namespace {

// Writes a balance run as four files in a fixed order: the JSON records, the CSV samples, then the
// gold and level charts. One helper replaces a file's old content and fills the error text, and
// the first failure it reports ends the run, leaving the files already written in place.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool BalanceReport::Write(const std::string& folder, const std::vector<StageStats>& stages,
                          const std::vector<BalanceSample>& samples, double seconds, std::string& error) {
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up below,
    // when balance.json fails to open.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path dir(folder);

    nlohmann::ordered_json report;
    report["seconds"] = std::round(seconds * 10.0) / 10.0;
    report["stages"] = StagesJson(stages);
    if (!WriteFile(dir / "balance.json", report.dump(2) + "\n", error)) return false;

    std::string csv = "seconds,stageId,stageSeconds,gold,totalProductLevel,completeLevel\n";
    for (const auto& s : samples)
        csv += fmt::format("{:.1f},{},{:.1f},{:.0f},{},{}\n", s.seconds, s.stageId, s.stageSeconds, s.gold,
                           s.totalProductLevel, s.completeLevel);
    if (!WriteFile(dir / "balance.csv", csv, error)) return false;

    // Keyed by stage id, so both charts add their stages in the same ascending order and a stage
    // gets the same colour in each.
    std::map<int, SvgPlot::Series> gold, level;
    for (const auto& s : samples) {
        auto& g = gold[s.stageId];
        g.name = fmt::format("stage {}", s.stageId);
        // Points keep the order of the samples, and the chart joins them in that order. 90 stage
        // seconds land at 1.5 minutes.
        g.points.emplace_back(s.stageSeconds / 60.0, s.gold);
        auto& l = level[s.stageId];
        l.name = g.name;
        // As a share of the completion level, so the stages compare on one scale.
        l.points.emplace_back(s.stageSeconds / 60.0,
                              s.completeLevel > 0 ? 100.0 * s.totalProductLevel / s.completeLevel : 0.0);
    }
    SvgPlot goldPlot("Gold over each stage", "minutes on the stage", "gold (log)", true);
    SvgPlot levelPlot("Total product level over each stage", "minutes on the stage", "% of the completion level",
                      false);
    for (auto& [id, series] : gold) goldPlot.Add(series);
    for (auto& [id, series] : level) levelPlot.Add(series);
    // The second chart is not attempted when the first fails, so the error names the file that
    // failed first.
    return WriteFile(dir / "gold.svg", goldPlot.Render(), error) &&
           WriteFile(dir / "levels.svg", levelPlot.Render(), error);
}

}  // namespace paw::app
