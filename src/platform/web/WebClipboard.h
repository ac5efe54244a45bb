// WebClipboard: the browser's clipboard. The browser reads and writes it asynchronously, so the
// page keeps the last text put there or read from it (refreshed when the page gains focus or
// something is pasted) and answers from that at once.
#pragma once

#include "engine/platform/Clipboard.h"

namespace paw {

class WebClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> Text() override;
};

}  // namespace paw
