// A cosmetic item's tile.
#include "game/ui/CosmeticItemUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvasGroup.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/core/data/GameData.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Builds an item tile at a chosen size and redraws it from a CosmeticData on demand. Build creates
// the parts, keeps Refs to them, hides the three marks and routes the button to Press. SetData
// stores a copy of the item with the caller's action and refreshes the parts, so it must run
// before a press can deliver anything. SetPicked and SetBestObject adjust single marks afterwards,
// and the next SetData sets those marks anew but leaves the fade from SetDimmed as it was.
CosmeticItemUI& CosmeticItemUI::Build(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                      float size) {
    SceneObject& tile = UiFactory::Node(parent, name, {anchor, position, {size, size}, Vec2{0.5f, 0.5f}});
    // Offsets, sides and font sizes below are multiplied by u: a tile of 220 has u = 1.1, so its
    // 118 icon comes out at 129.8.
    const float u = size / kSize;  // the parts are laid out for a tile of kSize
    auto* item = tile.AddComponent<CosmeticItemUI>();
    UiImage& frame = UiFactory::Picture(tile, "Frame", "ui/input", {{0.5f, 0.5f}, {0, 0}, {size, size}}, false);
    frame.raycastTarget = true;  // the frame takes the tile's presses
    item->frameImg = Ref<UiImage>(&frame);
    auto picture = [&](const char* part, Vec2 at, Vec2 offset, float side) {
        UiImage& image = UiFactory::Picture(tile, part, "", {at, offset * u, Vec2{side, side} * u, Vec2{0.5f, 0.5f}});
        // The pictures lie over the frame, so they must not take the press meant for it.
        image.raycastTarget = false;
        return Ref<UiImage>(&image);
    };
    item->icon = picture("Icon", {0.5f, 0.5f}, {0, 6}, 118);
    item->typeIcon = picture("TypeIcon", {0.0f, 1.0f}, {34, -34}, 44);
    item->rarityIcon = picture("RarityIcon", {1.0f, 1.0f}, {-34, -34}, 44);
    item->qualityImg = picture("QualityImg", {0.0f, 0.0f}, {34, 32}, 40);

    SceneObject& dots =
        UiFactory::Node(tile, "QualityDots", {{0.5f, 1.0f}, {0, -34 * u}, {96 * u, 16 * u}, Vec2{0.5f, 0.5f}});
    // Subtracting 1.5 centres four dots: at u = 1 they stand at -33, -11, 11 and 33. Another
    // kQualityDots needs another middle, (count - 1) / 2.
    for (int i = 0; i < kQualityDots; ++i) {
        UiImage& dot = UiFactory::Picture(
            dots, fmt::format("Dot_{}", i), "ui/round",
            {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * 22 * u, 0}, {16 * u, 16 * u}, Vec2{0.5f, 0.5f}});
        dot.color = UiColors::Gold;
        dot.raycastTarget = false;
        item->qualityDots.emplace_back(&dot.object());
    }

    SceneObject& level =
        UiFactory::Node(tile, "Level", {{1.0f, 0.0f}, {-10 * u, 10 * u}, {92 * u, 42 * u}, Vec2{1.0f, 0.0f}});
    UiFactory::Image(level, "ui/counter").raycastTarget = false;
    UiText& levelText = UiFactory::Label(level, "LevelText", "", 26 * u, {{0.5f, 0.5f}, {0, 0}, {86 * u, 38 * u}},
                                         TextAlign::Center, UiColors::Light);
    // Shrinking without wrapping keeps a long level on one line inside its small tag.
    levelText.overflow = UiTextOverflow::Shrink;
    levelText.wordWrap = false;
    item->levelText = Ref<UiText>(&levelText);

    SceneObject& equipped =
        UiFactory::Node(tile, "Equipped", {{0.5f, 1.0f}, {0, 4 * u}, {130 * u, 40 * u}, Vec2{0.5f, 0.5f}});
    UiFactory::Image(equipped, "ui/tag", UiColors::Green).raycastTarget = false;
    UiFactory::Label(equipped, "Text", "Worn", 26 * u, {{0.5f, 0.5f}, {0, 0}, {120 * u, 36 * u}}, TextAlign::Center,
                     UiColors::Light);
    item->equippedObj = Ref<SceneObject>(&equipped);
    item->bestObject = Ref<SceneObject>(&picture("Best", {1.0f, 1.0f}, {-14, -14}, 48)->object());
    // The helper makes pictures with no sprite, and bestObject keeps only the object, so the
    // sprite is set through its component.
    item->bestObject->GetComponent<UiImage>()->sprite = "ui/arrow_up";
    SceneObject& picked = UiFactory::Fill(tile, "Picked");
    // The wash covers the whole tile; with raycasts off, a picked tile can still be pressed.
    UiFactory::Solid(picked, Color{1.0f, 1.0f, 1.0f, 0.35f}).raycastTarget = false;
    UiFactory::Picture(picked, "Check", "ui/star_on", {{0.5f, 0.5f}, {0, 0}, {80 * u, 80 * u}}).raycastTarget = false;
    item->pickedObj = Ref<SceneObject>(&picked);

    auto* button = tile.AddComponent<UIButton>();
    button->isSpriteSwap = false;
    item->btn = Ref<UIButton>(button);
    Ref<CosmeticItemUI> self(item);
    button->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Press();
    }));
    UiFactory::Show(item->equippedObj, false);
    UiFactory::Show(item->bestObject, false);
    UiFactory::Show(item->pickedObj, false);
    return *item;
}

void CosmeticItemUI::SetData(const CosmeticData& cosmeticData, bool isEquip,
                             std::function<void(const CosmeticData&)> action, bool canClick, bool showLevel) {
    data = cosmeticData;
    callback = std::move(action);
    if (UiText* level = levelText.Get()) {
        // The text's parent is the tag behind it, so hiding the parent leaves no empty tag on the
        // tile.
        level->text = showLevel ? fmt::format("Lv.{}", data.Level) : std::string();
        if (SceneObject* tag = level->object().parent()) tag->SetActive(showLevel);
    }
    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    if (UiImage* rarity = rarityIcon.Get())
        rarity->sprite = pictures ? pictures->GetCosmeticRaritySprite(data.Rarity, 0) : std::string();
    if (UiImage* frame = frameImg.Get()) {
        // The rarity's colour, lightened, so the picture on it stays clear.
        const Color hue = pictures ? pictures->GetCosmeticRarityColor(data.Rarity) : Color::White();
        // A channel of 0 becomes 0.45, 0.2 becomes 0.56 and 1 stays 1, so no rarity gives a frame
        // darker than 0.45 in any channel.
        frame->color = Color{0.45f + 0.55f * hue.r, 0.45f + 0.55f * hue.g, 0.45f + 0.55f * hue.b, 1.0f};
    }
    // Hidden first because the block below sets the mark only when the item's config row and the
    // GameManager exist and the Id is not 0; otherwise a refilled tile would keep the previous
    // item's mark.
    UiFactory::Show(bestObject, false);
    if (const CosmeticConfigData* kind = GameUtilities::CosmeticRow(data.CosmeticId)) {
        if (UiImage* type = typeIcon.Get())
            type->sprite = pictures ? pictures->GetCosmeticTypeSprite(kind->type, 0) : std::string();
        if (UiImage* picture = icon.Get())
            picture->sprite = pictures ? pictures->GetCosmeticSprite(data.CosmeticId) : std::string();
        const GameManager* gm = GameManager::Existing();
        // An item with Id 0 gets no mark, even where GetBestItemID would return 0 as well.
        if (gm && data.Id != 0) SetBestObject(gm->GameDataTree().CosmeticData.GetBestItemID(kind->type) == data.Id);
    }
    const std::string quality = pictures ? pictures->GetCosmeticQualitySprite(data.QualityLevel) : std::string();
    if (UiImage* image = qualityImg.Get()) {
        image->sprite = quality;
        // A level with no quality picture hides the image instead of leaving it with an empty
        // sprite.
        image->object().SetActive(!quality.empty());
    }
    // Level 2 lights dots 0 and 1; level 0 lights none, and a level above the number of dots
    // lights them all.
    for (size_t i = 0; i < qualityDots.size(); ++i)
        UiFactory::Show(qualityDots[i], static_cast<int>(i) < data.QualityLevel);
    // A refilled tile starts unpicked, so a caller that wants to keep a choice must call SetPicked
    // after SetData.
    SetPicked(false);
    UiFactory::Show(equippedObj, isEquip);
    if (UIButton* button = btn.Get()) button->SetInteractable(canClick);
}

void CosmeticItemUI::SetBestObject(bool show) { UiFactory::Show(bestObject, show); }

void CosmeticItemUI::SetPicked(bool picked) { UiFactory::Show(pickedObj, picked); }

void CosmeticItemUI::SetDimmed(bool dimmed) {
    auto* group = object().GetComponent<UiCanvasGroup>();
    // The group is added on the first call and reused later. It changes only the look here;
    // whether the tile takes a press is decided by SetData's canClick.
    if (!group) group = object().AddComponent<UiCanvasGroup>();
    group->alpha = dimmed ? 0.45f : 1.0f;
}

void CosmeticItemUI::Press() {
    TutorialGate::Release(&object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
    // The action may redraw this very tile (a list refilled for a new choice): it gets copies.
    const std::function<void(const CosmeticData&)> action = callback;
    const CosmeticData pressed = data;
    // A tile may have no action, as in the merge confirmation, and a press then hands the item to
    // nobody.
    if (action) action(pressed);
}

}  // namespace paw::game
