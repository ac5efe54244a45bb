// The console's side of the cosmetic collection: what is worn and earned in `state`, and the
// collection's changes and the reward screen as `call` operations.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "app/console/ConsoleCommands.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace paw::game;

namespace {

// Reports the player's cosmetics for a state answer and runs the collection's operations for
// `call`. Worn and best items are read from the game data, while the income and most changes go
// through the cosmetic manager. Requests name items by Id, and each Id is resolved to an owned
// item before an operation starts, so an unknown one ends in an error.
CosmeticManager& Cosmetics() {
    CosmeticManager* cosmetics = CosmeticManager::Existing();
    if (!cosmetics) throw ConsoleError("the cosmetic manager is not running");
    return *cosmetics;
}

/// The owned item whose Id the request's `field` names.
CosmeticData OwnedArg(const json& req, const char* field) {
    // The range starts at 1 and ends at the largest int32, so the cast cannot overflow.
    const int32_t id = static_cast<int32_t>(NumberArg(req, field, 1, 2147483647));
    // Returned as a copy, so an operation that changes the collection does not work on a reference
    // into it.
    if (const CosmeticData* item = RunningGame().GameDataTree().CosmeticData.Find(id)) return *item;
    throw ConsoleError(fmt::format("\"{}\": the player owns no item {}", field, id));
}

}  // namespace

void AddCosmeticState(ordered_json& state) {
    const PlayerCosmeticData& worn = RunningGame().GameDataTree().CosmeticData;
    state["equipped"] =
        ordered_json{{"hat", worn.HatEquiped}, {"clothes", worn.ClothEquiped}, {"utensil", worn.UtensilEquiped}};
    state["bestItems"] =
        ordered_json{{"hat", worn.BestHat}, {"clothes", worn.BestCloth}, {"utensil", worn.BestUtensil}};
    const CosmeticManager* cosmetics = CosmeticManager::Existing();
    // A missing manager gives an income of 0 here, where the operations below throw instead.
    state["cosmeticIncome"] = cosmetics ? cosmetics->TotalIncom() : 0.0f;
}

std::optional<ordered_json> CosmeticCall(const std::string& op, const json& req) {
    static const char* const kOps[] = {"CosmeticHandle", "LevelUpCosmetic", "ResetCosmetic", "MergeCosmetic",
                                       "OpenCosmeticReward"};
    // Another operation's name, such as NextStage, returns nullopt so that the caller can tell it
    // was not handled here. A new operation needs both an entry in kOps and a branch below.
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) return std::nullopt;
    if (op == "CosmeticHandle") {
        // Equips by default. The conditional yields a temporary, which the const reference keeps
        // alive to the end of this block.
        const json& equip = req.contains("equip") ? req.at("equip") : json(true);
        if (!equip.is_boolean()) throw ConsoleError("\"equip\" must be true or false");
        Cosmetics().CosmeticHandle(OwnedArg(req, "item"), equip.get<bool>());
    } else if (op == "LevelUpCosmetic") {
        // The manager's own result goes into `done`; an answer without an error says only that the
        // call ran.
        return ordered_json{{"done", Cosmetics().LevelUpCosmetic(OwnedArg(req, "item"))}};
    } else if (op == "ResetCosmetic") {
        return ordered_json{{"done", Cosmetics().ResetCosmetic(OwnedArg(req, "item"))}};
    } else if (op == "MergeCosmetic") {
        // All three items are looked up before the merge begins. C++ leaves the order of these
        // lookups open, so with two bad Ids either may be the one reported.
        Cosmetics().MergeCosmetic(OwnedArg(req, "main"), OwnedArg(req, "food1"), OwnedArg(req, "food2"));
    } else if (op == "OpenCosmeticReward") {
        UIManager* ui = UIManager::Existing();
        if (!ui) throw ConsoleError("the interface is not running");
        ui->OpenCosmeticReward(OwnedArg(req, "item"),
                               req.contains("fromType") ? static_cast<int>(NumberArg(req, "fromType", 1, 3)) : 1);
    }
    // A value without fields, as opposed to nullopt: the operation was handled and has nothing to
    // report.
    return ordered_json{};
}

}  // namespace paw::app
