// Text conversion of the game's enumerations: member name ↔ value, with parsing by name that
// may ignore case (reward texts and audio lookups parse that way).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace paw::game {

template <typename E>
struct EnumEntry {
    E value;
    const char* name;
};

template <typename E>
struct EnumTraits {
    static const std::vector<EnumEntry<E>>& Entries();
};

template <>
const std::vector<EnumEntry<CurrencyType>>& EnumTraits<CurrencyType>::Entries();
template <>
const std::vector<EnumEntry<CharacterType>>& EnumTraits<CharacterType>::Entries();
template <>
const std::vector<EnumEntry<Direction>>& EnumTraits<Direction>::Entries();
template <>
const std::vector<EnumEntry<CharacterState>>& EnumTraits<CharacterState>::Entries();
template <>
const std::vector<EnumEntry<OrderState>>& EnumTraits<OrderState>::Entries();
template <>
const std::vector<EnumEntry<ProductType>>& EnumTraits<ProductType>::Entries();
template <>
const std::vector<EnumEntry<MerchandiseType>>& EnumTraits<MerchandiseType>::Entries();
template <>
const std::vector<EnumEntry<CosmeticType>>& EnumTraits<CosmeticType>::Entries();
template <>
const std::vector<EnumEntry<CosmeticAbilities>>& EnumTraits<CosmeticAbilities>::Entries();
template <>
const std::vector<EnumEntry<CosmeticAbilitiesTarget>>& EnumTraits<CosmeticAbilitiesTarget>::Entries();
template <>
const std::vector<EnumEntry<CosmeticRarity>>& EnumTraits<CosmeticRarity>::Entries();
template <>
const std::vector<EnumEntry<CosmeticAttribute>>& EnumTraits<CosmeticAttribute>::Entries();
template <>
const std::vector<EnumEntry<ShopUpgradeType>>& EnumTraits<ShopUpgradeType>::Entries();
template <>
const std::vector<EnumEntry<RewardType>>& EnumTraits<RewardType>::Entries();
template <>
const std::vector<EnumEntry<StoreItemType>>& EnumTraits<StoreItemType>::Entries();
template <>
const std::vector<EnumEntry<AudioType>>& EnumTraits<AudioType>::Entries();
template <>
const std::vector<EnumEntry<NaviatorPointType>>& EnumTraits<NaviatorPointType>::Entries();
template <>
const std::vector<EnumEntry<TaskType>>& EnumTraits<TaskType>::Entries();
template <>
const std::vector<EnumEntry<CharacterWalkType>>& EnumTraits<CharacterWalkType>::Entries();
template <>
const std::vector<EnumEntry<TutorialType>>& EnumTraits<TutorialType>::Entries();

/// The member's name; a value without a member is written as its number.
template <typename E>
std::string EnumName(E value) {
    for (const auto& e : EnumTraits<E>::Entries())
        if (e.value == value) return e.name;
    return std::to_string(static_cast<int32_t>(value));
}

/// Whether the value is one of the members.
template <typename E>
bool IsDefined(E value) {
    for (const auto& e : EnumTraits<E>::Entries())
        if (e.value == value) return true;
    return false;
}

bool EqualsText(std::string_view a, std::string_view b, bool ignoreCase);
std::optional<int64_t> ParseInteger(std::string_view text);

/// A member by name (optionally ignoring case), or a number written as text; none otherwise.
/// Surrounding spaces are ignored.
template <typename E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const auto& e : EnumTraits<E>::Entries())
        if (EqualsText(e.name, text, ignoreCase)) return e.value;
    if (auto n = ParseInteger(text); n && *n >= INT32_MIN && *n <= INT32_MAX) return static_cast<E>(*n);
    return std::nullopt;
}

}  // namespace paw::game
