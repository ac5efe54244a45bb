// The installed clipboard.
#include "engine/platform/Clipboard.h"

#include "engine/platform/MemoryClipboard.h"

namespace paw {

namespace {
// Keeps one process-wide pointer, read and replaced without a lock; a reference from Current lasts
// only until Install drops the last owner of that clipboard.
std::shared_ptr<Clipboard>& Installed() {
    static std::shared_ptr<Clipboard> installed;
    return installed;
}
}  // namespace

Clipboard& Clipboard::Current() {
    static MemoryClipboard memory;
    const std::shared_ptr<Clipboard>& installed = Installed();
    return installed ? *installed : memory;
}

void Clipboard::Install(std::shared_ptr<Clipboard> clipboard) { Installed() = std::move(clipboard); }

}  // namespace paw
