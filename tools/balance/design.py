"""Authored balance data of the seven shops.

This module, with meta.py, is the source of every table under content/Configs/. Edit the numbers
here and run `python3 tools/balance/generate.py` to rewrite the JSON files; `simulate.py` replays
the pace of a player who uses no boosts (and `--calibrate` finds `cost_scale` for a target time
without them); the game's `balance` command measures the bot, which uses them, and stages 2-7
are calibrated to it; `check.py` verifies the table rules. docs/balance.md explains the intent behind the numbers.

A stage is described by ladders rather than by single prices:

- product i (0-based, in unlock order) sells at `price0` x `price_step`^i at level 1 and its first
  level-up costs `upgrade_ratio` x that price;
- product i >= 1 unlocks for `unlock0` x `unlock_step`^(i-1); product 0 is free;
- every gold sink (unlocks, level-ups, shop upgrades) is multiplied by `cost_scale`, the one
  number calibrated against the target time (the bot's measured minutes);
- a shop upgrade sits at a "tier" x on the unlock ladder and costs unlock0 x unlock_step^(x-1)
  (tier 2 is the price of the third product, tier 2.5 lies between the third and the fourth);
  each product gets a production-time upgrade at tier i + 0.35 and a price upgrade at i + 0.7
  (`product_tiers` changes the two offsets).

All prices are rounded to two significant digits.
"""

# ---------------------------------------------------------------------------------------------
# Order tables shared by the stages (percent thresholds, see docs/balance.md).
# quantity of one product: 1 unit 70 %, 2 units 25 %, 3 units 5 %
ORDER_COUNT_RATE = [70, 95]
# number of product kinds in one order, by the number of products unlocked
ORDER_TYPE_RATE_1 = []            # one product: always one kind
ORDER_TYPE_RATE_2 = [75]          # 1 kind 75 %, 2 kinds 25 %
ORDER_TYPE_RATE_3 = [65, 92]      # 1 kind 65 %, 2 kinds 27 %, 3 kinds 8 %
ORDER_TYPE_RATE_4 = [55, 85, 97]  # 1 kind 55 %, 2 kinds 30 %, 3 kinds 12 %, 4 kinds 3 %

# Growth per level of the explicit price rows of stages 1 and 2 (stages 3+ use the game's fixed
# rule: upgrade price x1.2, item price x1.08, x2.16 at the star levels).
TABLE_CURVES = {1: (1.15, 1.08), 2: (1.17, 1.08)}

# Shop upgrade amounts.
TIME_FACTOR = 0.8      # ReduceProductTime: production time x0.8
PRICE_FACTOR = 2       # IncreaseProductCost / IncreaseAllProductCost: price x2
SPEED_FACTOR = 1.2     # Increase*Speed: walking speed x1.2

# Product rows: (product, display name, startProductionTime, starUnlockSlot,
#                production-time upgrade name, price upgrade name)
# Global upgrades: (upgradeType, upgradeValue, tier or a fixed gold price as "=N", name,
#                   description); per-product upgrades are added by the generator.

STAGES = [
    {
        "id": 1,
        "name": "Whisker Potion Stall",
        "maxProductLevel": 25,
        "target_minutes": 14,
        "price0": 2, "price_step": 3.2, "upgrade_ratio": 2.0,
        "unlock0": 50, "unlock_step": 7.0, "cost_scale": 0.71,
        "product_tiers": (0.25, 0.4),
        "products": [
            ("HPPotion", "HP Potion", 2.0, [1], "Bigger Cauldron", "Fancy Bottles"),
            ("MPPotion", "MP Potion", 2.5, [1], "Crystal Stirrer", "Starry Labels"),
            ("Scroll", "Scroll", 3.0, [1], "Quick Quill", "Gold Seal"),
            ("CurePotion", "Cure Potion", 3.5, [1], "Herb Grinder", "Healer's Blessing"),
        ],
        "upgrades": [
            ("AddEmployee", 1, "=5", "Hire a Helper", "A waiter cat joins the stall: +{0} waiter"),
            ("AddCustomer", 1, 0.5, "Second Stool", "Room for +{0} customer at the counter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 1.5, "Comfy Boots", "Staff walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Window Bench", "Room for +{0} customer at the counter"),
            ("AddEmployee", 1, 2.5, "Night Shift", "Another waiter cat: +{0} waiter"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 3.15, "Town Fame", "Every price x{0}"),
        ],
        "expandReward": ("Diamond", 100),
    },
    {
        "id": 2,
        "name": "Pawsteel Armory",
        "maxProductLevel": 50,
        "target_minutes": 25,
        "price0": 3, "price_step": 3.5, "upgrade_ratio": 2.0,
        "unlock0": 120, "unlock_step": 8.0, "cost_scale": 1.57,
        "products": [
            ("Glove", "Glove", 2.0, [1, 2], "Sewing Kit", "Leather Trim"),
            ("IronSword", "Iron Sword", 3.0, [1, 2], "Hotter Forge", "Tempered Steel"),
            ("MedHPPotion", "Medium HP Potion", 2.5, [1, 2], "Copper Still", "Crystal Flasks"),
            ("Shield", "Shield", 3.5, [1, 2], "Steam Hammer", "Crest Painting"),
            ("Armor", "Armor", 4.5, [1, 2], "Rivet Press", "Royal Warrant"),
        ],
        "upgrades": [
            ("AddEmployee", 1, 0.2, "Apprentice Smith", "A waiter cat joins: +{0} waiter"),
            ("AddCustomer", 1, 0.5, "Display Rack", "Room for +{0} customer at the counter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 1.5, "Soft Paw Pads", "Staff walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Second Counter", "Room for +{0} customer at the counter"),
            ("AddEmployee", 1, 2.5, "Hire a Squire", "Another waiter cat: +{0} waiter"),
            ("AddEmployee", 1, 3.5, "Guild Contract", "Another waiter cat: +{0} waiter"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 4.9, "Knights' Favourite", "Every price x{0}"),
        ],
        "expandReward": ("Diamond", 150),
    },
    {
        "id": 3,
        "name": "Inkpaw Scriptorium",
        "maxProductLevel": 50,
        "target_minutes": 35,
        "price0": 4, "price_step": 4.0, "upgrade_ratio": 2.0,
        "unlock0": 200, "unlock_step": 9.0, "cost_scale": 0.86,
        "products": [
            ("Paper", "Paper", 1.5, [1, 2], "Paper Press", "Watermarks"),
            ("HighHpPotion", "High HP Potion", 2.5, [1, 2], "Red Herb Garden", "Ruby Stoppers"),
            ("HighMpPotion", "High MP Potion", 2.5, [1, 2], "Moonwater Well", "Sapphire Stoppers"),
            ("Book", "Book", 3.0, [1, 2], "Binding Machine", "Gilded Covers"),
            ("Blade", "Blade", 4.0, [1, 2], "Whetstone Wheel", "Engraved Hilts"),
            ("Rune", "Rune", 5.0, [1, 2], "Rune Chisel", "Glowing Ink"),
        ],
        "upgrades": [
            ("AddEmployee", 1, 0.2, "Scribe Apprentice", "A waiter cat joins: +{0} waiter"),
            ("AddCustomer", 1, 0.5, "Reading Chair", "Room for +{0} customer at the counter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 1.5, "Quiet Slippers", "Staff walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Study Table", "Room for +{0} customer at the counter"),
            ("AddEmployee", 1, 2.5, "Librarian", "Another waiter cat: +{0} waiter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 3.5, "Sliding Ladders", "Staff walk x{0} faster"),
            ("AddCustomer", 1, 4.2, "Reading Room", "Room for +{0} customer at the counter"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 5.9, "Academy Seal", "Every price x{0}"),
        ],
        "expandReward": ("IronKey", 3),
    },
    {
        "id": 4,
        "name": "Adventurer's Outfitter",
        "maxProductLevel": 50,
        "target_minutes": 50,
        "price0": 5, "price_step": 4.0, "upgrade_ratio": 1.0,
        "unlock0": 300, "unlock_step": 10.0, "cost_scale": 1.43,
        "products": [
            ("StaminaPotion", "Stamina Potion", 2.0, [1, 2], "Fizz Fountain", "Energy Label"),
            ("Cape", "Cape", 2.5, [1, 2], "Loom", "Velvet Lining"),
            ("Axe", "Axe", 3.0, [1, 2], "Grinding Wheel", "Dwarven Steel"),
            ("Helmet", "Helmet", 3.5, [1, 2], "Dent Puller", "Plumes"),
            ("HolyWater", "Holy Water", 4.0, [1, 2], "Blessed Spring", "Temple Seal"),
            ("Ring", "Ring", 5.0, [1, 2], "Jeweller's Lens", "Enchanted Gems"),
            ("LuHpPotion", "Luminous HP Potion", 6.0, [1, 2], "Star Distiller", "Moonlit Vials"),
        ],
        "upgrades": [
            ("AddEmployee", 1, 0.2, "Porter", "A waiter cat joins: +{0} waiter"),
            ("AddCustomer", 1, 0.5, "Map Table", "Room for +{0} customer at the counter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 1.5, "Trail Boots", "Staff walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Waiting Bench", "Room for +{0} customer at the counter"),
            ("AddEmployee", 1, 2.5, "Quartermaster", "Another waiter cat: +{0} waiter"),
            ("IncreaseEmployeeSpeed", SPEED_FACTOR, 3.5, "Shortcut Door", "Staff walk x{0} faster"),
            ("AddEmployee", 1, 3.8, "Caravan Hand", "Another waiter cat: +{0} waiter"),
            ("AddCustomer", 1, 4.2, "Guild Hall", "Room for +{0} customer at the counter"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 6.9, "Legendary Outfitter", "Every price x{0}"),
        ],
        "expandReward": ("Diamond", 250),
    },
    {
        "id": 5,
        "name": "Purrfect Cafe",
        "maxProductLevel": 50,
        "target_minutes": 65,
        "price0": 6, "price_step": 4.0, "upgrade_ratio": 1.0,
        "unlock0": 400, "unlock_step": 10.0, "cost_scale": 2.0,
        "products": [
            ("Coffee", "Coffee", 2.0, [1, 2], "Espresso Machine", "Latte Art"),
            ("Cupcake", "Cupcake", 2.5, [1, 2], "Convection Oven", "Sprinkles"),
            ("Donut", "Donut", 3.0, [1, 2], "Donut Fryer", "Glaze Station"),
            ("MilkShake", "Milk Shake", 3.5, [1, 2], "Turbo Blender", "Whipped Cream"),
            ("BubbleTea", "Bubble Tea", 4.0, [1, 2], "Pearl Cooker", "Brown Sugar Syrup"),
            ("Burger", "Burger", 5.0, [1, 2], "Double Grill", "Secret Sauce"),
            ("Submarine", "Submarine Sandwich", 6.0, [1, 2], "Bread Oven", "Triple Decker"),
        ],
        "upgrades": [
            ("AddChef", 1, 0.2, "Pastry Chef", "A chef cat joins the kitchen: +{0} chef"),
            ("AddCustomer", 1, 0.5, "Window Table", "Room for +{0} customer"),
            ("AddCasher", 1, 1.2, "Second Till", "A cashier cat joins: +{0} cashier"),
            ("IncreaseChefSpeed", SPEED_FACTOR, 1.5, "Non-slip Shoes", "Chefs walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Terrace", "Room for +{0} customer"),
            ("AddChef", 1, 2.5, "Line Cook", "Another chef cat: +{0} chef"),
            ("IncreaseCasherSpeed", SPEED_FACTOR, 3.2, "Roller Skates", "Cashiers walk x{0} faster"),
            ("AddChef", 1, 3.8, "Sous Chef", "Another chef cat: +{0} chef"),
            ("AddCasher", 1, 4.2, "Drive Window", "Another cashier cat: +{0} cashier"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 6.4, "Cafe of the Year", "Every price x{0}"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 6.75, "Cafe Chain", "Every price x{0}"),
        ],
        "expandReward": ("DiamondKey", 2),
    },
    {
        "id": 6,
        "name": "Sakura Street Stand",
        "maxProductLevel": 75,
        "target_minutes": 85,
        "price0": 7, "price_step": 4.0, "upgrade_ratio": 0.5,
        "unlock0": 500, "unlock_step": 10.0, "cost_scale": 1.97,
        "products": [
            ("Taiyaki", "Taiyaki", 2.0, [1, 2], "Fish Moulds", "Red Bean Filling"),
            ("Matcha", "Matcha", 2.5, [1, 2], "Bamboo Whisk", "Ceremonial Grade"),
            ("Takoyaki", "Takoyaki", 3.0, [1, 2], "Takoyaki Pan", "Bonito Flakes"),
            ("Dango", "Dango", 3.5, [1, 2, 3], "Skewer Rack", "Sweet Soy Glaze"),
            ("Dorayaki", "Dorayaki", 4.0, [1, 2, 3], "Copper Griddle", "Chestnut Filling"),
            ("Mochi", "Mochi", 4.5, [1, 2, 3], "Mochi Mallet", "Strawberry Daifuku"),
            ("Okonomiyaki", "Okonomiyaki", 6.0, [1, 2, 3], "Teppan Grill", "Osaka Style"),
        ],
        "upgrades": [
            ("AddChef", 1, 0.2, "Griddle Cook", "A chef cat joins the stand: +{0} chef"),
            ("AddCustomer", 1, 0.5, "Parking Spot", "+{0} cart can wait in line"),
            ("AddCasher", 1, 1.2, "Runner", "A cashier cat joins: +{0} cashier"),
            ("IncreaseChefSpeed", SPEED_FACTOR, 1.5, "Wooden Geta", "Chefs walk x{0} faster"),
            ("AddChef", 1, 2.5, "Night Market Cook", "Another chef cat: +{0} chef"),
            ("IncreaseCasherSpeed", SPEED_FACTOR, 3.2, "Lantern Path", "Cashiers walk x{0} faster"),
            ("AddChef", 1, 3.8, "Festival Cook", "Another chef cat: +{0} chef"),
            ("AddCustomer", 1, 4.2, "Second Lane", "+{0} cart can wait in line"),
            ("AddCasher", 1, 4.5, "Loading Crew", "Another cashier cat: +{0} cashier"),
            ("IncreaseChefSpeed", SPEED_FACTOR, 5.5, "Tatami Runway", "Chefs walk x{0} faster"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 6.9, "Festival Star", "Every price x{0}"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 7.6, "Talk of Kyoto", "Every price x{0}"),
        ],
        "expandReward": ("Diamond", 400),
    },
    {
        "id": 7,
        "name": "Grand Meow Diner",
        "maxProductLevel": 75,
        "target_minutes": 120,
        "price0": 8, "price_step": 4.0, "upgrade_ratio": 0.5,
        "unlock0": 600, "unlock_step": 10.0, "cost_scale": 2.31,
        "products": [
            ("IceCream", "Ice Cream", 2.0, [1, 2], "Soft Serve Machine", "Waffle Cones"),
            ("PanCake", "Pancake", 2.5, [1, 2], "Wide Griddle", "Maple Syrup"),
            ("HotDog", "Hot Dog", 3.0, [1, 2], "Roller Grill", "Jumbo Sausage"),
            ("Waffle", "Waffle", 3.5, [1, 2, 3], "Double Waffle Iron", "Berry Topping"),
            ("Macarons", "Macarons", 4.0, [1, 2, 3], "Piping Bags", "Rose Flavour"),
            ("RollCake", "Roll Cake", 4.5, [1, 2, 3], "Sponge Roller", "Chestnut Cream"),
            ("FruitSandwich", "Fruit Sandwich", 5.0, [1, 2, 3], "Bread Slicer", "Seasonal Fruit"),
            ("Pizza", "Pizza", 6.0, [1, 2, 3], "Stone Oven", "Extra Cheese"),
        ],
        "upgrades": [
            ("AddChef", 1, 0.2, "Grill Cook", "A chef cat joins the kitchen: +{0} chef"),
            ("AddCustomer", 1, 0.5, "Booth Seat", "Room for +{0} customer"),
            ("AddCasher", 1, 1.2, "Waitress", "A cashier cat joins: +{0} cashier"),
            ("IncreaseChefSpeed", SPEED_FACTOR, 1.5, "Kitchen Rollers", "Chefs walk x{0} faster"),
            ("AddCustomer", 1, 2.2, "Patio", "Room for +{0} customer"),
            ("AddChef", 1, 2.5, "Short-order Cook", "Another chef cat: +{0} chef"),
            ("IncreaseCasherSpeed", SPEED_FACTOR, 3.2, "Roller Skates", "Cashiers walk x{0} faster"),
            ("AddChef", 1, 3.8, "Pastry Chef", "Another chef cat: +{0} chef"),
            ("AddCasher", 1, 4.5, "Head Waiter", "Another cashier cat: +{0} cashier"),
            ("AddCustomer", 1, 5.2, "Rooftop Seats", "Room for +{0} customer"),
            ("AddCasher", 1, 6.9, "Pizza Runner", "Another cashier cat: +{0} cashier"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 7.9, "Michelin Paw", "Every price x{0}"),
            ("IncreaseAllProductCost", PRICE_FACTOR, 8.6, "World-famous Diner", "Every price x{0}"),
        ],
        "expandReward": ("Diamond", 600),
    },
]
