// Placing the product popups beside their labels.
#include "game/ui/ProductUIManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/ui/LevelUpProductUI.h"
#include "game/ui/NewProductUI.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// The popups keep clear of the screen's sides and of the heads-up bars (reference units).
constexpr float kSideMargin = 16.0f;
// These two bands bound the popup's height on the screen: Follow keeps its lower edge at least 290
// units above the bottom and, where there is room, its upper edge 330 units below the top.
constexpr float kTopBars = 330.0f;
constexpr float kBottomBar = 290.0f;
// Half a label's width: a popup stands beside its label, not over it.
constexpr float kLabelHalfWidth = 100.0f;

// Where a popup opens: beside the anchor, on the side away from the shop's middle, its tail
// towards the label.
void Side(SceneObject& popup, UiImage* background, UiImage* tail, bool toTheLeft, float offset) {
    auto* rect = popup.GetComponent<UiRect>();
    // The pivot sits on the edge that faces the label, so the popup grows away from it whatever
    // its width. With toTheLeft and an offset of 65, the right edge lands 65 units left of the
    // root and the body extends further left.
    rect->pivot = {toTheLeft ? 1.0f : 0.0f, 0.5f};
    rect->anchoredPosition = {toTheLeft ? -offset : offset, 0.0f};
    if (background) background->flipX = toTheLeft;
    if (tail) {
        tail->flipX = toTheLeft;
        auto* t = tail->object().GetComponent<UiRect>();
        // The tail hangs from the popup's edge nearest the label, with its own pivot on the
        // opposite side so that it sticks outwards. With toTheLeft its left edge lies 6 units
        // inside the popup's right edge, which leaves no gap between the two pictures.
        t->anchorMin = t->anchorMax = {toTheLeft ? 1.0f : 0.0f, 0.5f};
        t->pivot = {toTheLeft ? 0.0f : 1.0f, 0.5f};
        t->anchoredPosition = {toTheLeft ? -6.0f : 6.0f, 0.0f};
    }
}
}  // namespace

ProductUIManager& ProductUIManager::Build(SceneObject& parent) {
    // The root has no size and is anchored to its parent's corner, so Follow can write a point
    // counted from that corner straight into anchoredPosition. Both popups are its children and
    // move with it.
    SceneObject& root = UiFactory::Node(parent, "ProductUIManager", {{0.0f, 0.0f}, {0, 0}, {0, 0}, Vec2{0.5f, 0.5f}});
    auto* manager = root.AddComponent<ProductUIManager>();
    manager->levelProductUI = Ref<LevelUpProductUI>(&LevelUpProductUI::Build(root));
    manager->newProductUI = Ref<NewProductUI>(&NewProductUI::Build(root));
    return *manager;
}

// Only labels found under the stage at this moment are subscribed; labels added later need another
// call.
void ProductUIManager::WatchLabels(StageController& stage) {
    for (ProductCanvas* label : stage.object().GetComponentsInChildren<ProductCanvas>(true))
        label->Pressed.Subscribe(*this, [this](ProductCanvas& pressed, Vec2 at) { OnLabelPressed(pressed, at); });
}

void ProductUIManager::OnLabelPressed(ProductCanvas& label, Vec2 at) {
    // The label holds its own copy of the product, so the player's record is looked up at the
    // press and preferred, with the copy as a fallback. A label lacking either the unlocked flag
    // or its data gets the unlock popup if it has a config, and otherwise opens nothing.
    if (label.unlocked && label.data) {
        const ProductData* record = StageController::PlayerProduct(label.data->ProductType);
        ShowUpgradeProductUI(at, record ? *record : *label.data);
    } else if (label.configData) {
        ShowNewProductUI(at, *label.configData);
    }
    UpdateButtonState();
}

void ProductUIManager::ShowUpgradeProductUI(Vec2 pos, const ProductData& data) {
    // The drop equals ProductCanvas::kPopupOffsetY, so a point raised that far above a label's
    // centre puts the star back on the centre: y 2.75 gives 2.0.
    StarPos = {pos.x, pos.y - 0.75f};
    anchorWorld = pos;
    // OnLateFrame compares this stamp with the current frame, so the press that opened the popup
    // cannot close it again in the same frame.
    shownFrame_ = Time::frameCount;
    LevelUpProductUI* level = levelProductUI.Get();
    if (!level) return;
    Side(level->object(), level->background.Get(), level->tail.Get(), pos.x > 0.0f, kLevelUpOffset);
    // Both popups share one root, and Follow corrects that root for each active popup in turn, so
    // only one may be active at a time.
    if (NewProductUI* fresh = newProductUI.Get()) fresh->object().SetActive(false);
    level->Show(&data);
    if (SceneObject* gem = level->gemIcon.Get()) {
        const GameManager* gm = GameManager::Existing();
        // The gem needs a product below its top level and a StageId of 2 or more; without a
        // GameManager it is hidden.
        gem->SetActive(!level->maxLevel && gm && gm->GameDataTree().StageId > 1);
    }
    // Placing the popup now keeps it from being drawn at the previous anchor.
    Follow();
}

// Mirrors ShowUpgradeProductUI, but leaves StarPos as the last level-up opening set it.
void ProductUIManager::ShowNewProductUI(Vec2 pos, const StageProductConfigData& config) {
    anchorWorld = pos;
    shownFrame_ = Time::frameCount;
    NewProductUI* fresh = newProductUI.Get();
    if (!fresh) return;
    Side(fresh->object(), fresh->backGround.Get(), fresh->tail.Get(), pos.x > 0.0f, kNewProductOffset);
    if (LevelUpProductUI* level = levelProductUI.Get()) level->object().SetActive(false);
    fresh->Show(config);
    Follow();
}

void ProductUIManager::UpdateButtonState() {
    if (LevelUpProductUI* level = levelProductUI.Get(); level && level->isActiveAndEnabled())
        level->UpdateButtonState();
    if (NewProductUI* fresh = newProductUI.Get(); fresh && fresh->isActiveAndEnabled()) fresh->UpdateButtonState();
}

void ProductUIManager::RefreshProductUI() {
    // The check keeps a refresh from calling Show on a hidden popup; the null record means that no
    // new product is handed over.
    if (LevelUpProductUI* level = levelProductUI.Get(); level && level->object().activeInHierarchy())
        level->Show(nullptr);
}

void ProductUIManager::HideProductUI() {
    if (LevelUpProductUI* level = levelProductUI.Get()) level->object().SetActive(false);
    if (NewProductUI* fresh = newProductUI.Get()) fresh->object().SetActive(false);
}

SceneObject* ProductUIManager::iconGem() const {
    LevelUpProductUI* level = levelProductUI.Get();
    return level ? level->gemIcon.Get() : nullptr;
}

NewProductUI* ProductUIManager::NewProduct() const { return newProductUI.Get(); }
LevelUpProductUI* ProductUIManager::LevelProduct() const { return levelProductUI.Get(); }

bool ProductUIManager::AnyShown() const {
    LevelUpProductUI* level = levelProductUI.Get();
    NewProductUI* fresh = newProductUI.Get();
    return (level && level->object().activeSelf()) || (fresh && fresh->object().activeSelf());
}

void ProductUIManager::OnLateFrame() {
    if (!AnyShown()) return;
    // A press on the shop floor elsewhere closes the popups (a label's own press opens them again).
    if (Input::GetPointerDown() && !Input::PointerOverUi() && shownFrame_ != Time::frameCount) {
        // Presses over the UI do not get here, so the popup's own buttons stay usable.
        HideProductUI();
        return;
    }
    Follow();
}

void ProductUIManager::Follow() {
    auto* rect = object().GetComponent<UiRect>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    Camera* camera = Camera::Main(object().scene());
    if (!rect || !canvas || !camera) return;
    const Vec2 screen = Canvas::CurrentScreen();
    const float scale = canvas->ScaleFor(screen);
    const Vec2 canvasSize = canvas->ReferenceSizeFor(screen);
    Vec2 at = camera->WorldToScreen(anchorWorld, screen);
    // Its station scrolled out of view: the player has moved on, and the popup goes.
    if (at.y < 0.0f || at.y > screen.y) {
        // Only the vertical position closes the popup; an anchor past a side edge is handled by
        // the shift further down.
        HideProductUI();
        return;
    }
    // Screen y counts down from the top while the canvas counts up from the bottom, hence the
    // flip; dividing by the scale turns pixels into reference units. On a screen 1920 high with
    // scale 2, y 480 becomes 720.
    Vec2 point{at.x / scale, (screen.y - at.y) / scale};
    // The sign must agree with the side chosen in Side. Together with the offsets there, the near
    // edge stands 165 units from the anchor for the level-up popup and 150 for the new-product
    // one, before any shift.
    point.x += anchorWorld.x > 0.0f ? -kLabelHalfWidth : kLabelHalfWidth;
    // Keep the shown popup inside the screen and clear of the bars.
    for (SceneObject* popup :
         {levelProductUI ? &levelProductUI->object() : nullptr, newProductUI ? &newProductUI->object() : nullptr}) {
        if (!popup || !popup->activeSelf()) continue;
        const auto* p = popup->GetComponent<UiRect>();
        const float left = point.x + p->anchoredPosition.x - p->pivot.x * p->sizeDelta.x;
        const float right = left + p->sizeDelta.x;
        // The root itself is shifted, so body and tail move together: a left edge at -24 moves
        // everything 40 units right, to 16.
        if (left < kSideMargin) point.x += kSideMargin - left;
        if (right > canvasSize.x - kSideMargin) point.x -= right - (canvasSize.x - kSideMargin);
        const float half = p->sizeDelta.y * 0.5f;
        // The max keeps the upper bound from falling below the lower one, which std::clamp does
        // not allow. On a canvas 1000 high with half 250, the upper bound would be 420 against a
        // lower one of 540, so both become 540 and the popup rests just above the bottom bar.
        point.y = std::clamp(point.y, kBottomBar + half, std::max(kBottomBar + half, canvasSize.y - kTopBars - half));
    }
    rect->anchoredPosition = point;
}

}  // namespace paw::game
