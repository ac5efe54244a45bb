// SdlClipboard: the desktop's clipboard through SDL. SDL's video must be running (a window is
// open) while it is used.
#pragma once

#include "engine/platform/Clipboard.h"

namespace paw {

class SdlClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> Text() override;
};

}  // namespace paw
