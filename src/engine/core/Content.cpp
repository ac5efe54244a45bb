// Content folders and resource lookup.
#include "engine/core/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace paw {

namespace {
// Keeps the two content folder paths and turns relative names into files under them. A request is
// first checked, then tried under the root and the generated root in that order, so a file in the
// first hides its namesake in the second. The paths live in function-local statics, built on first
// use.
std::string& RootValue() {
    static std::string root = PAW_DEFAULT_CONTENT_DIR;
    return root;
}
std::string& GeneratedValue() {
    static std::string root = PAW_DEFAULT_GENERATED_DIR;
    return root;
}
}  // namespace

const std::string& Content::Root() { return RootValue(); }
void Content::SetRoot(std::string root) { RootValue() = std::move(root); }
const std::string& Content::GeneratedRoot() { return GeneratedValue(); }
void Content::SetGeneratedRoot(std::string root) { GeneratedValue() = std::move(root); }

bool Content::IsSafeRelativePath(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    std::filesystem::path p(relativePath);
    // On Windows "C:file" has a root name without being absolute, so both tests are needed.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole components: "a..b" passes, while "a/../b" is refused.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Content::Resolve(const std::string& relativePath) {
    if (!IsSafeRelativePath(relativePath)) return std::nullopt;
    for (const std::string* root : {&Root(), &GeneratedRoot()}) {
        // An empty root would leave the path relative to the working directory.
        if (root->empty()) continue;
        std::filesystem::path full = std::filesystem::path(*root) / relativePath;
        // With an error code the query reports failure as false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

std::optional<std::string> Content::ReadText(const std::string& relativePath) {
    auto path = Resolve(relativePath);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace paw
