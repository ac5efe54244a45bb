// The screen manager's interface, built in code: its canvases, the main screen and the screens.
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameUtilities.h"
#include "game/ui/BussinessUI.h"
#include "game/ui/CheatUI.h"
#include "game/ui/CommonUI.h"
#include "game/ui/CosmeticRewardUI.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/ExpandUI.h"
#include "game/ui/GDPRUI.h"
#include "game/ui/MarketingUI.h"
#include "game/ui/MerchandiseUI.h"
#include "game/ui/OfflineEarningUI.h"
#include "game/ui/PopCurrency.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/PulseEffect.h"
#include "game/ui/SettingUI.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "game/ui/WiggleEffect.h"
#include "game/ui/WorldMapUI.h"

namespace paw::game {

namespace {
// Sets the icon size too: RoundButton scales by 0.66, so a bar button of 170 carries an icon of
// about 112. Four of these take 680 of the bar's 1000 units, and LayoutBottomBar has the remaining
// 320 for gaps.
constexpr float kBarButton = 170.0f;
// Must stay under the 150-unit row step used in BuildSideButtons; at 130 there are 20 units free
// between two neighbours in the column.
constexpr float kSideButton = 130.0f;

// A round button with its icon as first child (a disabled bar button hides it) and, for the
// bottom bar, a caption tag below.
Ref<UIButton> RoundButton(SceneObject& parent, const std::string& name, const std::string& icon, const UiPlace& place,
                          const std::string& caption) {
    SceneObject& object = UiFactory::Node(parent, name, place);
    UiFactory::Image(object, "ui/round");
    // The icon has to stay child 0. BuildMarketingParts takes child(0) of the instant button as
    // the image it swaps between gold and diamond, so anything added to the button must come after
    // this line.
    UiFactory::Picture(object, "Icon", icon, {{0.5f, 0.5f}, {0, 6}, place.size * 0.66f});
    // Side buttons pass an empty caption and get no tag.
    if (!caption.empty()) {
        SceneObject& tag = UiFactory::Node(object, "CaptionTag", {{0.5f, 0.0f}, {0, 4}, {200, 54}, Vec2{0.5f, 0.5f}});
        UiFactory::Image(tag, "ui/counter").raycastTarget = false;
        UiFactory::Label(tag, "Caption", caption, 34, {{0.5f, 0.5f}, {0, 0}, {184, 48}}, TextAlign::Center,
                         UiColors::Light);
    }
    auto* button = object.AddComponent<UIButton>();
    button->pressedSprite = "ui/round_pressed";
    button->disableSprite = "ui/round_disabled";
    // The effect sits on the button's own object, and the button gets a reference to that same
    // component.
    button->_Effect = Ref<WiggleEffect>(object.AddComponent<WiggleEffect>());
    return Ref<UIButton>(button);
}

// Adds a pulsing sign at a button's upper right corner and returns its object, so the caller can
// keep a reference and switch it on later. It starts inactive. Call it after RoundButton, or the
// sign would take the icon's place as first child.
SceneObject& Marker(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 size) {
    UiImage& image = UiFactory::Picture(parent, name, sprite, {{0.86f, 0.86f}, {0, 0}, size, Vec2{0.5f, 0.5f}});
    image.object().AddComponent<PulseEffect>();
    image.object().SetActive(false);
    return image.object();
}
}  // namespace

// Has to run before BuildMainScreen and BuildScreens, which dereference these canvases without a
// check. The numbers are the stacking order, from the main screen at 0 to the consent screen at
// 30; moving one changes what covers what, for example notices at 17 stay above popups at 10 and
// below flying currency at 20.
void UIManager::BuildCanvases() {
    mainCanvas = UiFactory::MakeCanvas(object(), "MainCanvas", 0);
    worldPopupCanvas = UiFactory::MakeCanvas(object(), "WorldPopupCanvas", 5);
    popupCanvas = UiFactory::MakeCanvas(object(), "PopupCanvas", 10);
    noticeCanvas = UiFactory::MakeCanvas(object(), "NoticeCanvas", 17);
    effectCanvas = UiFactory::MakeCanvas(object(), "EffectCanvas", 20);
    consentCanvas = UiFactory::MakeCanvas(object(), "ConsentCanvas", 30);
    consentCanvas->overCover = true;  // the boot asks before the loading screen lifts
}

// Needs mainCanvas, and must itself come before BuildScreens, which reads the counter icons from
// commonUI as the targets of the flying currency.
void UIManager::BuildMainScreen() {
    SceneObject& main = UiFactory::Fill(mainCanvas->object(), "MainUI");
    mainUI = Ref<SceneObject>(&main);

    // Counters, top left.
    SceneObject& counters = UiFactory::Fill(main, "CommonUI");
    auto* common = counters.AddComponent<CommonUI>();
    commonUI = Ref<CommonUI>(common);
    // Builds one counter pill and hands back its icon object and its number label. The label gets
    // the pill's width less 116, the room for the icon and margins: 340 leaves 224 for gold, 270
    // leaves 154 for diamonds.
    auto counter = [&](const std::string& name, const std::string& icon, float x, float width) {
        SceneObject& pill = UiFactory::Node(counters, name, {{0.0f, 1.0f}, {x, -30}, {width, 92}});
        UiFactory::Image(pill, "ui/counter").raycastTarget = false;
        UiImage& iconImage =
            UiFactory::Picture(pill, "Icon", icon, {{0.0f, 0.5f}, {-14, 0}, {104, 104}, Vec2{0.0f, 0.5f}});
        UiText& text = UiFactory::Label(pill, "Amount", "0", 50, {{0.0f, 0.5f}, {96, 0}, {width - 116, 76}},
                                        TextAlign::Center, UiColors::Light);
        return std::make_pair(&iconImage.object(), &text);
    };
    // The gold pill runs from 40 to 380, which leaves 30 units before the diamond pill at 410.
    // Widening gold means moving diamonds as well.
    auto [goldIcon, goldText] = counter("GoldCounter", "icons/Gold", 40, 340);
    auto [diamondIcon, diamondText] = counter("DiamondCounter", "icons/Diamond", 410, 270);
    common->goldIcon = Ref<SceneObject>(goldIcon);
    common->goldText = Ref<UiText>(goldText);
    common->diamondIcon = Ref<SceneObject>(diamondIcon);
    common->diamondText = Ref<UiText>(diamondText);
    // The lambda returns only the icon and the text, so the whole pill is reached as the icon's
    // parent. Wrapping the icon in another node would make this point at the wrapper.
    common->diamondCounter = Ref<SceneObject>(diamondIcon->parent());

    // The shop's name and its progress towards the next stage, top centre.
    SceneObject& ribbon = UiFactory::Node(main, "StageName", {{0.5f, 1.0f}, {0, -150}, {660, 92}});
    UiFactory::Image(ribbon, "ui/panel_header").raycastTarget = false;
    stageNameText = Ref<UiText>(&UiFactory::Label(ribbon, "Name", "", 46, {{0.5f, 0.5f}, {0, 2}, {560, 72}},
                                                  TextAlign::Center, UiColors::Light));
    SceneObject& bar = UiFactory::Node(main, "StageProgress", {{0.5f, 1.0f}, {0, -256}, {600, 56}});
    UiFactory::Image(bar, "ui/bar_bg").raycastTarget = false;
    SceneObject& fill = UiFactory::Fill(bar, "Fill", 7);
    UiImage& fillImage = UiFactory::Image(fill, "ui/bar_fill_gold");
    // As a horizontally filled image the bar shows the share given by fillAmount, from 0 for empty
    // to 1 for full, without its rect being resized. It starts empty.
    fillImage.type = UiImageType::Filled;
    fillImage.fillMethod = UiFillMethod::Horizontal;
    fillImage.fillAmount = 0.0f;
    fillImage.raycastTarget = false;
    progressImg = Ref<UiImage>(&fillImage);
    progressText = Ref<UiText>(&UiFactory::Label(bar, "Levels", "", 34, {{0.5f, 0.5f}, {0, 1}, {560, 44}},
                                                 TextAlign::Center, UiColors::Light));

    BuildBottomBar(main);
    BuildSideButtons(main);
}

void UIManager::BuildBottomBar(SceneObject& main) {
    SceneObject& bar = UiFactory::Node(main, "BottomBar", {{0.5f, 0.0f}, {0, 40}, {1000, 230}});
    bottomBar = Ref<SceneObject>(&bar);
    // Every slot is created at the same spot in the middle of the bar; the buttons lie on top of
    // each other until LayoutBottomBar spreads them at the end.
    auto slot = [&](const std::string& name, const std::string& icon, const std::string& caption) {
        return RoundButton(bar, name, icon, {{0.5f, 0.5f}, {0, 16}, {kBarButton, kBarButton}}, caption);
    };
    upgradeBtn = slot("UpgradeBtn", "ui/icon_upgrade", "Upgrades");
    merchandiseBtn = slot("MerchandiseBtn", "ui/icon_merchandise", "Boosts");
    cosmeticBtn = slot("CosmeticBtn", "ui/icon_cosmetic", "Closet");
    nextStageBtn = slot("NextStageBtn", "ui/icon_next_stage", "Next shop");
    upgradeArrow = Ref<SceneObject>(&Marker(upgradeBtn->object(), "UpgradeArrow", "ui/arrow_up", {56, 64}));
    cosmeticNoti = Ref<SceneObject>(&Marker(cosmeticBtn->object(), "Badge", "ui/badge", {48, 48}));
    nextStageArrow = Ref<SceneObject>(&Marker(nextStageBtn->object(), "NextStageArrow", "ui/arrow_next", {64, 64}));
    LayoutBottomBar();
}

void UIManager::BuildSideButtons(SceneObject& main) {
    // Rows count downwards from the top right corner in steps of 150: row 0 lies at -150, row 2 at
    // -450 and row 5 at -900.
    auto side = [&](const std::string& name, const std::string& icon, int row) {
        return RoundButton(
            main, name, icon,
            {{1.0f, 1.0f}, {-30, -150.0f - 150.0f * static_cast<float>(row)}, {kSideButton, kSideButton}}, "");
    };
    settingBtn = side("SettingBtn", "ui/icon_settings", -1);
    // Row -1 would give a y of 0, so the place is overwritten here, and the size on the next line.
    // The icon was already sized from 130 and stays about 86 wide inside the smaller button of
    // 104.
    settingBtn->object().GetComponent<UiRect>()->anchoredPosition = {-30, -30};
    settingBtn->object().GetComponent<UiRect>()->sizeDelta = {104, 104};
    storeBtn = side("StoreBtn", "ui/icon_store", 0);
    marketingBtn = side("MarketingBtn", "ui/icon_marketing", 1);
    instantGoldBtn = side("InstantGoldBtn", "ui/icon_instant_gold", 2);
    buffTimeBtn = side("BuffTimeBtn", "ui/icon_buff", 3);
    starterPackBtn = side("StarterPackBtn", "ui/icon_starter_pack", 4);
    dailyPackBtn = side("DailyPackBtn", "ui/icon_daily_pack", 5);
    buffNotice = Ref<SceneObject>(&Marker(buffTimeBtn->object(), "Notice", "ui/badge", {44, 44}));
    // This and BuildMarketingParts skip any button whose reference is still null, so calling them
    // before the buttons above are assigned would silently leave out the tags, badges and slide
    // animation.
    BuildBuffTexts();
    BuildMarketingParts();
    cheatBtn = RoundButton(main, "CheatBtn", "ui/icon_cheat", {{0.0f, 1.0f}, {40, -150}, {96, 96}}, "");
}

// Runs after BuildCanvases and BuildMainScreen, since it uses the canvases and commonUI unchecked.
// The parent passed to each Build decides the layer: most screens share popupCanvas, while the
// product popups, the consent screen and the offline earnings each go to a canvas of their own.
void UIManager::BuildScreens() {
    productUI = Ref<ProductUIManager>(&ProductUIManager::Build(worldPopupCanvas->object()));
    SceneObject& screens = popupCanvas->object();
    stageUpgradeUI = Ref<StageUpgradeUI>(&StageUpgradeUI::Build(screens));
    expandUI = Ref<ExpandUI>(&ExpandUI::Build(screens));
    worldMapUI = Ref<WorldMapUI>(&WorldMapUI::Build(screens));
    bussinessUI = Ref<BussinessUI>(&BussinessUI::Build(screens));
    cheatUI = Ref<CheatUI>(&CheatUI::Build(screens));
    gdprUI = Ref<GDPRUI>(&GDPRUI::Build(consentCanvas->object()));
    // Kept as a plain BaseUI, like the merchandise and cosmetic screens below, so the header need
    // not know the concrete class; code wanting more than BaseUI offers has to cast.
    settingUI = Ref<BaseUI>(&SettingUI::Build(screens));
    offlineUI = Ref<OfflineEarningUI>(&OfflineEarningUI::Build(noticeCanvas->object()));
    marketingUI = Ref<MarketingUI>(&MarketingUI::Build(screens));
    merchandiseUI = Ref<BaseUI>(&MerchandiseUI::Build(screens));
    BuildStore();
    cosmeticUI = Ref<BaseUI>(&CosmeticUI::Build(screens));
    cosmeticRewardUI = Ref<BaseUI>(&CosmeticRewardUI::Build(screens));
    SceneObject& pop = UiFactory::Node(effectCanvas->object(), "PopCurrency", {{0, 0}, {0, 0}, {96, 96}});
    // The game:: prefix is required: inside this class the bare name PopCurrency finds the member
    // function, not the component type.
    auto* popper = pop.AddComponent<game::PopCurrency>();
    UiImage& icon = UiFactory::Image(pop, "icons/Gold");
    // The icon flies on a canvas above the buttons and must not catch presses meant for them.
    icon.raycastTarget = false;
    popper->icon = Ref<UiImage>(&icon);
    popper->goldTarget = commonUI->goldIcon;
    popper->diamondTarget = commonUI->diamondIcon;
    pop.SetActive(false);
    popCurrencyUI = Ref<game::PopCurrency>(popper);

    // The developer panel's hidden trigger: two presses at the left edge under the counters, over
    // everything (so it answers with the main screen hidden too). Only in developer mode.
    if (DeveloperMode::enabled) {
        SceneObject& corner =
            UiFactory::Node(effectCanvas->object(), "CheatTrigger", {{0.0f, 1.0f}, {0, -250}, {80, 80}});
        // Fully transparent, yet it stays a raycast target, unlike the decorative images: it gives
        // the invisible trigger an area of 80 by 80 to press.
        UiFactory::Solid(corner, Color{0, 0, 0, 0});
        auto* trigger = corner.AddComponent<Button>();
        // The listener holds its own reference and checks it at each press, so it does not depend
        // on the manager's field.
        Ref<CheatUI> cheat = cheatUI;
        GameUtilities::AddListener(*trigger, [cheat] {
            if (cheat) cheat->TriggerPress();
        });
    }
}

// Call it once, after all buttons are built: bind looks the button up right away and skips a null
// one, so a button created later would stay without an action, and a second call would add the
// listeners again.
void UIManager::BindButtons() {
    auto bind = [](const Ref<UIButton>& button, std::function<void()> action) {
        if (UIButton* b = button.Get()) b->AddListener(GameUtilities::Guarded(std::move(action)));
    };
    // The bottom bar's buttons first release a tutorial step waiting on them.
    auto stepThen = [](const Ref<UIButton>& button, std::function<void()> action) {
        // The button is looked up again at the press, and the action runs even if that lookup
        // fails; only the tutorial release depends on it.
        return [button, action = std::move(action)] {
            if (const UIButton* pressed = button.Get()) ReleaseTutorialInput(pressed->object());
            action();
        };
    };
    bind(upgradeBtn, stepThen(upgradeBtn, [this] { OpenStageUpgrade(); }));
    bind(merchandiseBtn, stepThen(merchandiseBtn, [this] { OpenMerchandise(true); }));
    bind(cosmeticBtn, stepThen(cosmeticBtn, [this] { OpenCosmetic(false); }));
    bind(nextStageBtn, stepThen(nextStageBtn, [this] { OpenExpandUI(); }));
    // The store and marketing buttons stand in the side column but release the tutorial too; the
    // marketing button has a step of its own (kMarketingStep).
    bind(storeBtn, stepThen(storeBtn, [this] { OpenStore(); }));
    bind(marketingBtn, stepThen(marketingBtn, [this] { OpenMarketingUI(); }));
    // From here on the actions are bound directly, so pressing one of these buttons does not
    // release a tutorial step.
    bind(dailyPackBtn, [this] { ShowIAPBanner(StoreItemType::DailyPack); });
    bind(starterPackBtn, [this] { ShowIAPBanner(StoreItemType::StarterPack); });
    bind(settingBtn, [this] { ShowSetting(); });
    bind(buffTimeBtn, [this] { PressBuff(); });
    bind(instantGoldBtn, [this] { PressInstantGold(); });
    bind(cheatBtn, [this] { ShowCheat(); });
}

}  // namespace paw::game
