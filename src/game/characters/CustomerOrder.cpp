// The order bubble.
#include "game/characters/CustomerOrder.h"

#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Time.h"
#include "game/core/LocalDataManager.h"

namespace paw::game {

SceneObject& CustomerOrder::Root() { return canvas ? *canvas : object(); }

bool CustomerOrder::Showing() const { return (canvas ? *canvas : object()).activeSelf(); }

void CustomerOrder::Hide() { Root().SetActive(false); }

void CustomerOrder::SetCustomerProduct(const std::map<ProductType, int>& orders) {
    Root().SetActive(true);
    size_t k = 0;
    // The map's order decides which entry a product gets. Products beyond the last entry are not
    // shown, and an unset entry still uses up its place, so the product that falls on it is
    // skipped.
    for (const auto& [type, count] : orders) {
        if (k >= orderObjs.size()) break;
        SceneObject* entry = orderObjs[k++].Get();
        if (!entry) continue;
        entry->SetActive(true);
        if (SceneObject* icon = entry->FindChild("Icon"))
            if (auto* sprite = icon->GetComponent<SpriteRenderer>()) {
                // A product without a sprite name leaves the entry's present picture in place,
                // while its count is still written below.
                std::string name = LocalDataManager::ProductSprite(type);
                if (!name.empty()) {
                    sprite->sprite = name;
                    // A bubble made in code sizes its icons to fit; a template's shows them as drawn.
                    if (!made_) sprite->size = {};
                }
            }
        if (SceneObject* text = entry->FindChild("CountText"))
            if (auto* label = text->GetComponent<TextRenderer>()) label->text = std::to_string(count);
    }
    // From here k runs over the unused entries. With four entries and two products, entries 0 and
    // 1 stay visible and 2 and 3 are hidden, which clears what a longer order left behind.
    const size_t shown = k;
    for (; k < orderObjs.size(); ++k)
        if (SceneObject* entry = orderObjs[k].Get()) entry->SetActive(false);
    // A bubble made in code fits its entries: side by side, centred, on a background as wide as
    // they are; or one above the other, the first on top, on a background as tall as they are.
    auto* back = Root().GetComponent<ShapeRenderer>();
    // A template's bubble keeps its own layout. For one made in code, two products give a row 0.42
    // * 2 + 0.12 = 0.96 wide, or a column 0.28 * 2 + 0.12 = 0.68 tall.
    if (!back || !made_) return;
    const float count = static_cast<float>(shown);
    if (column_)
        back->size.y = kRowHeight * count + kPadding;
    else
        back->size.x = kEntryWidth * count + kPadding;
    for (size_t i = 0; i < shown; ++i)
        if (SceneObject* entry = orderObjs[i].Get())
            entry->transform().SetLocalPosition(EntryPosition(static_cast<int>(i), static_cast<int>(shown), column_));
}

// With two entries, a row puts them at x = -0.21 and 0.21. A column measures from the bubble's
// bottom edge, half the padding first, so entry 0 sits at y = 0.06 + 1.5 * 0.28 = 0.48 and entry 1
// at 0.20.
Vec2 CustomerOrder::EntryPosition(int index, int count, bool column) {
    const float at = static_cast<float>(index), n = static_cast<float>(count);
    return column ? Vec2{0.0f, kPadding / 2.0f + (n - at - 0.5f) * kRowHeight}
                  : Vec2{(at - (n - 1.0f) / 2.0f) * kEntryWidth, 0.0f};
}

void CustomerOrder::OnLateFrame() {
    // The flag works as a throttle: it is lowered here and raised again by the delayed call below,
    // so the renderers are not walked on every frame. A figure's change of layer or order can
    // therefore reach its bubble slightly late.
    if (!_UpdateSorting) return;
    _UpdateSorting = false;
    if (const Renderer2D* follow = followRenderer.Get())
        for (Renderer2D* r : Root().GetComponentsInChildren<Renderer2D>(true)) {
            r->SetSortingLayer(follow->sortingLayer());
            // Background, icons and texts all receive the same order, five above the figure, so
            // this number does not rank them among themselves.
            r->sortingOrder = follow->sortingOrder + 5;
        }
    Invoke(kMakeUpdateSorting, Time::fixedDelta, [this] { _UpdateSorting = true; });
}

// The bubble is a child object of the figure, and the returned pointer refers to the component on
// that child.
CustomerOrder* CustomerOrder::Make(SceneObject& parent, int entries, Renderer2D* follow, bool column, Vec2 at) {
    SceneObject* bubble = parent.CreateChild("CustomerOrder");
    bubble->transform().SetLocalPosition(at);
    auto* back = bubble->AddComponent<ShapeRenderer>();
    back->shape = ShapeKind::RoundedRect;
    const float n = static_cast<float>(entries);
    if (column) {
        back->size = {kEntryWidth + kPadding, kRowHeight * n + kPadding};
        // The pivot lies on the bottom edge, so a column grows upwards when its height changes,
        // matching the positions that EntryPosition measures from that edge.
        back->pivot = {0.5f, 0.0f};
    } else {
        back->size = {kEntryWidth * n + kPadding, kRowBubbleHeight};
    }
    back->cornerRadius = 0.12f;
    back->color = Color::Hex(0xFFFFFF, 0.9f);
    auto* order = bubble->AddComponent<CustomerOrder>();
    order->followRenderer = follow;
    // Without this mark SetCustomerProduct would treat the bubble as a template's: it would reset
    // the icon sizes and leave the background at full length.
    order->made_ = true;
    order->column_ = column;
    for (int i = 0; i < entries; ++i) {
        SceneObject* entry = bubble->CreateChild("Entry" + std::to_string(i));
        entry->transform().SetLocalPosition(EntryPosition(i, entries, column));
        // SetCustomerProduct finds the parts by the child names "Icon" and "CountText", so these
        // must stay the same in both places.
        SceneObject* icon = entry->CreateChild("Icon");
        icon->transform().SetLocalPosition({-0.06f, 0.0f});
        icon->AddComponent<SpriteRenderer>()->size = {0.28f, 0.28f};
        SceneObject* count = entry->CreateChild("CountText");
        count->transform().SetLocalPosition({0.08f, -0.08f});
        auto* text = count->AddComponent<TextRenderer>();
        text->fontSize = 0.17f;
        text->bold = true;
        text->color = Color::Hex(0x5B3A29);
        order->orderObjs.emplace_back(entry);
    }
    // The bubble starts hidden. Its canvas is unset, so Root is the bubble itself, and the first
    // SetCustomerProduct switches it on.
    bubble->SetActive(false);
    return order;
}

}  // namespace paw::game
