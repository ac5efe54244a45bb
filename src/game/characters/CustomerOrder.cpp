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
    for (; k < orderObjs.size(); ++k)
        if (SceneObject* entry = orderObjs[k].Get()) entry->SetActive(false);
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
    back->size = {0.36f * static_cast<float>(entries) + 0.1f, 0.4f};
    back->cornerRadius = 0.12f;
    back->color = Color::Hex(0xFFFFFFE6);
    auto* order = bubble->AddComponent<CustomerOrder>();
    order->followRenderer = follow;
    for (int i = 0; i < entries; ++i) {
        SceneObject* entry = bubble->CreateChild("Entry" + std::to_string(i));
        entry->transform().SetLocalPosition({(static_cast<float>(i) - (entries - 1) / 2.0f) * 0.36f, 0.0f});
        SceneObject* icon = entry->CreateChild("Icon");
        icon->transform().SetLocalPosition({-0.06f, 0.0f});
        icon->AddComponent<SpriteRenderer>()->size = {0.24f, 0.24f};
        SceneObject* count = entry->CreateChild("CountText");
        count->transform().SetLocalPosition({0.08f, -0.08f});
        auto* text = count->AddComponent<TextRenderer>();
        text->fontSize = 0.17f;
        text->bold = true;
        text->color = Color::Hex(0x5B3A29FF);
        order->orderObjs.emplace_back(entry);
    }
    bubble->SetActive(false);
    return order;
}

}  // namespace paw::game
