// The order bubble.
#include "game/characters/CustomerOrder.h"

#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Time.h"
#include "game/shop/PropServices.h"

namespace paw::game {

SceneObject& CustomerOrder::Root() { return canvas ? *canvas : object(); }

bool CustomerOrder::Showing() const { return (canvas ? *canvas : object()).activeSelf(); }

void CustomerOrder::Hide() { Root().SetActive(false); }

void CustomerOrder::SetCustomerProduct(const std::map<ProductType, int>& orders) {
    Root().SetActive(true);
    size_t k = 0;
    for (const auto& [type, count] : orders) {
        if (k >= orderObjs.size()) break;
        SceneObject* entry = orderObjs[k++].Get();
        if (!entry) continue;
        entry->SetActive(true);
        if (SceneObject* icon = entry->FindChild("Icon"))
            if (auto* sprite = icon->GetComponent<SpriteRenderer>()) {
                std::string name = PropHooks::ProductSprite(type);
                if (!name.empty()) {
                    sprite->sprite = name;
                    sprite->size = {};  // native size
                }
            }
        if (SceneObject* text = entry->FindChild("CountText"))
            if (auto* label = text->GetComponent<TextRenderer>()) label->text = std::to_string(count);
    }
    const size_t shown = k;
    for (; k < orderObjs.size(); ++k)
        if (SceneObject* entry = orderObjs[k].Get()) entry->SetActive(false);
    // A bubble made in code fits its entries: they sit side by side, centred, on a background
    // as wide as they are.
    if (auto* back = Root().GetComponent<ShapeRenderer>(); back && made_) {
        back->size.x = kEntryWidth * static_cast<float>(shown) + kPadding;
        for (size_t i = 0; i < shown; ++i)
            if (SceneObject* entry = orderObjs[i].Get())
                entry->transform().SetLocalPosition(
                    {(static_cast<float>(i) - (static_cast<float>(shown) - 1.0f) / 2.0f) * kEntryWidth, 0.0f});
    }
}

void CustomerOrder::OnLateFrame() {
    if (!_UpdateSorting) return;
    _UpdateSorting = false;
    if (const Renderer2D* follow = followRenderer.Get())
        for (Renderer2D* r : Root().GetComponentsInChildren<Renderer2D>(true)) {
            r->SetSortingLayer(follow->sortingLayer());
            r->sortingOrder = follow->sortingOrder + 5;
        }
    Invoke(kMakeUpdateSorting, Time::fixedDelta, [this] { _UpdateSorting = true; });
}

CustomerOrder* CustomerOrder::Make(SceneObject& parent, int entries, Renderer2D* follow) {
    SceneObject* bubble = parent.CreateChild("CustomerOrder");
    bubble->transform().SetLocalPosition({0.0f, 1.35f});
    auto* back = bubble->AddComponent<ShapeRenderer>();
    back->shape = ShapeKind::RoundedRect;
    back->size = {kEntryWidth * static_cast<float>(entries) + kPadding, 0.4f};
    back->cornerRadius = 0.12f;
    back->color = Color::Hex(0xFFFFFF, 0.9f);
    auto* order = bubble->AddComponent<CustomerOrder>();
    order->followRenderer = follow;
    order->made_ = true;
    for (int i = 0; i < entries; ++i) {
        SceneObject* entry = bubble->CreateChild("Entry" + std::to_string(i));
        entry->transform().SetLocalPosition({(static_cast<float>(i) - (entries - 1) / 2.0f) * kEntryWidth, 0.0f});
        SceneObject* icon = entry->CreateChild("Icon");
        icon->transform().SetLocalPosition({-0.06f, 0.0f});
        icon->AddComponent<SpriteRenderer>()->size = {0.24f, 0.24f};
        SceneObject* count = entry->CreateChild("CountText");
        count->transform().SetLocalPosition({0.08f, -0.08f});
        auto* text = count->AddComponent<TextRenderer>();
        text->fontSize = 0.17f;
        text->bold = true;
        text->color = Color::Hex(0x5B3A29);
        order->orderObjs.emplace_back(entry);
    }
    bubble->SetActive(false);
    return order;
}

}  // namespace paw::game
