// The settings screen's save row: the save copied to the clipboard as text, and a pasted one
// checked, confirmed and put in place of the progress.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clipboard.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/data/SaveTransfer.h"
#include "game/ui/SettingUI.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
constexpr const char* kCopied = "Save copied";
constexpr const char* kNothingToCopy = "There is no save to copy";
constexpr const char* kCopyFailed = "The save could not be copied";
constexpr const char* kNotASave = "The clipboard does not hold a save";
constexpr const char* kDamaged = "The save on the clipboard is damaged";
constexpr const char* kReplacing = "Loading the pasted save";
}  // namespace

// Called from Build once the component exists, as it fills the screen's own Refs.
void SettingUI::BuildSaveRow(SceneObject& panel, float y) {
    Ref<SettingUI> self(this);
    SceneObject& row = UiFactory::Node(panel, "Save", {{0.5f, 1.0f}, {0, y}, {800, 280}});
    UiFactory::Image(row, "ui/row").raycastTarget = false;
    UiFactory::Label(row, "Name", "Save", 44, {{0.0f, 1.0f}, {40, -22}, {440, 76}}, TextAlign::Left);
    // Two buttons 340 wide, centred at -185 and 185, leave 30 units between them and 45 at each
    // end of the 800-unit row.
    UIButton& copy = UiFactory::MakeUIButton(row, "CopySaveBtn", "btn_blue", {{0.5f, 0.0f}, {-185, 70}, {340, 104}},
                                             "Copy save", 44);
    copy.AddListener(GameUtilities::Guarded([self] {
        if (self) self->CopySave();
    }));
    UIButton& paste = UiFactory::MakeUIButton(row, "PasteSaveBtn", "btn_blue", {{0.5f, 0.0f}, {185, 70}, {340, 104}},
                                              "Paste save", 44);
    paste.AddListener(GameUtilities::Guarded([self] {
        if (self) self->PasteSave();
    }));
    copySaveBtn = Ref<UIButton>(&copy);
    pasteSaveBtn = Ref<UIButton>(&paste);
    txtSaveStatus = Ref<UiText>(&UiFactory::Label(row, "SaveStatus", "", 32, {{0.5f, 0.0f}, {0, 16}, {740, 44}},
                                                  TextAlign::Center, UiColors::Muted, false));
}

void SettingUI::BuildPasteConfirm(SceneObject& root) {
    Ref<SettingUI> self(this);
    // The backdrop, the close button and Cancel share this action, so each way of declining also
    // forgets the pasted text.
    auto cancel = [self] {
        if (self) self->CancelPaste();
    };
    SceneObject& confirm = UiFactory::Fill(root, "PasteConfirm");
    UiDialog dialog = UiFactory::Dialog(confirm, {820, 620}, {0, 0}, "Paste save", cancel, cancel);
    SceneObject& panel = *dialog.panel;
    UiFactory::Label(panel, "Message", "The pasted save replaces your current progress, which is kept as a backup.", 40,
                     {{0.5f, 1.0f}, {0, -130}, {700, 240}}, TextAlign::Center, UiColors::Ink, false);
    UIButton& replace = UiFactory::MakeUIButton(panel, "ReplaceBtn", "btn_green",
                                                {{0.5f, 0.0f}, {-175, 60}, {320, 110}}, "Replace", 44);
    replace.AddListener(GameUtilities::Guarded([self] {
        if (self) self->ConfirmPaste();
    }));
    UIButton& keep =
        UiFactory::MakeUIButton(panel, "CancelBtn", "btn_blue", {{0.5f, 0.0f}, {175, 60}, {320, 110}}, "Cancel", 44);
    keep.AddListener(GameUtilities::Guarded(cancel));
    pasteReplaceBtn = Ref<UIButton>(&replace);
    pasteCancelBtn = Ref<UIButton>(&keep);
    pasteConfirm = Ref<SceneObject>(&confirm);
    confirm.SetActive(false);
}

void SettingUI::ShowSaveStatus(const std::string& text) {
    if (UiText* status = txtSaveStatus.Get()) status->text = text;
}

void SettingUI::CopySave() {
    GameManager* gm = GameManager::Existing();
    // Only a game in the Running state has its save copied; any other boot state is answered like
    // having no game at all.
    if (!gm || gm->bootState() != BootState::Running) {
        ShowSaveStatus(kNothingToCopy);
        return;
    }
    // The save is wrapped by SaveTransfer::Encode, the counterpart of the Decode that PasteSave
    // uses to recognise such a text. The clipboard's own result decides which message appears.
    const bool copied = Clipboard::Current().SetText(SaveTransfer::Encode(gm->SaveText()));
    ShowSaveStatus(copied ? kCopied : kCopyFailed);
}

void SettingUI::PasteSave() {
    std::optional<std::string> text = Clipboard::Current().Text();
    // A clipboard without text is checked as an empty string, so both cases take the same path.
    SaveTransfer::Checked checked = SaveTransfer::Check(text ? *text : std::string());
    if (!checked.ok()) {
        // Decoding again tells two refusals apart: a text that unwraps but fails the check is
        // reported as damaged, and one that does not unwrap as no save at all. The exact reason
        // goes only to the log.
        const bool wrapped = text && SaveTransfer::Decode(*text).has_value();
        Log::Warning("The pasted text is not used: " + checked.error);
        ShowSaveStatus(wrapped ? kDamaged : kNotASave);
        return;
    }
    // Keeping the checked text means that whatever is copied while the question is open cannot
    // change what gets confirmed.
    pastedText_ = *text;
    // Clears the refusal of an earlier attempt before the question appears.
    ShowSaveStatus("");
    UiFactory::Show(pasteConfirm, true);
}

void SettingUI::ConfirmPaste() {
    UiFactory::Show(pasteConfirm, false);
    GameManager* gm = GameManager::Existing();
    // Empty text means that no paste is waiting, either because it was cancelled or because it was
    // already used, so a repeated confirmation does nothing.
    if (!gm || pastedText_.empty()) return;
    ShowSaveStatus(kReplacing);
    gm->services().RestartWithSave(pastedText_);
    // Cleared only after the call, which is handed this very string.
    pastedText_.clear();
}

void SettingUI::CancelPaste() {
    SceneObject* confirm = pasteConfirm.Get();
    // The sound depends on the question being open, so the call from OnEnable stays silent when
    // there is nothing to cancel.
    if (confirm && confirm->activeSelf())
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    // The text is dropped even when the question was never built or is already hidden.
    pastedText_.clear();
    if (confirm) confirm->SetActive(false);
}

}  // namespace paw::game
