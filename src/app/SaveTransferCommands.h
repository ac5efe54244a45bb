// The `export` and `import` sub-commands: the save of a data folder as text, and back.
#pragma once

#include "app/CommandLine.h"

namespace paw::app {

/// Prints the save of --data-dir (the player's own folder by default) as one line, or writes it
/// to --out; 0, or 1 with a line on stderr when there is no save or it does not read.
int RunExport(const Options& options);
/// Checks the text of the file (or standard input) and, when the game can load it, replaces the
/// save with it, keeping the replaced one; 0, or 1 with a line saying why nothing was replaced.
int RunImport(const Options& options);

}  // namespace paw::app
