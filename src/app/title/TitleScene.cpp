// The title scene, built in code: a little shop wall, the name, a paw to tap and spinning coins.
#include "app/title/TitleScene.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/title/CoinSpin.h"
#include "app/title/PawPress.h"
#include "engine/core/Scene.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sched/Tween.h"

namespace paw::app {

namespace {
// Returns the renderer so that a caller can set what the parameters leave out, such as the corner
// radius.
ShapeRenderer* AddShape(SceneObject& parent, const std::string& name, ShapeKind kind, Vec2 pos, Vec2 size, Color color,
                        int order) {
    SceneObject* o = parent.CreateChild(name);
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = kind;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

TextRenderer* AddText(SceneObject& parent, const std::string& name, const std::string& text, Vec2 pos, float size,
                      Color color, bool bold, int order) {
    SceneObject* o = parent.CreateChild(name);
    o->transform().SetLocalPosition(pos);
    auto* t = o->AddComponent<TextRenderer>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    t->sortingOrder = order;
    return t;
}

// The backdrop reaches past the 9:16 view above and below (to ±7 world units), for the taller view
// of a narrower screen (CameraManager::FittedHalfHeight).
void BuildBackdrop(SceneObject& root) {
    SceneObject* shop = root.CreateChild("Backdrop");
    // Spans y 4.8 to 7.0 and so overlaps the wall, which ends at 4.9; the higher order puts the
    // roof in front there.
    AddShape(*shop, "Roof", ShapeKind::Rect, {0, 5.9f}, {6.0f, 2.2f}, Color::Hex(0x8D5A3B), -19);
    AddShape(*shop, "Wall", ShapeKind::Rect, {0, 1.2f}, {6.0f, 7.4f}, Color::Hex(0xF7DDB8), -20);
    AddShape(*shop, "Floor", ShapeKind::Rect, {0, -4.55f}, {6.0f, 4.9f}, Color::Hex(0xC48A5C), -20);
    for (int i = 0; i < 6; ++i)  // floor boards
        AddShape(*shop, "Board", ShapeKind::Rect, {-2.5f + static_cast<float>(i), -4.55f}, {0.04f, 4.9f},
                 Color::Hex(0xA9724A), -19);
    AddShape(*shop, "Awning", ShapeKind::Rect, {0, 4.45f}, {6.0f, 0.7f}, Color::Hex(0xD9534F), -18);
    // Stripes half a unit wide at steps of one unit leave equal bands of the red awning between
    // them.
    for (int i = 0; i < 6; ++i)  // awning stripes
        AddShape(*shop, "Stripe", ShapeKind::Rect, {-2.5f + static_cast<float>(i), 4.45f}, {0.5f, 0.7f},
                 Color::Hex(0xFFF3E0), -17);
    AddShape(*shop, "Shelf", ShapeKind::RoundedRect, {0, 0.05f}, {4.4f, 0.16f}, Color::Hex(0x8D5A3B), -16);
    const Color potions[] = {Color::Hex(0x5BC0EB), Color::Hex(0xE4572E), Color::Hex(0x9BC53D),
                             Color::Hex(0xB56FD6), Color::Hex(0xF4B942), Color::Hex(0x4ECDC4)};
    for (int i = 0; i < 6; ++i) {
        // Six bottles from x = -2.0 to 2.0. Their bottom, 0.38 - 0.25 = 0.13, is the top of the
        // shelf, 0.05 + 0.08, and each cork starts at 0.63, where its bottle ends; moving one
        // means moving the others.
        float bx = -2.0f + 0.8f * static_cast<float>(i);
        AddShape(*shop, "Bottle", ShapeKind::RoundedRect, {bx, 0.38f}, {0.36f, 0.5f}, potions[i], -15)->cornerRadius =
            0.12f;
        AddShape(*shop, "Cork", ShapeKind::Rect, {bx, 0.69f}, {0.14f, 0.12f}, Color::Hex(0x8D5A3B), -15);
    }
    AddShape(*shop, "Counter", ShapeKind::RoundedRect, {0, -2.35f}, {5.0f, 0.9f}, Color::Hex(0x7A4A2E), -14)
        ->cornerRadius = 0.15f;
    AddShape(*shop, "CounterTop", ShapeKind::RoundedRect, {0, -1.95f}, {5.2f, 0.22f}, Color::Hex(0x9C6440), -13);
}

void BuildPaw(SceneObject& root, TextRenderer* counter) {
    // Two nested objects keep two animations apart: the holder carries the 0.8 scale and the bob,
    // the paw inside it takes the taps and the squish. On a single object the squish would end at
    // scale 1.0 instead of 0.8, and its KillAll would stop the bob for good.
    SceneObject* holder = root.CreateChild("PawHolder");
    holder->transform().SetLocalPosition({0, 1.55f});
    holder->transform().SetLocalScale({0.8f, 0.8f});
    SceneObject* paw = holder->CreateChild("Paw");
    const Color pad = Color::Hex(0xF28C8C);
    AddShape(*paw, "Pad", ShapeKind::Ellipse, {0, -0.2f}, {1.35f, 1.1f}, pad, 2);
    const Vec2 toes[] = {{-0.72f, 0.55f}, {-0.26f, 0.92f}, {0.26f, 0.92f}, {0.72f, 0.55f}};
    for (Vec2 t : toes) AddShape(*paw, "Toe", ShapeKind::Ellipse, t, {0.42f, 0.52f}, pad, 2);
    // One circle stands for the whole paw: with the offset it reaches from y = -0.9 to 1.3, past
    // the pad's bottom at -0.75 and the upper toes' top at 1.18. It sits on the same object as
    // PawPress, which handles the click.
    auto* collider = paw->AddComponent<CircleCollider2D>();
    collider->radius = 1.1f;
    collider->offset = {0, 0.2f};
    auto* press = paw->AddComponent<PawPress>();
    press->counter = counter;
    Tween::MoveLocal(*holder, {0, 1.7f}, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuildCoins(SceneObject& root) {
    SceneObject* coins = root.CreateChild("Coins");
    const float xs[] = {-2.2f, -1.4f, 1.4f, 2.2f};
    for (int i = 0; i < 4; ++i) {
        SceneObject* coin = coins->CreateChild("Coin");
        float x = xs[i];
        coin->transform().SetLocalPosition({x, -1.55f});
        AddShape(*coin, "Rim", ShapeKind::Ellipse, {}, {0.46f, 0.46f}, Color::Hex(0xE0A526), 4);
        AddShape(*coin, "Face", ShapeKind::Ellipse, {}, {0.34f, 0.34f}, Color::Hex(0xF8D25C), 5);
        // The spin squeezes the coin object, so rim and face narrow together as its children. The
        // phase is in radians, 0.7 apart, so that the four coins do not turn edge-on at the same
        // moment.
        auto* spin = coin->AddComponent<CoinSpin>();
        spin->phase = static_cast<float>(i) * 0.7f;
        // The target repeats the coin's own x, so the hop is purely vertical, from -1.55 to -1.25;
        // the delays of 0 to 0.36 seconds make it run along the row.
        Tween::MoveLocal(*coin, {x, -1.25f}, 0.55f)
            .SetEase(Ease::OutQuad)
            .SetDelay(static_cast<float>(i) * 0.12f)
            .SetLoops(-1, LoopType::Yoyo);
    }
}
// The message panel sits on the floor, where the hint is; it fits this many characters a line.
constexpr size_t kMessageColumns = 34;
// Used for the text and for the panel's height in ShowTitleMessage, so the two change together.
constexpr float kMessageFont = 0.25f;
constexpr float kMessageY = -3.55f;

void BuildMessage(SceneObject& root) {
    SceneObject* message = root.CreateChild("LoadingMessage");
    message->transform().SetLocalPosition({0, kMessageY});
    AddShape(*message, "Panel", ShapeKind::RoundedRect, {}, {5.0f, 1.0f}, Color::Hex(0xFFF3E0), 11)->cornerRadius =
        0.18f;
    auto* text = message->AddComponent<TextRenderer>();
    text->fontSize = kMessageFont;
    text->color = Color::Hex(0x8E2A22);
    text->bold = true;
    text->sortingOrder = 12;
    // Hidden until ShowTitleMessage has a text for it; that function finds the object and its
    // panel by the names given here.
    message->SetActive(false);
}
}  // namespace

// Fills each line greedily. With width 10, "the shop is shut" becomes "the shop" and "is shut",
// since adding "is" would need 8 + 1 + 2 = 11. Reading by words also turns runs of spaces and line
// breaks in the input into single spaces; an input without words gives an empty string.
std::string WrapText(const std::string& text, size_t width) {
    std::istringstream words(text);
    std::string word, line, out;
    while (words >> word) {
        // The empty-line check lets a word longer than the width through without first writing out
        // a blank line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The loop writes a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

void ShowTitleMessage(SceneObject& title, const std::string& text) {
    SceneObject* message = title.FindInChildren("LoadingMessage", true);
    if (!message) return;
    // The hint is optional, unlike the message object: without it the panel still works.
    SceneObject* hint = title.FindInChildren("Hint", true);
    if (text.empty()) {
        message->SetActive(false);
        if (hint) hint->SetActive(true);
        return;
    }
    std::string wrapped = WrapText(text, kMessageColumns);
    // WrapText puts line breaks only between lines, hence one more line than breaks.
    auto lines = static_cast<float>(std::count(wrapped.begin(), wrapped.end(), '\n') + 1);
    if (auto* t = message->GetComponent<TextRenderer>()) t->text = wrapped;
    // The panel grows with the text: each line takes 0.25 * 1.25 = 0.3125 units plus 0.4 of margin
    // in all, so one line gives 0.7125 and three give 1.3375.
    if (SceneObject* panel = message->FindInChildren("Panel", true))
        if (auto* shape = panel->GetComponent<ShapeRenderer>())
            shape->size = {5.0f, lines * kMessageFont * 1.25f + 0.4f};
    message->SetActive(true);
    // Hint and panel share the same spot at y = -3.55, so just one of them is shown at a time.
    if (hint) hint->SetActive(false);
}

SceneObject* BuildTitleScene(Scene& scene) {
    SceneObject* root = scene.CreateObject("Title");

    BuildBackdrop(*root);
    const Color ink = Color::Hex(0x5B3A29);
    // Sized to fit within the 9:16 width, which the camera keeps in view on every phone.
    AddText(*root, "Name", "Pawmporium", {0, 3.5f}, 0.54f, ink, true, 10);
    AddText(*root, "Tagline", "cats run a chain of seven shops", {0, 2.95f}, 0.24f, ink, false, 10);
    SceneObject* cat = root->CreateChild("Shopkeeper");
    cat->transform().SetLocalPosition({0, -1.2f});
    auto* catSprite = cat->AddComponent<SpriteRenderer>();
    catSprite->sprite = "title/cat";
    catSprite->size = {1.7f, 1.7f};
    // In front of the shelf (-16) but behind the counter (-14) and its top (-13), which cover the
    // cat where they overlap it.
    catSprite->sortingOrder = -15;
    // The hint doubles as the tap counter: PawPress overwrites its text, so it has to exist before
    // BuildPaw is given it.
    TextRenderer* counter = AddText(*root, "Hint", "Tap the paw", {0, -3.55f}, 0.34f, Color::Hex(0xFFF3E0), true, 10);
    Tween::Fade(counter->object(), 0.35f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    BuildPaw(*root, counter);
    BuildCoins(*root);
    BuildMessage(*root);
    return root;
}

}  // namespace paw::app
