// The page's clipboard.
#include "platform/web/WebClipboard.h"

#include <cstdlib>

extern "C" {
/// Keeps the text and hands it to the browser's clipboard.
void paw_clipboard_set(const char* utf8);
/// The text last put on the clipboard or read from it, malloc'd; null when there is none.
char* paw_clipboard_get();
}

namespace paw {

bool WebClipboard::SetText(const std::string& text) {
    paw_clipboard_set(text.c_str());
    return true;
}

std::optional<std::string> WebClipboard::Text() {
    char* text = paw_clipboard_get();
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace paw
