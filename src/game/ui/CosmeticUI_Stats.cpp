// The collection screen's statistics panel (what the worn items' abilities add up to) and its
// merge help.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds the statistics popup and the merge help over the collection, both hidden at first, and
// shows them on request. The two build methods make the object trees through Overlay and keep Refs
// to the parts; the open methods work on those Refs, so building has to come first. Opening the
// statistics reads the manager's abilities again, fills a pool of lines that is kept between
// openings, and sizes the popup from the number of lines in use. The help is fixed text, so
// opening it just shows it and resets its scroll position.
constexpr float kPopupWidth = 900.0f;
constexpr float kTopHeight = 230.0f;
constexpr float kBottomHeight = 190.0f;
constexpr float kPadding = 30.0f;

// A popup over the collection with its own shade: both the shade and `close` hide it.
SceneObject& Overlay(SceneObject& root, const std::string& name, const std::string& shadeName, Ref<Button>& shade,
                     Ref<SceneObject>& panel) {
    // `panel` is set to the overlay itself, the parent of both the shade and the popup the caller
    // adds, so hiding that one object hides everything.
    SceneObject& overlay = UiFactory::Fill(root, name);
    panel = Ref<SceneObject>(&overlay);
    SceneObject& back = UiFactory::Fill(overlay, shadeName);
    UiFactory::Solid(back, UiColors::Shade);
    shade = Ref<Button>(back.AddComponent<Button>());
    // With both colours equal, a press on the shade does not make the whole background change
    // tint.
    shade->pressedColor = shade->normalColor;
    // The listener outlives this call, so it holds its own Ref and tests it at the moment of the
    // press.
    Ref<SceneObject> hide = panel;
    GameUtilities::AddListener(*shade, [hide] {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
        if (hide) hide->SetActive(false);
    });
    return overlay;
}

// Gives the OK buttons the same sound and hiding as the shade. The Ref is copied here, so call
// this after Overlay has set it: a copy taken while it was empty would stay empty, and the button
// would play its sound and hide nothing.
std::function<void()> Hider(const Ref<SceneObject>& panel) {
    return GameUtilities::Guarded([panel] {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
        if (panel) panel->SetActive(false);
    });
}

// Changes the height and leaves the width as built; an object without a UiRect is left alone.
void SetHeight(SceneObject& object, float height) {
    if (auto* rect = object.GetComponent<UiRect>()) rect->sizeDelta.y = height;
}

// Places below the parent's top edge are negative, as y grows upwards. The x offset is reset to 0,
// which suits the horizontally centred nodes this is used on.
void SetTop(SceneObject& object, float y) {
    if (auto* rect = object.GetComponent<UiRect>()) rect->anchoredPosition = {0, y};
}

// BuildMergeHelp turns each entry into a row, in this order, so a new paragraph needs no other
// change. Rows are built 150 high and 780 wide, and the wrapped text has to fit in that.
const char* const kHelp[] = {
    "Three of a kind make one better item: the same kind, the same rarity and the same quality.",
    "Pick the item to keep first, then the two to merge into it. It stays worn if it was; the other two are "
    "used up.",
    "Each merge raises it one step: Common > Uncommon > Rare > Epic > Epic+1 > Epic+2 > Legendary > Legendary+1 > "
    "Legendary+2 > Legendary+3 > Mystic.",
    "The merged item starts again at level 1, and the diamonds spent levelling all three come back.",
    "Rare and better items gain the ability of their rarity. Mystic is the top: it cannot be merged.",
};
}  // namespace

// The popup holds a box, and the box holds top, middle and bottom. The popup's 800, the box's 700,
// the middle's height of 0 and the bottom's position are just starting values: OpenStatInfo
// replaces them once it knows how many lines there are.
void CosmeticUI::BuildStatsPanel(SceneObject& root) {
    SceneObject& overlay = Overlay(root, "StatsInfo", "CloseStatInfoBg", closeStatInfoBg, statsInfoObj);
    SceneObject& popup = UiFactory::Node(overlay, "Popup", {{0.5f, 0.5f}, {0, 0}, {kPopupWidth, 800}});
    UiFactory::Image(popup, "ui/popup");
    layout = Ref<SceneObject>(&popup);
    // 900 less a padding of 30 on both sides leaves 840.
    const float inner = kPopupWidth - 2 * kPadding;
    SceneObject& box = UiFactory::Node(popup, "AbilityBox", {{0.5f, 1.0f}, {0, -kPadding}, {inner, 700}});
    abilityBox = Ref<SceneObject>(&box);

    SceneObject& top = UiFactory::Node(box, "Top", {{0.5f, 1.0f}, {0, 0}, {inner, kTopHeight}});
    abilityBoxTop = Ref<SceneObject>(&top);
    UiFactory::Label(top, "Title", "Abilities of worn items", 48, {{0.5f, 1.0f}, {0, -10}, {inner, 70}});
    SceneObject& total = UiFactory::Node(top, "Total", {{0.5f, 1.0f}, {0, -100}, {itemSize.x, 100}});
    UiFactory::Image(total, "ui/row").raycastTarget = false;
    UiFactory::Label(total, "Caption", "Income", 38, {{0.0f, 0.5f}, {30, 0}, {400, 60}}, TextAlign::Left);
    UiText& income = UiFactory::Label(total, "TotalIncome", "+0%", 52, {{1.0f, 0.5f}, {-30, 0}, {300, 76}},
                                      TextAlign::Right, UiColors::Green);
    totalIncomeText = Ref<UiText>(&income);

    SceneObject& middle = UiFactory::Node(box, "Middle", {{0.5f, 1.0f}, {0, -kTopHeight}, {itemSize.x, 0}});
    abilityBoxMiddle = Ref<SceneObject>(&middle);
    SceneObject& first = TierAbilityItemUI::BuildLine(middle, "AbilityLine_0", itemSize.x);
    abilityItem = Ref<SceneObject>(&first);
    // The note is two lines high, the same height OpenStatInfo gives the middle when there is no
    // ability to list.
    UiText& none =
        UiFactory::Label(middle, "NoAbility", "Rare and better items bring abilities: wear one to see it here.", 34,
                         {{0.5f, 1.0f}, {0, 0}, {itemSize.x, 2 * itemSize.y}}, TextAlign::Center, UiColors::Muted);
    none.wordWrap = true;
    noAbilityStatText = Ref<UiText>(&none);

    SceneObject& bottom = UiFactory::Node(box, "Bottom", {{0.5f, 1.0f}, {0, 0}, {inner, kBottomHeight}});
    abilityBoxBottom = Ref<SceneObject>(&bottom);
    closeStatInfoBtn = Ref<UIButton>(&UiFactory::MakeUIButton(bottom, "CloseStatInfoBtn", "btn_green",
                                                              {{0.5f, 0.5f}, {0, 0}, {360, 120}}, "OK", 48));
    closeStatInfoBtn->AddListener(Hider(statsInfoObj));
    overlay.SetActive(false);
}

// The total is updated before the checks, so it is refreshed even when the popup cannot be shown.
// Without a manager no line is filled and the note appears instead.
void CosmeticUI::OpenStatInfo() {
    UpdateIncomeTotalText();
    SceneObject* middle = abilityBoxMiddle.Get();
    if (!middle || !statsInfoObj) return;
    statsInfoObj->SetActive(true);
    const CosmeticManager* manager = CosmeticManager::Existing();
    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    // Both the number of abilities placed so far and the index of the line the next one takes.
    size_t n = 0;
    if (manager)
        for (const auto& [name, ability] : manager->Abilities()) {
            // The line built ahead joins the pool once, while the pool is still empty; later
            // openings find it there already.
            if (statLines.empty() && abilityItem) statLines.emplace_back(&TierAbilityItemUI::Wrap(*abilityItem));
            // Grows the pool until index n exists. Lines are named after their index, so the
            // second one is AbilityLine_1.
            while (statLines.size() <= n)
                statLines.emplace_back(&TierAbilityItemUI::Wrap(TierAbilityItemUI::BuildLine(
                    *middle, fmt::format("AbilityLine_{}", statLines.size()), itemSize.x)));
            TierAbilityItemUI& line = *statLines[n];
            line.object().SetActive(true);
            SetTop(line.object(), -(itemSize.y + statSpacing) * static_cast<float>(n));
            line.SetData(ability, true, pictures ? pictures->GetCosmeticRarityColor(ability.rarity) : UiColors::Ink);
            // An empty sprite name leaves the line's present background, which on a reused line
            // may come from an earlier opening.
            if (UiImage* back = line.object().GetComponent<UiImage>(); back && pictures) {
                const std::string sprite = pictures->GetCosmeticRaritySprite(ability.rarity, 1);
                if (!sprite.empty()) back->sprite = sprite;
            }
            ++n;
        }
    // Lines left from an opening that had more abilities are hidden, not destroyed, so they can be
    // used again.
    for (size_t i = n; i < statLines.size(); ++i) statLines[i]->object().SetActive(false);
    // If no ability has ever been listed, the line built ahead is not in the pool and the loop
    // above misses it; it would otherwise show unfilled beside the note.
    if (n == 0 && abilityItem && statLines.empty()) abilityItem->SetActive(false);
    if (UiText* none = noAbilityStatText.Get()) none->object().SetActive(n == 0);

    // The middle holds the lines (or the note that there are none); the bottom sits right under it
    // and the box and the popup grow to hold all three.
    const float lines = static_cast<float>(n);
    // There is one gap fewer than there are lines: three lines of 100 with a spacing of 10 make
    // 320. Zero lines need their own case, as the formula would give a negative gap.
    const float middleHeight = n > 0 ? itemSize.y * lines + statSpacing * (lines - 1) : 2 * itemSize.y;
    SetHeight(*middle, middleHeight);
    if (abilityBoxBottom) SetTop(*abilityBoxBottom, -(kTopHeight + middleHeight));
    // With a middle of 320 the box is 230 + 320 + 190 = 740 high, and the popup below, with its
    // padding above and under the box, is 800.
    const float boxHeight = kTopHeight + middleHeight + kBottomHeight;
    if (abilityBox) SetHeight(*abilityBox, boxHeight);
    if (layout) SetHeight(*layout, boxHeight + 2 * kPadding);
}

void CosmeticUI::BuildMergeHelp(SceneObject& root) {
    SceneObject& overlay = Overlay(root, "MergeInfo", "CloseMergeInfoBg", closeMergeInfoBg, mergeInfoObj);
    SceneObject& popup = UiFactory::Node(overlay, "Popup", {{0.5f, 0.5f}, {0, 0}, {kPopupWidth, 1300}});
    UiFactory::Image(popup, "ui/popup");
    UiFactory::Label(popup, "Title", "How merging works", 50, {{0.5f, 1.0f}, {0, -40}, {760, 70}});
    UiScrollList list = UiFactory::ScrollList(popup, {{0.5f, 1.0f}, {0, -130}, {840, 900}}, 780);
    // Kept so that OpenMergeInfo can move the list later.
    mergeInfoScroll = Ref<UiScrollView>(list.scroll);
    int i = 0;
    for (const char* paragraph : kHelp) {
        SceneObject& row =
            UiFactory::Node(*list.content, fmt::format("Help_{}", i++), {{0.5f, 1.0f}, {0, 0}, {780, 150}});
        UiText& text =
            UiFactory::Label(row, "Text", paragraph, 36, {{0.5f, 0.5f}, {0, 0}, {780, 150}}, TextAlign::Left);
        text.wordWrap = true;
        text.bold = false;
    }
    // The button belongs to the popup and not to the list's content, so it stays in place while
    // the paragraphs scroll.
    closeMergeInfoBtn = Ref<UIButton>(&UiFactory::MakeUIButton(popup, "CloseMergeInfoBtn", "btn_green",
                                                               {{0.5f, 0.0f}, {0, 50}, {360, 120}}, "OK", 48));
    closeMergeInfoBtn->AddListener(Hider(mergeInfoObj));
    overlay.SetActive(false);
}

void CosmeticUI::OpenMergeInfo() {
    if (!mergeInfoObj) return;
    mergeInfoObj->SetActive(true);
    // Set at every opening, so the place where the last reading stopped is not kept.
    if (UiScrollView* scroll = mergeInfoScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace paw::game
