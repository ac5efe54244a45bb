// Constants: fixed values of the game (animation names, pool names, ids, balances, times).
#pragma once

#include <cstdint>

namespace paw::game {

// Holds fixed values as compile-time constants, so the struct needs no instance and no separate
// definitions. The animation and pool names are plain character pointers: compare them as text, as
// the main character's name table does, and not by address.
struct Constants {
    // Animation names of the character skeletons; several share one text.
    static constexpr const char* ANIMNAME_CARRYFOOD_SIDE = "Walk1_Carry_Side";
    // This text is not a key in the main character's name table and reaches its walk through the
    // fallback there, so a change to either affects how that figure carries food towards the
    // front.
    static constexpr const char* ANIMNAME_CARRYFOOD_FRONT = "Walk1_Carry_Front";
    static constexpr const char* ANIMNAME_CARRYFOOD_BACK = "Walk1_Carry_Back";
    static constexpr const char* ANIMNAME_COOK_FRONT = "Cook_Front";
    static constexpr const char* ANIMNAME_COOK_BACK = "Cook_Back";
    // The same text is used by both cooking loops below, so changing one name alone would split
    // animations that now match.
    static constexpr const char* ANIMNAME_COOK_SIDE = "Cook";
    static constexpr const char* ANIMNAME_IDLE_FRONT = "Idle";
    static constexpr const char* ANIMNAME_WALK_BACK_SIDE = "Walk1_Back";
    // Equal to the sideways name above; once passed on as text, the two cannot be told apart.
    static constexpr const char* ANIMNAME_WALK_BACK_UPDOWN = "Walk1_Back";
    static constexpr const char* ANIMNAME_WALK_FRONT_SIDE = "Walk1_Side";
    static constexpr const char* ANIMNAME_WALK_FRONT_UPDOWN = "Walk1_Front";
    // The main character's name table has no entry for this one either, so that figure would get
    // the table's fallback.
    static constexpr const char* ANIMNAME_SLEEP = "Sleep";
    static constexpr const char* ANIMATION_COOK_START_FRONT = "Start_Cook";
    static constexpr const char* ANIMATION_COOK_LOOP_FRONT = "Cook";
    static constexpr const char* ANIMATION_COOK_END_FRONT = "End_Cook";
    static constexpr const char* ANIMATION_COOK_START_SIDE = "Start_Cook";
    static constexpr const char* ANIMATION_COOK_LOOP_SIDE = "Cook";
    static constexpr const char* ANIMATION_COOK_END_SIDE = "End_Cook";

    // Object pool names; each is also the name of its pool's template object.
    static constexpr const char* CUSTOMER_POOL_NAME = "Customer";
    static constexpr const char* CARGOCUSTOMER_POOL_NAME = "CargoCustomer";
    static constexpr const char* MAINCHARACTER_POOL_NAME = "MainCharacter";
    static constexpr const char* EMPLOYEE_POOL_NAME = "Employee";
    static constexpr const char* CHEF_POOL_NAME = "Chef";
    static constexpr const char* CASHER_POOL_NAME = "Casher";
    // FinishProduction asks the pool for this name with a literal of its own, so a new name has to
    // be entered there as well.
    static constexpr const char* PRODUCT_POOL_NAME = "Product";
    static constexpr const char* COIN_POOL_NAME = "Coin";
    static constexpr const char* ADDBOX_POOL_NAME = "AddBox";
    static constexpr const char* BOX_OPEN_SMOKE_POOL_NAME = "BoxSmoke";

    // Identifiers: the star effect pool and the store ids of the three suitcases.
    static constexpr const char* UPGRADE_PRODUCT_STAR = "UpgradeStar";
    // These three are identifiers known to the store, so they have to stay the same as the ones
    // set up there.
    static constexpr const char* WOODEN_BOX_ID = "travel_suitcase";
    static constexpr const char* IRON_BOX_ID = "vintage_suitcase";
    static constexpr const char* DIAMOND_BOX_ID = "luxury_suitcase";

    // Numbers.
    static constexpr int64_t GOLD_FIRST = 2;
    static constexpr int DIAMOND_FIRST = 0;
    static constexpr int IRONKEY_FIRST = 0;
    static constexpr int DIAMONDKEY_FIRST = 0;
    static constexpr int64_t GOLD_FACTOR = 1;
    static constexpr float ORDER_TIME = 1.0f;
    static constexpr float SPEED_FACTOR = 0.8f;
    // At these values this factor and SPEED_FACTOR cancel out: 0.8 times 1.25 is 1.
    static constexpr float CUSTOMER_FACTOR = 1.25f;
    static constexpr int DIAMOND_UPGRADE_MERCHANDISE = 20;
    static constexpr int DIAMOND_REWARD_UPGRADE_PRODUCT = 2;
    static constexpr int MAX_MERCHANDISE_LEVEL = 20;
    // Zero means that a wait built on this value adds no delay.
    static constexpr float DELAY_AVOID_SPAM_BTN = 0.0f;
    static constexpr int DIAMOND_COSMETIC_OPEN_EPIC = 5;
    static constexpr int DIAMOND_ADD_BANK = 10;
    static constexpr float DELAY_REFRESH_SHOP_TAB = 5.0f;
    static constexpr int PIGGY_REQUIRE_DIAMOND = 400;
    static constexpr int WAIT_OPEN_WOODEN_1 = 90;
    static constexpr int WAIT_OPEN_WOODEN_2 = 1080;
    static constexpr float TIME_SPAWN_CUSTOMER = 1.0f;
    // The times from here on are whole numbers whose type carries no unit, so check the place of
    // use before mixing them; this one is 60 times MIN_CHECK_OFFLINE.
    static constexpr int OFFLINE_TIME = 10800;
    static constexpr int MIN_CHECK_OFFLINE = 180;
    static constexpr int BUFF_TIME_BASE = 300;
    static constexpr int DELAY_SHOW_INSTANT = 0;
    static constexpr int INSTANT_HIDE_TIME = 15;
    static constexpr int INSTANT_COOLDOWN = 60;
    static constexpr int PROMOTION_TIME = 300;
    static constexpr int PROMOTION_COOLDOWN = 900;
};

}  // namespace paw::game
