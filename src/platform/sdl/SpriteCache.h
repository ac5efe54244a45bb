// SpriteCache: sprite textures loaded from content PNGs on first use and kept by name.
#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace paw {

class SpriteCache {
public:
    /// Sprites are rasterised at this multiple of their nominal size (the build's `rsvg-convert
    /// -z`), so they stay crisp on large screens; sizes below are nominal.
    static constexpr int kRasterScale = 2;

    struct Sprite {
        SDL_Texture* texture = nullptr;
        /// Nominal size in pixels (the texture's divided by kRasterScale).
        float width = 0;
        float height = 0;
    };

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The loaded sprite, or null when it cannot be loaded; a name that fails is logged once and
    /// not tried again.
    const Sprite* Get(const std::string& name);
    /// Forgets every texture (the renderer lost them, or is going away).
    void Clear();

    /// The content path of a sprite name: "paw" and "ui/paw" live under sprites/ as PNGs; a name
    /// that already ends in ".png" is a content path of its own.
    static std::string ContentPath(const std::string& name);

private:
    SDL_Renderer* renderer_;
    // Failed names stay in the map with no texture, which is what keeps their log line single.
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace paw
