// CosmeticItemUI: the tile of one cosmetic item — its picture on its rarity's frame, its type and
// rarity icons, its quality (a picture and a dot per quality level), its level, and the marks for
// worn, better-item and picked. A press hands the item to the tile's action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/data/CosmeticData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class CosmeticItemUI final : public Behaviour {
public:
    static constexpr float kSize = 200.0f;
    static constexpr int kQualityDots = 4;

    Ref<UiText> levelText;
    Ref<UiImage> typeIcon, icon, rarityIcon, qualityImg;
    /// The tile's background, in its rarity's colour.
    Ref<UiImage> frameImg;
    std::vector<Ref<SceneObject>> qualityDots;
    Ref<SceneObject> equippedObj, bestObject, pickedObj;
    Ref<UIButton> btn;
    CosmeticData data;
    std::function<void(const CosmeticData&)> callback;

    /// A tile `size` square under `parent`, placed as told by `anchor` and `position`, wired to
    /// its item.
    static CosmeticItemUI& Build(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                 float size = kSize);

    /// Shows the item; `isEquip` marks it worn, `canClick` lets it be pressed, `showLevel` writes
    /// "Lv.N". The better-item mark follows the marker of the item's type.
    void SetData(const CosmeticData& cosmeticData, bool isEquip, std::function<void(const CosmeticData&)> action,
                 bool canClick, bool showLevel);
    void SetBestObject(bool show);
    void SetPicked(bool picked);
    /// Faded while it cannot be chosen (in a merge, an item that does not match).
    void SetDimmed(bool dimmed);

private:
    void Press();
};

}  // namespace paw::game
