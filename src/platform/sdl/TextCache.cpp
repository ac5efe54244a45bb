// Text layout and rendering with SDL_ttf.
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace paw {

namespace {
// Sizes beyond this make textures wider than GPUs take for a few words; nothing legible needs more.
constexpr int kLargestPixelSize = 1024;

// Rounds to the nearest step rather than cutting: 0.5 gives 127.5, which becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// Gives one more line than there are newlines, so "a\n" yields "a" and an empty line, and even an
// empty text yields one. A carriage return before the break is dropped, so CRLF text splits the
// same way.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Both measuring and drawing place lines this way, so what is measured is what is drawn.
Vec2 BlockSize(int widest, int lines, int lineSkip, int fontHeight) {
    if (lines == 0) return {};
    // The last line adds its full font height instead of a skip: 3 lines with a skip of 20 and a
    // height of 18 make 2 * 20 + 18 = 58.
    return {static_cast<float>(widest), static_cast<float>((lines - 1) * lineSkip + fontHeight)};
}

// With the anchor at 100 and a width of 40, the left edge falls at 100, 80 or 60 for left, centre
// and right.
float AlignedLeft(float anchor, float width, TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return anchor;
        case TextAlign::Center:
            return anchor - width * 0.5f;
        case TextAlign::Right:
            return anchor - width;
    }
    return anchor;
}

std::string TextKey(const std::string& text, int pixelSize, bool bold) {
    // The size and style lead, so no text can pose as another's key.
    return std::to_string(pixelSize) + (bold ? "b:" : "r:") + text;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

// Runs while SDL_ttf and the renderer are still up, since both the fonts and the textures are
// released through them.
TextCache::~TextCache() {
    ClearTextures();
    for (auto& [key, slot] : fonts_) TTF_CloseFont(slot.font);
}

int TextCache::PixelSize(float pixelSize) {
    // 0.5 is the smallest size that rounds to 1, so whatever passes here never comes out as 0, the
    // value callers take for "draw nothing".
    if (!(pixelSize >= 0.5f)) return 0;  // also rejects NaN
    return std::min(static_cast<int>(std::lround(pixelSize)), kLargestPixelSize);
}

// Keeps fonts in least recently used order. The pointer is good only until a later call, which may
// close that font to make room, so callers fetch it anew each time.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    int key = pixelSize * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        // Splicing moves the node to the front without invalidating its iterator, so the slot's
        // `use` needs no update.
        fontUse_.splice(fontUse_.begin(), fontUse_, it->second.use);
        return it->second.font;
    }
    // Checked after the lookup, so sizes already open go on working when a later open has failed.
    if (fontFailed_) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font) {
        fontFailed_ = true;  // the file is the same for every size, so one line says it all
        Log::Errorf("Font {} cannot be opened: {}; text is not drawn", fontFile_, TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Room is made before the new key joins the list, so the new font cannot be the one closed and
    // the count never passes kMaxFonts.
    if (fonts_.size() >= kMaxFonts) {
        int oldest = fontUse_.back();
        fontUse_.pop_back();
        TTF_CloseFont(fonts_[oldest].font);
        fonts_.erase(oldest);
    }
    fontUse_.push_front(key);
    fonts_[key] = {font, fontUse_.begin()};
    return font;
}

// Measuring creates no texture and leaves the order of use of the texts alone, though it may open
// a font and close the oldest one.
Vec2 TextCache::Measure(const std::string& text, float pixelSize, bool bold) {
    int size = PixelSize(pixelSize);
    if (size == 0 || text.empty()) return {};
    // A text drawn before is measured from what was drawn.
    if (auto it = texts_.find(TextKey(text, size, bold)); it != texts_.end())
        return {static_cast<float>(it->second.block.width), static_cast<float>(it->second.block.height)};
    TTF_Font* font = Font(size, bold);
    if (!font) return {};
    auto lines = SplitLines(text);
    int widest = 0;
    for (auto& line : lines) {
        int w = 0;
        int h = 0;
        // Empty lines and lines that fail to measure add no width, yet still count towards the
        // height below.
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    return BlockSize(widest, static_cast<int>(lines.size()), TTF_FontLineSkip(font), TTF_FontHeight(font));
}

// The block belongs to the cache and lasts until it is evicted or the textures are cleared, so it
// is to be used before another text is rendered. Null means no font; a single line that fails only
// leaves a gap in the block.
const TextCache::Block* TextCache::Rendered(const std::string& text, int pixelSize, bool bold) {
    std::string key = TextKey(text, pixelSize, bold);
    if (auto it = texts_.find(key); it != texts_.end()) {
        textUse_.splice(textUse_.begin(), textUse_, it->second.use);
        return &it->second.block;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;

    Block block;
    block.lineSkip = TTF_FontLineSkip(font);
    for (auto& text_line : SplitLines(text)) {
        Line line;
        // An empty line has no surface to take a height from, so it starts with the font's.
        line.height = TTF_FontHeight(font);
        // White glyphs, tinted when drawn: one texture serves every colour and every fade step.
        if (!text_line.empty()) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_line.c_str(), SDL_Color{255, 255, 255, 255})) {
                line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                line.width = surface->w;
                line.height = surface->h;
                SDL_FreeSurface(surface);
                if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
                // Counted at four bytes a pixel: a line of 200 by 20 adds 16000 to the budget.
                block.bytes += static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
            }
            if (!line.texture) {
                Log::Errorf("Text '{}' cannot be rendered: {}", text_line, SDL_GetError());
                // A failed line must not widen the block, but it is still stored below so the
                // lines after it keep their places.
                line.width = 0;
            }
        }
        block.width = std::max(block.width, line.width);
        block.lines.push_back(line);
    }
    Vec2 size = BlockSize(block.width, static_cast<int>(block.lines.size()), block.lineSkip, TTF_FontHeight(font));
    block.height = static_cast<int>(size.y);

    bytes_ += block.bytes;
    // The list and the map gain the key together; Evict relies on each listed key being found in
    // the map.
    textUse_.push_front(key);
    auto& entry = texts_[key];
    entry.block = std::move(block);
    entry.use = textUse_.begin();
    Evict();
    // Still valid after Evict, which takes from the back of the list and stops at one entry, while
    // this one is at the front; erasing others does not move it.
    return &entry.block;
}

void TextCache::Evict() {
    // The newest entry stays even when it alone is over the budget: it is about to be drawn.
    while (texts_.size() > 1 && (texts_.size() > kMaxTexts || bytes_ > kMaxTextBytes)) {
        auto it = texts_.find(textUse_.back());
        // The bytes are taken off before the erase, which ends the life of the block they are read
        // from.
        bytes_ -= it->second.block.bytes;
        Destroy(it->second.block);
        texts_.erase(it);
        textUse_.pop_back();
    }
}

// Leaves bytes_ alone; callers settle the total themselves.
void TextCache::Destroy(Block& block) {
    for (auto& line : block.lines)
        if (line.texture) SDL_DestroyTexture(line.texture);
    block.lines.clear();
}

void TextCache::ClearTextures() {
    for (auto& [key, entry] : texts_) Destroy(entry.block);
    texts_.clear();
    textUse_.clear();
    bytes_ = 0;
}

// The position's y is the vertical middle of the whole block: a block 40 high at y 100 starts at
// 80. Its x is the anchor each line is aligned to.
void TextCache::Draw(const TextDraw& d) {
    int size = PixelSize(d.pixelSize);
    // Written as a negated test so that a NaN alpha is turned away as well.
    if (size == 0 || d.text.empty() || !(d.color.a > 0.0f)) return;
    const Block* block = Rendered(d.text, size, d.bold);
    if (!block) return;

    // Whole pixels keep glyphs crisp on GPU renderers, which would filter a fractional offset.
    float top = std::round(d.position.y - static_cast<float>(block->height) * 0.5f);
    Uint8 r = Byte(d.color.r), g = Byte(d.color.g), b = Byte(d.color.b), a = Byte(d.color.a);
    for (size_t i = 0; i < block->lines.size(); ++i) {
        const Line& line = block->lines[i];
        // Offsets come from the line's index, so a skipped line still leaves its row blank.
        if (!line.texture) continue;
        // Each line is aligned by its own width, not the block's, so centred lines of unequal
        // length share a middle.
        float left = std::round(AlignedLeft(d.position.x, static_cast<float>(line.width), d.align));
        SDL_FRect dst{left, top + static_cast<float>(static_cast<int>(i) * block->lineSkip),
                      static_cast<float>(line.width), static_cast<float>(line.height)};
        // Colour and alpha stay set on the texture, which draws in other colours share, so both
        // are set before every copy.
        SDL_SetTextureColorMod(line.texture, r, g, b);
        SDL_SetTextureAlphaMod(line.texture, a);
        SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
    }
}

}  // namespace paw
