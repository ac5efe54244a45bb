// The collection screen's layout: the worn slots, the merge sections and the list.
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/ui/CosmeticMergeConfirm.h"
#include "game/ui/CosmeticMergeResult.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Sizes and positions are in the canvas's own units. Positions under a top anchor count downwards
// as negative numbers, which is why the offsets below are negative.
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 1740.0f;
constexpr float kSectionWidth = 940.0f;
constexpr float kSectionHeight = 640.0f;
constexpr float kSectionTop = -60.0f;
// Works out at -60 - 640 - 10 = -710. The list starts 10 below the section area, so it keeps its
// place whichever section is shown.
constexpr float kListTop = kSectionTop - kSectionHeight - 10.0f;
constexpr float kTile = CosmeticItemUI::kSize;
constexpr float kTileGap = 24.0f;
constexpr int kColumns = 4;
constexpr float kMergeTile = 180.0f;

// The equip, about and merge sections get this same rectangle. They would overlap if two were
// active together, so whoever shows one has to hide the others.
SceneObject& Section(SceneObject& panel, const std::string& name) {
    return UiFactory::Node(panel, name, {{0.5f, 1.0f}, {0, kSectionTop}, {kSectionWidth, kSectionHeight}});
}

// Places text from the parent's top centre and sets Shrink overflow, so long names and translated
// captions have to fit the box given here. The returned reference lets a caller add wrapping or a
// colour.
UiText& Caption(SceneObject& parent, const std::string& name, const std::string& text, float size, Vec2 at, Vec2 box,
                TextAlign align = TextAlign::Center) {
    UiText& label = UiFactory::Label(parent, name, text, size, {{0.5f, 1.0f}, at, box}, align);
    label.overflow = UiTextOverflow::Shrink;
    return label;
}
}  // namespace

// The component is added before anything else because the Build helpers store their Refs in its
// fields. The detail, statistics, help, confirm and result panels are children of the root, not of
// the dialog's panel, so they are laid out independently of popupObj.
CosmeticUI& CosmeticUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "CosmeticUI");
    auto* ui = root.AddComponent<CosmeticUI>();
    ui->UIName = "CosmeticUI";
    Ref<CosmeticUI> self(ui);
    // Holds a Ref and tests it at the time of the press, so a press that finds the screen gone
    // does nothing. It is passed twice below, so both ways out of the dialog lead to Back.
    auto back = [self] {
        if (self) self->Back();
    };
    UiDialog dialog = UiFactory::Dialog(root, {kPanelWidth, kPanelHeight}, {0, -40}, "Closet", back, back);
    ui->bgClose = Ref<Button>(dialog.background);
    ui->backBtn = Ref<UIButton>(dialog.close);
    ui->titleText = Ref<UiText>(dialog.title);
    ui->popupObj = Ref<SceneObject>(dialog.panel);
    SceneObject& panel = *dialog.panel;
    ui->BuildEquipSection(panel);
    ui->BuildMergeSections(panel);
    ui->BuildList(panel);
    ui->BuildInfoPanel(root);
    ui->BuildStatsPanel(root);
    ui->BuildMergeHelp(root);
    ui->mergeConfirm = Ref<CosmeticMergeConfirm>(&CosmeticMergeConfirm::Build(root));
    ui->mergeResult = Ref<CosmeticMergeResult>(&CosmeticMergeResult::Build(root));
    // Switched off last, once the whole tree exists, so the caller receives a hidden screen.
    root.SetActive(false);
    return *ui;
}

void CosmeticUI::BuildEquipSection(SceneObject& panel) {
    SceneObject& section = Section(panel, "EquipSection");
    equipSection = Ref<SceneObject>(&section);
    // `tile` points at the member to fill, so one loop can build the three slots. The array order
    // is the order on screen from left to right.
    struct Slot {
        const char* name;
        const char* caption;
        Ref<CosmeticItemUI>* tile;
    };
    const Slot slots[] = {{"HatSlot", "Hat", &hatEquipItem},
                          {"ClothSlot", "Clothes", &clothEquipItem},
                          {"UtensilSlot", "Utensil", &utensilEquipItem}};
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the middle slot: i = 0, 1, 2 gives x = -300, 0, 300. With frames 236
        // wide that leaves 64 between neighbours.
        const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
        SceneObject& frame = UiFactory::Node(section, fmt::format("{}Frame", slots[i].name),
                                             {{0.5f, 1.0f}, {x, -10}, {236, 236}, Vec2{0.5f, 1.0f}});
        UiFactory::Image(frame, "ui/slot").raycastTarget = false;
        // No field keeps this label. It stays in the frame, and the slot's tile is built after it
        // at the same centre.
        UiFactory::Label(frame, "Empty", "Empty", 34, {{0.5f, 0.5f}, {0, 0}, {200, 60}}, TextAlign::Center,
                         UiColors::Muted);
        *slots[i].tile = Ref<CosmeticItemUI>(&CosmeticItemUI::Build(frame, slots[i].name, {0.5f, 0.5f}, {0, 0}));
        Caption(section, fmt::format("{}Caption", slots[i].name), slots[i].caption, 36, {x, -256}, {260, 50});
    }

    SceneObject& income = UiFactory::Node(section, "Income", {{0.5f, 1.0f}, {0, -330}, {900, 110}});
    UiFactory::Image(income, "ui/row").raycastTarget = false;
    UiFactory::Label(income, "Caption", "Income from worn items", 36, {{0.0f, 0.5f}, {40, 0}, {560, 60}},
                     TextAlign::Left);
    // "+0%" is the text for wearing nothing; UpdateIncomeTotalText is there to replace it through
    // incomeTotalText.
    UiText& total = UiFactory::Label(income, "IncomeTotal", "+0%", 56, {{1.0f, 0.5f}, {-40, 0}, {260, 80}},
                                     TextAlign::Right, UiColors::Green);
    total.overflow = UiTextOverflow::Shrink;
    incomeTotalText = Ref<UiText>(&total);

    // The listeners outlive this call, so they capture a Ref they can test instead of `this`.
    Ref<CosmeticUI> self(this);
    statInfoBtn = Ref<UIButton>(&UiFactory::MakeUIButton(section, "StatInfoBtn", "btn_blue",
                                                         {{0.5f, 1.0f}, {-220, -480}, {400, 120}}, "Abilities", 44));
    statInfoBtn->AddListener(GameUtilities::Guarded([self] {
        if (!self) return;
        // Existing() may give null, in which case the press is silent but still opens the panel.
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
        self->OpenStatInfo();
    }));
    mergeBtn = Ref<UIButton>(&UiFactory::MakeUIButton(section, "MergeBtn", "btn_orange",
                                                      {{0.5f, 1.0f}, {220, -480}, {400, 120}}, "Merge", 44));
    mergeBtn->AddListener(GameUtilities::Guarded([self] {
        if (!self) return;
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
        // Merging is a mode of this same screen: the button reopens it as the picker instead of
        // opening another dialog.
        self->OpenPopup(true);
    }));
}

// Builds the two faces of merge mode: the hint shown before an item is chosen, and the four tiles
// with the preview and the Merge button. Both start hidden.
void CosmeticUI::BuildMergeSections(SceneObject& panel) {
    SceneObject& about = Section(panel, "AboutMergeSection");
    aboutMergeSection = Ref<SceneObject>(&about);
    UiText& intro = Caption(about, "Intro",
                            "Pick the item to keep. Two more of the same kind, rarity and quality merge into it and "
                            "raise it one step.",
                            42, {0, -60}, {860, 260});
    intro.wordWrap = true;
    Caption(about, "Ladder", "Common > Uncommon > Rare > Epic > Legendary > Mystic", 32, {0, -380}, {900, 60}).color =
        UiColors::Muted;

    Ref<CosmeticUI> self(this);
    // Hangs on the panel and not on a section, so it can stay visible in both faces of merge mode.
    // For the same reason hiding the sections does not hide it, and it needs its own SetActive.
    mergeInfoBtn = Ref<UIButton>(&UiFactory::MakeUIButton(panel, "MergeInfoBtn", "round",
                                                          {{0.0f, 1.0f}, {20, -20}, {100, 100}, Vec2{0.5f, 0.5f}}));
    UiFactory::Label(mergeInfoBtn->object(), "Caption", "?", 60, {{0.5f, 0.5f}, {0, 2}, {80, 80}});
    mergeInfoBtn->AddListener(GameUtilities::Guarded([self] {
        if (!self) return;
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
        self->OpenMergeInfo();
    }));

    SceneObject& merge = Section(panel, "MergeSection");
    mergeSection = Ref<SceneObject>(&merge);
    struct Place {
        const char* name;
        const char* caption;
        float x;
        Ref<CosmeticItemUI>* tile;
    };
    // The centres are 230 apart and the tiles 180 wide, which leaves gaps of 50 for the signs
    // between them.
    const Place tiles[] = {{"MainItem", "Keep", -345, &mainItem},
                           {"Food1Item", "Add", -115, &food1Item},
                           {"Food2Item", "Add", 115, &food2Item},
                           {"CombineItem", "Becomes", 345, &combineItem}};
    // The tile is placed by its centre: y = -20 - 180 / 2 = -110, so it spans -20 to -200 and its
    // caption at -205 fits right below.
    for (const Place& p : tiles) {
        *p.tile = Ref<CosmeticItemUI>(
            &CosmeticItemUI::Build(merge, p.name, {0.5f, 1.0f}, {p.x, -20 - kMergeTile / 2}, kMergeTile));
        Caption(merge, fmt::format("{}Caption", p.name), p.caption, 30, {p.x, -205}, {200, 40});
    }
    // The signs sit halfway between neighbouring tiles: (-345 - 115) / 2 = -230, then 0, and 230
    // for the equals sign. Moving a tile means moving these as well.
    for (float x : {-230.0f, 0.0f}) Caption(merge, "Plus", "+", 60, {x, -80}, {50, 70});
    Caption(merge, "Equals", "=", 60, {230, -80}, {50, 70});

    combineNameText = Ref<UiText>(&Caption(merge, "CombineName", "", 44, {0, -255}, {860, 56}));
    SceneObject& income = UiFactory::Node(merge, "Income", {{0.5f, 1.0f}, {0, -318}, {700, 60}});
    UiFactory::Label(income, "Caption", "Income", 34, {{0.0f, 0.5f}, {10, 0}, {240, 56}}, TextAlign::Left);
    UiText& incomeLine = UiFactory::Label(income, "IncomeText", "", 40, {{1.0f, 0.5f}, {-10, 0}, {440, 56}},
                                          TextAlign::Right, UiColors::Green);
    incomeLine.overflow = UiTextOverflow::Shrink;
    incomeText = Ref<UiText>(&incomeLine);

    struct Tier {
        const char* name;
        const char* caption;
        const char* row;
        Ref<SceneObject>* object;
    };
    // One tag per ability tier, plus one for the rarities below Rare, which have no ability.
    const Tier tiers[] = {{"NoAbility", "No ability below Rare", "rarity/Common_row", &noAbility},
                          {"RareAbility", "Rare ability", "rarity/Rare_row", &rareAbility},
                          {"EpicAbility", "Epic ability", "rarity/Epic_row", &epicAbility},
                          {"LegendAbility", "Legendary ability", "rarity/Legendary_row", &legendAbility},
                          {"MysticAbility", "Mystic ability", "rarity/Mystic_row", &mysticAbility}};
    for (const Tier& t : tiers) {
        // The five tags share one spot, and nothing here chooses between them. Before the section
        // is shown, one has to be left active and the other four hidden.
        SceneObject& tag = UiFactory::Node(merge, t.name, {{0.5f, 1.0f}, {0, -388}, {520, 56}});
        UiFactory::Image(tag, t.row).raycastTarget = false;
        UiFactory::Label(tag, "Text", t.caption, 30, {{0.5f, 0.5f}, {20, 0}, {380, 48}});
        *t.object = Ref<SceneObject>(&tag);
    }
    UiText& ability = Caption(merge, "AbilityText", "", 32, {0, -450}, {880, 76});
    ability.wordWrap = true;
    abilityText = Ref<UiText>(&ability);

    // Ends at -528 - 110 = -638, just inside the section's 640. Another row above it would push it
    // into the list.
    combineBtn = Ref<UIButton>(
        &UiFactory::MakeUIButton(merge, "CombineBtn", "btn_green", {{0.5f, 1.0f}, {0, -528}, {420, 110}}, "Merge", 48));
    // The press goes to OnCombineConfirm, which asks first; the merge itself is left to Combine.
    combineBtn->AddListener(GameUtilities::Guarded([self] {
        if (!self) return;
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
        self->OnCombineConfirm();
    }));
    about.SetActive(false);
    merge.SetActive(false);
    mergeInfoBtn->object().SetActive(false);
}

// Makes the scrolling grid, its tile template and the text for an empty list. It adds nothing to
// `items`.
void CosmeticUI::BuildList(SceneObject& panel) {
    // One gap fewer than there are columns: four tiles and three gaps of 24.
    const float width = kColumns * kTile + (kColumns - 1) * kTileGap;
    // kListTop is negative, so adding it takes away the part above the list: 1740 - 710 - 30 =
    // 1000, with 30 left free at the panel's bottom.
    UiScrollList list = UiFactory::ScrollGrid(panel, {{0.5f, 1.0f}, {0, kListTop}, {960, kPanelHeight + kListTop - 30}},
                                              width, {kTile, kTile}, {kTileGap, kTileGap}, kColumns);
    scrollView = Ref<UiScrollView>(list.scroll);
    container = Ref<SceneObject>(list.content);
    // The template already has the name of tile 0 and stays inactive, so no blank tile shows
    // before the list is filled.
    SceneObject& first = CosmeticItemUI::Build(*list.content, "CosmeticItem_0", {0.5f, 0.5f}, {0, 0}).object();
    first.SetActive(false);
    itemObj = Ref<SceneObject>(&first);
    // A child of the view, not of the scrolled content, so it takes no grid cell and does not move
    // with the tiles.
    UiText& empty = UiFactory::Label(*list.view, "EmptyText", "", 38, {{0.5f, 1.0f}, {-20, -120}, {820, 200}},
                                     TextAlign::Center, UiColors::Muted);
    empty.wordWrap = true;
    emptyListText = Ref<UiText>(&empty);
}

}  // namespace paw::game
