// The save as text on the command line.
#include "app/SaveTransferCommands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "game/core/data/SaveImport.h"

namespace paw::app {

namespace {
// Carries a save out of a data folder as text, or into one. Both commands work on the folder that
// FolderOf picks, --data-dir if given and the platform's own otherwise, and leave the format and
// its checks to SaveImport. They return 0 on success, or 1 with the reason on stderr.
std::string FolderOf(const Options& options) {
    return options.dataDir.empty() ? Platform::DataFolder() : options.dataDir;
}
}  // namespace

// Without --out the text alone goes to stdout, so it can be piped straight into import. With
// --out, stdout gets a message instead.
int RunExport(const Options& options) {
    const std::string folder = FolderOf(options);
    game::SaveImport::Exported exported = game::SaveImport::Export(folder);
    if (!exported.ok()) {
        std::fprintf(stderr, "pawmporium export: %s\n", exported.error.c_str());
        return 1;
    }
    if (options.exportOut.empty()) {
        std::printf("%s\n", exported.text.c_str());
        return 0;
    }
    std::ofstream out(options.exportOut, std::ios::binary | std::ios::trunc);
    out << exported.text << '\n';
    // Closing writes out what is still buffered, so a full disk, for one, may show only now. That
    // is why the stream is tested after the close and not before.
    out.close();
    if (!out) {
        std::fprintf(stderr, "pawmporium export: cannot write %s\n", options.exportOut.c_str());
        return 1;
    }
    std::printf("The save of %s is written to %s.\n", folder.c_str(), options.exportOut.c_str());
    return 0;
}

// Reads the whole text before it touches the folder, so an unreadable file leaves the present save
// as it was.
int RunImport(const Options& options) {
    std::string text;
    if (options.importFile == "-") {
        // Copies standard input up to its end, line breaks included.
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(options.importFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "pawmporium import: cannot read %s\n", options.importFile.c_str());
            return 1;
        }
        std::ostringstream whole;
        whole << in.rdbuf();
        text = std::move(whole).str();
    }
    const std::string folder = FolderOf(options);
    std::error_code ec;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);  // a folder that is not there yet gets its first save
    game::SaveImport::Imported imported = game::SaveImport::Import(folder, text, Clock::UnixNow());
    if (!imported.ok()) {
        std::fprintf(stderr, "pawmporium import: nothing was replaced: %s\n", imported.error.c_str());
        return 1;
    }
    // The import has succeeded by this point; these lines only tell which values were changed to
    // fit their range.
    for (const std::string& line : imported.clamped) std::printf("Brought into range on loading: %s\n", line.c_str());
    // An empty backup name means that there was no earlier save to keep.
    if (imported.backupName.empty())
        std::printf("The save of %s is imported (there was no save before).\n", folder.c_str());
    else
        std::printf("The save of %s is imported; the previous one is kept as %s.\n", folder.c_str(),
                    imported.backupName.c_str());
    return 0;
}

}  // namespace paw::app
