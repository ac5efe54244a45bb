// Decoding of the item a cosmetic reward names.
#include "game/core/config/RewardData.h"

#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"

namespace paw::game {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    auto n = ParseInteger(Trim(text));
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*n);
}

}  // namespace

std::optional<CosmeticData> RewardData::GetCosmeticData() const {
    std::vector<std::string_view> parts;
    std::string_view rest = data;
    for (;;) {
        size_t bar = rest.find('|');
        parts.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    if (parts.size() != 3) return std::nullopt;

    auto id = ParseInt32(parts[0]);
    auto quality = ParseInt32(parts[2]);
    // By name only: a number in the rarity place is a mistake in the table, not a rarity.
    std::optional<CosmeticRarity> rarity;
    for (const auto& e : EnumTraits<CosmeticRarity>::Entries())
        if (EqualsText(e.name, Trim(parts[1]), true)) rarity = e.value;
    // The quality indexes the rarity's income rows, so a negative one can never be valid.
    if (!id || !rarity || !quality || *quality < 0) return std::nullopt;

    CosmeticData item(*id, *rarity, *quality);
    item.Level = 1;
    return item;
}

}  // namespace paw::game
