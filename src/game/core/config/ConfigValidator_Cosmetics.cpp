// Checks of the cosmetic table, the store and the cosmetic items that rewards name.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/config/ConfigValidator.h"

namespace paw::game {

namespace {
using P = ConfigReport;

// Returns the first row of that rarity, or null when there is none, so callers test the result
// before use. When a rarity has two rows, the later one is never consulted by the checks that
// follow. The pointer aims into table.incomes, which lets CheckCosmetic turn it back into an
// index.
const CosmeticIncomesConfigData* IncomeRow(const CosmeticConfigDataList& table, CosmeticRarity rarity) {
    for (const auto& row : table.incomes)
        if (row.rarity == rarity) return &row;
    return nullptr;
}
}  // namespace

// Walks one merge at a time and returns each grade passed, start included. Below Epic only the
// rarity changes and the quality is carried along: Rare 1 becomes Epic 1, then Epic 2, Legendary 0
// to 3 and Mystic 0. offLadder is cleared on entry and set when a quality lies past the last step
// of Epic or Legendary. The list then still ends with the grade that got stuck, so callers can
// look at it.
std::vector<ConfigValidator::Grade> ConfigValidator::MergeLadderFrom(Grade start, bool& offLadder) {
    offLadder = false;
    std::vector<Grade> out{start};
    for (Grade g = start;;) {
        switch (g.rarity) {
            case CosmeticRarity::Common:
                g.rarity = CosmeticRarity::Uncommon;
                break;
            case CosmeticRarity::Uncommon:
                g.rarity = CosmeticRarity::Rare;
                break;
            case CosmeticRarity::Rare:
                g.rarity = CosmeticRarity::Epic;
                break;
            case CosmeticRarity::Epic:
                // Epic climbs 0, 1, 2 before turning into Legendary 0. A higher quality has no
                // next step: Common 5 is carried up to Epic 5 and stops here.
                if (g.quality < 2)
                    ++g.quality;
                else if (g.quality == 2)
                    g = {CosmeticRarity::Legendary, 0};
                else
                    offLadder = true;
                break;
            case CosmeticRarity::Legendary:
                if (g.quality < 3)
                    ++g.quality;
                else if (g.quality == 3)
                    g = {CosmeticRarity::Mystic, 0};
                else
                    offLadder = true;
                break;
            default:
                return out;  // Mystic merges no further
        }
        // Leaving before the push keeps the stuck grade, which is already in the list, from being
        // added twice.
        if (offLadder) return out;
        out.push_back(g);
    }
}

void ConfigValidator::CheckCosmetic(const CosmeticConfigDataList& table, ConfigReport& report) {
    // Suitcases pick a kind uniformly from this list.
    if (table.dataList.empty()) report.Error("/dataList", "no cosmetic kinds: suitcases draw from this list");
    // emplace leaves an existing entry alone, so the map keeps the first index of each id. With
    // the same id at 0, 3 and 5, both 3 and 5 are reported against 0.
    std::map<int32_t, size_t> firstOfId;
    for (size_t i = 0; i < table.dataList.size(); ++i)
        if (auto [it, fresh] = firstOfId.emplace(table.dataList[i].id, i); !fresh)
            report.Error(P::Child(P::Child("/dataList", i), "id"),
                         fmt::format("duplicate id {} (first at /dataList/{})", table.dataList[i].id, it->second));

    std::map<CosmeticRarity, size_t> firstOfRarity;
    for (size_t i = 0; i < table.incomes.size(); ++i) {
        const auto& row = table.incomes[i];
        const std::string at = P::Child("/incomes", i);
        if (auto [it, fresh] = firstOfRarity.emplace(row.rarity, i); !fresh)
            report.Error(P::Child(at, "rarity"),
                         fmt::format("a second row for {} (first at /incomes/{})", EnumName(row.rarity), it->second));
        for (size_t q = 0; q < row.qualities.size(); ++q) {
            const auto& quality = row.qualities[q];
            const std::string qat = P::Child(P::Child(at, "qualities"), q);
            if (quality.max_level < 1)
                report.Error(P::Child(qat, "max_level"), fmt::format("{}: items start at level 1", quality.max_level));
            if (quality.levelup_cost < 0) report.Error(P::Child(qat, "levelup_cost"), "a price cannot be negative");
            // Both fractions share one report. When both are negative, it points at base_value,
            // and levelup_value shows up once that is corrected.
            if (quality.base_value < 0 || quality.levelup_value < 0)
                report.Error(P::Child(qat, quality.base_value < 0 ? "base_value" : "levelup_value"),
                             "an income fraction cannot be negative");
            if (!IsSpendable(quality.levelup_costtype))
                report.Error(P::Child(qat, "levelup_costtype"),
                             fmt::format("{} cannot be spent on a level-up", EnumName(quality.levelup_costtype)));
        }
    }

    // Items drawn from suitcases start Common (up to Epic) at quality 0 and merge up the ladder to
    // Mystic 0, so every rarity needs rows for the qualities that ladder passes.
    bool offLadder = false;
    // operator[] starts a rarity at 0, so the maximum below needs no special first case. The walk
    // from Common 0 leaves 2 for Epic, 3 for Legendary and 0 for the other rarities on it.
    std::map<CosmeticRarity, int32_t> highest;
    for (const Grade& g : MergeLadderFrom({CosmeticRarity::Common, 0}, offLadder))
        highest[g.rarity] = std::max(highest[g.rarity], g.quality);
    // Goes through the enum's entries rather than the table's rows, since a rarity with no row at
    // all could not be found from the rows.
    for (const auto& e : EnumTraits<CosmeticRarity>::Entries()) {
        const CosmeticIncomesConfigData* row = IncomeRow(table, e.value);
        if (!row) {
            report.Error("/incomes", fmt::format("no row for rarity {}", e.name));
            continue;
        }
        // Qualities count from 0, so the number of rows is the highest quality plus one: 3 for
        // Epic, 4 for Legendary, 1 for Common. Extra rows are accepted.
        const int32_t need = highest[e.value] + 1;
        if (static_cast<int32_t>(row->qualities.size()) < need) {
            // IncomeRow hands back an address inside the vector, so subtracting the start of its
            // storage gives the index for the report.
            const auto index = static_cast<size_t>(row - table.incomes.data());
            report.Error(P::Child(P::Child("/incomes", index), "qualities"),
                         need == 1 ? fmt::format("{} needs a row for quality level 0", e.name)
                                   : fmt::format("{} items reach quality levels 0 to {}, but there are {} rows", e.name,
                                                 need - 1, row->qualities.size()));
        }
    }
}

// Needs the cosmetic table next to the rewards, which is why it is separate from CheckReward,
// where only the form of the data is tested. The pointer names the reward list itself, and the
// index is added here. Each reward gets at most one error: unknown kind, missing income row or
// quality beyond the ladder, tried in that order.
void ConfigValidator::CheckCosmeticRewards(const std::vector<RewardData>& rewards, const std::string& pointer,
                                           const CosmeticConfigDataList& cosmetics, ConfigReport& report) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].type != RewardType::Cosmetic) continue;
        auto item = rewards[i].GetCosmeticData();
        if (!item) continue;  // the table's own check reports it
        const std::string at = P::Child(P::Child(pointer, i), "data");
        bool known = std::any_of(cosmetics.dataList.begin(), cosmetics.dataList.end(),
                                 [&](const CosmeticConfigData& c) { return c.id == item->CosmeticId; });
        if (!known) {
            report.Error(at, fmt::format("\"{}\": no cosmetic kind with id {}", rewards[i].data, item->CosmeticId));
            continue;
        }
        bool offLadder = false;
        // An item needs an income row for its own grade and for each grade it can still be merged
        // into. An Epic 2 reward therefore also depends on Legendary 0 to 3 and Mystic 0. The
        // ladder is computed once, before the first pass, so offLadder is already final inside the
        // loop.
        for (const Grade& g : MergeLadderFrom({item->Rarity, item->QualityLevel}, offLadder)) {
            const CosmeticIncomesConfigData* row = IncomeRow(cosmetics, g.rarity);
            if (!row || g.quality >= static_cast<int32_t>(row->qualities.size())) {
                report.Error(at, fmt::format("\"{}\": the item reaches {} quality {}, which has no income row",
                                             rewards[i].data, EnumName(g.rarity), g.quality));
                // Drops the ladder error once a row error is out. For Epic 3 with three Epic rows
                // only the missing row is reported; with four rows the loop finishes and the
                // ladder message below appears instead.
                offLadder = false;
                break;
            }
        }
        if (offLadder)
            report.Error(at, fmt::format("\"{}\": quality {} is beyond the merge ladder (Epic has 0 to 2, Legendary "
                                         "0 to 3)",
                                         rewards[i].data, item->QualityLevel));
    }
}

void ConfigValidator::CheckStore(const StoreConfigDataList& table, ConfigReport& report) {
    // Bought packs are remembered by id, and suitcases are recognised by it.
    std::map<std::string, std::string> firstOfId;
    // Runs the per-entry checks on one list and enters its ids in the shared map. The map stores
    // full pointers instead of indexes because a duplicate may sit in a different list.
    auto entries = [&](const std::vector<StoreConfigData>& list, const char* key) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = P::Child(P::Child("", key), i);
            CheckStoreEntry(list[i], at, report);
            if (auto [it, fresh] = firstOfId.emplace(list[i].product_id, at); !fresh)
                report.Error(P::Child(at, "product_id"),
                             fmt::format("duplicate id \"{}\" (first at {})", list[i].product_id, it->second));
        }
    };
    entries(table.suitcase, "suitcase");
    entries(table.special, "special");
    // The piggy bank is a single entry, not a list, so it repeats by hand what the lambda does.
    // Its place between the lists decides which of two equal ids counts as the first.
    CheckStoreEntry(table.pig_bank, "/pig_bank", report);
    if (auto [it, fresh] = firstOfId.emplace(table.pig_bank.product_id, "/pig_bank"); !fresh)
        report.Error("/pig_bank/product_id",
                     fmt::format("duplicate id \"{}\" (first at {})", table.pig_bank.product_id, it->second));
    entries(table.booster, "booster");
    entries(table.gems, "gems");

    for (const char* id : {Constants::WOODEN_BOX_ID, Constants::IRON_BOX_ID, Constants::DIAMOND_BOX_ID}) {
        auto it = std::find_if(table.suitcase.begin(), table.suitcase.end(),
                               [&](const StoreConfigData& e) { return e.product_id == id; });
        if (it == table.suitcase.end())
            report.Error("/suitcase", fmt::format("no entry with product_id \"{}\"", id));
        else if (it->type != StoreItemType::CosmeticBox)
            report.Error(P::Child(P::Child("/suitcase", static_cast<size_t>(it - table.suitcase.begin())), "type"),
                         fmt::format("{}: a suitcase is bought as CosmeticBox", EnumName(it->type)));
    }

    if (table.pig_bank.type != StoreItemType::PiggyBank)
        report.Error("/pig_bank/type",
                     fmt::format("{}: the piggy bank is bought as PiggyBank", EnumName(table.pig_bank.type)));
    // Only the first reward's value is taken as the capacity. An empty list is skipped here
    // because CheckStoreEntry has already reported it, and indexing it would be undefined. A
    // capacity equal to the requirement passes.
    if (!table.pig_bank.rewards.empty() && table.pig_bank.rewards[0].value < Constants::PIGGY_REQUIRE_DIAMOND)
        report.Error("/pig_bank/rewards/0/value",
                     fmt::format("a capacity of {} never reaches the {} diamonds the bank opens at",
                                 table.pig_bank.rewards[0].value, Constants::PIGGY_REQUIRE_DIAMOND));

    if (table.rates.size() < 3)
        report.Error("/rates", fmt::format("{} row(s): the wooden, iron and diamond suitcases need one each",
                                           table.rates.size()));
    // Rows past the third are checked too. Each bound includes the ones before it: 60, 85, 95, 100
    // passes, while 60, 50 fails at uncommon. Equal neighbours are allowed and leave the later
    // rarity no share of its own.
    for (size_t i = 0; i < table.rates.size(); ++i) {
        const auto& r = table.rates[i];
        const int32_t bounds[] = {r.common, r.uncommon, r.rare, r.epic};
        const char* keys[] = {"common", "uncommon", "rare", "epic"};
        for (int k = 0; k < 4; ++k) {
            const int32_t below = k == 0 ? 0 : bounds[k - 1];
            if (bounds[k] < below || bounds[k] > 100) {
                report.Error(P::Child(P::Child("/rates", i), keys[k]),
                             fmt::format("{}: cumulative bounds must rise from 0 to at most 100", bounds[k]));
                // The next bound would be measured against the bad one, so a single mistake could
                // produce several errors; one per row is enough.
                break;
            }
        }
    }
}

void ConfigValidator::CheckStoreEntry(const StoreConfigData& entry, const std::string& pointer, ConfigReport& report) {
    if (entry.product_id.empty()) report.Error(P::Child(pointer, "product_id"), "empty");
    // Widgets show the first reward, and a purchase grants the list: an entry without one is broken.
    if (entry.rewards.empty()) report.Error(P::Child(pointer, "rewards"), "no rewards");
    // A diamond price is parsed when bought; other kinds only show the text.
    if (entry.cost_type == CurrencyType::Diamond) {
        // The order of the tests matters, as n may only be read once it is known to hold a value.
        // A price of 0 passes, and the upper limit keeps the number within 32 bits.
        auto n = ParseInteger(entry.cost_value);
        if (!n || *n < 0 || *n > INT32_MAX)
            report.Error(P::Child(pointer, "cost_value"),
                         fmt::format("\"{}\" is not a whole number of diamonds", entry.cost_value));
    }
    // Written as a negated range so that NaN, which fails both comparisons, is reported as well.
    if (!(entry.discount >= 0 && entry.discount <= 1))
        report.Error(P::Child(pointer, "discount"), fmt::format("{} is not a fraction from 0 to 1", entry.discount));
    for (size_t i = 0; i < entry.rewards.size(); ++i)
        CheckReward(entry.rewards[i], P::Child(P::Child(pointer, "rewards"), i), report);
}

// Complements CheckStore, which can't tell whether a cosmetic id exists because it sees the store
// alone. The pointers are built the same way in both, so errors about one entry share a path.
void ConfigValidator::CheckStoreRewards(const StoreConfigDataList& store, const CosmeticConfigDataList& cosmetics,
                                        ConfigReport& report) {
    auto lists = [&](const std::vector<StoreConfigData>& list, const char* key) {
        for (size_t i = 0; i < list.size(); ++i)
            CheckCosmeticRewards(list[i].rewards, P::Child(P::Child(P::Child("", key), i), "rewards"), cosmetics,
                                 report);
    };
    lists(store.suitcase, "suitcase");
    lists(store.special, "special");
    CheckCosmeticRewards(store.pig_bank.rewards, "/pig_bank/rewards", cosmetics, report);
    lists(store.booster, "booster");
    lists(store.gems, "gems");
}

// Lists what is accepted, so a currency added to the enum is refused until it is named here.
// Level-up costs and merchandise prices both rely on it.
bool ConfigValidator::IsSpendable(CurrencyType type) {
    return type == CurrencyType::Gold || type == CurrencyType::Diamond || type == CurrencyType::IronKey ||
           type == CurrencyType::DiamondKey;
}

}  // namespace paw::game
