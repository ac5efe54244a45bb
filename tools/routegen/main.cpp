// pawroutegen: builds each stage's walkway graphs with the game's own code, computes their route
// tables with the game's own search and writes them where the stage templates name them.
//
//   pawroutegen [--content DIR] [--stage N] [--check]
//
// --check writes nothing and fails, naming each table, when a committed table is missing or
// differs from what the graphs give now.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/core/GameComponents.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/RouteTableJson.h"
#include "game/shop/StageGraphs.h"

namespace {

// An unopenable file gives the same empty string as an empty one. The text it is compared with
// always ends in a newline, so a missing table can never match and is counted as stale. Binary
// mode keeps line endings as they are on disk.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Writes the walkway route tables of the stages"};
    std::string content = PAW_DEFAULT_CONTENT_DIR;
    // 0 lies outside the 1 to 7 the option accepts, so it can stand for "no filter".
    int only = 0;
    bool check = false;
    cli.add_option("--content", content, "Content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--stage", only, "Only this stage (1 to 7)")->check(CLI::Range(1, 7));
    cli.add_flag("--check", check, "Write nothing; fail when a committed table is not current");
    // The macro returns from main itself on a bad argument or --help, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    paw::Content::SetRoot(content);
    paw::Content::SetGeneratedRoot("");
    paw::game::RegisterGameComponents();
    paw::Log::SetEcho(false);

    int stale = 0, written = 0, failed = 0;
    for (int stage = 1; stage <= 7; ++stage) {
        if (only && stage != only) continue;
        // Each stage gets a fresh scene. It is declared before the loop that takes it and the
        // graphs opened with that loop, so it is destroyed after both.
        paw::Scene scene;
        scene.MakeCurrent();
        paw::FrameLoop loop(scene);
        auto graphs = paw::game::StageGraphs::Open(stage, loop);
        if (!graphs) {
            std::fprintf(stderr, "stage %d: %s\n", stage, graphs.error.c_str());
            // One bad stage does not stop the run: if stage 2 cannot be opened, stages 3 to 7 are
            // still handled and the exit code is 1.
            ++failed;
            continue;
        }
        graphs.ComputeRoutes(loop);
        for (const auto& g : graphs.graphs) {
            // A graph without a table name has no file to write or compare.
            if (g.table.empty()) continue;
            // The final newline is part of the compared text, so a table differing only in that
            // byte counts as out of date.
            const std::string text = paw::game::RouteTableToJson(g.graph->CreateAllPathData()) + "\n";
            const std::filesystem::path file = std::filesystem::path(content) / (g.table + ".json");
            if (check) {
                if (ReadFile(file) != text) {
                    std::fprintf(stderr, "out of date: %s (stage %d, %s)\n", (g.table + ".json").c_str(), stage,
                                 g.name.c_str());
                    ++stale;
                }
                continue;
            }
            std::filesystem::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << text;
            // A failed open also leaves the stream in a failed state, so it is reported here.
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
                ++failed;
                continue;
            }
            ++written;
            std::printf("stage %d %s: %zu points -> %s.json\n", stage, g.name.c_str(), g.graph->ListNode().size(),
                        g.table.c_str());
        }
    }
    if (check && stale == 0 && failed == 0) std::printf("route tables are current\n");
    // Only --check raises this count, so a writing run never prints this.
    if (stale) std::fprintf(stderr, "%d route table(s) out of date: run pawroutegen\n", stale);
    return (stale || failed) ? 1 : 0;
}
