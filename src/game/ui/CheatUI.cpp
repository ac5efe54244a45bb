// The developer panel.
#include "game/ui/CheatUI.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/ui/UiInputField.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Runs a developer panel that changes the running game's stage and gold. Typing reaches the two
// input strings through the fields' callbacks, while the steppers and presets go through SetInput
// and SetInputGold, which change string and field together. The action buttons parse those strings
// only when pressed and act through the game manager if there is one. The parsers return nothing
// unless the whole text is a number, and a stage must also lie between the first and last stage.
std::optional<int> ParseStage(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The range is checked on the long, before the narrowing to int. "12a" stops at the "a" and is
    // refused.
    if (*end != '\0' || value < CheatUI::kFirstStage || value > CheatUI::kLastStage) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan" and turns an overflow into infinity, so a finite result
    // has to be asked for. "1e3" passes as 1000.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A framed field showing a text.
// A box the developer types in (a click focuses it); what is typed reaches `typed`.
UiText& Field(SceneObject& parent, const std::string& name, const UiPlace& place, UiContentType content,
              std::function<void(const std::string&)> typed) {
    SceneObject& box = UiFactory::Node(parent, name, place);
    UiFactory::Image(box, "ui/input");
    // The label is smaller than its box by 40 across and 20 down, which leaves a margin of 20 at
    // each side and 10 above and below.
    UiText& text = UiFactory::Label(box, "Text", "", 44, {{0.5f, 0.5f}, {0, 0}, place.size - Vec2{40, 20}});
    auto* field = box.AddComponent<UiInputField>();
    field->textComponent = Ref<UiText>(&text);
    field->contentType = content;
    field->characterLimit = 15;
    field->onValueChanged.Subscribe(*field, std::move(typed));
    // Callers get the label, not the box; ShowIn finds the input field again through the label's
    // parent, so the label must stay directly under the box.
    return text;
}

// The panel's buttons are all made here, so their actions all pass through GameUtilities::Guarded.
void Bind(SceneObject& parent, const std::string& name, const std::string& family, const UiPlace& place,
          const std::string& caption, std::function<void()> action, float fontSize = 38.0f) {
    UiFactory::MakeUIButton(parent, name, family, place, caption, fontSize)
        .AddListener(GameUtilities::Guarded(std::move(action)));
}
}  // namespace

CheatUI& CheatUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "CheatUI");
    auto* ui = root.AddComponent<CheatUI>();
    ui->UIName = "CheatUI";
    Ref<CheatUI> self(ui);
    // Turns a method without arguments into a button action that tests the reference at each
    // press. Actions that need an argument write out the same test themselves.
    auto act = [self](void (CheatUI::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };

    SceneObject& window = UiFactory::Node(root, "CheatWindow", {{0.5f, 0.5f}, {0, 0}, {920, 1180}});
    UiFactory::Image(window, "ui/panel");
    ui->_CheatWindow = Ref<SceneObject>(&window);
    SceneObject& header = UiFactory::Node(window, "Header", {{0.5f, 1.0f}, {0, 40}, {640, 110}});
    UiFactory::Image(header, "ui/panel_header").raycastTarget = false;
    UiFactory::Label(header, "Title", "Developer", 52, {{0.5f, 0.5f}, {0, 4}, {560, 84}}, TextAlign::Center,
                     UiColors::Light);
    Bind(window, "CloseBtn", "close", {{1.0f, 1.0f}, {-20, -20}, {100, 100}, Vec2{0.5f, 0.5f}}, "",
         act(&CheatUI::Close));

    // The stage: a field with a stepper, and the switch.
    UiFactory::Label(window, "StageLabel", "Stage", 40, {{0.0f, 1.0f}, {60, -110}, {400, 56}}, TextAlign::Left);
    Bind(
        window, "StageDown", "btn_blue", {{0.0f, 1.0f}, {60, -180}, {110, 110}}, "-",
        [self] {
            if (self) self->StepStage(-1);
        },
        56);
    ui->inputText = Ref<UiText>(&Field(window, "StageInput", {{0.0f, 1.0f}, {190, -180}, {180, 110}},
                                       UiContentType::IntegerNumber, [self](const std::string& typed) {
                                           // Only the string is stored, since the field already
                                           // holds what was typed; SetInput is for values that
                                           // come from code.
                                           if (self) self->input = typed;
                                       }));
    Bind(
        window, "StageUp", "btn_blue", {{0.0f, 1.0f}, {390, -180}, {110, 110}}, "+",
        [self] {
            if (self) self->StepStage(1);
        },
        56);
    Bind(window, "ChangeStageBtn", "btn_orange", {{1.0f, 1.0f}, {-60, -180}, {320, 110}}, "Change stage",
         act(&CheatUI::ChangeStage));

    // The gold: a field with preset amounts, set or multiplied.
    UiFactory::Label(window, "GoldLabel", "Gold", 40, {{0.0f, 1.0f}, {60, -330}, {400, 56}}, TextAlign::Left);
    ui->inputGoldText = Ref<UiText>(&Field(window, "GoldInput", {{0.0f, 1.0f}, {60, -400}, {800, 110}},
                                           UiContentType::DecimalNumber, [self](const std::string& typed) {
                                               if (self) self->inputGold = typed;
                                           }));
    const std::pair<const char*, const char*> presets[] = {{"1K", "1000"}, {"1M", "1000000"}, {"1B", "1000000000"}};
    for (size_t i = 0; i < std::size(presets); ++i) {
        // Copied into the action by value, because the press comes long after this loop has ended.
        const std::string amount = presets[i].second;
        // The presets start at x 60, 340 and 620; the last ends at 860, level with the right edge
        // of the gold field above.
        Bind(window, fmt::format("Gold{}", presets[i].first), "btn_blue",
             {{0.0f, 1.0f}, {60.0f + 280.0f * static_cast<float>(i), -530}, {240, 100}}, presets[i].first,
             [self, amount] {
                 if (self) self->SetInputGold(amount);
             });
    }
    Bind(window, "AddGoldBtn", "btn_orange", {{0.0f, 1.0f}, {60, -650}, {380, 110}}, "Add gold",
         act(&CheatUI::AddGold));
    Bind(window, "X1000GoldBtn", "btn_orange", {{1.0f, 1.0f}, {-60, -650}, {380, 110}}, "x1000 gold",
         act(&CheatUI::X1000Gold));

    ui->message = Ref<UiText>(&UiFactory::Label(window, "Message", "", 40, {{0.5f, 1.0f}, {0, -780}, {800, 70}},
                                                TextAlign::Center, UiColors::Muted, false));
    Bind(window, "ConfirmBtn", "btn_green", {{0.5f, 0.0f}, {0, 190}, {800, 120}}, "Confirm", act(&CheatUI::Confirm),
         44);
    Bind(window, "MainUIBtn", "btn_blue", {{0.5f, 0.0f}, {0, 50}, {800, 110}}, "Show / hide main screen",
         act(&CheatUI::ToggleMainUI));

    root.SetActive(false);
    return *ui;
}

namespace {
// Shows a value set from code in its field (the field's own text, and at once in its label).
void ShowIn(const Ref<UiText>& label, const std::string& value) {
    UiText* t = label.Get();
    if (!t) return;
    t->text = value;
    if (SceneObject* box = t->object().parent())
        if (auto* field = box->GetComponent<UiInputField>()) field->text = value;
}
}  // namespace

void CheatUI::SetInput(std::string text) {
    input = std::move(text);
    ShowIn(inputText, input);
}

void CheatUI::SetInputGold(std::string text) {
    inputGold = std::move(text);
    ShowIn(inputGoldText, inputGold);
}

// The stage field starts from the current stage at each opening, or empty without a game manager.
// The gold text is left as it was.
void CheatUI::Show() {
    ShowScreen();
    // Close and ChangeStage switch the inner window off as well as the screen, so showing the
    // screen alone would leave the panel empty.
    if (SceneObject* window = _CheatWindow.Get()) window->SetActive(true);
    // Looked up on opening rather than in Build, and kept once found.
    if (!_MainUI)
        if (UIManager* manager = UIManager::Existing()) _MainUI = manager->mainUI;
    if (UiText* m = message.Get()) m->text.clear();
    const GameManager* gm = GameManager::Existing();
    SetInput(gm ? std::to_string(gm->GameDataTree().StageId) : std::string());
}

// Opens the panel on every second press. Presses while it is open are not counted, and there is no
// time limit between the two.
void CheatUI::TriggerPress() {
    const SceneObject* window = _CheatWindow.Get();
    if (IsShown() && window && window->activeSelf()) return;
    if (++touchrequestcount < 2) return;
    touchrequestcount = 0;
    Show();
}

// Decides from the two texts alone and changes nothing. Gold comes first: "500" with stage "3"
// sets the gold to 500 and leaves the stage. A gold text that is empty, unreadable, zero or
// negative gives way to the stage, and if that fails too the result keeps its default kind.
CheatUI::ConfirmAction CheatUI::ReadConfirm(const std::string& stageText, const std::string& goldText) {
    const std::optional<double> gold = ParseNumber(goldText);
    if (gold && *gold > 0.0) return {ConfirmAction::Kind::SetGold, *gold, 0};
    if (const std::optional<int> stage = ParseStage(stageText)) return {ConfirmAction::Kind::ChangeStage, 0.0, *stage};
    return {};
}

// Wrong input shows a message and setting gold leaves the panel open; only a change of stage hides
// it.
void CheatUI::Confirm() {
    const ConfirmAction action = ReadConfirm(input, inputGold);
    GameManager* gm = GameManager::Existing();
    switch (action.kind) {
        case ConfirmAction::Kind::Invalid:
            if (UiText* m = message.Get()) m->text = kInvalidText;
            return;
        case ConfirmAction::Kind::SetGold:
            if (!gm) return;
            // Replaces the stage's gold instead of adding to it. The amount is written first so
            // that the save and the refreshes after it work from the new value.
            gm->gameData().CurrentStage.Gold = action.gold;
            gm->SaveGameData();
            if (UIManager* manager = UIManager::Existing()) {
                manager->RefreshCurrency();
                manager->RefreshUpgradeState();
            }
            return;
        case ConfirmAction::Kind::ChangeStage:
            if (gm) gm->ChangeStage(action.stage);
            Hide();
            return;
    }
}

void CheatUI::ChangeStage() {
    const std::optional<int> stage = ParseStage(input);
    // Unlike Confirm, this ignores the gold text, and a bad stage leaves the panel open without a
    // message.
    if (!stage) return;
    if (GameManager* gm = GameManager::Existing()) gm->ChangeStage(*stage);
    if (SceneObject* window = _CheatWindow.Get()) window->SetActive(false);
    Hide();
}

void CheatUI::AddGold() {
    const std::optional<double> gold = ParseNumber(inputGold);
    // Text that is no number gives the default amount. The cast to float keeps about seven digits,
    // so 123456789 is passed on as 123456792.
    if (GameManager* gm = GameManager::Existing()) gm->TriggerGetGold(gold ? static_cast<float>(*gold) : kDefaultGold);
}

void CheatUI::X1000Gold() {
    if (GameManager* gm = GameManager::Existing()) gm->TriggerX1000Gold();
}

void CheatUI::ToggleMainUI() {
    // Flips the main screen's own flag, not its state in the hierarchy, so the toggle works the
    // same under an inactive parent.
    if (SceneObject* main = _MainUI.Get()) main->SetActive(!main->activeSelf());
}

void CheatUI::Close() {
    if (SceneObject* window = _CheatWindow.Get()) window->SetActive(false);
    Hide();
}

// Steps from the number in the field if it is a valid stage, otherwise from the current stage, or
// from the first one without a game manager. The clamp makes a step past either end stay there.
// Only the field changes; the game switches stage when a button asks for it.
void CheatUI::StepStage(int by) {
    const GameManager* gm = GameManager::Existing();
    const int from = ParseStage(input).value_or(gm ? gm->GameDataTree().StageId : kFirstStage);
    SetInput(std::to_string(std::clamp(from + by, kFirstStage, kLastStage)));
}

}  // namespace paw::game
