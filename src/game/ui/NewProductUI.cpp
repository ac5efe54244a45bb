// The unlock popup.
#include "game/ui/NewProductUI.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"
#include "game/ui/WiggleEffect.h"

namespace paw::game {

// Builds a popup that offers one locked product and carries a press of its button through to the
// current stage. Show copies the product's config, and the other two methods work from that copy:
// one enables the button when the stage's gold covers the cost, the other hands the config to the
// stage controller. Before the first Show there is no config and both do nothing. Show judges the
// button once, so a change of gold while the popup is up needs another call of UpdateButtonState.
NewProductUI& NewProductUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Node(parent, "NewProductUI", {{0.5f, 0.5f}, {0, 0}, {460, 330}, Vec2{0.0f, 0.5f}});
    auto* ui = root.AddComponent<NewProductUI>();
    SceneObject& tailObj = UiFactory::Node(root, "Tail", {{0.0f, 0.5f}, {6, 0}, {48, 48}, Vec2{1.0f, 0.5f}});
    ui->tail = Ref<UiImage>(&UiFactory::Image(tailObj, "ui/popup_tail"));
    ui->backGround = Ref<UiImage>(&UiFactory::Image(UiFactory::Fill(root, "Background"), "ui/popup"));
    SceneObject& slot = UiFactory::Node(root, "IconSlot", {{0.0f, 1.0f}, {26, -26}, {120, 120}});
    UiFactory::Image(slot, "ui/slot").raycastTarget = false;
    ui->productIcon = Ref<UiImage>(&UiFactory::Picture(slot, "Icon", "", {{0.5f, 0.5f}, {0, 0}, {96, 96}}));
    UiFactory::Label(root, "Title", "New product", 34, {{0.0f, 1.0f}, {164, -30}, {270, 44}}, TextAlign::Left,
                     UiColors::Muted);
    ui->nameText = Ref<UiText>(
        &UiFactory::Label(root, "NameText", "", 42, {{0.0f, 1.0f}, {164, -78}, {270, 60}}, TextAlign::Left));

    auto* button = &UiFactory::MakeUIButton(root, "UnlockBtn", "btn_green", {{0.5f, 0.0f}, {0, 26}, {408, 104}});
    SceneObject& btn = button->object();
    UiFactory::Label(btn, "Caption", "Unlock", 40, {{0.0f, 0.5f}, {28, 2}, {170, 70}}, TextAlign::Left,
                     UiColors::Light);
    UiFactory::Picture(btn, "Coin", "ui/icon_coin_small", {{1.0f, 0.5f}, {-168, 2}, {48, 48}});
    ui->costText = Ref<UiText>(&UiFactory::Label(btn, "CostText", "0", 42, {{1.0f, 0.5f}, {-22, 2}, {130, 70}},
                                                 TextAlign::Right, UiColors::Light));
    button->_Effect = Ref<WiggleEffect>(btn.AddComponent<WiggleEffect>());
    Ref<NewProductUI> self(ui);
    button->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Unlock();
    }));
    ui->unlockBtn = Ref<UIButton>(button);
    root.SetActive(false);
    return *ui;
}

void NewProductUI::Show(const StageProductConfigData& config) {
    object().SetActive(true);
    // A copy, so the caller's config need not outlive the popup. It must be set before
    // UpdateButtonState, which reads the cost from it.
    productConfig = config;
    if (UiText* t = costText.Get()) t->text = GameUtilities::ConvertGold(config.unlockCost);
    if (UiText* t = nameText.Get()) t->text = config.productName;
    if (UiImage* icon = productIcon.Get()) icon->sprite = LocalDataManager::ProductSprite(config.product);
    UpdateButtonState();
    if (TutorialGate::Step() == TutorialGate::kUnlockPopupStep) TutorialGate::Trigger(0.75f);
}

void NewProductUI::UpdateButtonState() {
    UIButton* button = unlockBtn.Get();
    if (!button || !productConfig) return;
    const GameManager* gm = GameManager::Existing();
    // Gold equal to the cost is enough: with a cost of 500, 500 gold enables the button and 499
    // does not. Without a game manager it is disabled.
    button->SetInteractable(gm && gm->GameDataTree().CurrentStage.Gold >= productConfig->unlockCost);
}

void NewProductUI::Unlock() {
    if (!productConfig) return;
    // The tutorial is told of the press before the test below, which leaves the method while a
    // tutorial still shows; the other way round, this step could miss the press it waits for.
    if (const UIButton* pressed = unlockBtn.Get(); pressed && TutorialGate::Step() == TutorialGate::kUnlockPopupStep)
        TutorialGate::Release(&pressed->object());
    if (TutorialGate::IsShowTutorial()) return;
    if (StageController* stage = StageManager::Current()) stage->UnlockProduct(*productConfig);
}

}  // namespace paw::game
