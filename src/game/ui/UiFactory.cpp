// Building screens in code.
#include "game/ui/UiFactory.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiVerticalLayout.h"
#include "game/core/GameUtilities.h"
#include "game/ui/AdjustCanvas.h"

namespace paw::game {

namespace {
// Borders of the sliced pictures of the art set, in their own pixels (= reference units).
const std::map<std::string, UiBorder>& Borders() {
    // Filled once, on first use, and constant afterwards, so references and iterators into it stay
    // valid for the rest of the run.
    static const std::map<std::string, UiBorder> borders = [] {
        auto all = [](float b) { return UiBorder{b, b, b, b}; };
        std::map<std::string, UiBorder> m{
            {"ui/panel", all(48)},
            {"ui/popup", all(40)},
            {"ui/row", all(36)},
            {"ui/slot", all(30)},
            {"ui/input", all(24)},
            {"ui/tag", all(20)},
            {"ui/tutorial_frame", all(40)},
            {"ui/counter", {36, 36, 30, 30}},
            {"ui/panel_header", {40, 40, 0, 0}},
            {"ui/bar_bg", {24, 24, 20, 20}},
            {"ui/bar_fill", {24, 24, 20, 20}},
            {"ui/bar_fill_gold", {24, 24, 20, 20}},
        };
        // An ability line keeps its tier's emblem on the left and its dots on the right.
        for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic"})
            m[std::string("rarity/") + rarity + "_row"] = {62, 66, 20, 20};
        // Adds nine entries, the plain, pressed and disabled picture of each family, for instance
        // ui/btn_green, ui/btn_green_pressed and ui/btn_green_disabled.
        for (const char* family : {"ui/btn_green", "ui/btn_orange", "ui/btn_blue"})
            for (const char* look : {"", "_pressed", "_disabled"}) m[std::string(family) + look] = all(40);
        return m;
    }();
    return borders;
}

// Both anchors meet in one point, so sizeDelta is the element's real size. Without a pivot of its
// own the element takes the anchor as pivot: anchored at {1, 1}, its top right corner is what
// position moves, and it lies inside the parent at {0, 0}.
void Place(UiRect& rect, const UiPlace& place) {
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot.value_or(place.anchor);
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}
}  // namespace

Ref<Canvas> UiFactory::MakeCanvas(SceneObject& parent, const std::string& name, int sortOrder) {
    SceneObject* object = parent.CreateChild(name);
    object->AddComponent<UiRect>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    object->AddComponent<AdjustCanvas>();
    return Ref<Canvas>(canvas);
}

// Gives the new object a UiRect straight away, so callers may fetch that component from a Node or
// Fill object without a null check, as ScrollWindow does.
SceneObject& UiFactory::Node(SceneObject& parent, const std::string& name, const UiPlace& place) {
    SceneObject* object = parent.CreateChild(name);
    Place(*object->AddComponent<UiRect>(), place);
    return *object;
}

SceneObject& UiFactory::Fill(SceneObject& parent, const std::string& name, float inset) {
    SceneObject* object = parent.CreateChild(name);
    object->AddComponent<UiRect>()->Stretch(inset);
    return *object;
}

UiBorder UiFactory::BorderOf(const std::string& sprite) {
    auto it = Borders().find(sprite);
    return it == Borders().end() ? UiBorder{} : it->second;
}

// The sprite's name alone decides whether it is sliced: a name found in Borders gets its border
// and keeps its corners when stretched, and others keep the component's default type. A new
// stretchable picture therefore needs an entry there.
UiImage& UiFactory::Image(SceneObject& object, const std::string& sprite, Color color) {
    auto* image = object.AddComponent<UiImage>();
    image->sprite = sprite;
    image->color = color;
    if (auto it = Borders().find(sprite); it != Borders().end()) {
        image->type = UiImageType::Sliced;
        image->border = it->second;
    }
    return *image;
}

UiImage& UiFactory::Solid(SceneObject& object, Color color) {
    auto* image = object.AddComponent<UiImage>();
    image->color = color;
    return *image;
}

UiImage& UiFactory::Picture(SceneObject& parent, const std::string& name, const std::string& sprite,
                            const UiPlace& place, bool preserveAspect) {
    UiImage& image = Image(Node(parent, name, place), sprite);
    // Keeping the aspect ratio is dropped for sliced pictures, which are meant to fill whatever
    // size they are given.
    image.preserveAspect = preserveAspect && image.type == UiImageType::Simple;
    // Pictures are decoration and must not catch taps meant for a button beneath them.
    image.raycastTarget = false;
    return image;
}

UiText& UiFactory::Label(SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                         const UiPlace& place, TextAlign align, Color color, bool bold) {
    auto* label = Node(parent, name, place).AddComponent<UiText>();
    label->text = text;
    label->fontSize = fontSize;
    label->align = align;
    label->verticalAlign = UiVerticalAlign::Middle;
    label->color = color;
    label->bold = bold;
    // Text too long for its box is shrunk, so place.size is a limit and fontSize the largest size
    // used. Translations or big numbers need no separate handling.
    label->overflow = UiTextOverflow::Shrink;
    return *label;
}

namespace {
// A button's picture and caption; the disabled picture exists for the families that have one.
SceneObject& ButtonLook(SceneObject& parent, const std::string& name, const std::string& family, const UiPlace& place,
                        const std::string& caption, float fontSize, std::string& disabled) {
    // Builds only the look and hands back the object, so that MakeButton and MakeUIButton can each
    // add their own component. The name of the disabled picture goes out through the last
    // parameter, empty when the family has none.
    SceneObject& object = UiFactory::Node(parent, name, place);
    const std::string sprite = "ui/" + family;
    UiFactory::Image(object, sprite);
    // The close buttons have no grey picture of their own: the tint shows them disabled.
    disabled = family.rfind("btn_", 0) == 0 || family == "round" ? sprite + "_disabled" : std::string();
    // The caption box is 24 narrower and 16 lower than the button and sits 4 above its centre: a
    // 300 by 100 button gets a 276 by 84 box. Without a caption no child is made.
    if (!caption.empty())
        UiFactory::Label(object, "Caption", caption, fontSize, {{0.5f, 0.5f}, {0, 4}, place.size - Vec2{24, 16}},
                         TextAlign::Center, UiColors::Light);
    return object;
}
}  // namespace

Button& UiFactory::MakeButton(SceneObject& parent, const std::string& name, const std::string& family,
                              const UiPlace& place, const std::string& caption, float fontSize) {
    std::string disabled;
    SceneObject& object = ButtonLook(parent, name, family, place, caption, fontSize, disabled);
    auto* button = object.AddComponent<Button>();
    button->pressedSprite = "ui/" + family + "_pressed";
    button->disabledSprite = disabled;
    // White leaves the pressed picture untinted, so the change of picture alone shows the press.
    button->pressedColor = Color::White();
    return *button;
}

UiDialog UiFactory::Dialog(SceneObject& root, Vec2 size, Vec2 offset, const std::string& title,
                           std::function<void()> onBackground, std::function<void()> onClose,
                           const std::string& titleName, float titleSize) {
    UiDialog dialog;
    root.AddComponent<UiAnimation>();  // the screen fades in when shown
    // The shade is made before the panel and so comes first among the children; it covers the
    // whole root, which makes a tap outside the panel land on its button.
    SceneObject& shade = Fill(root, "Background");
    Solid(shade, UiColors::Shade);
    dialog.background = shade.AddComponent<Button>();
    // Pressing the shade must not flash the whole screen, so its pressed colour equals its normal
    // one.
    dialog.background->pressedColor = dialog.background->normalColor;
    GameUtilities::AddListener(*dialog.background, std::move(onBackground));
    SceneObject& panel = Node(root, "Panel", {{0.5f, 0.5f}, offset, size});
    Image(panel, "ui/panel");
    dialog.panel = &panel;
    // The pivot follows the anchor at the panel's top edge, so the header rises 40 above the panel
    // and its remaining 70 overlap it. It ignores taps.
    SceneObject& header = Node(panel, "Header", {{0.5f, 1.0f}, {0, 40}, {640, 110}});
    Image(header, "ui/panel_header").raycastTarget = false;
    dialog.title = &Label(header, titleName, title, titleSize, {{0.5f, 0.5f}, {0, 4}, {560, 84}}, TextAlign::Center,
                          UiColors::Light);
    // Here the pivot is set to the centre, so the button's middle lies 20 in from the corner on
    // both axes. At 100 wide it reaches 30 beyond the panel's right and top edges.
    dialog.close = &MakeUIButton(panel, "CloseBtn", "close", {{1.0f, 1.0f}, {-20, -20}, {100, 100}, Vec2{0.5f, 0.5f}});
    dialog.close->AddListener(GameUtilities::Guarded(std::move(onClose)));
    return dialog;
}

// The UIButton counterpart of MakeButton, with the same look and picture names. It leaves the
// pressed colour at the component's default.
UIButton& UiFactory::MakeUIButton(SceneObject& parent, const std::string& name, const std::string& family,
                                  const UiPlace& place, const std::string& caption, float fontSize) {
    std::string disabled;
    SceneObject& object = ButtonLook(parent, name, family, place, caption, fontSize, disabled);
    auto* button = object.AddComponent<UIButton>();
    button->pressedSprite = "ui/" + family + "_pressed";
    button->disableSprite = disabled;
    return *button;
}

void UiFactory::Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

UiScrollList UiFactory::ScrollList(SceneObject& parent, const UiPlace& place, float rowWidth) {
    // ScrollWindow's content already fits its height to its children, so adding a layout is enough
    // to make the list grow. Three rows of 100 give 8 + 300 + 2 × 16 + 8 = 348.
    UiScrollList list = ScrollWindow(parent, place, rowWidth);
    auto* rows = list.content->AddComponent<UiVerticalLayout>();
    rows->spacing = 16.0f;
    rows->padding.top = 8.0f;
    rows->padding.bottom = 8.0f;
    rows->childAlignment = UiChildAlignment::UpperCenter;
    return list;
}

UiScrollList UiFactory::ScrollGrid(SceneObject& parent, const UiPlace& place, float width, Vec2 cell, Vec2 spacing,
                                   int columns) {
    // Only the height adapts to the cells, so width has to hold all columns: three cells of 200
    // with a spacing of 20 need 640.
    UiScrollList list = ScrollWindow(parent, place, width);
    auto* grid = list.content->AddComponent<UiGridLayout>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = UiGridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->padding.top = 24.0f;  // room for the marks that stand out of a cell's top
    grid->padding.bottom = 8.0f;
    grid->childAlignment = UiChildAlignment::UpperCenter;
    return list;
}

// The frame shared by lists and grids: a view holding a masked viewport with the content inside,
// and a scrollbar beside it. It adds no layout; the caller puts one on the returned content.
UiScrollList UiFactory::ScrollWindow(SceneObject& parent, const UiPlace& place, float contentWidth) {
    SceneObject& view = Node(parent, "ScrollView", place);
    auto* scroll = view.AddComponent<UiScrollView>();
    SceneObject& viewport = Fill(view, "Viewport");
    viewport.GetComponent<UiRect>()->SetOffsets({0, 0}, {-40, 0});  // the scrollbar's lane on the right
    viewport.AddComponent<UiMask>();
    Solid(viewport, Color{1, 1, 1, 0});  // empty space between rows takes drags too
    // Anchor and pivot are at the top centre, so the content starts at the viewport's top and
    // grows downwards. Its height of 0 is a placeholder that the size fitter replaces.
    SceneObject& content = Node(viewport, "Content", {{0.5f, 1.0f}, {0, 0}, {contentWidth, 0}});
    content.AddComponent<UiContentSizeFitter>()->verticalFit = UiFitMode::PreferredSize;
    SceneObject& track = Node(view, "Scrollbar", {{1.0f, 0.5f}, {-8, 0}, {20, 0}, Vec2{1.0f, 0.5f}});
    auto* lane = track.GetComponent<UiRect>();  // the lane runs the list's whole height
    // Replaces the point anchor set by Node with one stretched from bottom to top. sizeDelta.y
    // then counts relative to the parent: -20 in a view 600 high makes a lane of 580. At 20 wide
    // and 8 from the edge, it fits the 40 kept free by the viewport.
    lane->anchorMin = {1.0f, 0.0f};
    lane->anchorMax = {1.0f, 1.0f};
    lane->sizeDelta = {20.0f, -20.0f};
    Solid(track, Color::Hex(0x5B3A29, 0.18f));
    SceneObject& handle = Node(track, "Handle", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    Solid(handle, Color::Hex(0x5B3A29, 0.7f));
    auto* scrollbar = track.AddComponent<UiScrollbar>();
    scrollbar->handle = Ref<UiRect>(handle.GetComponent<UiRect>());
    // The scroll view works through these three links, so they are set once the viewport, content
    // and scrollbar have their components.
    scroll->viewport = Ref<UiRect>(viewport.GetComponent<UiRect>());
    scroll->content = Ref<UiRect>(content.GetComponent<UiRect>());
    scroll->scrollbar = Ref<UiScrollbar>(scrollbar);
    return {&view, scroll, &content};
}

}  // namespace paw::game
