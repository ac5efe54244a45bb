// ProductController: the carried unit's data, following and price label.
#include "game/shop/ProductController.h"

#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"

namespace paw::game {

// Dresses a unit for a new use and keeps it on its target. SetProductData stores type and price
// with the label hidden until ShowCost, SetParent hangs the unit elsewhere, and OnLateFrame moves
// it to the followed object plus _Offset, which neither of those two resets.
void ProductController::SetProductData(ProductType type, bool /*showCost*/, SceneObject* follow, double cost) {
    _Type = type;
    _Cost = cost;
    HideCost();
    object().SetActive(true);
    if (SpriteRenderer* sprite = Renderer()) {
        // An empty name means no picture is known, and the present sprite stays.
        std::string name = LocalDataManager::ProductSprite(type);
        if (!name.empty()) sprite->sprite = std::move(name);
    }
    SetFollow(follow);
}

void ProductController::SetParent(SceneObject* parent, SceneObject* follow) {
    object().SetParent(parent);
    // Lasts until OnLateFrame, which writes a world position from the target; with no target the
    // unit rests here.
    transform().SetLocalPosition({});
    SetFollow(follow ? follow : parent);
}

void ProductController::ShowCost() {
    if (_Cost <= 0.0) {
        HideCost();
        return;
    }
    if (SceneObject* label = _TxtCoinPosition.Get()) label->SetActive(true);
    if (TextRenderer* text = costText.Get()) text->text = GameUtilities::ConvertGold(_Cost);
}

void ProductController::HideCost() {
    if (SceneObject* label = _TxtCoinPosition.Get()) label->SetActive(false);
}

void ProductController::SetOverLap(const Renderer2D* surface) {
    SpriteRenderer* sprite = Renderer();
    if (!surface || !sprite) return;
    sprite->SetSortingLayer(surface->sortingLayer());
    sprite->sortingOrder = surface->sortingOrder + 2;
}

void ProductController::OnLateFrame() {
    if (SceneObject* follow = _Follow.Get()) transform().SetPosition(follow->transform().position() + _Offset);
}

}  // namespace paw::game
