// The suitcase reward screen.
#include "game/ui/CosmeticRewardUI.h"

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameSettings.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Presents the item a suitcase gave, timing the card's pop to the suitcase's opening. Build makes
// the suitcase, the card and the button once; Show resets the card, fills it and starts both
// animations together, with the button hidden. OnUnboxed brings the button back, either when the
// opening clip reports its end or straight away when there is nothing to wait for. Only that
// button calls Close, as the background has no listener.
constexpr float kCardWidth = 620.0f;
constexpr float kCardHeight = 640.0f;
constexpr float kTile = 280.0f;
/// The card waits while the suitcase shakes and its lid starts up, then pops out.
constexpr float kCardDelay = 0.45f;

// The steps last 0.45 + 0.22 + 0.12 = 0.79 s. The first holds the scale at zero, so the card is
// unseen; the next overshoots to 1.08 of the rest scale and the last settles on it. The lid's
// shake takes 0.24 s, so the card appears about 0.21 s after the lid starts to rise.
UiAnimationClip CardPop() {
    UiAnimationClip clip;
    clip.build = [](const UiAnimation& a) {
        const Vec2 rest = a.restScale();
        return std::vector<UiTweenStep>{
            {UiAnimatedValue::Scale, Vec2{}, Vec2{}, kCardDelay, Ease::Linear, false},
            {UiAnimatedValue::Scale, std::nullopt, rest * 1.08f, 0.22f, Ease::OutBack, false},
            {UiAnimatedValue::Scale, std::nullopt, rest, 0.12f, Ease::InOutQuad, false},
        };
    };
    return clip;
}
}  // namespace

CosmeticRewardUI& CosmeticRewardUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "CosmeticRewardUI");
    auto* ui = root.AddComponent<CosmeticRewardUI>();
    ui->UIName = "CosmeticRewardUI";
    UiFactory::Solid(UiFactory::Fill(root, "Background"), UiColors::Shade);

    ui->skeleton = Ref<CosmeticSuitcase>(&CosmeticSuitcase::Build(root, {0, 440}));

    SceneObject& card = UiFactory::Node(root, "Reward", {{0.5f, 0.5f}, {0, -140}, {kCardWidth, kCardHeight}});
    ui->anim = Ref<UiAnimation>(card.AddComponent<UiAnimation>());
    // Show plays the clip by this same name.
    ui->anim->AddClip(kScreenAnimation, CardPop());
    UiImage& box = UiFactory::Image(card, "rarity/Common_frame");
    box.raycastTarget = false;
    ui->rarityBoxImg = Ref<UiImage>(&box);
    UiText& rarity = UiFactory::Label(card, "RarityText", "", 60, {{0.5f, 1.0f}, {0, -112}, {kCardWidth - 80, 84}});
    rarity.wordWrap = false;
    ui->rarityText = Ref<UiText>(&rarity);
    ui->cosmeticUI = Ref<CosmeticItemUI>(&CosmeticItemUI::Build(card, "CosmeticItem", {0.5f, 0.5f}, {0, 0}, kTile));
    UiText& name = UiFactory::Label(card, "NameText", "", 50, {{0.5f, 0.0f}, {0, 96}, {kCardWidth - 80, 80}});
    name.wordWrap = false;
    name.overflow = UiTextOverflow::Shrink;
    ui->nameText = Ref<UiText>(&name);

    ui->button = Ref<UIButton>(&UiFactory::MakeUIButton(root, "CloseBtn", "btn_green",
                                                        {{0.5f, 0.5f}, {0, -600}, {440, 140}}, kButtonText, 52));
    Ref<CosmeticRewardUI> self(ui);
    ui->button->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Close();
    }));

    root.SetActive(false);
    return *ui;
}

// Any value but 1 and 2, 0 included, gives "Legend". The names have to match those
// CosmeticSuitcase::SetSkin compares with.
std::string CosmeticRewardUI::SkinOf(int fromType) {
    if (fromType == 1) return "Common";
    if (fromType == 2) return "Rare";
    return "Legend";
}

void CosmeticRewardUI::Show(const CosmeticData& cosmeticData, int fromType) {
    // An earlier pop may have been cut short with the card at zero or oversized. The reduced
    // motion path plays no clip that would correct this, so the rest scale is put back by hand.
    if (UiAnimation* a = anim.Get()) {
        a->Stop();
        a->object().transform().SetLocalScale(a->restScale());
    }
    object().SetAsLastSibling();  // over the screen whose suitcase it opens
    ShowScreen();
    // Hidden until OnUnboxed, so the player cannot leave while the suitcase is still opening.
    if (UIButton* b = button.Get()) b->object().SetActive(false);

    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    if (UiImage* box = rarityBoxImg.Get(); box && pictures) {
        // An empty name leaves the frame that is already there.
        const std::string frame = pictures->GetCosmeticRaritySprite(cosmeticData.Rarity, 2);
        if (!frame.empty()) box->sprite = frame;
    }
    if (UiText* text = rarityText.Get()) {
        text->text = EnumName(cosmeticData.Rarity);
        text->color = pictures ? pictures->GetCosmeticRarityColor(cosmeticData.Rarity) : UiColors::Ink;
    }
    // The null handler makes this tile for display only.
    if (CosmeticItemUI* tile = cosmeticUI.Get()) tile->SetData(cosmeticData, false, nullptr, false, true);
    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(cosmeticData.CosmeticId);
    if (UiText* text = nameText.Get()) text->text = kind ? kind->name : std::string();

    CosmeticSuitcase* suitcase = skeleton.Get();
    // Without a suitcase no clip can report its end, so the button has to come now.
    if (!suitcase) return OnUnboxed(false);
    suitcase->SetSkin(SkinOf(fromType));
    // The card is already at its rest scale, so only the suitcase needs setting to its end;
    // passing false keeps the bob from starting.
    if (GameSettings::ReducedMotion()) {
        suitcase->ShowOpened();
        return OnUnboxed(false);
    }
    if (UiAnimation* a = anim.Get()) a->Play(kScreenAnimation);
    Ref<CosmeticRewardUI> self(this);
    // loop must be false: a looping clip starts itself again and never calls its callback, and the
    // button would stay hidden.
    suitcase->Play(CosmeticSuitcase::kUnbox, false, [self] {
        if (self) self->OnUnboxed(true);
    });
}

// `animate` decides only whether the bob starts; the button and the tutorial check follow either
// way. The button is switched on before the tutorial is triggered, and Close later releases that
// same button.
void CosmeticRewardUI::OnUnboxed(bool animate) {
    if (CosmeticSuitcase* suitcase = skeleton.Get(); suitcase && animate) suitcase->Play(CosmeticSuitcase::kIdle, true);
    if (UIButton* b = button.Get()) b->object().SetActive(true);
    if (TutorialGate::Step() == TutorialGate::kCosmeticStep) TutorialGate::Trigger(0.0f);
}

// The bob is not stopped here; the next Show does it, since both Play(kUnbox) and ShowOpened begin
// with Rewind.
void CosmeticRewardUI::Close() {
    if (const UIButton* b = button.Get()) TutorialGate::Release(&b->object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
    Hide();
}

}  // namespace paw::game
