// StoreChestItem: one of the store's three suitcases. The whole widget is its button. The iron and
// diamond suitcases show the player's keys ("n/1" with the key icon) while there is one, else
// their price in diamonds; the diamond suitcase also counts the openings to its next sure Epic.
// The wooden suitcase is free: while its wait runs it shows the time left and takes no presses,
// and it marks the day's progress (which opening is next).
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UiImage.h"
#include "game/ui/StoreItemUI.h"

namespace paw::game {

class StoreChestItem final : public StoreItemUI {
public:
    static constexpr const char* kEpicLine =
        "Open <color=green>{0}</color> time(s) to reach Tier <color=#EB21EB>Epic</color>";

    /// The suitcase's own press: (row, whether to show the information panel first).
    using OpenAction = std::function<void(const StoreConfigData&, bool showChestInfo)>;

    Ref<UIButton> chestBtn;
    Ref<UiImage> costIcon, pictureImg;
    Ref<SceneObject> normalObj, waitObj, keyObj;
    Ref<UiText> waitText;
    /// The diamond suitcase's line about its next sure Epic, or none.
    Ref<UiText> specialText;
    /// The wooden suitcase's hints, one per opening of the day; the one for the next is shown.
    std::vector<Ref<SceneObject>> nextObjs;
    /// The wooden suitcase's marks of the day's openings; the next one is highlighted.
    std::vector<Ref<UiImage>> currentObjs;
    std::string normalSpr = "ui/star_off", highlightSpr = "ui/star_on";

    static StoreChestItem& Build(SceneObject& parent, const std::string& name, const UiPlace& place);

    /// Shows `row`; a press runs `open`.
    void SetChest(const StoreConfigData& row, OpenAction open);
    /// Redraws the keys, the price, the Epic count and the wooden suitcase's wait.
    void Refresh();
    bool IsWooden() const;
    /// The wooden suitcase's wait: `secondsLeft` > 0 shows it, else the suitcase is ready.
    void ShowWait(int secondsLeft);

private:
    void Press();
    void RefreshWooden();
    OpenAction open_;
    bool pressable_ = true;
};

}  // namespace paw::game
