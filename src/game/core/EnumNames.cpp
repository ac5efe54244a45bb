// Names of the enumeration members, for text conversion both ways.
#include "game/core/EnumNames.h"

#include <cctype>
#include <charconv>

namespace paw::game {

// Holds one table per enumeration pairing each value with its text, plus the two text helpers
// behind parsing. Each Entries() builds its table on the first call and returns the same one
// afterwards; EnumName, IsDefined and ParseEnum in the header scan it from the top, so the first
// match wins. ParseEnum compares names first, through EqualsText, and tries ParseInteger only when
// no name matches. A member added to an enumeration needs a row here too, or EnumName writes its
// number, IsDefined denies it and its name does not parse.
bool EqualsText(std::string_view a, std::string_view b, bool ignoreCase) {
    // Only whole names match, so "Tap" never finds "Tap1"; the equal lengths also keep b[i] within
    // bounds in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            // std::tolower is undefined for negative values other than EOF, which a plain char
            // above 127 can become, hence the step through unsigned char. Folding goes byte by
            // byte, which is enough for the plain ASCII member names.
            x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
            y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
        }
        if (x != y) return false;
    }
    // Two empty texts compare equal, but no table holds an empty name, so an empty text given to
    // ParseEnum goes on to ParseInteger and yields nothing.
    return true;
}

// Reads the whole text as one decimal number or gives nothing; there is no partial result. It
// trims no spaces, since ParseEnum has already done so. The range is that of int64_t, and
// ParseEnum narrows it to int32_t before casting.
std::optional<int64_t> ParseInteger(std::string_view text) {
    // front() on an empty view is undefined, so this test has to come before the sign check.
    if (text.empty()) return std::nullopt;
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped by hand: "+5"
    // reads as 5. A lone "+" leaves an empty range, which from_chars reports as an error.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    // from_chars neither throws nor depends on the locale, so bad input shows up only in ec and in
    // where end stopped.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test of end rejects trailing characters: "12abc" parses 12 but stops at the "a", and
    // "1.5" stops at the point. A number too large for int64_t sets ec instead.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Diamond, IronKey and DiamondKey are also names in RewardType with other numbers: "Diamond" is 1
// here and 5 there. The type given to ParseEnum decides which table answers, so a number from one
// must not be cast to the other.
template <>
const std::vector<EnumEntry<CurrencyType>>& EnumTraits<CurrencyType>::Entries() {
    // The function-local static is initialised once, even when several threads make the first call
    // together, and the returned reference stays valid while the program runs. The other tables
    // follow the same pattern.
    static const std::vector<EnumEntry<CurrencyType>> entries{
        {CurrencyType::Gold, "Gold"},           {CurrencyType::Diamond, "Diamond"},
        {CurrencyType::IronKey, "IronKey"},     {CurrencyType::DiamondKey, "DiamondKey"},
        {CurrencyType::AdsReward, "AdsReward"}, {CurrencyType::Money, "Money"},
    };
    return entries;
}

// "chef" parses to Chef only with ignoreCase set; with the default exact comparison it matches no
// row, is no number either, and gives nothing.
template <>
const std::vector<EnumEntry<CharacterType>>& EnumTraits<CharacterType>::Entries() {
    static const std::vector<EnumEntry<CharacterType>> entries{
        {CharacterType::MainCharacter, "MainCharacter"},
        {CharacterType::Employee, "Employee"},
        {CharacterType::Customer, "Customer"},
        {CharacterType::Chef, "Chef"},
        {CharacterType::Casher, "Casher"},
    };
    return entries;
}

// "Top" is the beginning of "TopLeft" and "TopRight", which does no harm because EqualsText
// compares lengths first.
template <>
const std::vector<EnumEntry<Direction>>& EnumTraits<Direction>::Entries() {
    static const std::vector<EnumEntry<Direction>> entries{
        {Direction::None, "None"},
        {Direction::Left, "Left"},
        {Direction::Right, "Right"},
        {Direction::TopLeft, "TopLeft"},
        {Direction::Top, "Top"},
        {Direction::TopRight, "TopRight"},
        {Direction::BottomLeft, "BottomLeft"},
        {Direction::Bottom, "Bottom"},
        {Direction::BottomRight, "BottomRight"},
    };
    return entries;
}

// "None" is a real member here, so ParseEnum returns a filled optional holding
// CharacterState::None for it, which callers must tell apart from the empty optional of a failed
// parse.
template <>
const std::vector<EnumEntry<CharacterState>>& EnumTraits<CharacterState>::Entries() {
    static const std::vector<EnumEntry<CharacterState>> entries{
        {CharacterState::None, "None"}, {CharacterState::Idle, "Idle"},         {CharacterState::Order, "Order"},
        {CharacterState::Work, "Work"}, {CharacterState::Delivery, "Delivery"},
    };
    return entries;
}

// A number is accepted without a check against the members: "1" gives InProduction, while "7"
// gives an OrderState of 7 that has no row. IsDefined is false for that value and EnumName writes
// it back as "7".
template <>
const std::vector<EnumEntry<OrderState>>& EnumTraits<OrderState>::Entries() {
    static const std::vector<EnumEntry<OrderState>> entries{
        {OrderState::None, "None"},
        {OrderState::InProduction, "InProduction"},
    };
    return entries;
}

// The longest table, running from None to Pizza in the order of the values 0 to 63. Lookup is
// linear, so finding "Pizza" passes 63 other rows first, though most fall at the length
// comparison. The spelling is part of the text format: "MedHPPotion" but "HighHpPotion", "PanCake"
// and "Capuchino" must be written just so when case counts, and ignoring case forgives only the
// capitals.
template <>
const std::vector<EnumEntry<ProductType>>& EnumTraits<ProductType>::Entries() {
    static const std::vector<EnumEntry<ProductType>> entries{
        {ProductType::None, "None"},
        {ProductType::HPPotion, "HPPotion"},
        {ProductType::MPPotion, "MPPotion"},
        {ProductType::Scroll, "Scroll"},
        {ProductType::CurePotion, "CurePotion"},
        {ProductType::Glove, "Glove"},
        {ProductType::IronSword, "IronSword"},
        {ProductType::Shield, "Shield"},
        {ProductType::Armor, "Armor"},
        {ProductType::MedHPPotion, "MedHPPotion"},
        {ProductType::Paper, "Paper"},
        {ProductType::HighHpPotion, "HighHpPotion"},
        {ProductType::HighMpPotion, "HighMpPotion"},
        {ProductType::Blade, "Blade"},
        {ProductType::Book, "Book"},
        {ProductType::Rune, "Rune"},
        {ProductType::StaminaPotion, "StaminaPotion"},
        {ProductType::Axe, "Axe"},
        {ProductType::Cape, "Cape"},
        {ProductType::Helmet, "Helmet"},
        {ProductType::HolyWater, "HolyWater"},
        {ProductType::Ring, "Ring"},
        {ProductType::LuHpPotion, "LuHpPotion"},
        {ProductType::LuMpPotion, "LuMpPotion"},
        {ProductType::ExpBlade, "ExpBlade"},
        {ProductType::ExpShield, "ExpShield"},
        {ProductType::RareScroll, "RareScroll"},
        {ProductType::ExpBook, "ExpBook"},
        {ProductType::RareRune, "RareRune"},
        {ProductType::WitchHat, "WitchHat"},
        {ProductType::Wand, "Wand"},
        {ProductType::Necklace, "Necklace"},
        {ProductType::Cupcake, "Cupcake"},
        {ProductType::Donut, "Donut"},
        {ProductType::Coffee, "Coffee"},
        {ProductType::MilkShake, "MilkShake"},
        {ProductType::Burger, "Burger"},
        {ProductType::Submarine, "Submarine"},
        {ProductType::BubbleTea, "BubbleTea"},
        {ProductType::Cookies, "Cookies"},
        {ProductType::Choux, "Choux"},
        {ProductType::Flan, "Flan"},
        {ProductType::Capuchino, "Capuchino"},
        {ProductType::Bagel, "Bagel"},
        {ProductType::Twist, "Twist"},
        {ProductType::FruitPie, "FruitPie"},
        {ProductType::Croissant, "Croissant"},
        {ProductType::Taiyaki, "Taiyaki"},
        {ProductType::Matcha, "Matcha"},
        {ProductType::Takoyaki, "Takoyaki"},
        {ProductType::Dango, "Dango"},
        {ProductType::Dorayaki, "Dorayaki"},
        {ProductType::Mochi, "Mochi"},
        {ProductType::Okonomiyaki, "Okonomiyaki"},
        {ProductType::IceCream, "IceCream"},
        {ProductType::Custard, "Custard"},
        {ProductType::Pretzel, "Pretzel"},
        {ProductType::FruitSandwich, "FruitSandwich"},
        {ProductType::HotDog, "HotDog"},
        {ProductType::Macarons, "Macarons"},
        {ProductType::RollCake, "RollCake"},
        {ProductType::Waffle, "Waffle"},
        {ProductType::PanCake, "PanCake"},
        {ProductType::Pizza, "Pizza"},
    };
    return entries;
}

// "IncreaseTip" and "IncreaseTipRate" are separate boosts, 4 and 0, and the longer one comes
// first; a comparison by prefix would return the wrong one for "IncreaseTip".
template <>
const std::vector<EnumEntry<MerchandiseType>>& EnumTraits<MerchandiseType>::Entries() {
    static const std::vector<EnumEntry<MerchandiseType>> entries{
        {MerchandiseType::IncreaseTipRate, "IncreaseTipRate"},
        {MerchandiseType::IncreaseDiamondRewardRate, "IncreaseDiamondRewardRate"},
        {MerchandiseType::IncreaseGoldBuffRate, "IncreaseGoldBuffRate"},
        {MerchandiseType::IncreaseGoldOffline, "IncreaseGoldOffline"},
        {MerchandiseType::IncreaseTip, "IncreaseTip"},
        {MerchandiseType::IncreaseOfflineTime, "IncreaseOfflineTime"},
        {MerchandiseType::IncreaseBuffTime, "IncreaseBuffTime"},
        {MerchandiseType::IncreaseCustomerSpeed, "IncreaseCustomerSpeed"},
        {MerchandiseType::IncreaseGoldReward, "IncreaseGoldReward"},
    };
    return entries;
}

// There is no "None" row, so that text gives an empty optional here, and the number 0 means Hat.
template <>
const std::vector<EnumEntry<CosmeticType>>& EnumTraits<CosmeticType>::Entries() {
    static const std::vector<EnumEntry<CosmeticType>> entries{
        {CosmeticType::Hat, "Hat"},
        {CosmeticType::Clothes, "Clothes"},
        {CosmeticType::Utensil, "Utensil"},
    };
    return entries;
}

// These names resemble those of CosmeticAttribute but are numbered independently:
// IncreaseMainMoveSpeed is 4, while MainCharacterMoveSpeed is 0 there. Moving from one to the
// other takes an explicit mapping, not a cast.
template <>
const std::vector<EnumEntry<CosmeticAbilities>>& EnumTraits<CosmeticAbilities>::Entries() {
    static const std::vector<EnumEntry<CosmeticAbilities>> entries{
        {CosmeticAbilities::IncreaseMainProductionSpeed, "IncreaseMainProductionSpeed"},
        {CosmeticAbilities::IncreaseCasherProductionSpeed, "IncreaseCasherProductionSpeed"},
        {CosmeticAbilities::IncreaseEmployeeMoveSpeed, "IncreaseEmployeeMoveSpeed"},
        {CosmeticAbilities::IncreaseRevenue, "IncreaseRevenue"},
        {CosmeticAbilities::IncreaseMainMoveSpeed, "IncreaseMainMoveSpeed"},
        {CosmeticAbilities::ReduceShopUpgrade, "ReduceShopUpgrade"},
        {CosmeticAbilities::ReduceItemUpgrade, "ReduceItemUpgrade"},
        {CosmeticAbilities::IncreaseChefMoveSpeed, "IncreaseChefMoveSpeed"},
        {CosmeticAbilities::IncreaseEmployeeProductionSpeed, "IncreaseEmployeeProductionSpeed"},
        {CosmeticAbilities::IncreaseMainPerfectDishRate, "IncreaseMainPerfectDishRate"},
        {CosmeticAbilities::IncreaseChefProductionSpeed, "IncreaseChefProductionSpeed"},
        {CosmeticAbilities::IncreaseEmployeePerfectDishRate, "IncreaseEmployeePerfectDishRate"},
        {CosmeticAbilities::IncreaseMainInstaCompleteDishRate, "IncreaseMainInstaCompleteDishRate"},
        {CosmeticAbilities::IncreaseExtremelyGenerousTipRate, "IncreaseExtremelyGenerousTipRate"},
        {CosmeticAbilities::IncreaseCasherMoveSpeed, "IncreaseCasherMoveSpeed"},
        {CosmeticAbilities::IncreaseCasherCharge, "IncreaseCasherCharge"},
    };
    return entries;
}

// Shares the names MainCharacter, Casher and Chef with CharacterType under different numbers:
// Casher is 2 here and 4 there. Chef happens to be 3 in both, so a mistaken cast can look right
// for that one member.
template <>
const std::vector<EnumEntry<CosmeticAbilitiesTarget>>& EnumTraits<CosmeticAbilitiesTarget>::Entries() {
    static const std::vector<EnumEntry<CosmeticAbilitiesTarget>> entries{
        {CosmeticAbilitiesTarget::None, "None"},
        {CosmeticAbilitiesTarget::MainCharacter, "MainCharacter"},
        {CosmeticAbilitiesTarget::Casher, "Casher"},
        {CosmeticAbilitiesTarget::Chef, "Chef"},
        {CosmeticAbilitiesTarget::AllEmployees, "AllEmployees"},
    };
    return entries;
}

// The rows follow the rising values from Common, 0, to Mystic, 5, so walking the table gives the
// rarities in that order.
template <>
const std::vector<EnumEntry<CosmeticRarity>>& EnumTraits<CosmeticRarity>::Entries() {
    static const std::vector<EnumEntry<CosmeticRarity>> entries{
        {CosmeticRarity::Common, "Common"},       {CosmeticRarity::Uncommon, "Uncommon"},
        {CosmeticRarity::Rare, "Rare"},           {CosmeticRarity::Epic, "Epic"},
        {CosmeticRarity::Legendary, "Legendary"}, {CosmeticRarity::Mystic, "Mystic"},
    };
    return entries;
}

// Rows are grouped by whom they concern, and the groups are not alike: the main character has a
// row for instantly completed dishes but none for a charge, and the chef has no charge row either.
// The name of one character's attribute therefore cannot be built by swapping the prefix of
// another's.
template <>
const std::vector<EnumEntry<CosmeticAttribute>>& EnumTraits<CosmeticAttribute>::Entries() {
    static const std::vector<EnumEntry<CosmeticAttribute>> entries{
        {CosmeticAttribute::MainCharacterMoveSpeed, "MainCharacterMoveSpeed"},
        {CosmeticAttribute::MainCharacterProductionSpeed, "MainCharacterProductionSpeed"},
        {CosmeticAttribute::MainPerfectDishRate, "MainPerfectDishRate"},
        {CosmeticAttribute::MainInstaCompleteDishRate, "MainInstaCompleteDishRate"},
        {CosmeticAttribute::EmployeeMoveSpeed, "EmployeeMoveSpeed"},
        {CosmeticAttribute::EmployeeProductionSpeed, "EmployeeProductionSpeed"},
        {CosmeticAttribute::EmployeePerfectDishRate, "EmployeePerfectDishRate"},
        {CosmeticAttribute::EmployeeCharge, "EmployeeCharge"},
        {CosmeticAttribute::CasherMoveSpeed, "CasherMoveSpeed"},
        {CosmeticAttribute::CasherProductionSpeed, "CasherProductionSpeed"},
        {CosmeticAttribute::CasherPerfectDishRate, "CasherPerfectDishRate"},
        {CosmeticAttribute::CasherCharge, "CasherCharge"},
        {CosmeticAttribute::ChefMoveSpeed, "ChefMoveSpeed"},
        {CosmeticAttribute::ChefProductionSpeed, "ChefProductionSpeed"},
        {CosmeticAttribute::ChefPerfectDishRate, "ChefPerfectDishRate"},
        {CosmeticAttribute::UpgradeShopDiscount, "UpgradeShopDiscount"},
        {CosmeticAttribute::UpgradeItemDiscount, "UpgradeItemDiscount"},
        {CosmeticAttribute::RevenueFactor, "RevenueFactor"},
        {CosmeticAttribute::ExtremelyTipRate, "ExtremelyTipRate"},
    };
    return entries;
}

// "IncreaseProductCost", 5, and "IncreaseAllProductCost", 9, differ by one word and are distinct
// upgrades; a data table naming the wrong one still parses without complaint.
template <>
const std::vector<EnumEntry<ShopUpgradeType>>& EnumTraits<ShopUpgradeType>::Entries() {
    static const std::vector<EnumEntry<ShopUpgradeType>> entries{
        {ShopUpgradeType::AddCustomer, "AddCustomer"},
        {ShopUpgradeType::AddEmployee, "AddEmployee"},
        {ShopUpgradeType::AddChef, "AddChef"},
        {ShopUpgradeType::AddCasher, "AddCasher"},
        {ShopUpgradeType::ReduceProductTime, "ReduceProductTime"},
        {ShopUpgradeType::IncreaseProductCost, "IncreaseProductCost"},
        {ShopUpgradeType::IncreaseEmployeeSpeed, "IncreaseEmployeeSpeed"},
        {ShopUpgradeType::IncreaseChefSpeed, "IncreaseChefSpeed"},
        {ShopUpgradeType::IncreaseCasherSpeed, "IncreaseCasherSpeed"},
        {ShopUpgradeType::IncreaseAllProductCost, "IncreaseAllProductCost"},
    };
    return entries;
}

// The revenue names start with a small x, so "X5Revenue" is found only when case is ignored, and
// then gives x5Revenue, 10. The multiplier cannot be written alone: "5" matches no name and is
// read as the number of Diamond.
template <>
const std::vector<EnumEntry<RewardType>>& EnumTraits<RewardType>::Entries() {
    static const std::vector<EnumEntry<RewardType>> entries{
        {RewardType::OpenWoodenBox, "OpenWoodenBox"},
        {RewardType::OpenIronBox, "OpenIronBox"},
        {RewardType::OpenDiamondBox, "OpenDiamondBox"},
        {RewardType::RemoveAds, "RemoveAds"},
        {RewardType::x2RevenueForever, "x2RevenueForever"},
        {RewardType::Diamond, "Diamond"},
        {RewardType::IronKey, "IronKey"},
        {RewardType::DiamondKey, "DiamondKey"},
        {RewardType::Cosmetic, "Cosmetic"},
        {RewardType::x2Revenue, "x2Revenue"},
        {RewardType::x5Revenue, "x5Revenue"},
        {RewardType::x4hRevenue, "x4hRevenue"},
        {RewardType::AdsRewardRevenue, "AdsRewardRevenue"},
    };
    return entries;
}

// The names carry their suffix: "RemoveAds" and "x2Revenue" belong to RewardType, and here only
// "RemoveAdsPack" and "x2RevenuePack" match.
template <>
const std::vector<EnumEntry<StoreItemType>>& EnumTraits<StoreItemType>::Entries() {
    static const std::vector<EnumEntry<StoreItemType>> entries{
        {StoreItemType::None, "None"},
        {StoreItemType::CosmeticBox, "CosmeticBox"},
        {StoreItemType::x2RevenuePack, "x2RevenuePack"},
        {StoreItemType::RemoveAdsPack, "RemoveAdsPack"},
        {StoreItemType::StarterPack, "StarterPack"},
        {StoreItemType::ClosetPack, "ClosetPack"},
        {StoreItemType::EpicPack, "EpicPack"},
        {StoreItemType::DailyPack, "DailyPack"},
        {StoreItemType::PiggyBank, "PiggyBank"},
    };
    return entries;
}

// MaxValue has a row like the sounds, so IsDefined accepts 255 and code that walks this table
// meets it after Tip. The numbers 15 to 254 have no row; "20" still parses, but to a value that
// IsDefined refuses.
template <>
const std::vector<EnumEntry<AudioType>>& EnumTraits<AudioType>::Entries() {
    static const std::vector<EnumEntry<AudioType>> entries{
        {AudioType::BackgroundZoo, "BackgroundZoo"},
        {AudioType::Meow1, "Meow1"},
        {AudioType::Meow2, "Meow2"},
        {AudioType::Meow3, "Meow3"},
        {AudioType::Tap1, "Tap1"},
        {AudioType::Tap2, "Tap2"},
        {AudioType::UnlockStash, "UnlockStash"},
        {AudioType::FinishItem, "FinishItem"},
        {AudioType::ButtonClose, "ButtonClose"},
        {AudioType::ButtonOpen, "ButtonOpen"},
        {AudioType::ButtonLoop, "ButtonLoop"},
        {AudioType::GiveItem, "GiveItem"},
        {AudioType::Popup, "Popup"},
        {AudioType::TakeOrder, "TakeOrder"},
        {AudioType::Tip, "Tip"},
        {AudioType::MaxValue, "MaxValue"},
    };
    return entries;
}

// The type's name is spelled "Naviator" throughout, and a specialization has to repeat it exactly.
// The text "Order" is 3 here, but 2 in CharacterState.
template <>
const std::vector<EnumEntry<NaviatorPointType>>& EnumTraits<NaviatorPointType>::Entries() {
    static const std::vector<EnumEntry<NaviatorPointType>> entries{
        {NaviatorPointType::None, "None"},   {NaviatorPointType::Start, "Start"}, {NaviatorPointType::End, "End"},
        {NaviatorPointType::Order, "Order"}, {NaviatorPointType::Obj, "Obj"},     {NaviatorPointType::Turn, "Turn"},
        {NaviatorPointType::Out, "Out"},     {NaviatorPointType::In, "In"},
    };
    return entries;
}

// Apart from None the names end in "Task", so "Order" does not match "OrderTask" and gives
// nothing.
template <>
const std::vector<EnumEntry<TaskType>>& EnumTraits<TaskType>::Entries() {
    static const std::vector<EnumEntry<TaskType>> entries{
        {TaskType::None, "None"},
        {TaskType::OrderTask, "OrderTask"},
        {TaskType::ObjTask, "ObjTask"},
        {TaskType::DeliveryTask, "DeliveryTask"},
    };
    return entries;
}

// "NormalWalk" and "CarryFoodWalk" must be given in full; spaces around them are trimmed by
// ParseEnum, but a space inside, as in "Normal Walk", makes the match fail.
template <>
const std::vector<EnumEntry<CharacterWalkType>>& EnumTraits<CharacterWalkType>::Entries() {
    static const std::vector<EnumEntry<CharacterWalkType>> entries{
        {CharacterWalkType::None, "None"},
        {CharacterWalkType::NormalWalk, "NormalWalk"},
        {CharacterWalkType::CarryFoodWalk, "CarryFoodWalk"},
    };
    return entries;
}

// With no None row, a text that should mean "no tutorial" cannot be expressed by name, and 0
// stands for CameraFocus.
template <>
const std::vector<EnumEntry<TutorialType>>& EnumTraits<TutorialType>::Entries() {
    static const std::vector<EnumEntry<TutorialType>> entries{
        {TutorialType::CameraFocus, "CameraFocus"},
        {TutorialType::ObjectInteraction, "ObjectInteraction"},
        {TutorialType::UIInteraction, "UIInteraction"},
    };
    return entries;
}

}  // namespace paw::game
