// The key lists of the table records. Keys without which a row means nothing (ids, the product
// of a row, kinds whose first member is a real choice) are required; the rest default to 0/empty.
#include "game/core/config/ConfigRecordReader.h"

#include "engine/core/JsonErrors.h"

namespace paw::game {

namespace {
// Ties each table record to its JSON keys, with one Read overload per record type, and turns a
// table's text into JSON. A load runs from ParseFile through ParseText to the root record's Read,
// which descends into nested records by handing &Read to List and Record. Faults gather in the
// shared ConfigReport without stopping the walk, so one load can show several; ReadRoot then gives
// up the whole record if the report holds any. A key present in a table but not listed here is a
// fault too, so a new field needs its line here before tables may use it.
constexpr Need R = Need::Required;
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StageConfigData& out) {
    o.Int("id", out.id, R);
    o.Text("name", out.name);
    // &Read names the whole overload set; the element type of the target vector selects the one to
    // call, so a nested record without its own overload does not compile. Being required asks only
    // for the key with an array: "products": [] passes here.
    o.List("products", out.products, &Read, R);
    o.List("upgrades", out.upgrades, &Read);
    o.Int("maxProductLevel", out.maxProductLevel, R);
    o.Int("completeLevel", out.completeLevel, R);
    // A missing rate list is no fault at this point and leaves the list as the record initialised
    // it.
    o.IntList("orderCountRate", out.orderCountRate);
    o.IntList("orderTypeCountRate1", out.orderTypeCountRate1);
    o.IntList("orderTypeCountRate2", out.orderTypeCountRate2);
    o.IntList("orderTypeCountRate3", out.orderTypeCountRate3);
    o.IntList("orderTypeCountRate4", out.orderTypeCountRate4);
    o.Record("expandReward", out.expandReward, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StageProductConfigData& out) {
    // Takes either the member's name in exact case or its integer value.
    o.Enum("product", out.product, R);
    o.Text("productName", out.productName);
    o.Double("unlockCost", out.unlockCost);
    o.Double("startCost", out.startCost);
    o.Float("startProductionTime", out.startProductionTime, R);
    o.Double("startUpgradeCost", out.startUpgradeCost);
    o.List("upgrades", out.upgrades, &Read);
    o.IntList("starUnlockSlot", out.starUnlockSlot);
}

// All three numbers must be present in each row. If the first row of the first product lacks
// revenue, the fault is placed at /products/0/upgrades/0/revenue.
void ConfigRecordReader::Read(ConfigObjectReader& o, UpgradeProduct& out) {
    o.Int("level", out.level, R);
    o.Double("costUpgrade", out.costUpgrade, R);
    o.Double("revenue", out.revenue, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StageUpgradeConfigData& out) {
    o.Int("id", out.id, R);
    o.Text("name", out.name);
    o.Text("description", out.description);
    o.Enum("upgradeType", out.upgradeType, R);
    // Optional, unlike upgradeType: an upgrade that names no product keeps the record's initial
    // target.
    o.Enum("productTarget", out.productTarget);
    o.Float("upgradeValue", out.upgradeValue, R);
    o.Double("upgradeCost", out.upgradeCost);
}

// The table's root is an object holding dataList, not a bare array; an array at the top is
// reported as "expected an object".
void ConfigRecordReader::Read(ConfigObjectReader& o, MerchandiseConfigDataList& out) {
    o.List("dataList", out.dataList, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, MerchandiseConfigData& out) {
    // Not required here, unlike the ids of stages and cosmetics, so a row without one loads with
    // the record's initial id.
    o.Int("id", out.id);
    o.Enum("type", out.type, R);
    o.Text("description", out.description);
    o.Float("baseValue", out.baseValue);
    o.Float("upgradeValue", out.upgradeValue);
    o.Enum("costType", out.costType, R);
    o.Int("costValue", out.costValue);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticConfigDataList& out) {
    o.List("dataList", out.dataList, &Read, R);
    o.List("incomes", out.incomes, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticConfigData& out) {
    o.Int("id", out.id, R);
    o.Enum("type", out.type, R);
    o.Text("name", out.name);
    // Each of the four abilities is required separately, so a cosmetic lacking two of them gets
    // two faults.
    o.Record("rare_ability", out.rare_ability, &Read, R);
    o.Record("epic_ability", out.epic_ability, &Read, R);
    o.Record("legendary_ability", out.legendary_ability, &Read, R);
    o.Record("mystic_ability", out.mystic_ability, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticAbilityConfigData& out) {
    o.Enum("ability", out.ability, R);
    // When absent it is not derived from the enclosing key, such as rare_ability; the field just
    // keeps its initial value.
    o.Enum("rarity", out.rarity);
    o.Text("description", out.description);
    o.Float("value", out.value);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticIncomesConfigData& out) {
    o.Enum("rarity", out.rarity, R);
    o.List("qualities", out.qualities, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticIncomeQuality& out) {
    o.Int("max_level", out.max_level, R);
    o.Float("base_value", out.base_value);
    o.Float("levelup_value", out.levelup_value);
    o.Int("levelup_cost", out.levelup_cost);
    // The currency must be given even when levelup_cost is left out.
    o.Enum("levelup_costtype", out.levelup_costtype, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StoreConfigDataList& out) {
    o.List("suitcase", out.suitcase, &Read, R);
    o.List("special", out.special, &Read);
    // A single object, unlike its neighbours: wrapping it in an array is a fault.
    o.Record("pig_bank", out.pig_bank, &Read, R);
    o.List("booster", out.booster, &Read);
    o.List("gems", out.gems, &Read);
    o.List("rates", out.rates, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StoreConfigData& out) {
    o.Text("product_id", out.product_id, R);
    o.Text("name", out.name);
    o.Enum("type", out.type, R);
    o.Enum("cost_type", out.cost_type, R);
    // Read as text, so the table must write "5"; a bare 5 is reported as a number where a string
    // was expected.
    o.Text("cost_value", out.cost_value);
    o.Float("discount", out.discount);
    o.List("rewards", out.rewards, &Read);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, RewardData& out) {
    o.Enum("type", out.type, R);
    o.Int("value", out.value);
    o.Text("data", out.data);
}

// With no key required, {} is accepted, and nothing here checks what the rates add up to.
void ConfigRecordReader::Read(ConfigObjectReader& o, CosmeticRarityRate& out) {
    o.Int("common", out.common);
    o.Int("uncommon", out.uncommon);
    o.Int("rare", out.rare);
    o.Int("epic", out.epic);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, TipMultiplierConfigDataList& out) {
    o.List("dataList", out.dataList, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, TipMultiplierConfigData& out) {
    o.Float("time", out.time, R);
    o.Float("multiplier", out.multiplier, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, TutorialConfigDataList& out) {
    o.List("dataList", out.dataList, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, TutorialConfig& out) {
    o.Int("id", out.id, R);
    o.Int("nextId", out.nextId, R);
    o.Enum("type", out.type, R);
    o.Int("stageId", out.stageId, R);
    o.Bool("setParent", out.setParent);
    // Required, but an empty string satisfies it, so a step without a parameter has to say
    // "param": "".
    o.Text("param", out.param, R);
    o.Bool("toHomeScreen", out.toHomeScreen);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, WorldMapConfigDataList& out) {
    o.List("dataList", out.dataList, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, WorldMapConfig& out) {
    o.Int("mapId", out.mapId, R);
    o.List("stages", out.stages, &Read, R);
}

void ConfigRecordReader::Read(ConfigObjectReader& o, StageNodeData& out) {
    o.Int("id", out.id, R);
    // Whole numbers are accepted as well as fractions, since Float takes either kind of JSON
    // number.
    o.Float("positionX", out.positionX);
    o.Float("positionY", out.positionY);
}

// Only a file that yields no text is reported as missing; one that is present but empty goes on to
// ParseText and fails there as a parse error.
std::optional<nlohmann::json> ConfigRecordReader::ParseFile(const std::string& path, ConfigReport& report) {
    auto text = Content::ReadText(path);
    if (!text) {
        report.Error("", "missing (not found in the content folder)");
        return std::nullopt;
    }
    return ParseText(*text, report);
}

std::optional<nlohmann::json> ConfigRecordReader::ParseText(const std::string& text, ConfigReport& report) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The empty pointer marks a fault of the whole table, as there is no field to name yet.
        // Catching the library's base exception also covers numbers too large for a double, such
        // as 1e999, which it does not class as syntax errors.
        report.Error("", "does not parse: " + JsonErrorText(e.what()));
        return std::nullopt;
    }
}

}  // namespace paw::game
