// The bot's use of the collection, through the collection screen as a player uses it: three items
// alike are merged (the one worn, or the highest level, is kept), each slot wears the item that
// gives the most income, and the worn items are levelled, cheapest first, with the diamonds left
// over once the next boost is paid for.
#include <algorithm>
#include <map>
#include <tuple>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ScreenTaps.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiScrollView.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CosmeticMergeConfirm.h"
#include "game/ui/CosmeticMergeResult.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using namespace paw::game;

namespace {

/// What the bot wants done in the collection next.
struct CosmeticPlan {
    enum class Kind { None, Merge, Equip, LevelUp } kind = Kind::None;
    // Id of the item the plan is about: the one kept in a merge, put on, or levelled.
    int32_t item = 0;
    // Ids of the two items used up by a merge; they stay 0 for the other kinds.
    int32_t food1 = 0, food2 = 0;
};

// False means that nothing was pressed: the reference is empty, the button is inactive, or the
// click was not made.
bool Press(const Ref<UIButton>& button) {
    const UIButton* b = button.Get();
    return b && b->object().activeInHierarchy() && ScreenTaps::Click(b->object());
}

// Level 1 earns the base value and each further level adds levelup_value: base 10 with 2 a level
// gives 10 + 2 * 3 = 16 at level 4. An item without a quality row counts as 0.
double Income(const CosmeticData& item) {
    const CosmeticIncomeQuality* row = CosmeticManager::IncomeQuality(item.Rarity, item.QualityLevel);
    return row ? static_cast<double>(row->base_value) + static_cast<double>(row->levelup_value) * (item.Level - 1)
               : 0.0;
}

// Groups items by id, rarity and quality level, and plans one merge for the first group, in key
// order, that holds at least three. The groups hold pointers into c.Cosmetics, so that list must
// not change while this runs.
std::optional<CosmeticPlan> MergePlan(const PlayerCosmeticData& c) {
    std::map<std::tuple<int32_t, CosmeticRarity, int32_t>, std::vector<const CosmeticData*>> alike;
    for (const CosmeticData& item : c.Cosmetics)
        if (item.Rarity != CosmeticRarity::Mystic)
            alike[{item.CosmeticId, item.Rarity, item.QualityLevel}].push_back(&item);
    for (auto& [step, items] : alike) {
        if (items.size() < 3) continue;
        // The item kept is the one worn, else the highest level; the two lowest levels go into it.
        std::stable_sort(items.begin(), items.end(), [&c](const CosmeticData* a, const CosmeticData* b) {
            if (c.IsWorn(a->Id) != c.IsWorn(b->Id)) return c.IsWorn(a->Id);
            return a->Level > b->Level;
        });
        // The sort leaves the kept item in front and the lowest levels at the back. With none
        // worn, levels 5, 3, 2, 1 keep the 5, use up the 1 and the 2, and leave the 3 alone.
        return CosmeticPlan{CosmeticPlan::Kind::Merge, items[0]->Id, items[items.size() - 1]->Id,
                            items[items.size() - 2]->Id};
    }
    return std::nullopt;
}

// Plans one change at a time: the first slot, in the order hat, clothes, utensil, whose best item
// is not the one worn. A slot with no item of its type is passed over.
std::optional<CosmeticPlan> EquipPlan(PlayerCosmeticData& c) {
    for (CosmeticType type : {CosmeticType::Hat, CosmeticType::Clothes, CosmeticType::Utensil}) {
        const int32_t* worn = GameUtilities::EquippedSlot(c, type);
        const CosmeticData* best = nullptr;
        for (const CosmeticData& item : c.Cosmetics) {
            const CosmeticConfigData* kind = GameUtilities::CosmeticRow(item.CosmeticId);
            if (!kind || kind->type != type) continue;
            // Incomes within 1e-9 count as equal, and a tie goes to the worn item wherever it
            // stands in the list, so an equal item never causes a change.
            if (!best || Income(item) > Income(*best) + 1e-9 ||
                (item.Id == *worn && Income(item) >= Income(*best) - 1e-9))
                best = &item;
        }
        if (best && best->Id != *worn) return CosmeticPlan{CosmeticPlan::Kind::Equip, best->Id};
    }
    return std::nullopt;
}

std::optional<CosmeticPlan> LevelPlan(const GameData& data) {
    const PlayerCosmeticData& c = data.CosmeticData;
    // The huge budget makes this the price of the next boost even when the diamonds cannot pay for
    // it yet. With no boost left to buy, nothing is held back.
    const auto boost = Autoplay::CheapestBoost(1e18);
    const double reserve = boost ? boost->second : 0.0;
    const CosmeticData* cheapest = nullptr;
    double cheapestCost = 0.0;
    for (const CosmeticData& item : c.Cosmetics) {
        if (!c.IsWorn(item.Id)) continue;
        const CosmeticIncomeQuality* row = CosmeticManager::IncomeQuality(item.Rarity, item.QualityLevel);
        if (!row || item.Level >= row->max_level) continue;
        // The cost grows with the current level: a levelup_cost of 20 at level 3 makes 60.
        const double cost = static_cast<double>(row->levelup_cost) * item.Level;
        const double balance = GameUtilities::Balance(data, row->levelup_costtype);
        // Only diamonds keep the reserve; another currency may be spent down to zero. With 150
        // diamonds, a cost of 60 and a reserve of 100, the 90 left are too few and the item is
        // skipped.
        if (balance - cost < (row->levelup_costtype == CurrencyType::Diamond ? reserve : 0.0)) continue;
        if (!cheapest || cost < cheapestCost) {
            cheapest = &item;
            cheapestCost = cost;
        }
    }
    if (!cheapest) return std::nullopt;
    return CosmeticPlan{CosmeticPlan::Kind::LevelUp, cheapest->Id};
}

// Worked out afresh from the game data on each call, so a plan is dropped as soon as it no longer
// fits. Levelling is considered only when there is nothing to merge or put on.
CosmeticPlan Plan() {
    GameManager* gm = GameManager::Existing();
    if (!gm) return {};
    GameData& data = gm->gameData();
    if (auto plan = MergePlan(data.CosmeticData)) return *plan;
    if (auto plan = EquipPlan(data.CosmeticData)) return *plan;
    if (auto plan = LevelPlan(data)) return *plan;
    return {};
}

// Presses the tile showing `id`: a worn slot's tile, else the list's, brought into the list's
// window first when it is out of it.
bool PressTile(const CosmeticUI& screen, int32_t id) {
    // A worn item's tile settles the result here, even when the click fails; the list is not tried
    // after it.
    for (const Ref<CosmeticItemUI>& slot : {screen.hatEquipItem, screen.clothEquipItem, screen.utensilEquipItem})
        if (const CosmeticItemUI* tile = slot.Get(); tile && tile->object().activeInHierarchy() && tile->data.Id == id)
            return ScreenTaps::Click(tile->object());
    for (const auto& entry : screen.items) {
        const CosmeticItemUI* tile = entry.Get();
        if (!tile || !tile->object().activeInHierarchy() || tile->data.Id != id) continue;
        if (ScreenTaps::Click(tile->object())) return true;
        // Scrolling counts as this turn's action; the tile itself is pressed on a later call.
        return screen.scrollView && ScreenTaps::ScrollTowards(tile->object(), screen.scrollView->object());
    }
    return false;
}

// Makes at most one press per call and reads from the screen how far the merge has come, so
// repeated calls walk through it: info panel closed, merge mode on, kept item, two food items,
// combine button.
bool Merge(CosmeticUI& screen, const CosmeticPlan& plan) {
    if (screen.infoObj && screen.infoObj->activeSelf()) return Press(screen.closeInfoBtn);
    if (!screen.isOnMerge) return Press(screen.mergeBtn);
    if (!screen.mainData) return PressTile(screen, plan.item);
    // Another item in the main place is pressed first; the planned one is picked only once
    // mainData is empty.
    if (screen.mainData->Id != plan.item) return screen.mainItem && ScreenTaps::Click(screen.mainItem->object());
    auto planned = [&plan](const std::optional<CosmeticData>& food) {
        return food && (food->Id == plan.food1 || food->Id == plan.food2);
    };
    // A food item the plan does not name (the plan changed meanwhile) is given back first.
    if (screen.food1Data && !planned(screen.food1Data)) return ScreenTaps::Click(screen.food1Item->object());
    if (screen.food2Data && !planned(screen.food2Data)) return ScreenTaps::Click(screen.food2Item->object());
    for (int32_t food : {plan.food1, plan.food2}) {
        // The two food items may sit in either place, in any order.
        const bool chosen =
            (screen.food1Data && screen.food1Data->Id == food) || (screen.food2Data && screen.food2Data->Id == food);
        if (!chosen) return PressTile(screen, food);
    }
    return Press(screen.combineBtn);
}

// Shared by putting on and levelling, which differ only in the button pressed on the info panel.
// Merge mode is left first, then the item's tile is pressed to bring up its panel.
bool Handle(CosmeticUI& screen, const CosmeticPlan& plan, bool equip) {
    if (screen.isOnMerge) return Press(screen.backBtn);
    if (screen.infoObj && screen.infoObj->activeSelf()) {
        // A panel showing another item is closed, since its buttons would act on that item.
        if (!screen.cosmeticData || screen.cosmeticData->Id != plan.item) return Press(screen.closeInfoBtn);
        return Press(equip ? screen.equipBtn : screen.levelUpBtn);
    }
    return PressTile(screen, plan.item);
}

}  // namespace

// True tells UseBoosts that this turn's press is spent; false lets it go on to the boosts screen
// and promotions.
bool Autoplay::UseCosmetics() {
    UIManager* ui = UIManager::Existing();
    auto* screen = ui ? dynamic_cast<CosmeticUI*>(ui->cosmeticUI.Get()) : nullptr;
    if (!screen) return false;
    // While the tutorial leads through the collection, its highlights are followed instead.
    const int step = TutorialGate::Step();
    if (TutorialGate::IsShowTutorial() ||
        (step >= TutorialManager::kCosmeticButtonStep && step <= CosmeticUI::kEquipStep))
        return false;
    // The merge result is closed before any plan is made or followed.
    if (CosmeticMergeResult* result = screen->mergeResult.Get(); result && result->IsShown())
        return Press(result->closeBtn);
    const CosmeticPlan plan = Plan();
    // The confirmation is accepted only while a merge is still the plan; otherwise it is
    // cancelled.
    if (CosmeticMergeConfirm* confirm = screen->mergeConfirm.Get(); confirm && confirm->IsShown())
        return Press(plan.kind == CosmeticPlan::Kind::Merge ? confirm->btnConfirm : confirm->btnCancel);
    if (!screen->IsShown()) {
        // The collection is opened only for a plan, and not over another screen.
        if (plan.kind == CosmeticPlan::Kind::None || ScreenTaps::ScreenShown()) return false;
        return Press(ui->cosmeticBtn);
    }
    switch (plan.kind) {
        case CosmeticPlan::Kind::Merge:
            return Merge(*screen, plan);
        case CosmeticPlan::Kind::Equip:
            return Handle(*screen, plan, true);
        case CosmeticPlan::Kind::LevelUp:
            return Handle(*screen, plan, false);
        case CosmeticPlan::Kind::None:
            break;
    }
    // With nothing left to do, the info panel closes first and the screen on a later call.
    if (screen->infoObj && screen->infoObj->activeSelf()) return Press(screen->closeInfoBtn);
    return Press(screen->backBtn);
}

}  // namespace paw::app
