// A boost row.
#include "game/ui/MerchandiseItem.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/meta/MerchandiseManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
/// A boost's picture; the locked look is the second picture of its row, else the first greyed.
void ShowIcon(UiImage& icon, game::MerchandiseType type, bool locked) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    // Without the picture tables the icon keeps whatever sprite and colour it had.
    if (!pictures) return;
    const std::string lockedPicture = locked ? pictures->GetMerchandiseSprite(type, 1) : std::string();
    icon.sprite = lockedPicture.empty() ? pictures->GetMerchandiseSprite(type, 0) : lockedPicture;
    // White is set explicitly because the same icon is redrawn after an unlock and would otherwise
    // stay grey.
    icon.color = locked && lockedPicture.empty() ? Color{0.55f, 0.55f, 0.55f, 0.75f} : Color::White();
}

/// The sign beside a price in `currency`: the diamond unless the row is priced otherwise.
std::string PriceSign(CurrencyType currency) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    const std::string sign = pictures ? pictures->GetCurrencySprite(EnumName(currency)) : std::string();
    // Also covers a currency that has no picture in the tables.
    return sign.empty() ? "ui/icon_gem_small" : sign;
}

/// The price sits beside the sign, or in the button's middle without it ("Free", "MAX").
void PlacePrice(UiText& price, bool besideSign) {
    auto* rect = price.object().GetComponent<UiRect>();
    if (!rect) return;
    // Anchors and pivot share this point, so the offset is measured from the button's right edge
    // beside a sign and from its centre without one. That is why -16 leaves a margin in the first
    // case and 0 centres the text in the second.
    const Vec2 at = besideSign ? Vec2{1.0f, 0.5f} : Vec2{0.5f, 0.5f};
    rect->anchorMin = at;
    rect->anchorMax = at;
    rect->pivot = at;
    rect->anchoredPosition = {besideSign ? -16.0f : 0.0f, 2.0f};
    rect->sizeDelta = {besideSign ? 160.0f : 220.0f, 70.0f};
}

// Looks a part up by its object's name and gives an empty Ref when the object or the component is
// absent. Users of these Refs test them before use.
template <typename T>
Ref<T> Part(SceneObject& row, const char* name) {
    SceneObject* part = row.FindInChildren(name);
    return Ref<T>(part ? part->GetComponent<T>() : nullptr);
}
}  // namespace

// Makes only the scene objects, with empty texts; Create then finds the parts by the names given
// here, so a renamed part has to be renamed there too. UnlockObj and LockObj fill the same area,
// and SetData shows one of them at a time. The icon and the button lie outside both, as they serve
// either state.
SceneObject& MerchandiseItem::BuildRow(SceneObject& parent, const std::string& name) {
    SceneObject& row = UiFactory::Node(parent, name, {{0.5f, 1.0f}, {0, 0}, {860, kHeight}});
    UiFactory::Image(row, "ui/row").raycastTarget = false;
    SceneObject& slot = UiFactory::Node(row, "IconSlot", {{0.0f, 0.5f}, {22, 0}, {150, 150}});
    UiFactory::Image(slot, "ui/slot").raycastTarget = false;
    UiFactory::Picture(slot, "Icon", "", {{0.5f, 0.5f}, {0, 0}, {120, 120}}).raycastTarget = false;

    SceneObject& unlocked = UiFactory::Fill(row, "UnlockObj");
    UiFactory::Label(unlocked, "LevelText", "", 38, {{0.0f, 1.0f}, {196, -14}, {372, 50}}, TextAlign::Left);
    UiText& description = UiFactory::Label(unlocked, "DescriptionText", "", 28, {{0.0f, 1.0f}, {196, -66}, {372, 80}},
                                           TextAlign::Left, UiColors::Muted, false);
    description.verticalAlign = UiVerticalAlign::Top;
    description.wordWrap = true;
    UiFactory::Label(unlocked, "NextText", "", 32, {{0.0f, 0.0f}, {196, 14}, {372, 46}}, TextAlign::Left);

    SceneObject& locked = UiFactory::Fill(row, "LockObj");
    UiFactory::Picture(locked, "LockIcon", "ui/icon_lock", {{0.0f, 0.0f}, {130, 24}, {60, 60}}).raycastTarget = false;
    UiFactory::Label(locked, "LockTitle", "Locked", 38, {{0.0f, 1.0f}, {196, -14}, {372, 50}}, TextAlign::Left,
                     UiColors::Muted);
    UiText& preview = UiFactory::Label(locked, "PreviewText", "", 28, {{0.0f, 1.0f}, {196, -66}, {372, 120}},
                                       TextAlign::Left, UiColors::Muted, false);
    preview.verticalAlign = UiVerticalAlign::Top;
    preview.wordWrap = true;

    UIButton& button = UiFactory::MakeUIButton(row, "Button", "btn_green", {{1.0f, 0.5f}, {-22, 0}, {250, 112}});
    SceneObject& b = button.object();
    UiFactory::Picture(b, "Diamond", "ui/icon_gem_small", {{0.0f, 0.5f}, {22, 2}, {52, 52}}).raycastTarget = false;
    UiFactory::Label(b, "CostText", "", 40, {{1.0f, 0.5f}, {-16, 2}, {160, 70}}, TextAlign::Center, UiColors::Light);
    return row;
}

// Wraps a row that already exists and makes no scene objects of its own. The caller has to keep
// the returned pointer: the button's listener holds only a weak one, so once the item is gone a
// press does nothing. The item stays without a type or a callback until SetData is called.
std::shared_ptr<MerchandiseItem> MerchandiseItem::Create(SceneObject& row) {
    auto item = std::make_shared<MerchandiseItem>();
    item->rootObj = Ref<SceneObject>(&row);
    item->lockObj = Ref<SceneObject>(row.FindInChildren("LockObj"));
    item->unlockObj = Ref<SceneObject>(row.FindInChildren("UnlockObj"));
    item->icon = Part<UiImage>(row, "Icon");
    item->levelText = Part<UiText>(row, "LevelText");
    item->diamondObj = Ref<SceneObject>(row.FindInChildren("Diamond"));
    item->descriptionText = Part<UiText>(row, "DescriptionText");
    item->nextUpgradeText = Part<UiText>(row, "NextText");
    item->btn = Part<UIButton>(row, "Button");
    item->costText = Part<UiText>(row, "CostText");
    // The row's button answers the item wrapping it now; a later item takes the button over.
    std::weak_ptr<MerchandiseItem> weak = item;
    if (UIButton* button = item->btn.Get())
        button->AddListener(GameUtilities::Guarded([weak] {
            if (auto self = weak.lock()) self->Press();
        }));
    return item;
}

std::string MerchandiseItem::Percent(float value) {
    // Floats carry steps such as 0.1 inexactly: a tenth of a percent is all the screen shows.
    std::string text = fmt::format("{:.1f}", std::round(static_cast<double>(value) * 1000.0) / 10.0);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A tiny negative value such as -0.0001 rounds to negative zero and would print with a minus
    // sign.
    if (text == "-0") text = "0";
    return text;
}

// Puts the value into the row's description wherever "{0}" stands, with size and colour tags
// around it. It adds no percent sign; a description without the mark comes back unchanged.
std::string MerchandiseItem::Describe(const MerchandiseConfigData& row, float value) {
    const std::string shown = fmt::format("<size=30><color=brown>{}</color></size>", Percent(value));
    std::string text = row.description;
    // The search goes on behind the inserted text, so that text is never scanned again and the
    // loop ends after the last mark.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + shown.size()))
        text.replace(at, 3, shown);
    return text;
}

// For 0.1 and 0.15 the line reads "10% > 15%", the second figure in green. Here the percent signs
// are added, unlike in Describe.
std::string MerchandiseItem::NextLevel(float now, float next) {
    return fmt::format("{}% > <color=green>{}%</color>", Percent(now), Percent(next));
}

// Redraws the whole row for one of two states: a null `record` means the boost is still locked,
// any other means it is owned. The record is read only during this call and no pointer to it is
// kept, so a change of level needs another call to show. `canUnlock` matters only for a locked
// boost.
void MerchandiseItem::SetData(const MerchandiseConfigData& row, const MerchandiseData* record, bool canUnlock,
                              std::function<void(game::MerchandiseType)> action) {
    merchandiseType = row.type;
    // Stored before the two states part, so the button reports to the same callback whether it
    // unlocks or raises the boost.
    callback = std::move(action);
    const bool owned = record != nullptr;
    if (UiImage* picture = icon.Get()) ShowIcon(*picture, row.type, !owned);
    if (SceneObject* look = lockObj.Get()) look->SetActive(!owned);
    if (SceneObject* look = unlockObj.Get()) look->SetActive(owned);
    UIButton* button = btn.Get();
    SceneObject* sign = diamondObj.Get();
    UiText* price = costText.Get();
    if (!owned) {
        // Whether the boost may be unlocked is decided by the caller; the price is not compared
        // with any balance here.
        if (button) button->SetInteractable(canUnlock);
        // A cost of 0 hides the sign and centres the word "Free"; any cost above 0 shows the
        // number beside the sign.
        if (sign) sign->SetActive(row.costValue > 0);
        if (UiImage* signPicture = sign ? sign->GetComponent<UiImage>() : nullptr)
            signPicture->sprite = PriceSign(row.costType);
        if (price) {
            price->text = row.costValue > 0 ? std::to_string(row.costValue) : "Free";
            PlacePrice(*price, row.costValue > 0);
        }
        if (SceneObject* look = lockObj.Get())
            if (SceneObject* preview = look->FindInChildren("PreviewText"))
                if (UiText* text = preview->GetComponent<UiText>())
                    text->text = Describe(row, MerchandiseManager::ValueAtLevel(row, 1));
        return;
    }
    const int level = record->Level;
    const float now = MerchandiseManager::ValueAtLevel(row, level);
    // At the top level the button is disabled, the sign disappears and "MAX" takes the middle of
    // the button.
    const bool atMax = level >= Constants::MAX_MERCHANDISE_LEVEL;
    if (button) button->SetInteractable(!atMax);
    if (sign) sign->SetActive(!atMax);
    // Set again for owned boosts because raising shows a diamond price, while the unlock price
    // drawn earlier on this row may have used another currency's sign.
    if (UiImage* signPicture = sign ? sign->GetComponent<UiImage>() : nullptr)
        signPicture->sprite = PriceSign(CurrencyType::Diamond);
    if (price) {
        // The price of a raise depends on the current level alone; the row's own cost is for the
        // unlock.
        price->text = atMax ? "MAX" : std::to_string(MerchandiseManager::RaisePrice(level));
        PlacePrice(*price, !atMax);
    }
    if (UiText* t = levelText.Get()) t->text = fmt::format("Level {}", level);
    if (UiText* t = descriptionText.Get()) t->text = Describe(row, now);
    // At the top level there is no next level to compare with.
    if (UiText* t = nextUpgradeText.Get())
        t->text = atMax ? Percent(now) + "%" : NextLevel(now, MerchandiseManager::ValueAtLevel(row, level + 1));
}

// Frees the button from the tutorial and plays the sound before the callback runs. The item
// changes no data itself: it reports only its type, the same for an unlock and a raise, so the
// receiver has to tell the two apart. Before the first SetData there is no callback, and only the
// release and the sound happen.
void MerchandiseItem::Press() const {
    if (const UIButton* pressed = btn.Get()) TutorialGate::Release(&pressed->object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
    if (callback) callback(merchandiseType);
}

}  // namespace paw::game
