// pawmporium: the game binary.
#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = paw::app::ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    paw::app::App app(*options);
    return app.Run();
}
