// The stand-in for a payment sheet.
#include "game/ui/TestPurchaseUI.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameUtilities.h"
#include "game/services/PurchaseProviders.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds a payment confirmation once, hidden, and reuses it for each question. Ask keeps the
// caller's callback, fills in the item and price and shows the dialog; a press on Buy or Cancel
// runs Answer, which hides it and passes the choice to that callback. The asking_ flag marks an
// open question, so an answer without one does nothing. The dialog has to be built by OnCreate
// before Ask can show anything, because Ask skips widgets that are not there.
constexpr const char* kExplanation =
    "This build has no payment service. Buy grants the item as a real purchase would; Cancel "
    "leaves everything as it is.";
}

void TestPurchaseUI::OnCreate() { Build(); }

void TestPurchaseUI::Build() {
    canvas = UiFactory::MakeCanvas(object(), "TestPurchaseCanvas", kSortOrder);
    // This must stay the canvas's first child: SetShown finds the dialog by index 0, not by name.
    SceneObject& root = UiFactory::Fill(canvas->object(), "TestPurchaseUI");
    UiDialog dialog = UiFactory::Dialog(root, {900, 900}, {0, 0}, "Test purchase", {}, {});
    dialog.background->onClick.Clear();  // only Buy or Cancel answers
    dialog.close->object().SetActive(false);
    SceneObject& panel = *dialog.panel;
    UiText& notice = UiFactory::Label(panel, "Notice", kNotice, 46, {{0.5f, 1.0f}, {0, -110}, {800, 70}});
    notice.color = UiColors::Green;
    itemText = Ref<UiText>(&UiFactory::Label(panel, "Item", "", 50, {{0.5f, 1.0f}, {0, -210}, {800, 70}}));
    priceText = Ref<UiText>(&UiFactory::Label(panel, "Price", "", 44, {{0.5f, 1.0f}, {0, -290}, {800, 60}},
                                              TextAlign::Center, UiColors::Muted));
    UiText& text =
        UiFactory::Label(panel, "Text", kExplanation, 36, {{0.5f, 1.0f}, {0, -370}, {780, 200}, Vec2{0.5f, 1.0f}},
                         TextAlign::Center, UiColors::Ink, false);
    text.wordWrap = true;
    UIButton& buy =
        UiFactory::MakeUIButton(panel, "BuyBtn", "btn_green", {{0.5f, 0.0f}, {-200, 80}, {340, 120}}, "Buy");
    UIButton& cancel =
        UiFactory::MakeUIButton(panel, "CancelBtn", "btn_blue", {{0.5f, 0.0f}, {200, 80}, {340, 120}}, "Cancel");
    buyBtn = Ref<UIButton>(&buy);
    cancelBtn = Ref<UIButton>(&cancel);
    // The listeners hold a Ref and test it, so a press after this component is gone does nothing.
    Ref<TestPurchaseUI> self(this);
    buy.AddListener(GameUtilities::Guarded([self] {
        if (self) self->Answer(true);
    }));
    cancel.AddListener(GameUtilities::Guarded([self] {
        if (self) self->Answer(false);
    }));
    root.SetActive(false);
}

void TestPurchaseUI::SetShown(bool shown) {
    if (Canvas* c = canvas.Get())
        if (c->object().childCount() > 0) c->object().child(0)->SetActive(shown);
}

// A second call while a question is open replaces the first callback, which is then never called.
void TestPurchaseUI::Ask(const PurchaseRequest& request, std::function<void(bool)> answered) {
    answered_ = std::move(answered);
    asking_ = true;
    if (UiText* t = itemText.Get()) t->text = request.name;
    if (UiText* t = priceText.Get()) t->text = request.price;
    SetShown(true);
}

void TestPurchaseUI::Answer(bool buy) {
    if (!asking_) return;
    asking_ = false;
    SetShown(false);
    // The callback is moved out and the state cleared before the call, so the callback may call
    // Ask again without its new question being wiped here.
    std::function<void(bool)> done = std::move(answered_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    answered_ = nullptr;
    if (done) done(buy);
}

}  // namespace paw::game
