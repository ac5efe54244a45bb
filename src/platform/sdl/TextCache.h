// TextCache: DejaVu Sans fonts per pixel size and rendered text textures, both bounded.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace paw {

class TextCache {
public:
    /// Rendered texts kept at most (the oldest used go first), and their pixel budget.
    static constexpr size_t kMaxTexts = 256;
    static constexpr size_t kMaxTextBytes = size_t{48} << 20;
    /// Open fonts kept at most; sizes change during scale animations, so these come and go too.
    static constexpr size_t kMaxFonts = 24;

    TextCache(SDL_Renderer* renderer, std::string fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void Draw(const TextDraw& text);
    Vec2 Measure(const std::string& text, float pixelSize, bool bold);
    /// Drops every texture (the renderer lost them); fonts stay.
    void ClearTextures();

    size_t textCount() const { return texts_.size(); }
    size_t textBytes() const { return bytes_; }

private:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int width = 0;
        int height = 0;
    };
    struct Block {
        std::vector<Line> lines;
        int lineSkip = 0;
        int width = 0;
        int height = 0;
        size_t bytes = 0;
    };
    struct Entry {
        Block block;
        std::list<std::string>::iterator use;
    };
    struct FontSlot {
        TTF_Font* font = nullptr;
        std::list<int>::iterator use;
    };

    /// Font size in whole pixels (0: too small to draw); bold fonts are separate objects because
    /// switching the style of a shared one flushes its glyph cache.
    static int PixelSize(float pixelSize);
    TTF_Font* Font(int pixelSize, bool bold);
    const Block* Rendered(const std::string& text, int pixelSize, bool bold);
    void Evict();
    static void Destroy(Block& block);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool fontFailed_ = false;

    // Key of a font: size × 2 + bold.
    std::map<int, FontSlot> fonts_;
    std::list<int> fontUse_;  // most recent first

    std::unordered_map<std::string, Entry> texts_;
    std::list<std::string> textUse_;  // most recent first
    size_t bytes_ = 0;
};

}  // namespace paw
