// CosmeticSuitcase: the suitcase of the reward screen, drawn from plain shapes in the colours of its
// kind ("Common" wood, "Rare" iron, "Legend" diamond). "Unbox" springs the lid open with a glow
// behind it; "Unbox_Idle" bobs the open suitcase. Without motion it shows open at once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiImage.h"

namespace paw::game {

class CosmeticSuitcase final : public Behaviour {
public:
    static constexpr const char* kUnbox = "Unbox";
    static constexpr const char* kIdle = "Unbox_Idle";
    static constexpr float kWidth = 380.0f;
    static constexpr float kHeight = 330.0f;
    /// How far the open lid rises, and what is left of its height as it tips back.
    static constexpr float kLidRise = 26.0f;
    static constexpr float kLidOpenScale = 0.45f;

    Ref<UiImage> bodyImg, lidImg, inside;
    Ref<SceneObject> lid, glow;
    Ref<UiAnimation> lidAnim, glowAnim, bobAnim;
    std::string skin = "Common";

    /// The suitcase under `parent`, its middle `position` above the parent's middle.
    static CosmeticSuitcase& Build(SceneObject& parent, Vec2 position);

    /// The kind's colours: "Common", "Rare", anything else the diamond suitcase's.
    void SetSkin(const std::string& name);
    /// Back to closed, nothing moving.
    void Rewind();
    /// Plays `name` ("Unbox" once, "Unbox_Idle" again and again while `loop`); `onDone` when a
    /// clip that does not loop ends. False for another name.
    bool Play(const std::string& name, bool loop, const std::function<void()>& onDone = nullptr);
    /// The end of "Unbox" at once: the lid open, the glow shown, nothing moving.
    void ShowOpened();
    /// The animation playing ("Unbox" or "Unbox_Idle"), or empty.
    const std::string& Playing() const { return playing_; }
    bool IsOpen() const { return open_; }

private:
    std::string playing_;
    bool open_ = false;
    Vec2 restPosition_{};
};

}  // namespace paw::game
