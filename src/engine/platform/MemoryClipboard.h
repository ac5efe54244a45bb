// MemoryClipboard: a clipboard that keeps its text in the process (headless runs and tests).
#pragma once

#include "engine/platform/Clipboard.h"

namespace paw {

class MemoryClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::optional<std::string> Text() override { return text_; }

private:
    std::optional<std::string> text_;
};

}  // namespace paw
