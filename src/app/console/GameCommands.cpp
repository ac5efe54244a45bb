// Console commands of the game core: state, save, eval (economy formulas) and call (grants and
// debug tools).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/console/ConsoleCommands.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/config/CosmeticRarityRate.h"
#include "game/core/config/RewardData.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace paw::game;

// Turns JSON console requests into reads of the running game and changes to it, and answers in
// ordered JSON. AddGameCommands registers the handlers: State takes a snapshot, Eval runs a
// formula on given arguments, and Call carries out an operation. The small argument helpers
// convert each value and throw ConsoleError when it does not fit, and Call does this before it
// invokes the game, so a refused request changes nothing. RunningGame is the common gate for
// state, save and call: it throws when no manager exists, so its callers can use the reference
// without a null check.
GameManager& RunningGame() {
    GameManager* gm = GameManager::Instance();
    if (!gm) throw ConsoleError("the game manager is not running");
    return *gm;
}

namespace {

const char* BootName(BootState s) {
    // The switch has no default, so a value outside the three cases leaves it and gets the
    // fallback below it.
    switch (s) {
        case BootState::Loading:
            return "loading";
        case BootState::Consent:
            return "consent";
        case BootState::Running:
            return "running";
    }
    return "loading";
}

// Accepts a member either by its integer value or by its name, and returns a real member or
// throws. The field name serves only the error message.
template <typename E>
E EnumArg(const json& v, const char* field) {
    // Only a JSON integer is matched by value. A number written as 2.0 is a float to the JSON
    // library, so it skips this branch and the text branch and ends at the last throw.
    if (v.is_number_integer()) {
        // Only a value the enumeration names: a number past it would reach the game as no member.
        for (const auto& entry : EnumTraits<E>::Entries())
            if (v.get<int64_t>() == static_cast<int64_t>(entry.value)) return entry.value;
        throw ConsoleError(fmt::format("\"{}\": {} is not a member name or value", field, v.dump()));
    }
    if (v.is_string())
        if (auto e = ParseEnum<E>(v.get<std::string>(), true)) return *e;
    throw ConsoleError(fmt::format("\"{}\": {} is not a member name or value", field, v.dump()));
}

// A key that is present with a null value passes here and is refused later by the conversion. The
// result points into the request, so it must not outlive it.
const json& Field(const json& req, const char* field) {
    if (!req.contains(field)) throw ConsoleError(fmt::format("missing \"{}\"", field));
    return req.at(field);
}

// Text such as "5" and booleans are refused, not converted. The finite check keeps NaN and
// infinity out of the game's sums.
double Number(const json& v, const char* field) {
    if (!v.is_number()) throw ConsoleError(fmt::format("\"{}\" must be a number", field));
    double d = v.get<double>();
    if (!std::isfinite(d)) throw ConsoleError(fmt::format("\"{}\" must be finite", field));
    return d;
}

// Goes through Number, so 3.0 is accepted as 3 while 2.5 is refused.
int Int(const json& v, const char* field) {
    double d = Number(v, field);
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. A double holds both limits exactly, so 2147483647 passes and 2147483648 does not.
    if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
        throw ConsoleError(fmt::format("\"{}\" must be a whole number", field));
    return static_cast<int>(d);
}

// Fields left out keep the defaults of ProductData. An unknown key throws, so a misspelt field
// cannot silently leave a formula running on a default.
ProductData ProductArg(const json& v) {
    if (!v.is_object()) throw ConsoleError("a product is an object with the fields of ProductData");
    ProductData p;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        // The key and the conversion are chosen together in this chain. A ProductName that is not
        // text matches no branch and ends at the throw.
        if (k == "ProductType")
            p.ProductType = EnumArg<ProductType>(*it, "ProductType");
        else if (k == "ProductName" && it->is_string())
            p.ProductName = it->get<std::string>();
        else if (k == "ProductLevel")
            p.ProductLevel = Int(*it, "ProductLevel");
        else if (k == "ProductCost")
            p.ProductCost = Number(*it, "ProductCost");
        else if (k == "ProductUpgradeCost")
            p.ProductUpgradeCost = Number(*it, "ProductUpgradeCost");
        else if (k == "ProductTime")
            p.ProductTime = static_cast<float>(Number(*it, "ProductTime"));
        else if (k == "upgradeCost")
            p.upgradeCost = Number(*it, "upgradeCost");
        else
            throw ConsoleError(fmt::format("a product has no field \"{}\"", k));
    }
    return p;
}

// One shape for a cosmetic, shared by the state list, the random draws of eval and the answer of
// AddPlayerCosmetic, so a script can compare them field by field.
ordered_json CosmeticJson(const CosmeticData& c) {
    return ordered_json{{"id", c.Id},
                        {"cosmeticId", c.CosmeticId},
                        {"rarity", EnumName(c.Rarity)},
                        {"quality", c.QualityLevel},
                        {"level", c.Level}};
}

// Builds the whole answer from the live game data. Keys come out in the order they are assigned
// here, because ordered_json keeps insertion order.
ordered_json State() {
    GameManager& gm = RunningGame();
    const GameData& d = gm.GameDataTree();
    ordered_json out;
    out["stageId"] = d.StageId;
    out["gold"] = d.CurrentStage.Gold;
    out["diamond"] = d.Diamond;
    out["ironKey"] = d.IronKey;
    out["diamondKey"] = d.DiamondKey;
    out["tutorialStep"] = d.TutorialStep;
    out["boot"] = BootName(gm.bootState());
    ordered_json products = ordered_json::array();
    for (const ProductData& p : d.CurrentStage.CurrentProducts)
        products.push_back(ordered_json{{"type", EnumName(p.ProductType)},
                                        {"level", p.ProductLevel},
                                        {"cost", p.ProductCost},
                                        {"upgradeCost", p.ProductUpgradeCost}});
    out["products"] = products;
    out["upgradeIds"] = d.CurrentStage.CurrentUpgradeIds;
    ordered_json buffs = ordered_json::array();
    for (const BuffRevenueData& b : d.BuffRevenue)
        buffs.push_back(ordered_json{{"type", EnumName(b.BuffType)}, {"endTime", b.EndTime}});
    out["buffs"] = buffs;
    ordered_json cosmetics = ordered_json::array();
    for (const CosmeticData& c : d.CosmeticData.Cosmetics) cosmetics.push_back(CosmeticJson(c));
    out["cosmetics"] = cosmetics;
    // Writes into the same object, so the keys it adds follow those already set.
    AddCosmeticState(out);
    // The clock is read once, so both promotion countdowns below are measured from the same
    // second.
    const int64_t now = Clock::UnixNow();
    // Stored times are absolute and are reported as seconds left. With an end time of 1000, a
    // clock at 940 gives 60, and a clock at 1030 gives 0 where the plain difference would be -30.
    out["promotion"] = ordered_json{{"product", EnumName(d.PromoteProduct)},
                                    {"secondsLeft", std::max<int64_t>(0, d.PromoteTime - now)},
                                    {"cooldownLeft", std::max<int64_t>(0, d.PromoteTimeCooldown - now)}};
    const UIManager* ui = UIManager::Existing();
    // Without a UI manager the offer counts as not shown. The later reads through ui depend on
    // this flag, which is true only when the pointer is set.
    const bool shown = ui && ui->InstantShow;
    // When no offer is shown, kind is null and amount is 0, so values left in the UI manager from
    // an earlier offer are not reported as current. The last shown time comes from the saved data
    // and is given either way.
    out["instantOffer"] =
        ordered_json{{"shown", shown},
                     {"kind", shown ? ordered_json(ui->_OnInstantGold ? "gold" : "diamond") : ordered_json()},
                     {"amount", shown ? ui->instantGoldCount : 0.0},
                     {"lastShown", d.InstantGoldShowTime}};
    // Every boost, bought or not, with the value the formulas read now.
    ordered_json merchandise = ordered_json::array();
    // Walks the enumeration and not the player's list, so the answer has the same rows whatever
    // the player owns.
    for (const auto& entry : EnumTraits<MerchandiseType>::Entries()) {
        // A boost with no row in the player's list leaves this at end(), which the level below
        // turns into 0.
        auto owned = std::find_if(d.Merchandises.begin(), d.Merchandises.end(),
                                  [&entry](const MerchandiseData& m) { return m.Type == entry.value; });
        merchandise.push_back(ordered_json{{"type", entry.name},
                                           {"level", owned != d.Merchandises.end() ? owned->Level : 0},
                                           {"value", GameUtilities::MerchandiseValue(entry.value)}});
    }
    out["merchandise"] = merchandise;
    return out;
}

// The index counts from zero and the message from one: asking for index 0 of an empty list says
// that at least 1 argument is needed.
const json& Arg(const json& args, size_t i, const char* fn) {
    if (!args.is_array() || args.size() <= i)
        throw ConsoleError(fmt::format("{} takes at least {} argument(s) in \"args\"", fn, i + 1));
    return args[i];
}

// Finds the function by its exact name and converts each argument just before the call. Extra
// arguments are ignored, since only the indexes a branch asks for are looked at.
ordered_json Eval(const json& req) {
    std::string fn = StringArg(req, "fn");
    // Missing args become an empty list, so a function that needs one fails in Arg, with its own
    // name in the message.
    json args = req.contains("args") ? req["args"] : json::array();
    if (!args.is_array()) throw ConsoleError("\"args\" must be a list");
    ordered_json out;
    // The lambda returns references into the local copy of args, which lives until Eval returns.
    auto a = [&](size_t i) -> const json& { return Arg(args, i, fn.c_str()); };
    if (fn == "IsProductLevelStar") {
        out["result"] = GameUtilities::IsProductLevelStar(Int(a(0), "level"));
    } else if (fn == "GetProductStar") {
        out["result"] = GameUtilities::GetProductStar(Int(a(0), "level"));
    } else if (fn == "GetProductProgressInfo") {
        // The call fills need as a second result, so it must be read after the call and not
        // before.
        int need = 0;
        out["result"] = GameUtilities::GetProductProgressInfo(Int(a(0), "level"), need);
        out["needLevelOfStar"] = need;
    } else if (fn == "CalcProductUpgrade") {
        out["result"] = GameUtilities::CalcProductUpgrade(ProductArg(a(0)));
    } else if (fn == "CalcProductCost") {
        out["result"] = GameUtilities::CalcProductCost(ProductArg(a(0)));
    } else if (fn == "CalcRevenue") {
        out["result"] = GameUtilities::CalcRevenue(Number(a(0), "revenue"));
    } else if (fn == "CalcTips") {
        out["result"] = GameUtilities::CalcTips(ProductArg(a(0)));
    } else if (fn == "CheckShowTip") {
        out["result"] = GameUtilities::CheckShowTip(Int(a(0), "guestCount"));
    } else if (fn == "CheckShowInstantGem") {
        out["result"] = GameUtilities::CheckShowInstantGem(Int(a(0), "guestCount"));
    } else if (fn == "ConvertGold") {
        // The second argument is optional, and one that is not text is treated as if it were
        // absent.
        std::string free = args.size() > 1 && args[1].is_string() ? args[1].get<std::string>() : "";
        out["result"] = GameUtilities::ConvertGold(Number(a(0), "amount"), free);
    } else if (fn == "LeftTimeToString") {
        out["result"] = GameUtilities::LeftTimeToString(Int(a(0), "seconds"));
    } else if (fn == "GetBackgroundMusic") {
        out["result"] = EnumName(GameUtilities::GetBackgroundMusic(Int(a(0), "stageId")));
    } else if (fn == "RandomCosmeticByRarity") {
        auto item = GameUtilities::RandomCosmeticByRarity(EnumArg<CosmeticRarity>(a(0), "rarity"));
        // A draw may yield no item. That is answered as a null result and not as an error.
        out["result"] = item ? CosmeticJson(*item) : ordered_json(nullptr);
    } else if (fn == "RandomCosmeticByRate") {
        const json& r = a(0);
        if (!r.is_object()) throw ConsoleError("a rate row is {\"common\",\"uncommon\",\"rare\",\"epic\"}");
        CosmeticRarityRate rates;
        // All four rates must be present, unlike the fields of a product: Field throws on the
        // first one missing, so no draw runs on a half-filled row.
        rates.common = Int(Field(r, "common"), "common");
        rates.uncommon = Int(Field(r, "uncommon"), "uncommon");
        rates.rare = Int(Field(r, "rare"), "rare");
        rates.epic = Int(Field(r, "epic"), "epic");
        auto item = GameUtilities::RandomCosmeticByRate(rates);
        out["result"] = item ? CosmeticJson(*item) : ordered_json(nullptr);
    } else {
        throw ConsoleError(fmt::format("eval has no function '{}'", fn));
    }
    return out;
}

// Each reward needs a type, while value and data keep the defaults of RewardData when absent. The
// whole list is converted before it is returned, so one bad entry means that none of the rewards
// is granted.
std::vector<RewardData> RewardsArg(const json& v) {
    if (!v.is_array()) throw ConsoleError("\"rewards\" must be a list of {\"type\",\"value\",\"data\"}");
    std::vector<RewardData> out;
    for (const json& r : v) {
        if (!r.is_object()) throw ConsoleError("a reward is {\"type\",\"value\",\"data\"}");
        RewardData reward;
        reward.type = EnumArg<RewardType>(Field(r, "type"), "type");
        if (r.contains("value")) reward.value = Int(r["value"], "value");
        if (r.contains("data")) {
            if (!r["data"].is_string()) throw ConsoleError("\"data\" must be a text");
            reward.data = r["data"].get<std::string>();
        }
        out.push_back(std::move(reward));
    }
    return out;
}

// Runs one operation picked by its exact name. Operations with something to report return early,
// and the rest share the empty answer at the end.
ordered_json Call(const json& req) {
    std::string op = StringArg(req, "op");
    // Fetched before the name is looked at, so the stage and cosmetic operations further down also
    // need a running game manager.
    GameManager& gm = RunningGame();
    if (op == "AddPlayerCurrency") {
        gm.AddPlayerCurrency(EnumArg<CurrencyType>(Field(req, "type"), "type"), Number(Field(req, "amount"), "amount"));
    } else if (op == "AddPlayerReward") {
        int multi = req.contains("multi") ? Int(req["multi"], "multi") : 1;
        // Zero is let through and only negative multipliers are refused. A request without multi
        // uses 1.
        if (multi < 0) throw ConsoleError("\"multi\" must not be negative");
        std::string resource =
            req.contains("resource") && req["resource"].is_string() ? req["resource"].get<std::string>() : "";
        gm.AddPlayerReward(RewardsArg(Field(req, "rewards")), multi, resource);
    } else if (op == "AddPlayerCosmetic") {
        CosmeticData item(Int(Field(req, "cosmeticId"), "cosmeticId"),
                          EnumArg<CosmeticRarity>(Field(req, "rarity"), "rarity"),
                          req.contains("quality") ? Int(req["quality"], "quality") : 0);
        // Answers with the cosmetic that AddPlayerCosmetic returns, not with the item built from
        // the request.
        return ordered_json{{"cosmetic", CosmeticJson(gm.AddPlayerCosmetic(item))}};
    } else if (op == "TriggerGetGold") {
        // The amount is narrowed to float, which holds whole numbers exactly only up to 16777216;
        // a request for 16777217 arrives as 16777216.
        gm.TriggerGetGold(static_cast<float>(Number(Field(req, "amount"), "amount")));
    } else if (op == "TriggerX1000Gold") {
        gm.TriggerX1000Gold();
    } else if (op == "ChangeStage") {
        int stage = Int(Field(req, "stage"), "stage");
        // Any int is passed on, and the game's own false result is what becomes the error.
        if (!gm.ChangeStage(stage)) throw ConsoleError("\"stage\" must be 1 to 7");
    } else if (op == "SaveGameData") {
        gm.SaveGameData();
        // The flush is what reports whether the write worked, so it follows the save request and
        // its result decides the answer.
        if (!gm.FlushSave()) throw ConsoleError("the save could not be written (the log says why)");
    } else if (op == "AnswerConsent") {
        const json& agreed = Field(req, "agreed");
        // Only a JSON boolean will do: 1 or "true" is refused, so consent is never inferred from a
        // loose value.
        if (!agreed.is_boolean()) throw ConsoleError("\"agreed\" must be true or false");
        gm.AnswerConsent(agreed.get<bool>());
    } else if (auto answer = StageCall(op, req)) {
        // StageCall gives nullopt for a name that is not its own, and only then is CosmeticCall
        // tried. A stage operation that fails throws, so it does not fall through to the unknown
        // operation error.
        return *answer;
    } else if (auto cosmetic = CosmeticCall(op, req)) {
        return *cosmetic;
    } else {
        throw ConsoleError(fmt::format("call has no operation '{}'", op));
    }
    return ordered_json{};
}

}  // namespace

// The handlers capture nothing and look up the game when they run, so they can be registered
// before the game manager exists.
void AddGameCommands(ConsoleCommands& commands) {
    commands.Add(
        "state",
        "the player's progress: stage, balances, boot state, products, upgrades, buffs, cosmetics, what is worn",
        [](ConsoleContext&, const json&) { return State(); });
    commands.Add("save", "the save text exactly as the file would be written now", [](ConsoleContext&, const json&) {
        return ordered_json{{"text", RunningGame().SaveText()}};
    });
    commands.Add("eval", "an economy formula: {\"fn\": name, \"args\": [...]}",
                 [](ConsoleContext&, const json& req) { return Eval(req); });
    commands.Add("call", "a game operation: {\"op\": name, ...its arguments}",
                 [](ConsoleContext&, const json& req) { return Call(req); });
}

}  // namespace paw::app
