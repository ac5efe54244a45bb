// A member of staff's states, animations, layers, ring and price label.
#include "game/characters/Employee.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/GameUtilities.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/ProductController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

void Employee::OnCreate() {
    Character::OnCreate();
    MakeParts();
}

// The ring and the price label, made here when the template has none.
void Employee::MakeParts() {
    // The bar starts with no width and its pivot on the left edge, so any width it is given
    // extends to the right from a fixed end.
    if (!cooldownControl) {
        SceneObject* ring = object().CreateChild("Cooldown");
        ring->transform().SetLocalPosition({-0.3f, 1.25f});
        auto* bar = ring->AddComponent<ShapeRenderer>();
        bar->shape = ShapeKind::RoundedRect;
        bar->size = {0.0f, 0.09f};
        bar->pivot = {0.0f, 0.5f};
        bar->cornerRadius = 0.04f;
        bar->color = Color::Hex(0x5BC96A);
        auto* cooldown = ring->AddComponent<EmployeeCooldown>();
        cooldown->img = bar;
        cooldownControl = cooldown;
        ring->SetActive(false);
    }
    // This also covers a ring that came with the template but names no renderer to follow.
    if (cooldownControl && !cooldownControl->followRenderer) cooldownControl->followRenderer = Renderer();
    if (!_TxtPrice) {
        // An object named by the template keeps its own position, and a text already on it keeps
        // its own style. Only a label created here is placed above the figure.
        SceneObject* label = _CoinPosition ? _CoinPosition.Get() : object().CreateChild("Price");
        if (!_CoinPosition) label->transform().SetLocalPosition({0.0f, 1.45f});
        auto* text = label->GetComponent<TextRenderer>();
        if (!text) {
            text = label->AddComponent<TextRenderer>();
            text->fontSize = 0.2f;
            text->bold = true;
            text->color = Color::Hex(0xFFD54A);
            text->SetSortingLayer("Effect");
            text->sortingOrder = 40;
        }
        _TxtPrice = text;
        // ShowPriceText and HidePriceTxt switch this object on and off, so it has to be the label
        // even when the template named none.
        _CoinPosition = label;
        label->SetActive(false);
    }
}

// OnDisable left the state at None, so this counts as a real change: the idle animation starts and
// CheckTask is scheduled, rather than the stage being asked from within the enabling.
void Employee::OnEnable() { SetCharacterState(game::CharacterState::Idle, false, 0.0f); }

// Everything tied to the last use is dropped for the next one: the figure returns to the staff
// layer, the ring and label are hidden, and the task, the order in hand and the rest point are
// given up. HidePriceTxt also forgets the carried product.
void Employee::OnDisable() {
    ChangeLayer(false);
    if (cooldownControl) cooldownControl->Hide();
    HidePriceTxt();
    CharacterState = game::CharacterState::None;
    _MainTask.reset();
    orderMaking.reset();
    LeaveRestPoint();
}

// A figure that turns Idle ends up asking the stage for work, either at once or through a delayed
// CheckTask. When it was Idle already, it asks again only if checkTask is set, and then `delay`
// decides between the two ways. On a change from another state, checkTask asks at once and `delay`
// is used only without it.
void Employee::SetCharacterState(game::CharacterState state, bool checkTask, float delay) {
    StageController* stage = StageManager::Current();
    if (CharacterState == game::CharacterState::Idle && state == game::CharacterState::Idle) {
        if (!checkTask) return;
        if (delay != 0.0f) {
            // Cancelling first keeps a single check pending, so repeated requests restart the wait
            // instead of piling up.
            CancelInvoke(kCheckTask);
            Invoke(kCheckTask, delay, [this] { CheckTask(); });
        } else if (stage) {
            stage->CharacterAction(this);
        }
        return;
    }
    CharacterState = state;
    if (state == game::CharacterState::Idle || state == game::CharacterState::Order)
        StartRoutine(ChangeAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {}));
    if (state != game::CharacterState::Idle) return;
    if (checkTask) {
        if (stage) stage->CharacterAction(this);
    } else {
        CancelInvoke(kCheckTask);
        Invoke(kCheckTask, delay, [this] { CheckTask(); });
    }
}

void Employee::CheckTask() {
    // The state is written directly because SetCharacterState would restart the idle animation or
    // schedule yet another check.
    CharacterState = game::CharacterState::Idle;
    if (StageController* stage = StageManager::Current()) stage->CharacterAction(this);
}

void Employee::DoIdle() { StartRoutine(ChangeAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {})); }

void Employee::DoSleep() { StartRoutine(ChangeAnimation(Constants::ANIMNAME_SLEEP, true, {})); }

// The work is passed to a static routine holding a Ref, because the figure may be gone by the time
// the routine resumes and a member routine would depend on a bare `this`. The name is taken by
// value so that it outlives the caller's string.
Routine Employee::ChangeAnimation(std::string name, bool loop, std::function<void()> finishCallback) {
    return ChangeAnimationRoutine(Ref<Employee>(this), std::move(name), loop, std::move(finishCallback));
}

Routine Employee::ChangeAnimationRoutine(Ref<Employee> self, std::string name, bool loop,
                                         std::function<void()> finishCallback) {
    if (!self || !self->Skeleton()) co_return;
    co_await FixedStep();
    // The figure is tested again after the wait, and the skeleton is fetched anew, as either may
    // have changed during the step.
    if (!self) co_return;
    // Straight to the skeleton: SetAnimation's own rules ran when the name was chosen.
    if (SkeletonAnimation* s = self->Skeleton(); s && s->data())
        s->SetAnimation(0, name, loop, std::move(finishCallback));
}

// The first part of the name tells idle from the rest and the last part gives the side, in any
// letter case: Walk_Back sets the back side, Walk_Side the front. A name without an underscore, or
// with another ending, changes nothing.
void Employee::ApplyFacingRule(const std::string& animName) {
    size_t first = animName.find('_');
    if (first == std::string::npos) return;
    std::string head = animName.substr(0, first);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    // Idle animations keep the side of the last walk, so a carried product does not jump to the
    // other side when the figure stops.
    if (head == "idle") return;
    std::string last = animName.substr(animName.rfind('_') + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    if (last == "back") {
        _OnBackSide = true;
        if (CarriedProduct()) BackProduce();
    } else if (last == "side" || last == "front") {
        _OnBackSide = false;
        if (CarriedProduct()) FrontProduce();
    }
}

void Employee::SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    // The side is settled before the animation starts, so a later SetCharacterLeftRight already
    // reads the new _OnBackSide.
    ApplyFacingRule(animName);
    Character::SetAnimation(animName, loop, std::move(finishCallback));
}

void Employee::SetCharacterLeftRight(bool isLeftSide, bool /*backSide*/) {
    Character::SetCharacterLeftRight(isLeftSide, _OnBackSide);
}

void Employee::CalcDirection(Vec2 dir) {
    Direction direction = DirectionOf(dir);
    // A leg too short to have a direction yields None, for which ApplyDirection keeps the present
    // animation and facing.
    ApplyDirection(direction, StaffWalkAnimation(direction, WalkType));
}

void Employee::SetCooldown(float duration, std::function<void()> finishAction) {
    // Without a ring the same wait runs as a plain delayed call, so finishAction does not depend
    // on the figure having one.
    if (cooldownControl) {
        cooldownControl->SetCooldown(duration, std::move(finishAction));
    } else {
        Invoke("Cooldown", duration, std::move(finishAction));
    }
}

void Employee::ShowPriceText(double price) {
    if (!_TxtPrice) return;
    _TxtPrice->text = GameUtilities::ConvertGold(price);
    if (_CoinPosition) _CoinPosition->SetActive(true);
}

void Employee::HidePriceTxt() {
    if (_CoinPosition) _CoinPosition->SetActive(false);
    // Hiding the label also lets go of the carried product: CarriedProduct then returns null and
    // OnFrame stops placing it.
    _Product.Reset();
}

void Employee::ChangeLayer(bool ToCustomer) {
    // The layer name doubles as the record of which side of the counter the figure is on, since
    // OnFrame reads it to pick the sorting rule.
    if (Renderer2D* r = Renderer()) r->SetSortingLayer(ToCustomer ? "CustomerRender" : "EmployeeRender");
}

ProductController* Employee::CarriedProduct() const {
    return _Product ? _Product->object().GetComponent<ProductController>() : nullptr;
}

// The product is drawn one step behind the figure and raised by 0.36, so it shows above the back:
// a figure at order 530 puts it at 529, where FrontProduce would give 531.
void Employee::BackProduce() {
    ProductController* product = CarriedProduct();
    Renderer2D* mine = Renderer();
    if (!product || !mine) return;
    if (SpriteRenderer* r = product->Renderer()) {
        r->SetSortingLayer(mine->sortingLayer());
        r->sortingOrder = mine->sortingOrder - 1;
    }
    product->SetOffset({0.0f, kBackProductOffset});
}

void Employee::FrontProduce() {
    ProductController* product = CarriedProduct();
    Renderer2D* mine = Renderer();
    if (!product || !mine) return;
    if (SpriteRenderer* r = product->Renderer()) {
        r->SetSortingLayer(mine->sortingLayer());
        r->sortingOrder = mine->sortingOrder + 1;
    }
    product->SetOffset({0.0f, 0.0f});
}

void Employee::CheckProduct() {
    if (!CarriedProduct()) return;
    if (_OnBackSide)
        BackProduce();
    else
        FrontProduce();
}

void Employee::OnFrame() {
    // The figure's order is set before CheckProduct because the product's order is derived from
    // it. The other way round, the product would be sorted by the previous frame's value and could
    // slip to the wrong side of a moving figure.
    if (Renderer2D* r = Renderer())
        r->sortingOrder = r->OnSortingLayer("CustomerRender") ? CustomerSideSortingOrder(Height(), _Layer)
                                                              : StaffSideSortingOrder(Height(), _Layer);
    CheckProduct();
}

}  // namespace paw::game
