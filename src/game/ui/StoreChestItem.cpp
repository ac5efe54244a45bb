// A suitcase of the store.
#include "game/ui/StoreChestItem.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Shows one suitcase and decides when it may be pressed. SetChest stores the row and the action,
// then Refresh takes one of two paths: keys or a price for the iron and diamond suitcases, or
// RefreshWooden for the free one. The wooden path draws the wait at once and then lets the timer
// manager's callbacks redraw it through ShowWait. The pressable_ flag carries the outcome to
// Press, which hands the row to the action. The counts and keys are read from the game data afresh
// each time.
const GameData* Save() {
    const GameManager* gm = GameManager::Existing();
    return gm ? &gm->GameDataTree() : nullptr;
}

std::string ChestSprite(const std::string& id) {
    if (id == Constants::IRON_BOX_ID) return "icons/reward_OpenIronBox";
    if (id == Constants::DIAMOND_BOX_ID) return "icons/reward_OpenDiamondBox";
    // Any id other than the iron and diamond ones gets the wooden picture.
    return "icons/reward_OpenWoodenBox";
}

// The index is the number of wooden suitcases opened so far, so a count of 1 picks the second
// text. Build makes three marks and three hints, and this array has to match that number.
constexpr const char* kHints[] = {"First of the day", "Next after a break", "Next in 18 min"};
}  // namespace

StoreChestItem& StoreChestItem::Build(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject& root = UiFactory::Node(parent, name, place);
    // This image stays open to raycasts while the pictures and bars above it turn theirs off, so a
    // press anywhere on the widget lands on the root, where the button sits.
    UiFactory::Image(root, "ui/row");
    auto* item = root.AddComponent<StoreChestItem>();
    auto* button = root.AddComponent<UIButton>();
    button->isSpriteSwap = false;
    item->chestBtn = Ref<UIButton>(button);
    const float width = place.size.x;
    item->nameText = Ref<UiText>(
        &UiFactory::Label(root, "Name", "", 32, {{0.5f, 1.0f}, {0, -16}, {width - 20, 46}}, TextAlign::Center));
    item->pictureImg = Ref<UiImage>(&UiFactory::Picture(root, "Picture", "", {{0.5f, 1.0f}, {0, -70}, {190, 190}}));
    item->pictureImg->raycastTarget = false;
    // The progress marks of the day (the wooden suitcase shows them).
    for (int i = 0; i < 3; ++i) {
        // The offsets come out as -44, 0 and 44, which centres the three marks. The hints all
        // share one place, because no more than one is shown at a time.
        UiImage& mark = UiFactory::Picture(root, fmt::format("Mark{}", i), "ui/star_off",
                                           {{0.5f, 1.0f}, {-44.0f + 44.0f * static_cast<float>(i), -262}, {40, 40}});
        mark.raycastTarget = false;
        mark.object().SetActive(false);
        item->currentObjs.emplace_back(&mark);
        UiText& hint =
            UiFactory::Label(root, fmt::format("Hint{}", i), kHints[i], 24, {{0.5f, 1.0f}, {0, -300}, {width - 16, 34}},
                             TextAlign::Center, UiColors::Muted);
        hint.object().SetActive(false);
        item->nextObjs.emplace_back(&hint.object());
    }
    // The price or the keys, on a green bar; the wait in its place while it runs.
    SceneObject& normal = UiFactory::Node(root, "NormalObj", {{0.5f, 0.0f}, {0, 16}, {width - 30, 80}});
    UiFactory::Image(normal, "ui/btn_green").raycastTarget = false;
    item->costIcon =
        Ref<UiImage>(&UiFactory::Picture(normal, "CostIcon", "icons/Diamond", {{0.0f, 0.5f}, {18, 4}, {56, 56}}));
    item->costIcon->raycastTarget = false;
    item->costText = Ref<UiText>(&UiFactory::Label(
        normal, "CostText", "", 38, {{0.5f, 0.5f}, {24, 4}, {width - 120, 60}}, TextAlign::Center, UiColors::Light));
    item->normalObj = Ref<SceneObject>(&normal);
    SceneObject& wait = UiFactory::Node(root, "WaitObj", {{0.5f, 0.0f}, {0, 16}, {width - 30, 80}});
    UiFactory::Image(wait, "ui/btn_blue_disabled").raycastTarget = false;
    UiFactory::Picture(wait, "Clock", "ui/icon_clock", {{0.0f, 0.5f}, {18, 4}, {52, 52}}).raycastTarget = false;
    item->waitText = Ref<UiText>(&UiFactory::Label(wait, "WaitText", "", 36, {{0.5f, 0.5f}, {24, 4}, {width - 120, 60}},
                                                   TextAlign::Center, UiColors::Light));
    wait.SetActive(false);
    item->waitObj = Ref<SceneObject>(&wait);
    SceneObject& key = UiFactory::Node(root, "KeyObj", {{1.0f, 1.0f}, {-16, -66}, {56, 56}});
    UiFactory::Image(key, "ui/badge").raycastTarget = false;
    key.SetActive(false);
    item->keyObj = Ref<SceneObject>(&key);
    Ref<StoreChestItem> self(item);
    button->AddListener(GameUtilities::Guarded([self] {
        if (self) self->Press();
    }));
    return *item;
}

bool StoreChestItem::IsWooden() const { return data.product_id == Constants::WOODEN_BOX_ID; }

void StoreChestItem::SetChest(const StoreConfigData& row, OpenAction open) {
    // The row must be stored before Refresh, which reads the product id from it to choose its
    // path.
    data = row;
    open_ = std::move(open);
    if (UiText* t = nameText.Get()) t->text = row.name;
    if (UiImage* p = pictureImg.Get()) p->sprite = ChestSprite(row.product_id);
    Refresh();
}

void StoreChestItem::Refresh() {
    const GameData* save = Save();
    if (!save) return;
    if (IsWooden()) return RefreshWooden();
    const bool iron = data.product_id == Constants::IRON_BOX_ID;
    const int keys = iron ? save->IronKey : save->DiamondKey;
    // Two keys read "2/1" with the key icon; no keys gives the row's price with the diamond icon.
    if (UiText* t = costText.Get()) t->text = keys > 0 ? fmt::format("{}/1", keys) : data.cost_value;
    if (UiImage* icon = costIcon.Get()) {
        // RefreshWooden hides this icon, so it has to be switched back on in case the widget
        // showed the wooden suitcase before.
        icon->object().SetActive(true);
        icon->sprite = keys > 0 ? (iron ? "icons/IronKey" : "icons/DiamondKey") : "icons/Diamond";
    }
    if (UiText* t = specialText.Get()) {
        t->object().SetActive(data.product_id == Constants::DIAMOND_BOX_ID);
        t->text =
            fmt::format(fmt::runtime(kEpicLine), Constants::DIAMOND_COSMETIC_OPEN_EPIC - save->DiamondCosmeticBoxOpen);
    }
    // No wait applies to these suitcases, so a press is accepted with or without a key.
    pressable_ = true;
}

void StoreChestItem::RefreshWooden() {
    // The game data is used without a null test because Refresh has just made one; a new caller
    // must do the same.
    const GameData& save = *Save();
    const int count = save.WoodenChestOpenCount;
    // A count of 1 shows Hint1 and lights Mark1 alone. From a count of 3 on, no index matches, so
    // no hint is shown and no mark is lit.
    for (size_t i = 0; i < nextObjs.size(); ++i)
        if (SceneObject* o = nextObjs[i].Get()) o->SetActive(static_cast<int>(i) == count);
    for (size_t i = 0; i < currentObjs.size(); ++i)
        if (UiImage* mark = currentObjs[i].Get()) {
            mark->object().SetActive(true);
            mark->sprite = static_cast<int>(i) == count ? highlightSpr : normalSpr;
        }
    if (UiImage* icon = costIcon.Get()) icon->object().SetActive(false);
    // The first opening has no wait, so the suitcase is ready at once and no timer callbacks are
    // set.
    if (count == 0) {
        ShowWait(0);
        if (SceneObject* key = keyObj.Get()) key->SetActive(false);
        return;
    }
    // A next time of 1090 at a present time of 1000 leaves 90 seconds. A moment already past gives
    // a negative number, which ShowWait treats as ready.
    ShowWait(static_cast<int>(save.NextTimeOpenWoodenChest - Clock::UnixNow()));
    GameTimerManager* timers = GameTimerManager::Instance();
    if (!timers) return;
    // The callbacks run later, when the widget may be gone or may hold another row, so each tests
    // the Ref and IsWooden before drawing.
    Ref<StoreChestItem> self(this);
    timers->SetNextWoodenChestOpen(
        [self](int left) {
            if (StoreChestItem* item = self.Get(); item && item->IsWooden()) item->ShowWait(left);
        },
        [self] {
            if (StoreChestItem* item = self.Get(); item && item->IsWooden()) item->ShowWait(0);
        });
}

void StoreChestItem::ShowWait(int secondsLeft) {
    const bool waiting = secondsLeft > 0;
    // The flag and the button's interactable state change together here, so Press refuses a
    // waiting suitcase even when it is called some other way.
    pressable_ = !waiting;
    if (SceneObject* o = waitObj.Get()) o->SetActive(waiting);
    if (SceneObject* o = normalObj.Get()) o->SetActive(!waiting);
    if (UiText* t = waitText.Get(); t && waiting) t->text = GameUtilities::LeftTimeToString(secondsLeft);
    if (UiText* t = costText.Get()) t->text = "Free";
    const GameData* save = Save();
    // The key badge marks a later opening that is ready. It stays off during a wait and for the
    // first opening.
    if (SceneObject* key = keyObj.Get()) key->SetActive(!waiting && save && save->WoodenChestOpenCount > 0);
    if (UIButton* b = chestBtn.Get()) b->SetInteractable(!waiting);
}

void StoreChestItem::Press() {
    if (!pressable_ || !open_) return;
    const GameData* save = Save();
    // Only a wooden suitcase that has been opened before skips the information panel: a count of 0
    // passes true and a count of 2 passes false. Iron and diamond suitcases pass true.
    const bool show = !(IsWooden() && save && save->WoodenChestOpenCount > 0);
    open_(data, show);
}

}  // namespace paw::game
