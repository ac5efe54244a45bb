// The reward screen's suitcase.
#include "game/ui/CosmeticSuitcase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Draws a suitcase from tinted shapes and moves it between closed, opening, open and bobbing. The
// lid and the whole suitcase carry separate animations, so the bob can run without disturbing the
// raised lid. Play(kUnbox) and ShowOpened both start from Rewind and reach the same open pose, one
// over time and the other at once; Play(kIdle) keeps whatever pose it finds, so it belongs after
// one of them. Each clip's end callback updates the state first and then repeats the clip or tells
// the caller.
constexpr float kBodyHeight = 220.0f;
constexpr float kLidHeight = 86.0f;
constexpr float kBob = 16.0f;
constexpr float kBobSeconds = 0.8f;
constexpr float kOpenSeconds = 0.5f;

// `trim` colours only the lid's handle; the straps and the clasp keep fixed colours.
struct Skin {
    Color body, lid, trim;
};

// Any name other than "Common" and "Rare" gets the last set, so an unknown name still gives a
// complete suitcase.
Skin SkinOf(const std::string& name) {
    if (name == "Common") return {Color::Hex(0xC98B4E), Color::Hex(0xA86A35), Color::Hex(0x6E4424)};
    if (name == "Rare") return {Color::Hex(0x9DB3C8), Color::Hex(0x7890A8), Color::Hex(0x3F5266)};
    return {Color::Hex(0x8FE3F0), Color::Hex(0x5CC3DE), Color::Hex(0x6A4FB8)};
}

// The shake takes 0.06 + 0.12 + 0.06 = 0.24 s and ends back at rest; the lid then rises while it
// flattens, over 0.5 s. The end, 26 higher at 0.45 of the height, must match what ShowOpened sets,
// so both use the same constants.
UiAnimationClip LidOpen() {
    UiAnimationClip clip;
    clip.build = [](const UiAnimation& a) {
        const Vec2 rest = a.restPosition();
        return std::vector<UiTweenStep>{
            // A shake before the lid springs.
            {UiAnimatedValue::Position, rest, rest + Vec2{-8, 0}, 0.06f, Ease::OutQuad, false},
            {UiAnimatedValue::Position, std::nullopt, rest + Vec2{8, 0}, 0.12f, Ease::InOutQuad, false},
            {UiAnimatedValue::Position, std::nullopt, rest, 0.06f, Ease::OutQuad, false},
            {UiAnimatedValue::Position, std::nullopt, rest + Vec2{0, CosmeticSuitcase::kLidRise}, kOpenSeconds,
             Ease::OutBack, false},
            {UiAnimatedValue::Scale, Vec2{1, 1}, Vec2{1, CosmeticSuitcase::kLidOpenScale}, kOpenSeconds, Ease::OutBack,
             true},
        };
    };
    return clip;
}

// Up and down take 0.8 s each. The clip ends where it began, so starting it again every 1.6 s
// shows no jump.
UiAnimationClip Bob() {
    UiAnimationClip clip;
    clip.build = [](const UiAnimation& a) {
        const Vec2 rest = a.restPosition();
        return std::vector<UiTweenStep>{
            {UiAnimatedValue::Position, rest, rest + Vec2{0, kBob}, kBobSeconds, Ease::InOutSine, false},
            {UiAnimatedValue::Position, std::nullopt, rest, kBobSeconds, Ease::InOutSine, false},
        };
    };
    return clip;
}
}  // namespace

CosmeticSuitcase& CosmeticSuitcase::Build(SceneObject& parent, Vec2 position) {
    SceneObject& root = UiFactory::Node(parent, "Suitcase", {{0.5f, 0.5f}, position, {kWidth, kHeight}});
    auto* suitcase = root.AddComponent<CosmeticSuitcase>();
    // The bob moves this very node, so its place is kept apart for Rewind to return to after a
    // stop halfway.
    suitcase->restPosition_ = position;
    suitcase->bobAnim = Ref<UiAnimation>(root.AddComponent<UiAnimation>());
    suitcase->bobAnim->AddClip(kIdle, Bob());

    // Added before the body and the lid, so that they are drawn over it.
    UiImage& glow = UiFactory::Picture(root, "Glow", "ui/glow", {{0.5f, 0.5f}, {0, 30}, {470, 470}});
    glow.raycastTarget = false;
    suitcase->glow = Ref<SceneObject>(&glow.object());
    suitcase->glowAnim = Ref<UiAnimation>(glow.object().AddComponent<UiAnimation>());

    SceneObject& body = UiFactory::Node(root, "Body", {{0.5f, 0.0f}, {0, 0}, {kWidth, kBodyHeight}, Vec2{0.5f, 0.0f}});
    suitcase->bodyImg = Ref<UiImage>(&UiFactory::Image(body, "ui/input"));
    suitcase->bodyImg->raycastTarget = false;
    // The opening, seen once the lid is up.
    SceneObject& opening = UiFactory::Node(body, "Inside", {{0.5f, 1.0f}, {0, -10}, {kWidth - 40, 46}});
    // Lies in the body, and the lid is added later, so the closed lid covers it.
    suitcase->inside = Ref<UiImage>(&UiFactory::Solid(opening, Color::Hex(0x3B2619)));
    suitcase->inside->raycastTarget = false;
    for (float x : {-110.0f, 110.0f})
        UiFactory::Solid(UiFactory::Node(body, "Strap", {{0.5f, 0.0f}, {x, 14}, {30, kBodyHeight - 70}}),
                         Color::Hex(0x5B3A29, 0.7f))
            .raycastTarget = false;
    // A child of the body, so it stays put when the lid goes up.
    UiFactory::Picture(body, "Clasp", "ui/slot", {{0.5f, 1.0f}, {0, -58}, {64, 54}}, false).color = UiColors::Gold;

    // The pivot is on the lid's lower edge, so scaling flattens it towards that edge. Closed, the
    // edge is at 220 - 24 = 196, overlapping the body; raised by 26 it is at 222, just clear of
    // the body's top at 220.
    SceneObject& lidNode = UiFactory::Node(
        root, "Lid", {{0.5f, 0.0f}, {0, kBodyHeight - 24}, {kWidth + 12, kLidHeight}, Vec2{0.5f, 0.0f}});
    suitcase->lid = Ref<SceneObject>(&lidNode);
    suitcase->lidImg = Ref<UiImage>(&UiFactory::Image(lidNode, "ui/input"));
    suitcase->lidImg->raycastTarget = false;
    // A child of the lid, so it rises and flattens with it. The colour given here lasts only until
    // SetSkin runs below.
    UiFactory::Solid(UiFactory::Node(lidNode, "Handle", {{0.5f, 1.0f}, {0, 26}, {120, 26}}), Color::Hex(0x5B3A29))
        .raycastTarget = false;
    suitcase->lidAnim = Ref<UiAnimation>(lidNode.AddComponent<UiAnimation>());
    suitcase->lidAnim->AddClip(kUnbox, LidOpen());

    // Both calls work through the Refs filled in above, so they have to come after all parts are
    // built.
    suitcase->SetSkin("Common");
    suitcase->Rewind();
    return *suitcase;
}

// `skin` keeps the name as given, even one that falls back to the last set of colours.
void CosmeticSuitcase::SetSkin(const std::string& name) {
    skin = name;
    const Skin colours = SkinOf(name);
    if (UiImage* image = bodyImg.Get()) image->color = colours.body;
    if (UiImage* image = lidImg.Get()) image->color = colours.lid;
    // The handle has no Ref and is found by its node name; renaming the node in Build would leave
    // its colour unchanged.
    if (SceneObject* l = lid.Get())
        if (SceneObject* handle = l->FindInChildren("Handle"))
            if (auto* image = handle->GetComponent<UiImage>()) image->color = colours.trim;
}

void CosmeticSuitcase::Rewind() {
    // Stopped before anything is put back, or a running clip would write over the values set
    // below.
    for (const Ref<UiAnimation>& anim : {lidAnim, glowAnim, bobAnim})
        if (UiAnimation* a = anim.Get()) a->Stop();
    playing_.clear();
    open_ = false;
    if (SceneObject* l = lid.Get()) {
        l->transform().SetLocalScale({1, 1});
        // The same 196 as in Build; the two must change together or the lid jumps at the first
        // rewind.
        if (auto* rect = l->GetComponent<UiRect>()) rect->anchoredPosition = {0, kBodyHeight - 24};
    }
    if (auto* rect = GetComponent<UiRect>()) rect->anchoredPosition = restPosition_;
    if (SceneObject* g = glow.Get()) g->SetActive(false);
}

// True means only that the name is known, not that the clip has ended. While `loop` is set, each
// end starts another round and `onDone` is not called.
bool CosmeticSuitcase::Play(const std::string& name, bool loop, const std::function<void()>& onDone) {
    Ref<CosmeticSuitcase> self(this);
    if (name == kUnbox) {
        // Closes the lid, hides the glow and stops the bob, so the opening can be played again
        // from any state.
        Rewind();
        playing_ = name;
        if (UiAnimation* g = glowAnim.Get()) g->Play("PopIn");
        if (UiAnimation* a = lidAnim.Get())
            a->Play(kUnbox, [self, loop, onDone] {
                if (!self) return;
                // Set at the clip's end, so IsOpen stays false during the opening.
                self->open_ = true;
                // Cleared before `onDone` runs, because the callback may start another clip, as
                // the reward screen does with the bob; clearing afterwards would wipe that clip's
                // name.
                self->playing_.clear();
                if (loop) {
                    self->Play(kUnbox, true, onDone);
                    return;
                }
                if (onDone) onDone();
            });
        return true;
    }
    if (name == kIdle) {
        // No Rewind here: it would shut the lid that the bob is meant to show open.
        playing_ = name;
        if (UiAnimation* a = bobAnim.Get())
            a->Play(kIdle, [self, loop, onDone] {
                if (!self) return;
                self->playing_.clear();
                if (loop) {
                    self->Play(kIdle, true, onDone);
                    return;
                }
                if (onDone) onDone();
            });
        return true;
    }
    return false;
}

void CosmeticSuitcase::ShowOpened() {
    // Stops the clips first and leaves `playing_` empty. It also closes the lid and hides the
    // glow, so the open pose has to be set after it.
    Rewind();
    open_ = true;
    if (SceneObject* l = lid.Get()) {
        l->transform().SetLocalScale({1, kLidOpenScale});
        if (auto* rect = l->GetComponent<UiRect>()) rect->anchoredPosition = {0, kBodyHeight - 24 + kLidRise};
    }
    if (SceneObject* g = glow.Get()) g->SetActive(true);
}

}  // namespace paw::game
