// The settings screen.
#include "game/ui/SettingUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/ToggleController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
constexpr float kRowWidth = 800.0f;
constexpr float kRowHeight = 120.0f;
// Indexed by the same number that is cast to GoldNotation, so the order must follow that enum,
// with one entry for each slot of notationBtns. The words serve both as captions and as parts of
// object names.
constexpr const char* kNotationNames[] = {"letters", "scientific", "engineering"};

// A row of the list: its background and its name on the left.
SceneObject& Row(SceneObject& panel, const std::string& name, const std::string& caption, float y, float height) {
    SceneObject& row = UiFactory::Node(panel, name, {{0.5f, 1.0f}, {0, y}, {kRowWidth, height}});
    UiFactory::Image(row, "ui/row").raycastTarget = false;
    // The offset uses kRowHeight rather than the row's own height: (120 - 76) / 2 = 22 units from
    // the top. A standard row gets its name centred, and the 300-unit Numbers row keeps it at the
    // same distance from its top.
    UiFactory::Label(row, "Name", caption, 44, {{0.0f, 1.0f}, {40, -(kRowHeight - 76) / 2}, {440, 76}},
                     TextAlign::Left);
    return row;
}

// A row with a switch on its right; the switch's action writes the setting and saves.
ToggleController& SwitchRow(SceneObject& panel, const std::string& name, const std::string& caption, float y) {
    SceneObject& row = Row(panel, name, caption, y, kRowHeight);
    return ToggleController::Build(row, "Switch", {{1.0f, 0.5f}, {-36, 0}, {190, 80}, Vec2{1.0f, 0.5f}});
}

// Fetched anew at each use instead of being held, so a callback writes to the data of the
// GameManager that exists at that moment. Null when there is none.
GameData* Save() {
    GameManager* gm = GameManager::Existing();
    return gm ? &gm->gameData() : nullptr;
}

void Saved() {
    if (GameManager* gm = GameManager::Existing()) gm->SaveGameData();
}
}  // namespace

SettingUI& SettingUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "SettingUI");
    auto* ui = root.AddComponent<SettingUI>();
    ui->UIName = "SettingUI";
    // Callbacks capture this Ref and test it before use, so one that no longer refers to a screen
    // does nothing.
    Ref<SettingUI> self(ui);
    auto close = [self] {
        if (self) self->Close();
    };
    // The same action serves the backdrop and the close button.
    UiDialog dialog = UiFactory::Dialog(root, {900, 1260}, {0, 0}, "Settings", close, close);
    ui->bgClose = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;

    // Rows are spaced 140 units apart: 120 for the row and 20 for the gap.
    ui->soundToggle = Ref<ToggleController>(&SwitchRow(panel, "Sound", "Sound", -110));
    ui->musicToggle = Ref<ToggleController>(&SwitchRow(panel, "Music", "Music", -250));
    ui->motionToggle = Ref<ToggleController>(&SwitchRow(panel, "ReducedMotion", "Reduced motion", -390));

    // The notation: three buttons, each showing the same amount its way, the chosen one green.
    SceneObject& numbers = Row(panel, "Numbers", "Numbers", -530, 300);
    for (size_t i = 0; i < ui->notationBtns.size(); ++i) {
        const auto notation = static_cast<GoldNotation>(i);
        // Gives -250, 0 and 250; buttons 230 wide then stand 20 units apart.
        const float x = (static_cast<float>(i) - 1.0f) * 250.0f;
        // Each sample is written in its button's fixed notation, so it stays right whichever one
        // is chosen and needs no redraw.
        UIButton& button = UiFactory::MakeUIButton(numbers, std::string("Notation") + kNotationNames[i], "btn_blue",
                                                   {{0.5f, 0.0f}, {x, 76}, {230, 104}},
                                                   GameUtilities::ConvertGold(kNotationSample, notation), 44);
        UiFactory::Label(numbers, std::string("NotationName") + kNotationNames[i], kNotationNames[i], 32,
                         {{0.5f, 0.0f}, {x, 22}, {230, 44}}, TextAlign::Center, UiColors::Muted, false);
        button.AddListener(GameUtilities::Guarded([self, notation] {
            if (self) self->SetNotation(notation);
        }));
        ui->notationBtns[i] = Ref<UIButton>(&button);
    }

    // The Numbers row ends at -530 - 300 = -830, and the usual gap of 20 gives -850.
    ui->BuildSaveRow(panel, -850);

    ui->txtVersion =
        Ref<UiText>(&UiFactory::Label(panel, "Version", "Version " + Platform::AppVersion(), 36,
                                      {{0.5f, 0.0f}, {0, 50}, {700, 56}}, TextAlign::Center, UiColors::Muted, false));
    // Placed under the root rather than in the panel, so the question can cover the whole settings
    // dialog.
    ui->BuildPasteConfirm(root);
    root.SetActive(false);
    return *ui;
}

void SettingUI::Show() { ShowScreen(); }

void SettingUI::OnEnable() {
    BaseUI::OnEnable();
    // A question left open at the last closing is dropped together with its pasted text, so an old
    // paste cannot be confirmed in a new opening.
    CancelPaste();
    ShowSaveStatus("");
    Refresh();
}

void SettingUI::Refresh() {
    const GameData* save = Save();
    const GameData fallback;  // without a running game the screen shows a new game's settings
    const GameData& data = save ? *save : fallback;
    if (ToggleController* sound = soundToggle.Get())
        sound->Init(data.SoundOn, [](bool on) {
            // The field is written before Saved runs, so the stored save includes the change. A
            // missing GameAudioManager only skips the immediate effect on the sound.
            if (GameData* d = Save()) d->SoundOn = on;
            if (GameAudioManager* audio = GameAudioManager::Existing()) audio->EnableAudio(on);
            Saved();
        });
    if (ToggleController* music = musicToggle.Get())
        music->Init(data.MusicOn, [](bool on) {
            if (GameData* d = Save()) d->MusicOn = on;
            if (GameAudioManager* audio = GameAudioManager::Existing()) audio->EnableMusic(on);
            Saved();
        });
    if (ToggleController* motion = motionToggle.Get())
        motion->Init(data.ReducedMotion, [](bool on) {
            if (GameData* d = Save()) d->ReducedMotion = on;
            Saved();
        });
    if (UiText* version = txtVersion.Get()) version->text = "Version " + Platform::AppVersion();
    ShowNotation(GameSettings::NotationOf(data.NumberNotation));
}

void SettingUI::ShowNotation(GoldNotation notation) {
    for (size_t i = 0; i < notationBtns.size(); ++i) {
        UIButton* button = notationBtns[i].Get();
        if (!button) continue;
        // At most one button matches and turns green; the others go back to blue, which also
        // clears the previous choice.
        const std::string family = static_cast<GoldNotation>(i) == notation ? "ui/btn_green" : "ui/btn_blue";
        button->normalSprite = family;
        button->pressedSprite = family + "_pressed";
        button->SetInteractable(true);  // redraws with the new picture
    }
}

void SettingUI::SetNotation(GoldNotation notation) {
    GameData* data = Save();
    // Without a running game the choice is dropped entirely, and the buttons keep their colours.
    if (!data) return;
    // The notation has to be stored before RedrawGold, so that the texts written there find the
    // new setting.
    data->NumberNotation = static_cast<int32_t>(notation);
    Saved();
    ShowNotation(notation);
    RedrawGold();
}

// Every gold text on show is written again: the counters, the shop-floor labels of locked
// products (their prices) and what the stage's gold news refreshes. The popups beside the
// stations close; they open again in the new notation.
void SettingUI::RedrawGold() {
    UIManager* ui = UIManager::Existing();
    // A missing UIManager skips only the counters and popups; the stage's labels are still
    // redrawn.
    if (ui) {
        ui->RefreshCurrency();
        if (ProductUIManager* products = ui->productUI.Get()) products->HideProductUI();
    }
    StageController* stage = StageManager::Current();
    if (!stage) return;
    for (const ProductLabel& label : stage->ProductLabels()) {
        ProductCanvas* canvas = label.productCanvas.Get();
        if (!canvas) continue;
        // Copies are taken because SetProductData receives pointers and belongs to the very label
        // that owns these values; pointers into its own members could change under it while it
        // works. An empty optional is passed on as null.
        const auto data = canvas->data;
        const auto config = canvas->configData;
        canvas->SetProductData(data ? &*data : nullptr, config ? &*config : nullptr, canvas->unlocked);
    }
    stage->RefreshStageUpdate();
}

void SettingUI::Close() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
