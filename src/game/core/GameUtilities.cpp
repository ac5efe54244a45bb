// GameUtilities: the base tables, stars, offer chances, the short gold text, time text, music
// the country lookup and the consent rule.
#include "game/core/GameUtilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Platform.h"
#include "engine/time/Random.h"
#include "game/core/CountryLookup.h"
#include "game/core/EnumNames.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

namespace {

// The chance of a tip coin or a diamond offer: at least `att`, growing with every try that gave
// nothing. `divisorBonus` is what the diamond offer adds to the divisor to grow more slowly.
bool RollGrowingChance(float att, int guestCount, int divisorBonus) {
    if (!(att > 0.0f)) return false;
    int r = Random::Range(0, 100);
    // A tiny rate would make 1/att overflow an int; any divisor that large already leaves the
    // chance at att.
    float inverse = std::min(std::ceil(1.0f / att), 1.0e9f);
    int c = static_cast<int>(inverse);
    int cPrime = c > 2 ? c : 2;
    int g = guestCount > 1 ? guestCount : 1;
    float d =
        ((1.0f - att) + (1.0f - att)) / static_cast<float>(cPrime + divisorBonus) * static_cast<float>(g) - (att + att);
    return std::max(att, d) * 100.0f > static_cast<float>(r);
}

// Two decimals, halves to even, the way the platform's decimal rounding of doubles does it:
// scaled by 100, rounded to the nearest integer, scaled back; values too large to carry
// decimals are left alone.
double RoundTwoDecimalsHalfEven(double value) {
    if (!(std::fabs(value) < 1e16)) return value;
    double rounded = std::nearbyint(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

// Up to two decimals, trailing zeros dropped: 1.50 → "1.5", 2.00 → "2".
std::string TrimmedDecimals(const std::string& text) {
    auto dot = text.find('.');
    if (dot == std::string::npos) return text;
    auto end = text.find_last_not_of('0');
    if (end == dot) --end;
    return text.substr(0, end + 1);
}

// Past the last suffix: three significant digits and a power of ten, "1.23e69".
std::string Scientific(double amount) {
    if (!std::isfinite(amount)) return fmt::format("{}", amount);
    std::string text = fmt::format("{:.2e}", amount);
    auto e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    return TrimmedDecimals(text.substr(0, e)) + "e" + std::to_string(exponent);
}

// Three significant digits with the exponent brought down to a multiple of three: the point moves
// right by what was taken off ("1.23e4" becomes "12.3e3"). The rounding is the scientific form's,
// so 999999 carries over to "1e6" rather than showing "1000e3".
std::string Engineering(double amount) {
    if (!std::isfinite(amount)) return fmt::format("{}", amount);
    std::string text = fmt::format("{:.2e}", amount);
    auto e = text.find('e');
    int exponent = std::stoi(text.substr(e + 1));
    const int shift = ((exponent % 3) + 3) % 3;
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const size_t whole = 1 + static_cast<size_t>(shift);
    std::string number = digits.substr(0, whole);
    if (whole < digits.size()) number += "." + digits.substr(whole);
    return TrimmedDecimals(number) + "e" + std::to_string(exponent - shift);
}

}  // namespace

float GameUtilities::BaseMerchandiseValue(MerchandiseType type) {
    auto it = baseMerchandise.find(type);
    return it == baseMerchandise.end() ? 0.0f : it->second;
}

float GameUtilities::BaseCosmeticValue(CosmeticAttribute attribute) {
    auto it = baseCosmetic.find(attribute);
    return it == baseCosmetic.end() ? 0.0f : it->second;
}

double GameUtilities::Balance(const GameData& data, CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gold:
            return data.CurrentStage.Gold;
        case CurrencyType::Diamond:
            return data.Diamond;
        case CurrencyType::IronKey:
            return data.IronKey;
        case CurrencyType::DiamondKey:
            return data.DiamondKey;
        default:
            return 0.0;
    }
}

float GameUtilities::MerchandiseValue(MerchandiseType type) {
    const MerchandiseManager* merchandise = MerchandiseManager::Existing();
    return merchandise ? merchandise->GetMerchandiseAtt(type) : BaseMerchandiseValue(type);
}

float GameUtilities::CosmeticAttributeValue(CosmeticAttribute attribute) {
    const CosmeticManager* cosmetics = CosmeticManager::Existing();
    return cosmetics ? cosmetics->GetCosmeticAttribute(attribute) : BaseCosmeticValue(attribute);
}

float GameUtilities::ProductCostFactor(ProductType type) {
    const StageController* stage = StageManager::Current();
    return stage ? static_cast<float>(stage->CostFactorOf(type)) : 1.0f;
}

float GameUtilities::ProductionTimeFactor(ProductType type) {
    const StageController* stage = StageManager::Current();
    return stage ? stage->TimeFactorOf(type) : 1.0f;
}

bool GameUtilities::IsProductLevelStar(int level) { return productStar.contains(level - 1); }

int GameUtilities::GetProductStar(int level) {
    int stars = 0;
    for (const auto& [key, count] : productStar)
        if (key < level) stars = count;
    return stars;
}

int GameUtilities::GetProductProgressInfo(int level, int& needLevelOfStar) {
    int from = 0;
    int to = 0;
    for (const auto& [key, count] : productStar) {
        int starLevel = key + 1;
        if (starLevel <= level) {
            from = starLevel;
        } else if (to == 0) {
            to = starLevel;
        }
    }
    needLevelOfStar = to - from;
    return level - from;
}

bool GameUtilities::CheckShowTip(int guestCount) {
    return RollGrowingChance(MerchandiseValue(MerchandiseType::IncreaseTipRate), guestCount, 0);
}

bool GameUtilities::CheckShowInstantGem(int guestCount) {
    return RollGrowingChance(MerchandiseValue(MerchandiseType::IncreaseDiamondRewardRate), guestCount, 1);
}

std::string GameUtilities::ConvertGold(double amount, const std::string& free) {
    return ConvertGold(amount, GameSettings::Notation(), free);
}

std::string GameUtilities::ConvertGold(double amount, GoldNotation notation, const std::string& free) {
    if (amount >= 1000.0 && notation == GoldNotation::Scientific) return Scientific(amount);
    if (amount >= 1000.0 && notation == GoldNotation::Engineering) return Engineering(amount);
    double value = amount;
    size_t index = 0;
    while (value >= 1000.0 && index + 1 < goldText.size()) {
        ++index;
        value /= 1000.0;
    }
    // The suffixes end at v (1000^22); beyond that the amount has no short name, and a number in
    // scientific notation stays short and exact enough for a balance no one reaches by play.
    if (value >= 1000.0) return Scientific(amount);
    double rounded = RoundTwoDecimalsHalfEven(value);
    if (!free.empty() && rounded <= 0.0) return free;
    if (!std::isfinite(rounded)) return fmt::format("{}", rounded);
    return TrimmedDecimals(fmt::format("{:.2f}", rounded)) + goldText[index];
}

std::string GameUtilities::LeftTimeToString(int seconds) {
    // A countdown read just after its end may come in below zero; it shows as ended.
    seconds = std::max(seconds, 0);
    int hours = seconds / 3600;
    int minutes = seconds % 3600 / 60;
    int rest = seconds % 60;
    return fmt::format("{}{}h{}{}m{}{}s", seconds <= 35999 ? "0" : "", hours, minutes <= 9 ? "0" : "", minutes,
                       rest <= 9 ? "0" : "", rest);
}

AudioType GameUtilities::GetBackgroundMusic(int /*stageId*/) {
    // Every stage plays the same tune for now; the stage id is kept for when they differ.
    return ParseEnum<AudioType>("BackgroundZoo", true).value_or(AudioType::MaxValue);
}

void GameUtilities::GetCountry(std::function<void(std::string)> callback) {
    CountryLookup::Current().GetCountry(std::move(callback));
}

void GameUtilities::SettleConsent(int setConsent, std::function<void()> ask, std::function<void()> goOn) {
    if (setConsent >= 0) {
        if (goOn) goOn();
        return;
    }
    GetCountry([ask = std::move(ask), goOn = std::move(goOn)](const std::string& country) {
        const std::string code = country.empty() ? Platform::Region() : country;
        const bool asked =
            std::any_of(countryCodeEU.begin(), countryCodeEU.end(), [&](const char* c) { return code == c; });
        const auto& next = asked ? ask : goOn;
        if (next) next();
    });
}

}  // namespace paw::game
