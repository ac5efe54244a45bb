// The tutorial's highlight: the frame that shrinks onto its target, the four blocks around it that
// leave a hole through which only the target can be pressed, the shade and the pointing paw.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/sched/Tween.h"
#include "engine/time/Time.h"
#include "game/core/GameSettings.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Canvas sort orders: over the screens and popups, under the flying currency and the consent.
constexpr int kSortOrder = 15;
// The blocks reach past any screen edge from wherever the hole is.
constexpr float kBlockReach = 6000.0f;
constexpr float kPointerSize = 120.0f;
constexpr float kPointerGap = 6.0f;
constexpr float kBobHeight = 16.0f;
constexpr float kBobSpeed = 6.0f;

UiRect& Block(SceneObject& layer, const std::string& name, Vec2 size) {
    SceneObject& block = UiFactory::Node(layer, name, {{0.5f, 0.5f}, {0, 0}, size});
    UiFactory::Solid(block, Color::Clear());  // invisible, but it takes the press
    return *block.GetComponent<UiRect>();
}
}  // namespace

void TutorialManager::Build() {
    canvas = UiFactory::MakeCanvas(object(), "TutorialCanvas", kSortOrder);
    SceneObject& root = canvas->object();
    SceneObject& layer = UiFactory::Fill(root, "BlockUI");
    blockUI = Ref<UiRect>(layer.GetComponent<UiRect>());

    SceneObject& holeObject = UiFactory::Node(layer, "Hole", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    hole = Ref<UiRect>(holeObject.GetComponent<UiRect>());
    SceneObject& shadeObject = UiFactory::Fill(layer, "Shade");
    auto* cover = shadeObject.AddComponent<CutOffMask>();
    cover->mask = hole;
    cover->raycastTarget = false;  // the blocks stop the presses
    shade = Ref<CutOffMask>(cover);

    topBlock = Ref<UiRect>(&Block(layer, "TopBlock", {kBlockReach, kBlockReach}));
    bottomBlock = Ref<UiRect>(&Block(layer, "BottomBlock", {kBlockReach, kBlockReach}));
    leftBlock = Ref<UiRect>(&Block(layer, "LeftBlock", {kBlockReach, 0}));
    rightBlock = Ref<UiRect>(&Block(layer, "RightBlock", {kBlockReach, 0}));

    SceneObject& frame = UiFactory::Node(layer, "TutorialUIFocus", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    UiFactory::Image(frame, "ui/tutorial_frame").raycastTarget = false;
    tutorialUIFocus = Ref<UiRect>(frame.GetComponent<UiRect>());
    UiImage& paw = UiFactory::Picture(layer, "Pointer", "ui/tutorial_pointer",
                                      {{0.5f, 0.5f}, {0, 0}, {kPointerSize, kPointerSize}});
    paw.raycastTarget = false;
    pointer = Ref<UiRect>(paw.object().GetComponent<UiRect>());

    SceneObject& still = UiFactory::Fill(root, "AvoidTouch");
    UiFactory::Solid(still, Color::Clear());
    avoidTouch = Ref<SceneObject>(&still);
    still.SetActive(false);

    SceneObject* focus = object().CreateChild("TutorialSceneFocus");
    tutorialSceneFocus = Ref<SceneObject>(focus);
    ShowParts(false, false);
}

void TutorialManager::ShowParts(bool frame, bool blocks) {
    for (const Ref<UiRect>* part : {&tutorialUIFocus, &pointer, &hole})
        if (UiRect* r = part->Get()) r->object().SetActive(frame);
    if (CutOffMask* cover = shade.Get()) cover->object().SetActive(frame);
    for (const Ref<UiRect>* part : {&topBlock, &bottomBlock, &leftBlock, &rightBlock})
        if (UiRect* r = part->Get()) r->object().SetActive(blocks);
}

void TutorialManager::ShowBlockUI(float delayShow, SceneObject& target, Vec2 size, float offset) {
    if (IsShowTutorial) return;
    target_ = Ref<SceneObject>(&target);
    targetRect_ = {};
    stageSize_ = size;
    BeginHighlight(delayShow, offset);
}

void TutorialManager::ShowBlockUI(float delayShow, bool /*setParent*/, UiRect& target, float offset) {
    if (IsShowTutorial) return;
    target_ = Ref<SceneObject>(&target.object());
    targetRect_ = Ref<UiRect>(&target);
    BeginHighlight(delayShow + kControlExtraDelay, offset);
}

void TutorialManager::BeginHighlight(float delay, float offset) {
    IsShowTutorial = true;
    offset_ = offset;
    shrink_ = 0.0f;
    phase_ = Phase::Waiting;
    if (SceneObject* block = avoidTouch.Get()) block->SetActive(true);
    Tween::Delay(*this, delay, [this] { Place(); });
}

void TutorialManager::Place() {
    if (!IsShowTutorial) return;
    phase_ = Phase::Shrinking;
    ShowParts(true, true);
    Tween::Float(*this, 0.0f, 1.0f, kShrinkSeconds, [this](float t) { shrink_ = t; }).OnComplete([this] {
        phase_ = Phase::Settled;
        shrink_ = 1.0f;
        if (SceneObject* block = avoidTouch.Get()) block->SetActive(false);
    });
}

float TutorialManager::CanvasScale() const {
    const Canvas* c = canvas.Get();
    return c ? c->ScaleFor(Canvas::CurrentScreen()) : 1.0f;
}

Vec2 TutorialManager::ScreenToCanvas(Vec2 screen) const {
    const Vec2 size = Canvas::CurrentScreen();
    const float scale = CanvasScale();
    return {(screen.x - size.x * 0.5f) / scale, (size.y * 0.5f - screen.y) / scale};
}

bool TutorialManager::Locate(Vec2& centre, Vec2& size) const {
    SceneObject* target = target_.Get();
    if (!target || target->IsDestroying() || !target->activeInHierarchy()) return false;
    const float scale = CanvasScale();
    if (const UiRect* rect = targetRect_.Get()) {
        // Framed on the control's middle whether the frame hangs in it or beside it: a frame at
        // a pivot off the middle would leave part of the control under the blocks.
        const Rect r = rect->ScreenRect();
        centre = ScreenToCanvas({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        size = Vec2{r.w, r.h} / scale + Vec2{offset_, offset_};
        return true;
    }
    // A shop-floor object: the focus point goes onto it and the camera says where it shows.
    const Camera* camera = Camera::Main(object().scene());
    SceneObject* focus = tutorialSceneFocus.Get();
    if (!camera || !focus) return false;
    // On the middle of where it takes presses (a box's body above its feet), else its position.
    const auto* collider = target->GetComponent<Collider2D>();
    focus->transform().SetPosition(collider ? collider->WorldCenter() : target->transform().position());
    const Vec2 screen = Canvas::CurrentScreen();
    centre = ScreenToCanvas(camera->WorldToScreen(focus->transform().position(), screen));
    size = stageSize_ * (camera->PixelsPerUnit(screen) / scale);
    return true;
}

void TutorialManager::LayBlocks(Vec2 centre, Vec2 size) {
    const float o = offset_;
    const auto [x, y] = centre;
    const auto [w, h] = size;
    if (UiRect* frame = tutorialUIFocus.Get()) {
        frame->anchoredPosition = centre;
        frame->sizeDelta = size;
    }
    if (UiRect* top = topBlock.Get()) top->anchoredPosition = {x, y + (top->sizeDelta.y + h) / 2.0f + o};
    if (UiRect* bottom = bottomBlock.Get()) bottom->anchoredPosition = {x, y - (bottom->sizeDelta.y + h) / 2.0f - o};
    if (UiRect* left = leftBlock.Get()) {
        left->anchoredPosition = {x - (left->sizeDelta.x + w) / 2.0f - o, y};
        left->sizeDelta.y = h + 2.0f * o;
    }
    if (UiRect* right = rightBlock.Get()) {
        right->anchoredPosition = {x + (right->sizeDelta.x + w) / 2.0f + o, y};
        right->sizeDelta.y = h + 2.0f * o;
    }
    if (UiRect* gap = hole.Get()) {
        gap->anchoredPosition = centre;
        gap->sizeDelta = {w + 2.0f * o, h + 2.0f * o};
    }
    // The paw points down at the hole from above it, or up from below when there is no room above.
    if (UiRect* paw = pointer.Get()) {
        const float bob = GameSettings::ReducedMotion() ? 0.0f : kBobHeight * std::sin(bob_ * kBobSpeed);
        const float reach = h / 2.0f + o + kPointerGap + kPointerSize / 2.0f + std::abs(bob);
        const float canvasTop = Canvas::CurrentScreen().y / CanvasScale() / 2.0f;
        const bool above = y + reach + kPointerSize / 2.0f <= canvasTop;
        paw->anchoredPosition = {x, above ? y + reach : y - reach};
        if (auto* image = paw->object().GetComponent<UiImage>()) image->flipY = !above;
    }
}

void TutorialManager::OnLateFrame() {
    if (!IsShowTutorial) return;
    bob_ += Time::unscaledDelta;
    Vec2 centre, size;
    if (!Locate(centre, size)) {
        // What the step pointed at went away (its screen closed): no hole is left over nothing.
        Log::Warning("Tutorial: the highlighted object went away; the highlight comes down");
        HideBlockUI(false);
        return;
    }
    if (phase_ == Phase::Waiting) return;
    LayBlocks(centre, size + Vec2{kFrameGrowth, kFrameGrowth} * (1.0f - shrink_));
}

Rect TutorialManager::HoleOnScreen() const {
    if (!IsShowTutorial || phase_ == Phase::Waiting) return {};
    const UiRect* gap = hole.Get();
    return gap ? gap->ScreenRect() : Rect{};
}

}  // namespace paw::game
