// GDPRUI: the consent screen. Players of the consent countries are asked once whether ads may be
// personalised and play measured; the answer is saved and never asked again. It shows over the
// loading screen (the boot waits for it) and is left only through continue or skip; two buttons
// open the publisher's privacy policy and web site when the deployment names them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class GDPRUI final : public BaseUI {
public:
    static constexpr const char* kTitle = "Your privacy";

    Ref<UIButton> continueBtn, skipBtn, privacyPolicyBtn, websiteBtn;
    /// The publisher's pages (the deployment settings); a button whose address is empty hides.
    std::string policyUrl, websiteUrl;

    /// Builds the screen, hidden, under `parent`, with the deployment's addresses.
    static GDPRUI& Build(SceneObject& parent);
    /// Shows the screen; its answer runs `onDone` once.
    void SetData(std::function<void()> onDone);
    /// Agreed: SetConsent 1, saved, then `onDone`, and the screen hides.
    void Continue();
    /// Declined: SetConsent 0, saved, then `onDone`, and the screen hides.
    void Skip();
    /// Asks the system browser for an http or https page; anything else is logged and ignored.
    /// True when the page was asked for.
    static bool OpenPage(const std::string& url);

protected:
    void OnFrame() override;

private:
    void Answer(int consent);
    /// Runs `onDone` once and hides.
    void Finish();
    void ShowLinks();

    std::function<void()> onDone_;
};

}  // namespace paw::game
