// Command-line parsing with CLI11.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace paw::app {

// Turns argv into Options and settles the run mode, or gives the exit code to end with. CLI11
// checks values one by one as it parses; what it cannot tell from a single value, such as modes
// that exclude each other, is checked by hand afterwards and ends in a line on stderr and code 2.
// Subcommands are settled first and return early, then CheckReplayFlags looks at --record,
// --replay and --hash, and the plain modes come last. ParseSize reads the WxH text and leaves
// width and height alone when it fails.
bool ParseSize(const std::string& text, int& width, int& height) {
    // At most five digits a side, so std::stoi cannot overflow. Blanks and a capital X are
    // accepted: " 540 X 960 " gives 540 and 960, while 99999x100 matches and is then refused by
    // the range test.
    static const std::regex pattern(R"(^\s*(\d{1,5})\s*[xX]\s*(\d{1,5})\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    int w = std::stoi(m[1].str()), h = std::stoi(m[2].str());
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

namespace {
// --record goes with the window alone; a replay takes its set-up from the recording.
bool CheckReplayFlags(const CLI::App& cli, const Options& o, int modes, int& exitCode) {
    // Holds one message: when several rules are broken, the last one found is printed.
    const char* problem = nullptr;
    // The window has no flag of its own among the modes, so a count above 0 means that another
    // mode was chosen.
    if (!o.recordFile.empty() && modes > 0) problem = "--record records the window: leave out the other modes";
    // Asks whether each flag was given, not what it holds, since --seed 1 looks the same as the
    // default. The names must match those declared in ParseCommandLine, because get_option throws
    // on a name it does not know.
    if (!o.replayFile.empty())
        for (const char* flag : {"--seed", "--clock", "--size", "--stage", "--region", "--autoplay", "--developer",
                                 "--data-dir", "--seconds", "--record"})
            if (cli.get_option(flag)->count() > 0)
                problem = "--replay takes the seed, clock, size, stage, region, flags and save from the recording";
    if (o.printHash && !o.screenshotPath.empty()) problem = "--hash goes with the window, --headless and --replay";
    if (!problem) return true;
    std::fprintf(stderr, "%s\n", problem);
    exitCode = 2;
    return false;
}
}  // namespace

// Declares the options, parses, then checks the combinations. exitCode is set on every way out,
// also on success, and the options are returned only if the run may start.
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Pawmporium: cats run a chain of seven shops.", "pawmporium"};
    bool headless = false, console = false;
    std::string size;
    // Read into a plain number and copied to clockStart only if the flag was given, since 0 is a
    // valid time and must differ from no flag at all. The stage below is handled the same way.
    int64_t clock = 0;
    cli.add_flag("--headless", headless, "Run without a window, as fast as possible (with --seconds)");
    cli.add_option("--seconds", o.seconds, "Game seconds to run headless")->check(CLI::Range(0.0, 1e7));
    cli.add_option("--screenshot", o.screenshotPath, "Render offscreen to this PNG file, then exit");
    cli.add_option("--at", o.screenshotAt, "Game seconds to run before the screenshot")->check(CLI::Range(0.0, 1e6));
    cli.add_flag("--console", console, "Automation console: JSON lines on stdin and stdout");
    cli.add_flag("--window", o.consoleWindow, "With --console: show a window too");
    cli.add_option("--size", size, "Window or screenshot size, WxH (default 540x960)");
    cli.add_option("--seed", o.seed, "Seed of the game's random source");
    cli.add_flag("--autoplay", o.autoplay, "A bot plays: collects tips, opens boxes, buys, moves on");
    cli.add_flag("--developer", o.developer, "Developer mode: the developer panel is offered");
    int stage = 0;
    auto* stageOpt = cli.add_option("--stage", stage, "Start on this stage (1 to 7) with a fresh stage record")
                         ->check(CLI::Range(1, 7));
    // Up to the end of the year 9999: times far beyond it overflow the calendar and time sums.
    auto* clockOpt = cli.add_option("--clock", clock, "Start the simulated wall clock at this Unix time")
                         ->check(CLI::Range(int64_t{0}, int64_t{253402300799}));
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the save file and logs (default: the player's own folder in the window, export "
                   "and import, a fresh folder removed at exit in every other mode)");
    cli.add_option("--content", o.contentDir, "Content folder")->check(CLI::ExistingDirectory);
    // A CLI11 check returns an empty string to accept a value and the error text to refuse it. The
    // casts matter because std::isalpha is undefined for negative char values.
    cli.add_option("--region", o.region, "Two-letter device region")->check([](const std::string& r) {
        return (r.size() == 2 && std::isalpha(static_cast<unsigned char>(r[0])) &&
                std::isalpha(static_cast<unsigned char>(r[1])))
                   ? std::string()
                   : std::string("a region is two letters, like US");
    });
    cli.add_option("--deploy", o.deployFile, "Deployment settings file (default: deploy.json in the content folder)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "In the window: write the input of the game played to this file");
    cli.add_option("--replay", o.replayFile, "Play a recording made with --record headless, then exit")
        ->check(CLI::ExistingFile);
    cli.add_flag("--hash", o.printHash, "Print the hash of the game's state at the end of the run");
    cli.fallthrough();  // the common flags also follow "balance"
    CLI::App* balance = cli.add_subcommand(
        "balance", "The bot plays a fresh game through the stages; writes balance.json, balance.csv and plots");
    // Required only when balance itself is used; the same goes for the required options of the
    // other subcommands.
    balance->add_option("--out", o.balanceOut, "Folder for the report")->required();
    balance->add_option("--last-stage", o.balanceLastStage, "Stop once this stage is complete")
        ->check(CLI::Range(1, 7));
    balance->add_option("--max-hours", o.balanceMaxHours, "Stop after this much game time")
        ->check(CLI::Range(0.01, 1000.0));
    CLI::App* collector = cli.add_subcommand(
        "collector", "For developers: receives the game's log records and configuration requests on 127.0.0.1");
    collector->add_option("--port", o.collectorPort, "Port to listen on (0: any free one)")
        ->required()
        ->check(CLI::Range(0, 65535));
    collector->add_option("--out", o.collectorOut, "Folder for the received records (one .jsonl file per path)")
        ->required();
    collector->add_option("--config", o.collectorConfig, "File whose text answers the configuration request")
        ->check(CLI::ExistingFile);
    collector->add_option("--fail-rate", o.collectorFailRate, "Share of requests answered 500 (0 to 1)")
        ->check(CLI::Range(0.0, 1.0));
    collector->add_option("--delay-ms", o.collectorDelayMs, "Wait this long before every answer")
        ->check(CLI::Range(0, 600000));
    CLI::App* exportSave =
        cli.add_subcommand("export", "Prints the save as one line of text (for import, here or on another device)");
    exportSave->add_option("--out", o.exportOut, "Write the text to this file instead");
    CLI::App* importSave = cli.add_subcommand(
        "import", "Replaces the save with an exported text, after checking it; the replaced save is kept");
    importSave->add_option("file", o.importFile, "File holding the text, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception. exit() prints the help or the error
        // and returns the matching code, 0 for help.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    // Without --size the defaults in Options stay, 540 by 960.
    if (!size.empty() && !ParseSize(size, o.width, o.height)) {
        std::fprintf(stderr, "--size: expected WxH, like 540x960 (16 to 8192 each), got '%s'\n", size.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    if (clockOpt->count() > 0) o.clockStart = clock;
    if (stageOpt->count() > 0) o.stage = stage;
    // The check above lets either case through, so "us" becomes "US" here.
    for (auto& ch : o.region) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));

    const bool replay = !o.replayFile.empty();
    // Counts the modes chosen by flags: --headless with --console gives 2 and is refused below. A
    // count of 0 means the window or a subcommand.
    int modes = (headless ? 1 : 0) + (console ? 1 : 0) + (o.screenshotPath.empty() ? 0 : 1) + (replay ? 1 : 0);
    if (modes > 1) {
        std::fprintf(stderr, "choose one of --headless, --screenshot, --console and --replay\n");
        exitCode = 2;
        return std::nullopt;
    }
    if (o.consoleWindow && !console) {
        std::fprintf(stderr, "--window goes with --console\n");
        exitCode = 2;
        return std::nullopt;
    }
    // Because of fallthrough() the common flags are also accepted after a subcommand, so those
    // that would start a game have to be refused by hand here and in the branches below.
    if (collector->parsed()) {
        if (modes > 0 || o.autoplay) {
            std::fprintf(stderr, "collector runs on its own: it starts no game\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.mode = RunMode::Collector;
        exitCode = 0;
        return o;
    }
    if (exportSave->parsed() || importSave->parsed()) {
        if (modes > 0 || o.autoplay) {
            std::fprintf(stderr, "export and import run on their own: they start no game\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.mode = exportSave->parsed() ? RunMode::Export : RunMode::Import;
        exitCode = 0;
        return o;
    }
    if (balance->parsed()) {
        if (modes > 0) {
            std::fprintf(stderr, "balance runs on its own: leave out --headless, --screenshot and --console\n");
            exitCode = 2;
            return std::nullopt;
        }
        o.mode = RunMode::Balance;
        // The time of day moves the run (the day's end resets the daily offers and suitcases), so
        // without --clock a report starts at a fixed time: the same seed gives the same report.
        if (!o.clockStart) o.clockStart = kBalanceClock;
        // RunBalance needs the bot and returns 1 without one, so the subcommand turns it on
        // whether or not --autoplay was given.
        o.autoplay = true;
        exitCode = 0;
        return o;
    }
    if (!CheckReplayFlags(cli, o, modes, exitCode)) return std::nullopt;
    // At most one of these four conditions holds, as more than one mode was refused above, so
    // their order does not matter. If none holds, the mode stays Window.
    if (replay) o.mode = RunMode::Replay;
    if (headless) o.mode = RunMode::Headless;
    if (console) o.mode = RunMode::Console;
    if (!o.screenshotPath.empty()) o.mode = RunMode::Screenshot;
    exitCode = 0;
    return o;
}

}  // namespace paw::app
