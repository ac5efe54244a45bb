// The game's enumerations. The numeric values are what the save file and the tables store, so
// they are fixed (gaps included); the member names are also used as text.
#pragma once

#include <cstdint>

namespace paw::game {

// Gives the game's kinds of things their stored numbers, each enumeration on a fixed int32_t, so
// casting an int32_t that has no member is well defined, and ParseEnum relies on that. Some
// enumerations reserve 0 for None, while others, such as this one, put a real member there, so a
// zeroed field is not always "nothing". A new member takes an unused number and a row in its
// EnumNames table; renumbering would change the meaning of data already stored.
enum class CurrencyType : int32_t {
    Gold = 0,
    Diamond = 1,
    IronKey = 2,
    DiamondKey = 3,
    AdsReward = 4,
    Money = 5,
};

// The value 0 is MainCharacter, so a value-initialised CharacterType is a real character and not
// an unset one.
enum class CharacterType : int32_t {
    MainCharacter = 0,
    Employee = 1,
    Customer = 2,
    Chef = 3,
    Casher = 4,
};

// The values do not run around the compass: Left and Right come first, then the top row and the
// bottom row. Adding 1 or 4 therefore does not turn or reverse a direction; Left, 1, plus 4 is
// TopRight, 5.
enum class Direction : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    TopLeft = 3,
    Top = 4,
    TopRight = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

enum class CharacterState : int32_t {
    None = 0,
    Idle = 1,
    Order = 2,
    Work = 3,
    Delivery = 4,
};

// Only None and InProduction exist, so the type tells whether production is under way and has no
// member for a finished order.
enum class OrderState : int32_t {
    None = 0,
    InProduction = 1,
};

// Zero is None, so real products run from 1 to 63; an array indexed by the value directly needs 64
// places.
enum class ProductType : int32_t {
    None = 0,
    HPPotion = 1,
    MPPotion = 2,
    Scroll = 3,
    CurePotion = 4,
    Glove = 5,
    IronSword = 6,
    Shield = 7,
    Armor = 8,
    MedHPPotion = 9,
    Paper = 10,
    HighHpPotion = 11,
    HighMpPotion = 12,
    Blade = 13,
    Book = 14,
    Rune = 15,
    StaminaPotion = 16,
    Axe = 17,
    Cape = 18,
    Helmet = 19,
    HolyWater = 20,
    Ring = 21,
    LuHpPotion = 22,
    LuMpPotion = 23,
    ExpBlade = 24,
    ExpShield = 25,
    RareScroll = 26,
    ExpBook = 27,
    RareRune = 28,
    WitchHat = 29,
    Wand = 30,
    Necklace = 31,
    Cupcake = 32,
    Donut = 33,
    Coffee = 34,
    MilkShake = 35,
    Burger = 36,
    Submarine = 37,
    BubbleTea = 38,
    Cookies = 39,
    Choux = 40,
    Flan = 41,
    Capuchino = 42,
    Bagel = 43,
    Twist = 44,
    FruitPie = 45,
    Croissant = 46,
    Taiyaki = 47,
    Matcha = 48,
    Takoyaki = 49,
    Dango = 50,
    Dorayaki = 51,
    Mochi = 52,
    Okonomiyaki = 53,
    IceCream = 54,
    Custard = 55,
    Pretzel = 56,
    FruitSandwich = 57,
    HotDog = 58,
    Macarons = 59,
    RollCake = 60,
    Waffle = 61,
    PanCake = 62,
    Pizza = 63,
};

enum class MerchandiseType : int32_t {
    IncreaseTipRate = 0,
    IncreaseDiamondRewardRate = 1,
    IncreaseGoldBuffRate = 2,
    IncreaseGoldOffline = 3,
    IncreaseTip = 4,
    IncreaseOfflineTime = 5,
    IncreaseBuffTime = 6,
    IncreaseCustomerSpeed = 7,
    IncreaseGoldReward = 8,
};

enum class CosmeticType : int32_t {
    Hat = 0,
    Clothes = 1,
    Utensil = 2,
};

// There is no member for "no ability": 0 is IncreaseMainProductionSpeed, so absence has to be kept
// outside this type.
enum class CosmeticAbilities : int32_t {
    IncreaseMainProductionSpeed = 0,
    IncreaseCasherProductionSpeed = 1,
    IncreaseEmployeeMoveSpeed = 2,
    IncreaseRevenue = 3,
    IncreaseMainMoveSpeed = 4,
    ReduceShopUpgrade = 5,
    ReduceItemUpgrade = 6,
    IncreaseChefMoveSpeed = 7,
    IncreaseEmployeeProductionSpeed = 8,
    IncreaseMainPerfectDishRate = 9,
    IncreaseChefProductionSpeed = 10,
    IncreaseEmployeePerfectDishRate = 11,
    IncreaseMainInstaCompleteDishRate = 12,
    IncreaseExtremelyGenerousTipRate = 13,
    IncreaseCasherMoveSpeed = 14,
    IncreaseCasherCharge = 15,
};

// Numbered apart from CharacterType, and AllEmployees, 4, equals Casher there, so the two must be
// converted member by member.
enum class CosmeticAbilitiesTarget : int32_t {
    None = 0,
    MainCharacter = 1,
    Casher = 2,
    Chef = 3,
    AllEmployees = 4,
};

enum class CosmeticRarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mystic = 5,
};

// EconomySources::cosmeticAttribute takes this type as its key, so a renamed or split member also
// affects whatever fills that slot.
enum class CosmeticAttribute : int32_t {
    MainCharacterMoveSpeed = 0,
    MainCharacterProductionSpeed = 1,
    MainPerfectDishRate = 2,
    MainInstaCompleteDishRate = 3,
    EmployeeMoveSpeed = 4,
    EmployeeProductionSpeed = 5,
    EmployeePerfectDishRate = 6,
    EmployeeCharge = 7,
    CasherMoveSpeed = 8,
    CasherProductionSpeed = 9,
    CasherPerfectDishRate = 10,
    CasherCharge = 11,
    ChefMoveSpeed = 12,
    ChefProductionSpeed = 13,
    ChefPerfectDishRate = 14,
    UpgradeShopDiscount = 15,
    UpgradeItemDiscount = 16,
    RevenueFactor = 17,
    ExtremelyTipRate = 18,
};

enum class ShopUpgradeType : int32_t {
    AddCustomer = 0,
    AddEmployee = 1,
    AddChef = 2,
    AddCasher = 3,
    ReduceProductTime = 4,
    IncreaseProductCost = 5,
    IncreaseEmployeeSpeed = 6,
    IncreaseChefSpeed = 7,
    IncreaseCasherSpeed = 8,
    IncreaseAllProductCost = 9,
};

// Three members share their names with CurrencyType but not their numbers: IronKey is 6 here and 2
// there.
enum class RewardType : int32_t {
    OpenWoodenBox = 0,
    OpenIronBox = 1,
    OpenDiamondBox = 2,
    RemoveAds = 3,
    x2RevenueForever = 4,
    Diamond = 5,
    IronKey = 6,
    DiamondKey = 7,
    Cosmetic = 8,
    x2Revenue = 9,
    x5Revenue = 10,
    x4hRevenue = 11,
    AdsRewardRevenue = 12,
};

enum class StoreItemType : int32_t {
    None = 0,
    CosmeticBox = 1,
    x2RevenuePack = 2,
    RemoveAdsPack = 3,
    StarterPack = 4,
    ClosetPack = 5,
    EpicPack = 6,
    DailyPack = 7,
    PiggyBank = 8,
};

enum class AudioType : int32_t {
    BackgroundZoo = 0,
    Meow1 = 1,
    Meow2 = 2,
    Meow3 = 3,
    Tap1 = 4,
    Tap2 = 5,
    UnlockStash = 6,
    FinishItem = 7,
    ButtonClose = 8,
    ButtonOpen = 9,
    ButtonLoop = 10,
    GiveItem = 11,
    Popup = 12,
    TakeOrder = 13,
    Tip = 14,
    // Leaves a gap after Tip, 14, so neither this value nor a loop up to it gives the number of
    // sounds.
    MaxValue = 255,
};

enum class NaviatorPointType : int32_t {
    None = 0,
    Start = 1,
    End = 2,
    Order = 3,
    Obj = 4,
    Turn = 5,
    Out = 6,
    In = 7,
};

enum class TaskType : int32_t {
    None = 0,
    OrderTask = 1,
    ObjTask = 2,
    DeliveryTask = 3,
};

enum class CharacterWalkType : int32_t {
    None = 0,
    NormalWalk = 1,
    CarryFoodWalk = 2,
};

// The first kind of step is 0, so a value left at zero reads as CameraFocus.
enum class TutorialType : int32_t {
    CameraFocus = 0,
    ObjectInteraction = 1,
    UIInteraction = 2,
};

}  // namespace paw::game
