// AddBoxController: the box shown where a new member of staff or a new station will be placed; a tap
// opens it and hands its position to whoever placed it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/render/SkeletonAnimation.h"

namespace paw::game {

/// Pooled ("AddBox"); the object carries the tag "AddBox" and a collider for the tap.
class AddBoxController final : public Behaviour, public PointerHandler {
public:
    /// The tutorial step whose box is shown with a highlight and holds taps off for a moment.
    static constexpr int kTutorialStep = 1004;
    /// The highlight appears this long after the box, and the box opens only this much later, so
    /// that a tap meant for something else as the box pops up does not open it.
    static constexpr float kTutorialHighlightDelay = 0.75f;
    static constexpr float kTutorialOpenDelay = 1.5f;
    static constexpr int kBaseOrder = 500;
    static constexpr int kOrderPerUnit = 40;
    static constexpr const char* kOpenAnimation = "Open";

    AddBoxController();
    ~AddBoxController() override;
    AddBoxController(const AddBoxController&) = delete;
    AddBoxController& operator=(const AddBoxController&) = delete;
    /// Every box that exists, pooled ones included, in order of creation: what the bot looks at
    /// before it walks the scene.
    static const std::vector<AddBoxController*>& All();

    std::function<void(Vec2)> callback;
    /// 0: a box that brings a character; 1: any other box.
    std::vector<SkeletonDataPtr> dataAsset;
    Ref<SkeletonAnimation> skeleton;
    bool canOpen = false;

    /// Sets the box up for one opening: its look, its looping "Open" animation, when it may open,
    /// and its drawing order at its current height.
    void SetData(bool addCharacter, std::function<void(Vec2)> openCallback);
    /// Lower boxes draw in front: 500 − (y × 40 truncated towards zero).
    void SetOrder();
    /// The player tapped the box: once it can open, the callback gets its position and the box
    /// goes back to its pool.
    void OnExcute();
    /// A press on the box opens it.
    void OnPointerDown(const PointerEventData& data) override;

protected:
    void OnCreate() override;
};

}  // namespace paw::game
