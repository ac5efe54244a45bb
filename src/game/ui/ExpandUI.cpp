// The expand screen.
#include "game/ui/ExpandUI.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds the expand screen once, fills it from the running stage and moves the game on when the
// button is pressed. Show finds the current stage and the one after it and hands both to SetData,
// which fills the widgets and stores the level total the stage asks for. Refresh then compares new
// progress with that stored total, so it depends on an earlier SetData. Expand asks StageManager
// for the next stage and hides the screen.
constexpr float kBadge = 300.0f;
constexpr float kBadgeX = 220.0f;

// Null while there is no LocalDataManager; the callers then use an empty sprite name.
const SpriteDataAssets* Pictures() {
    const LocalDataManager* tables = LocalDataManager::Existing();
    return tables ? tables->SpriteDataAssets() : nullptr;
}

std::string StageIcon(int stageId) {
    const SpriteDataAssets* pictures = Pictures();
    return pictures ? pictures->GetStageIconById(stageId, false) : std::string();
}

void PlaySound(AudioType type) {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(type);
}

// A stage's badge with its name on a ribbon below.
std::pair<UiImage*, UiText*> StageBadge(SceneObject& parent, const std::string& name, float x) {
    // The badge is 300 + 110 = 410 high: the icon takes the upper 300 and the name the lower 96,
    // which leaves 14 between them.
    SceneObject& badge =
        UiFactory::Node(parent, name, {{0.5f, 1.0f}, {x, -150}, {360, kBadge + 110}, Vec2{0.5f, 1.0f}});
    UiImage& icon = UiFactory::Picture(badge, "Icon", "", {{0.5f, 1.0f}, {0, 0}, {kBadge, kBadge}});
    UiText& text = UiFactory::Label(badge, "Name", "", 38, {{0.5f, 0.0f}, {0, 0}, {360, 96}});
    text.wordWrap = true;
    // The pointers refer to components inside the badge's objects; the caller keeps them as Refs
    // and does not own them.
    return {&icon, &text};
}
}  // namespace

// The component lives on the new root object, and the returned reference points to it. The
// handlers capture a Ref and test it when pressed, so a press after the screen is gone does
// nothing.
ExpandUI& ExpandUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "ExpandUI");
    auto* ui = root.AddComponent<ExpandUI>();
    ui->UIName = "ExpandUI";
    Ref<ExpandUI> self(ui);

    // One handler is passed for both of the dialog's actions, so either way of leaving goes
    // through Close and its sound.
    auto close = [self] {
        if (self) self->Close();
    };
    UiDialog dialog = UiFactory::Dialog(root, {940, 1160}, {0, 0}, "Expand", close, close);
    ui->bgClose = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;

    // This shop, an arrow, the next shop.
    auto [currentIcon, currentName] = StageBadge(panel, "CurrentStage", -kBadgeX);
    auto [nextIcon, nextName] = StageBadge(panel, "NextStage", kBadgeX);
    ui->currentStageImg = Ref<UiImage>(currentIcon);
    ui->currentStageText = Ref<UiText>(currentName);
    ui->nextStageImg = Ref<UiImage>(nextIcon);
    ui->nextStageText = Ref<UiText>(nextName);
    UiFactory::Picture(panel, "Arrow", "ui/arrow_next", {{0.5f, 1.0f}, {0, -300}, {96, 96}, Vec2{0.5f, 0.5f}});

    UiText& require = UiFactory::Label(panel, "RequireText", "", 44, {{0.5f, 1.0f}, {0, -600}, {840, 80}},
                                       TextAlign::Center, UiColors::Ink, false);
    ui->requireText = Ref<UiText>(&require);

    // The reward of completing the shop.
    UiFactory::Label(panel, "RewardTitle", "Reward", 40, {{0.5f, 1.0f}, {0, -690}, {600, 56}}, TextAlign::Center,
                     UiColors::Muted);
    SceneObject& slot = UiFactory::Node(panel, "RewardSlot", {{0.5f, 1.0f}, {0, -756}, {300, 180}});
    UiFactory::Image(slot, "ui/slot").raycastTarget = false;
    ui->rewardImg = Ref<UiImage>(&UiFactory::Picture(slot, "Icon", "", {{0.0f, 0.5f}, {24, 0}, {132, 132}}));
    ui->rewardText = Ref<UiText>(&UiFactory::Label(slot, "Count", "", 48, {{1.0f, 0.5f}, {-20, 0}, {124, 80}},
                                                   TextAlign::Center, UiColors::Ink));

    ui->worldMapBtn = Ref<UIButton>(&UiFactory::MakeUIButton(panel, "WorldMapBtn", "btn_blue",
                                                             {{0.5f, 0.0f}, {-215, 50}, {380, 130}}, "World map", 44));
    // This handler does not hide the expand screen itself; it just asks the UIManager to open the
    // map.
    ui->worldMapBtn->AddListener(GameUtilities::Guarded([] {
        PlaySound(AudioType::ButtonOpen);
        if (UIManager* manager = UIManager::Existing()) manager->OpenWorldMap();
    }));
    ui->expandBtn = Ref<UIButton>(&UiFactory::MakeUIButton(panel, "ExpandBtn", "btn_orange",
                                                           {{0.5f, 0.0f}, {215, 50}, {380, 130}}, "Expand", 48));
    ui->expandBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Expand();
    }));

    // The screen starts hidden and unfilled; Show or SetData puts the stage's values in.
    root.SetActive(false);
    return *ui;
}

// completeLevel is a total over the products, while the text names a level for one: 5 products and
// a total of 125 give "Level 25". The division drops a remainder, and a stage without products
// gives 0 instead of dividing by zero.
std::string ExpandUI::RequirementText(const StageConfigData& stage) {
    const int products = static_cast<int>(stage.products.size());
    const int level = products > 0 ? stage.completeLevel / products : 0;
    return fmt::format("Reach <color=green>Level {}</color> on all worktops", level);
}

// The screen is shown before the stage is looked up, so without a running stage it opens with the
// contents it already had.
void ExpandUI::Show() {
    ShowScreen();
    // The flag is set on the first showing whatever the tutorial's step is, so a later showing of
    // this screen never triggers the tutorial.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (TutorialGate::Step() == TutorialGate::kExpandStep) TutorialGate::Trigger(0.75f);
    }
    const StageController* stage = StageManager::Current();
    if (!stage) return;
    const StageConfigData& current = stage->StageConfig();
    LocalDataManager* tables = LocalDataManager::Existing();
    // The next shop is the one whose id is one higher, so ids have to follow each other without
    // gaps. After shop 3 comes 4; if 4 has no configuration, shop 3 counts as the last.
    std::optional<StageConfigData> next = tables ? tables->LoadStageConfig(current.id + 1) : std::nullopt;
    SetData(current, next, stage->TotalProductLevel());
}

// Works from its arguments and not from the running stage, so the screen can be filled for
// whatever stage the caller passes.
void ExpandUI::SetData(const StageConfigData& current, const std::optional<StageConfigData>& next,
                       int totalProductLevel) {
    if (UiImage* icon = currentStageImg.Get()) icon->sprite = StageIcon(current.id);
    if (UiText* name = currentStageText.Get()) name->text = current.name;
    const SpriteDataAssets* pictures = Pictures();
    // The reward comes from the current shop, as it is paid for completing that one.
    if (UiImage* icon = rewardImg.Get())
        icon->sprite = pictures ? pictures->GetRewardSprite(current.expandReward.type) : std::string();
    if (UiText* count = rewardText.Get()) count->text = fmt::format("x{}", current.expandReward.value);
    // The last shop shows itself again: expanding it restarts it (and still pays the reward).
    if (UiImage* icon = nextStageImg.Get()) icon->sprite = StageIcon(next ? next->id : current.id);
    if (UiText* name = nextStageText.Get()) name->text = next ? next->name : kLastStageText;
    if (UiText* require = requireText.Get()) require->text = RequirementText(current);
    // Has to be stored before SetExpandable, which compares against it; the other way round the
    // button would be judged by the previous stage's total.
    completeLevel_ = current.completeLevel;
    SetExpandable(totalProductLevel);
}

// Progress changes neither the names, the pictures nor the reward, so the button alone is brought
// up to date. Without a running stage it keeps its state.
void ExpandUI::Refresh() {
    if (const StageController* stage = StageManager::Current()) SetExpandable(stage->TotalProductLevel());
}

// The button works on an exact match: with a required total of 125, a total of 124 leaves it
// disabled and 125 enables it. completeLevel therefore has to equal the sum the products reach at
// their top levels.
void ExpandUI::SetExpandable(int totalProductLevel) {
    if (UIButton* expand = expandBtn.Get()) expand->SetInteractable(totalProductLevel == completeLevel_);
}

// The levels are not checked again here; the button's interactable state is what holds an early
// press back. The tutorial is released first, with the button's own object, before the stage
// changes.
void ExpandUI::Expand() {
    if (const UIButton* pressed = expandBtn.Get()) TutorialGate::Release(&pressed->object());
    PlaySound(AudioType::ButtonOpen);
    if (StageManager* stages = StageManager::Existing()) stages->NextStage();
    Hide();
}

// Leaves the stage as it is and does not release the tutorial, unlike Expand.
void ExpandUI::Close() {
    PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
