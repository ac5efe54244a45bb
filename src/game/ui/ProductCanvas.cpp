// What a product label shows.
#include "game/ui/ProductCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/TutorialGate.h"

namespace paw::game {

void ProductCanvas::OnCreate() {
    // Hidden until the stage says what it shows.
    object().SetActive(false);
}

void ProductCanvas::SetProductData(const ProductData* product, const StageProductConfigData* config, bool isUnlocked) {
    object().SetActive(true);
    data = product ? std::optional<ProductData>(*product) : std::nullopt;
    configData = config ? std::optional<StageProductConfigData>(*config) : std::nullopt;
    unlocked = isUnlocked;
    if (productIcon) {
        productIcon->enabled = unlocked;
        // The sprite catalogue names the product's picture; without one the template's stays.
        if (product)
            if (std::string sprite = LocalDataManager::ProductSprite(product->ProductType); !sprite.empty())
                productIcon->sprite = sprite;
    }
    if (box) box->color = unlocked ? boxColor : emptyBoxColor;
    if (nameText) {
        if (unlocked && data)
            nameText->text = (data->ProductName.empty() ? EnumName(data->ProductType) : data->ProductName) + "\nLv " +
                             std::to_string(data->ProductLevel);
        else if (configData)
            nameText->text =
                configData->productName + "\n" + GameUtilities::ConvertGold(configData->unlockCost, "Free");
        else
            nameText->text = "";
    }
    RefreshArrowState();
}

void ProductCanvas::RefreshArrowState() {
    GameManager* gm = GameManager::Instance();
    double gold = gm ? gm->gameData().CurrentStage.Gold : 0.0;
    if (unlocked && data) {
        const StageController* stage = object().GetComponentInParent<StageController>();
        if (!stage) stage = StageManager::Current();
        int maxLevel = stage ? stage->StageConfig().maxProductLevel : 0;
        double discount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeItemDiscount);
        CanUpgrade = gold >= data->ProductUpgradeCost * (1.0 - discount) && data->ProductLevel < maxLevel;
        if (arrowIcon) arrowIcon->SetActive(CanUpgrade);
        // The label's step shows once its product can be levelled and the shop is in view.
        if (CanUpgrade && gm && gm->gameData().TutorialStep == kTutorialUpgradeStep) {
            const Camera* camera = Camera::Main(object().scene());
            if (!(camera && camera->ShownCover())) TutorialGate::Trigger(0.0f);
        }
    } else if (configData) {
        if (arrowIcon) arrowIcon->SetActive(gold >= configData->unlockCost);
    }
}

void ProductCanvas::OnPointerClick(const PointerEventData& /*data*/) {
    const GameManager* gm = GameManager::Existing();
    const bool arrowShown = arrowIcon && arrowIcon->activeSelf();
    if (gm && gm->GameDataTree().TutorialStep == kTutorialUpgradeStep && !arrowShown) return;
    // Before the tutorial has pointed at the labels a press is ignored: a product bought now
    // would skip the steps that teach buying. While it points at something else that shares the
    // hole (the box on this label's table), the label keeps still: its popup would cover the box.
    if (TutorialGate::Step() == kTutorialFirstStep || TutorialGate::Withholds(object())) return;
    StageController* stage = object().GetComponentInParent<StageController>();
    if (!stage) stage = StageManager::Current();
    if (unlocked && data) {
        GameAudioManager::Play(AudioType::ButtonOpen);
        if (configData)
            if (ProductData* record = StageController::PlayerProduct(data->ProductType))
                record->ProductName = configData->productName;
    }
    if (stage) stage->events.TutorialInputReleased.Emit(&object());
    Pressed.Emit(*this, transform().position() + Vec2{0.0f, kPopupOffsetY});
}

bool ProductCanvas::WidgetScreenRect(Rect& rect) const {
    const auto* box = object().GetComponent<BoxCollider2D>();
    const Camera* camera = Camera::Main(object().scene());
    if (!box || !camera) return false;
    const Vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Vec2 centre = box->WorldCenter();
    const Vec2 topLeft = camera->WorldToScreen(centre + Vec2{-box->size.x * 0.5f, box->size.y * 0.5f}, screen);
    const Vec2 bottomRight = camera->WorldToScreen(centre + Vec2{box->size.x * 0.5f, -box->size.y * 0.5f}, screen);
    rect = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    return true;
}

std::string ProductCanvas::WidgetText() const {
    std::string text = nameText ? nameText->text : std::string();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

}  // namespace paw::game
