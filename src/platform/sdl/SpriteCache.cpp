// Loading sprite PNGs into textures.
#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace paw {

// Textures are destroyed through SDL, so the cache must go before the renderer that made them
// does.
SpriteCache::~SpriteCache() { Clear(); }

std::string SpriteCache::ContentPath(const std::string& name) {
    constexpr std::string_view kExt = ".png";
    // The length test comes first because the subtraction would wrap around for names shorter than
    // the extension.
    if (name.size() >= kExt.size() && name.compare(name.size() - kExt.size(), kExt.size(), kExt) == 0) return name;
    return "sprites/" + name + ".png";
}

const SpriteCache::Sprite* SpriteCache::Get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.texture ? &it->second : nullptr;

    // The entry goes in before loading, so each early return below leaves it without a texture,
    // and the lookup above answers null from then on.
    Sprite& sprite = sprites_[name];
    std::string relative = ContentPath(name);
    auto path = Content::Resolve(relative);
    if (!path) {
        Log::Errorf("Sprite '{}' not found ({} is in no content folder)", name, relative);
        return nullptr;
    }
    SDL_Texture* texture = IMG_LoadTexture(renderer_, path->c_str());
    if (!texture) {
        Log::Errorf("Sprite '{}' cannot be loaded from {}: {}", name, *path, IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are drawn scaled almost always; nearest sampling would shimmer as they move.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The cast comes before the division so odd sizes keep their half: 65 texture pixels give 32.5
    // nominal, not 32.
    sprite.width = static_cast<float>(w) / kRasterScale;
    sprite.height = static_cast<float>(h) / kRasterScale;
    sprite.texture = texture;
    return &sprite;
}

// Failed names are forgotten too, so the next Get tries them again. Pointers handed out by Get
// dangle after this.
void SpriteCache::Clear() {
    for (auto& [name, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    sprites_.clear();
}

}  // namespace paw
