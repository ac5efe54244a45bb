// Content: resources loaded by path from the content folder ("Stages/Stage3.json",
// "sprites/paw.png"), with a second folder for what the build generates from it.
#pragma once

#include <optional>
#include <string>

namespace paw {

class Content {
public:
    /// The content folder (the --content flag; by default the source tree's content/).
    static const std::string& Root();
    static void SetRoot(std::string root);
    /// Generated content (rasterised sprites); searched after Root.
    static const std::string& GeneratedRoot();
    static void SetGeneratedRoot(std::string root);

    /// Full path of an existing file, searching Root then GeneratedRoot; none when absent or
    /// when the path tries to leave the content folders.
    static std::optional<std::string> Resolve(const std::string& relativePath);
    /// Whole file as text; none when absent.
    static std::optional<std::string> ReadText(const std::string& relativePath);
    /// Whether a relative path stays inside its folder (no absolute paths, no "..").
    static bool IsSafeRelativePath(const std::string& relativePath);
};

}  // namespace paw
