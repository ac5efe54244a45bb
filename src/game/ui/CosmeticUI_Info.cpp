// The collection screen's detail panel: one item, its income and abilities, and what can be done
// with it.
#include <fmt/format.h>

#include <iterator>

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticMergeConfirm.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1420.0f;
// Leaves 40 on either side of the 900 wide card.
constexpr float kLineWidth = 820.0f;

// Without an audio manager the action goes on silently.
void PlayOpen() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
}

// Adds a caption on the left and an empty value on the right, and stores the value's Ref in `text`
// so that ShowInfo can fill it later. Rows are 64 high, so `y` has to step by at least that much.
UiText& Value(SceneObject& card, const std::string& name, const std::string& caption, float y, Ref<UiText>& text) {
    SceneObject& row = UiFactory::Node(card, name, {{0.5f, 1.0f}, {0, y}, {kLineWidth, 64}});
    UiFactory::Label(row, "Caption", caption, 36, {{0.0f, 0.5f}, {20, 0}, {480, 56}}, TextAlign::Left);
    UiText& value =
        UiFactory::Label(row, "Value", "", 44, {{1.0f, 0.5f}, {-20, 0}, {300, 60}}, TextAlign::Right, UiColors::Green);
    value.overflow = UiTextOverflow::Shrink;
    text = Ref<UiText>(&value);
    return value;
}
}  // namespace

// Builds the panel once, blank and hidden. ShowInfo fills it for each item, and the buttons act on
// whatever `cosmeticData` holds when they are pressed, so no listener is tied to a particular
// item.
void CosmeticUI::BuildInfoPanel(SceneObject& root) {
    SceneObject& info = UiFactory::Fill(root, "InfoPanel");
    infoObj = Ref<SceneObject>(&info);
    Ref<CosmeticUI> self(this);
    // Shared by the shade and the close button, so both ways out run CloseInfo and forget the
    // item.
    auto close = [self] {
        if (self) self->CloseInfo();
    };
    SceneObject& shade = UiFactory::Fill(info, "CloseInfoBg");
    UiFactory::Solid(shade, UiColors::Shade);
    closeInfoBg = Ref<Button>(shade.AddComponent<Button>());
    // The shade is a button covering the whole panel; equal colours keep it from flashing when it
    // is pressed.
    closeInfoBg->pressedColor = closeInfoBg->normalColor;
    GameUtilities::AddListener(*closeInfoBg, close);

    SceneObject& card = UiFactory::Node(info, "Card", {{0.5f, 0.5f}, {0, -20}, {kCardWidth, kCardHeight}});
    // Unlike the decorative pictures, the card's image keeps its raycastTarget, so a press on the
    // card is not taken as a press on the shade behind it.
    UiFactory::Image(card, "ui/popup");
    closeInfoBtn = Ref<UIButton>(&UiFactory::MakeUIButton(card, "CloseInfoBtn", "close",
                                                          {{1.0f, 1.0f}, {-20, -20}, {100, 100}, Vec2{0.5f, 0.5f}}));
    closeInfoBtn->AddListener(GameUtilities::Guarded(close));

    typeIcon =
        Ref<UiImage>(&UiFactory::Picture(card, "TypeIcon", "", {{0.0f, 1.0f}, {90, -90}, {90, 90}, Vec2{0.5f, 0.5f}}));
    UiText& name = UiFactory::Label(card, "NameText", "", 52, {{0.5f, 1.0f}, {0, -50}, {600, 70}});
    name.overflow = UiTextOverflow::Shrink;
    name.wordWrap = false;
    nameText = Ref<UiText>(&name);
    UiText& rarity = UiFactory::Label(card, "RarityText", "", 40, {{0.5f, 1.0f}, {0, -120}, {600, 56}});
    rarity.wordWrap = false;
    rarityText = Ref<UiText>(&rarity);

    SceneObject& box = UiFactory::Node(card, "RarityBox", {{0.5f, 1.0f}, {0, -190}, {320, 320}});
    // The Common frame is a starting picture. ShowInfo replaces it only when it finds a frame for
    // the item's rarity.
    UiImage& frame = UiFactory::Image(box, "rarity/Common_frame");
    frame.raycastTarget = false;
    rarityBox = Ref<UiImage>(&frame);
    cosmeticIcon = Ref<UiImage>(&UiFactory::Picture(box, "CosmeticIcon", "", {{0.5f, 0.5f}, {0, 0}, {210, 210}}));
    rarityIcon = Ref<UiImage>(
        &UiFactory::Picture(box, "RarityIcon", "", {{1.0f, 1.0f}, {-44, -44}, {64, 64}, Vec2{0.5f, 0.5f}}));
    imgQualityBox =
        Ref<UiImage>(&UiFactory::Picture(box, "QualityBox", "", {{0.0f, 0.0f}, {44, 44}, {60, 60}, Vec2{0.5f, 0.5f}}));
    // Over the dots drawn on the frame's lower edge.
    SceneObject& dotRow = UiFactory::Node(box, "Dots", {{0.5f, 0.0f}, {0, 8}, {140, 24}});
    // The 1.5 centres a row of four dots: x = -45, -15, 15, 45. Another kQualityDots would need
    // another offset here.
    for (int i = 0; i < CosmeticItemUI::kQualityDots; ++i) {
        UiImage& dot = UiFactory::Picture(dotRow, fmt::format("Dot_{}", i), "ui/round",
                                          {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * 30, 0}, {20, 20}});
        dot.color = UiColors::Gold;
        dots.emplace_back(&dot.object());
    }
    // These pictures are decoration, so they are taken out of hit testing together.
    for (UiImage* image : {typeIcon.Get(), cosmeticIcon.Get(), rarityIcon.Get(), imgQualityBox.Get()})
        image->raycastTarget = false;

    levelText = Ref<UiText>(&UiFactory::Label(card, "LevelText", "", 46, {{0.5f, 1.0f}, {0, -525}, {400, 60}}));
    Value(card, "Revenue", "Income", -595, revenueText);
    Value(card, "PerLevel", "Each level adds", -662, additionRevunueText);

    // Four lines of 82 take 328, from -740 to -1068, which leaves 22 above the buttons at -1090.
    SceneObject& lines = UiFactory::Node(card, "Abilities", {{0.5f, 1.0f}, {0, -740}, {kLineWidth, 4 * 82}});
    abilityObjs = Ref<SceneObject>(&lines);
    const char* tiers[] = {"RareLine", "EpicLine", "LegendaryLine", "MysticLine"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& line = TierAbilityItemUI::BuildLine(lines, tiers[i], kLineWidth);
        line.GetComponent<UiRect>()->anchoredPosition = {0, -82.0f * static_cast<float>(i)};
        abilities.emplace_back(&TierAbilityItemUI::Wrap(line));
    }

    // Made without a caption of its own, because it carries two lines: "Level up" on top and the
    // price with its coin below.
    UIButton& up = UiFactory::MakeUIButton(card, "LevelUpBtn", "btn_green", {{0.5f, 1.0f}, {-215, -1090}, {400, 140}});
    UiFactory::Label(up.object(), "Caption", "Level up", 38, {{0.5f, 1.0f}, {0, -16}, {360, 48}}, TextAlign::Center,
                     UiColors::Light);
    SceneObject& cost = UiFactory::Node(up.object(), "Cost", {{0.5f, 0.0f}, {0, 18}, {220, 52}});
    // A starting icon; ShowInfo sets the one that matches the cost's currency.
    levelUpCoinObj = Ref<SceneObject>(
        &UiFactory::Picture(cost, "CoinIcon", "icons/Diamond", {{0.0f, 0.5f}, {20, 0}, {48, 48}, Vec2{0.5f, 0.5f}})
             .object());
    UiText& costText = UiFactory::Label(cost, "CostText", "", 40, {{0.5f, 0.5f}, {24, 0}, {160, 50}}, TextAlign::Center,
                                        UiColors::Light);
    costText.wordWrap = false;
    levelUpCostText = Ref<UiText>(&costText);
    levelUpBtn = Ref<UIButton>(&up);
    levelUpBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->LevelUp();
    }));
    resetBtn = Ref<UIButton>(&UiFactory::MakeUIButton(card, "ResetBtn", "btn_orange",
                                                      {{0.5f, 1.0f}, {215, -1090}, {400, 140}}, "Reset", 44));
    resetBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Reset();
    }));
    equipBtn = Ref<UIButton>(
        &UiFactory::MakeUIButton(card, "EquipBtn", "btn_blue", {{0.5f, 1.0f}, {0, -1250}, {620, 130}}, "Equip", 48));
    equipBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Equip(true);
    }));
    // Takes the same place as the Equip button. ShowInfo activates one of the two, depending on
    // whether the item is worn.
    unEquipBtn = Ref<UIButton>(&UiFactory::MakeUIButton(card, "UnEquipBtn", "btn_orange",
                                                        {{0.5f, 1.0f}, {0, -1250}, {620, 130}}, "Take off", 48));
    unEquipBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Equip(false);
    }));
    info.SetActive(false);
}

// Draws the panel from `data` and makes that item the one the buttons act on. It can be called
// again while the panel is open, as RefreshCosmeticInfo does after a change.
void CosmeticUI::ShowInfo(const CosmeticData& data) {
    UiFactory::Show(infoObj, true);
    // Keeps a copy, so Equip, LevelUp and Reset do not depend on the tile that was pressed.
    cosmeticData = data;
    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    // Falls back to the plain ink colour when the picture assets are not there.
    auto colour = [pictures](CosmeticRarity r) {
        return pictures ? pictures->GetCosmeticRarityColor(r) : UiColors::Ink;
    };
    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(data.CosmeticId);
    // Name, pictures and dots need the item's config row. The level, income and buttons further
    // down are filled without it.
    if (kind) {
        if (UiText* t = nameText.Get()) t->text = kind->name;
        if (UiImage* i = typeIcon.Get()) i->sprite = pictures ? pictures->GetCosmeticTypeSprite(kind->type, 1) : "";
        if (UiImage* i = rarityIcon.Get())
            i->sprite = pictures ? pictures->GetCosmeticRaritySprite(data.Rarity, 0) : "";
        if (UiText* t = rarityText.Get()) {
            t->text = CosmeticMergeConfirm::RarityText(data.Rarity, data.QualityLevel);
            t->color = colour(data.Rarity);
        }
        // An empty sprite name is not applied here, so the box always keeps some frame.
        if (UiImage* i = rarityBox.Get(); i && pictures) {
            const std::string frame = pictures->GetCosmeticRaritySprite(data.Rarity, 2);
            if (!frame.empty()) i->sprite = frame;
        }
        if (UiImage* i = cosmeticIcon.Get()) i->sprite = pictures ? pictures->GetCosmeticSprite(data.CosmeticId) : "";
        const std::string quality = pictures ? pictures->GetCosmeticQualitySprite(data.QualityLevel) : std::string();
        // The quality picture is optional: without a sprite its object is hidden, so no blank
        // square shows on the frame.
        if (UiImage* i = imgQualityBox.Get()) {
            i->sprite = quality;
            i->object().SetActive(!quality.empty());
        }
        // Lights the first QualityLevel dots: level 2 shows dots 0 and 1, level 0 shows none.
        for (size_t i = 0; i < dots.size(); ++i) UiFactory::Show(dots[i], static_cast<int>(i) < data.QualityLevel);
    }

    // With no row for this rarity and quality, the item's own level stands in as the maximum and
    // the income values are 0. A level 3 item then reads "Lv.3/3", with "MAX" for the price and
    // levelling disabled.
    const CosmeticIncomeQuality* row = CosmeticManager::IncomeQuality(data.Rarity, data.QualityLevel);
    const int32_t maxLevel = row ? row->max_level : data.Level;
    if (UiText* t = levelText.Get()) t->text = fmt::format("Lv.{}/{}", data.Level, maxLevel);
    const double base = row ? row->base_value : 0.0, step = row ? row->levelup_value : 0.0;
    // Level 1 earns the base alone, hence Level - 1. With a base of 0.10 and a step of 0.005,
    // level 5 gives 0.10 + 0.005 * 4 = 0.12, shown as "+12%".
    if (UiText* t = revenueText.Get()) t->text = IncomePercent(base + step * (data.Level - 1));
    // A level adds a fraction of a percent on the lower rarities: it is shown to a tenth.
    if (UiText* t = additionRevunueText.Get())
        t->text = "+" + TierAbilityItemUI::Percent(static_cast<float>(step)) + "%";
    // Also guarantees that `row` is not null, which the price and coin code below relies on.
    const bool canLevel = row && data.Level < maxLevel;
    UiFactory::Show(levelUpCoinObj, canLevel);
    // The price grows with the current level: a levelup_cost of 50 at level 3 shows 150. The cost
    // is widened before the multiplication, so the product is not computed in 32 bits.
    if (UiText* t = levelUpCostText.Get())
        t->text = canLevel ? fmt::format("{}", static_cast<long long>(row->levelup_cost) * data.Level) : "MAX";
    // The icon's file name comes from the currency's enum name, so renaming an enum value or
    // adding one calls for a matching picture under "icons/".
    if (canLevel)
        if (UiImage* coin = levelUpCoinObj ? levelUpCoinObj->GetComponent<UiImage>() : nullptr)
            coin->sprite = "icons/" + EnumName(row->levelup_costtype);
    if (UIButton* b = levelUpBtn.Get()) b->SetInteractable(canLevel);
    // A reset gives back what levelling cost: nothing to give back at level 1.
    if (UIButton* b = resetBtn.Get()) b->SetInteractable(data.Level > 1);

    if (kind) {
        using R = CosmeticRarity;
        // Has to stay in the order in which BuildInfoPanel created the lines.
        const R tiers[] = {R::Rare, R::Epic, R::Legendary, R::Mystic};
        for (size_t i = 0; i < abilities.size() && i < std::size(tiers); ++i)
            if (TierAbilityItemUI* line = abilities[i].Get()) {
                // Relies on CosmeticRarity being declared in ascending order. For an Epic item the
                // Rare and Epic lines get true, the Legendary and Mystic ones false.
                line->SetData(*kind->TierAbility(tiers[i]), data.Rarity >= tiers[i], colour(tiers[i]));
                if (UiImage* back = line->object().GetComponent<UiImage>(); back && pictures) {
                    const std::string sprite = pictures->GetCosmeticRaritySprite(tiers[i], 1);
                    if (!sprite.empty()) back->sprite = sprite;
                }
            }
    }
    const bool equipped = IsEquipped(data.Id);
    if (UIButton* b = equipBtn.Get()) b->object().SetActive(!equipped);
    if (UIButton* b = unEquipBtn.Get()) b->object().SetActive(equipped);
    // Comes after the two buttons are swapped, because this step points at the Equip button, which
    // has to be in its final state by then.
    if (TutorialGate::Step() == kEquipStep) TutorialGate::Trigger(0.75f);
}

// Clearing `cosmeticData` makes Equip, LevelUp and Reset return at once until another item is
// shown.
void CosmeticUI::CloseInfo() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    UiFactory::Show(infoObj, false);
    cosmeticData.reset();
}

// Wears or takes off the shown item, then normally reopens the collection so that the slots, list
// and total are drawn afresh.
void CosmeticUI::Equip(bool equip) {
    if (!cosmeticData) return;
    PlayOpen();
    CosmeticManager* manager = CosmeticManager::Existing();
    // Taking off always reopens the screen. Wearing does so only when no tutorial is showing and
    // its step is past 1020; at step 1020 itself the panel stays open.
    if (manager) manager->CosmeticHandle(*cosmeticData, equip);
    // While the tutorial leads to the equip button, the panel stays until its step completes.
    if (!equip || (!TutorialGate::IsShowTutorial() && TutorialGate::Step() > kEquipStep)) OpenPopup(false);
    // Only wearing completes what the tutorial asked for, so taking an item off does not release
    // the gate.
    if (equip)
        if (const UIButton* b = equipBtn.Get()) TutorialGate::Release(&b->object());
}

// `cosmeticData` is the state from before the change, so after a success everything is redrawn
// from the save and not from this copy.
void CosmeticUI::LevelUp() {
    if (!cosmeticData) return;
    PlayOpen();
    CosmeticManager* manager = CosmeticManager::Existing();
    // When the manager refuses, nothing has changed and the panel stays as it is.
    if (!manager || !manager->LevelUpCosmetic(*cosmeticData)) return;
    RefreshCosmeticInfo(*cosmeticData);
    // The item may be one of the worn ones, so the total is recomputed without checking.
    UpdateIncomeTotalText();
}

// Follows the same path as LevelUp: the manager makes the change, and only a success redraws the
// panel, the tile and the total.
void CosmeticUI::Reset() {
    if (!cosmeticData) return;
    PlayOpen();
    CosmeticManager* manager = CosmeticManager::Existing();
    if (!manager || !manager->ResetCosmetic(*cosmeticData)) return;
    RefreshCosmeticInfo(*cosmeticData);
    UpdateIncomeTotalText();
}

// Brings the panel and one tile up to date without refilling the list, so the other tiles keep
// their places even if the new level would sort this one elsewhere.
void CosmeticUI::RefreshCosmeticInfo(const CosmeticData& data) {
    const std::optional<CosmeticData> saved = Owned(data.Id);
    // An item that is no longer owned leaves the panel and tiles untouched.
    if (!saved) return;
    // LevelUp and Reset pass *cosmeticData itself, so `data` may refer to the object overwritten
    // here. From this point on `saved` is used instead.
    cosmeticData = saved;
    ShowInfo(*saved);
    CosmeticItemUI* tile = ListTileOf(saved->Id);
    // Worn items are shown in the slots and not in the list, so a miss there sends the search to
    // the three slots. A hidden slot is skipped, because its tile may still hold an earlier item's
    // data.
    if (!tile) {
        for (const Ref<CosmeticItemUI>& slot : {hatEquipItem, clothEquipItem, utensilEquipItem})
            if (CosmeticItemUI* s = slot.Get(); s && s->object().activeSelf() && s->data.Id == saved->Id) tile = s;
        if (!tile) return;
    } else if (const CosmeticConfigData* kind = GameUtilities::CosmeticRow(saved->CosmeticId)) {
        CosmeticData* best = nullptr;
        GameUtilities::GetBestCosmetic(best, kind->type);
        // A level can make another item the better one: a mark left on a tile that is no longer
        // the best goes.
        const GameManager* gm = GameManager::Existing();
        // Without a GameManager the id is 0, so no tile of this type with another id keeps its
        // mark.
        const int32_t bestId = gm ? gm->GameDataTree().CosmeticData.GetBestItemID(kind->type) : 0;
        // Say hat 9 has just overtaken hat 7: bestId is 9, so the tile of hat 7 loses its mark,
        // while clothes and utensils are passed over by the type test. Hidden tiles are skipped,
        // as their data is not on show.
        for (const auto& entry : items)
            if (CosmeticItemUI* other = entry.Get();
                other && other->object().activeSelf() && other->data.Id != bestId) {
                const CosmeticConfigData* otherKind = GameUtilities::CosmeticRow(other->data.CosmeticId);
                if (otherKind && otherKind->type == kind->type) other->SetBestObject(false);
            }
    }
    Ref<CosmeticUI> self(this);
    // The press handler is handed over again along with the new data, so the tile goes on opening
    // the detail panel, now with the saved values.
    tile->SetData(
        *saved, false,
        [self](const CosmeticData& d) {
            if (self) self->OnCosmeticHandle(d);
        },
        true, true);
}

}  // namespace paw::game
