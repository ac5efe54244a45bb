// UiFactory: how the game's screens are put together in code — objects with a UiRect placed by
// anchor, pictures of the UI art set (with their nine-slice borders), labels in the game's type,
// buttons with their three looks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ui/UIButton.h"

namespace paw {
class SceneObject;
}

namespace paw {
class UiScrollView;
}

namespace paw::game {

/// The interface's colours.
struct UiColors {
    static constexpr Color Ink = Color::Hex(0x5B3A29);
    static constexpr Color Light = Color::Hex(0xFFF8EC);
    static constexpr Color Gold = Color::Hex(0xFFD54A);
    static constexpr Color Green = Color::Hex(0x3FA34D);
    static constexpr Color Muted = Color::Hex(0x8C7462);
    static constexpr Color Shade = Color::Hex(0x1E1420, 0.62f);
};

/// Where a rectangle hangs in its parent: a point of the parent (anchor) and the same point of the
/// rectangle (pivot), so {0.5, 1} hangs a rectangle from the middle of the parent's top edge.
struct UiPlace {
    UiPlace(Vec2 anchorAt, Vec2 positionAt, Vec2 sizeOf, std::optional<Vec2> pivotAt = std::nullopt)
        : anchor(anchorAt), position(positionAt), size(sizeOf), pivot(pivotAt) {}

    Vec2 anchor;
    Vec2 position;
    Vec2 size;
    /// The rectangle's own point put at the anchor; the anchor itself when not set.
    std::optional<Vec2> pivot;
};

/// The parts of a dialog: a shade over everything that closes it when pressed, a panel with a
/// ribbon title and a close button on its corner.
struct UiDialog {
    Button* background = nullptr;
    SceneObject* panel = nullptr;
    UiText* title = nullptr;
    UIButton* close = nullptr;
};

/// A scrolling list: its window (`view`), the scroll view on it and the `content` the rows go in,
/// laid out top to bottom and as tall as they are.
struct UiScrollList {
    SceneObject* view = nullptr;
    UiScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
};

class UiFactory {
public:
    /// A child canvas of the interface's reference size, adjusted to the screen's shape; a higher
    /// `sortOrder` draws over and takes the pointer before a lower one.
    static Ref<Canvas> MakeCanvas(SceneObject& parent, const std::string& name, int sortOrder);
    /// A child with a UiRect placed as told.
    static SceneObject& Node(SceneObject& parent, const std::string& name, const UiPlace& place);
    /// A child that fills its parent, less `inset` on every side.
    static SceneObject& Fill(SceneObject& parent, const std::string& name, float inset = 0.0f);

    /// A picture of the art set ("ui/panel", "icons/Gold") on `object`; sliced when the art set
    /// gives the picture borders.
    static UiImage& Image(SceneObject& object, const std::string& sprite, Color color = Color::White());
    /// A plain colour filling the object.
    static UiImage& Solid(SceneObject& object, Color color);
    /// A child picture placed as told.
    static UiImage& Picture(SceneObject& parent, const std::string& name, const std::string& sprite,
                            const UiPlace& place, bool preserveAspect = true);

    /// A text child placed as told, in the interface's ink unless told.
    static UiText& Label(SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                         const UiPlace& place, TextAlign align = TextAlign::Center, Color color = UiColors::Ink,
                         bool bold = true);

    /// A button of one of the art set's families ("btn_green", "btn_orange", "btn_blue", "round",
    /// "close"): its picture, its pressed and disabled pictures, and an optional centred caption.
    static Button& MakeButton(SceneObject& parent, const std::string& name, const std::string& family,
                              const UiPlace& place, const std::string& caption = {}, float fontSize = 44.0f);

    /// The same with press feedback (UIButton: a larger scale while held, the pressed picture).
    static UIButton& MakeUIButton(SceneObject& parent, const std::string& name, const std::string& family,
                                  const UiPlace& place, const std::string& caption = {}, float fontSize = 44.0f);

    /// A dialog under `root` (a full-screen object): the shade, a `size` panel `offset` from the
    /// middle titled `title` (its text object named `titleName`), the close button. The shade and
    /// the close button run their actions behind the click guard.
    static UiDialog Dialog(SceneObject& root, Vec2 size, Vec2 offset, const std::string& title,
                           std::function<void()> onBackground, std::function<void()> onClose,
                           const std::string& titleName = "Title", float titleSize = 52.0f);

    /// A list of rows `rowWidth` wide, 16 apart, that scrolls by wheel and by drag inside a window
    /// placed as told, with a scrollbar in a lane on its right.
    static UiScrollList ScrollList(SceneObject& parent, const UiPlace& place, float rowWidth);
    /// The same window with its content `width` wide laid out in a grid of `columns` cells of
    /// `cell`, `spacing` apart, filled row by row.
    static UiScrollList ScrollGrid(SceneObject& parent, const UiPlace& place, float width, Vec2 cell, Vec2 spacing,
                                   int columns);

    /// Shows or hides an object that may be gone already.
    static void Show(const Ref<SceneObject>& object, bool shown);

    /// The nine-slice borders of an art-set picture; none for a picture drawn whole.
    static UiBorder BorderOf(const std::string& sprite);

private:
    /// A scrolling window with its scrollbar and a content as tall as it needs, not yet laid out.
    static UiScrollList ScrollWindow(SceneObject& parent, const UiPlace& place, float contentWidth);
};

}  // namespace paw::game
