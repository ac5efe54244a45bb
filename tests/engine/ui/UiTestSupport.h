// Shared scaffolding of the UI tests: a renderer that records what it is asked to draw, and a
// fixture with a canvas and helpers to place elements on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace paw::test {

/// Records every command since Begin (clips too) and counts text measures. Text is measured as
/// 0.5 × size per byte wide and 1.2 × size tall; every sprite but "missing" is 200 × 100 pixels.
class DrawLog final : public Renderer {
public:
    enum class Kind { Sprite, Shape, Text, Geometry, PushClip, PopClip };
    struct Command {
        Kind kind = Kind::Sprite;
        SpriteDraw sprite{};
        ShapeDraw shape{};
        TextDraw text{};
        GeometryDraw geometry{};
        Rect clip{};
    };

    explicit DrawLog(Vec2 size = {540, 960}) : size_(size) {}

    Vec2 ScreenSize() const override { return size_; }
    void Begin(Color) override { commands.clear(); }
    void Draw(const SpriteDraw& d) override { Record(Kind::Sprite).sprite = d; }
    void Draw(const ShapeDraw& d) override { Record(Kind::Shape).shape = d; }
    void Draw(const TextDraw& d) override { Record(Kind::Text).text = d; }
    void DrawGeometry(const GeometryDraw& d) override { Record(Kind::Geometry).geometry = d; }
    void PushClip(const Rect& r) override { Record(Kind::PushClip).clip = r; }
    void PopClip() override { Record(Kind::PopClip); }
    void Present() override {}
    Vec2 MeasureText(const std::string& text, float pixelSize, bool) override {
        ++measures;
        return {static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize * 1.2f};
    }
    std::optional<Vec2> SpriteSize(const std::string& sprite) override {
        if (sprite == "missing") return std::nullopt;
        return Vec2{200, 100};
    }
    bool SavePng(const std::string&, std::string&) override { return false; }

    Command& Record(Kind kind) {
        commands.emplace_back();
        commands.back().kind = kind;
        return commands.back();
    }

    std::vector<TextDraw> Texts() const {
        std::vector<TextDraw> out;
        for (auto& c : commands)
            if (c.kind == Kind::Text) out.push_back(c.text);
        return out;
    }

    std::vector<Command> commands;
    int measures = 0;

private:
    Vec2 size_;
};

/// A scene with one canvas (reference 1080×1920, matching the width) on a 540×960 screen, so a
/// reference unit is half a screen pixel.
class UiTest : public EngineTest {
public:
    UiTest() {
        Screen::width = 540;
        Screen::height = 960;
        canvasObject = scene.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<UiRect>();
    }
    ~UiTest() override {
        Screen::width = 540;
        Screen::height = 960;
    }

    /// A child of `parent` (the canvas when null) with point anchors at `anchor`, its pivot at
    /// `pivot`, `position` from the anchor and the given size.
    SceneObject* Element(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr,
                         Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
        SceneObject* o = scene.CreateObject(name, parent ? parent : canvasObject);
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = anchor;
        r->pivot = pivot;
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return o;
    }

    SceneObject* canvasObject;
    Canvas* canvas;
};

}  // namespace paw::test
