// Clipboard: the system's clipboard for text, behind one interface: the window's backend installs
// the desktop's own; without one (headless runs, tests) a clipboard in memory stands in.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace paw {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Puts `text` on the clipboard; false when the system refused it.
    virtual bool SetText(const std::string& text) = 0;
    /// The clipboard's text; nullopt when it holds none (or something that is not text).
    virtual std::optional<std::string> Text() = 0;

    /// The installed clipboard; one in memory (MemoryClipboard) until one is installed.
    static Clipboard& Current();
    /// Installs `clipboard`; nullptr puts the one in memory back.
    static void Install(std::shared_ptr<Clipboard> clipboard);
};

}  // namespace paw
