// pawmporium: the game binary.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SaveTransferCommands.h"
#include "app/collector/Collector.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = paw::app::ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->mode == paw::app::RunMode::Collector) return paw::app::RunCollector(*options);
    if (options->mode == paw::app::RunMode::Export) return paw::app::RunExport(*options);
    if (options->mode == paw::app::RunMode::Import) return paw::app::RunImport(*options);
    // A write past the file-size limit (ulimit -f) fails with an error the save reports, instead
    // of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // The modes without a window keep their data in a folder of their own; an interrupt lets them
    // end through the usual exit, which removes it.
    if (options->mode != paw::app::RunMode::Window || !options->recordFile.empty())
        paw::app::App::InstallInterruptHandler();
    if (options->mode == paw::app::RunMode::Replay) {
        std::string error;
        if (!paw::app::App::PrepareReplay(*options, error)) {
            std::fprintf(stderr, "pawmporium: %s\n", error.c_str());
            return 2;
        }
    }
    try {
        paw::app::App app(*options);
        return app.Run();
    } catch (const std::exception& e) {
        // Unwinding runs every destructor (the run's own data folder goes too).
        std::fprintf(stderr, "pawmporium: %s\n", e.what());
        return 1;
    }
}
