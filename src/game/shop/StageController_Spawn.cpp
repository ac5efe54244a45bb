// Spawning the stage's figures and handing out their drawing layers.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/characters/MainCharacter.h"
#include "game/core/GameManager.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {

// Gives null when there is no pool manager, and otherwise whatever the pool returns, so each
// caller tests the result before using it.
template <typename T>
T* TakeFromPool(const char* pool) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    return pools ? pools->TakeFromPool<T>(pool) : nullptr;
}

}  // namespace

// Picks one of the points at random: with three points the index is 0, 1 or 2. An empty list or a
// point that no longer exists gives the stage's own position, so callers always get a usable
// place.
Vec2 StageController::RandomPoint(const std::vector<Ref<SceneObject>>& points) const {
    if (points.empty()) return transform().position();
    const Ref<SceneObject>& point = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
    return point ? point->transform().position() : transform().position();
}

void StageController::PlaceAt(SceneObject& figure, Vec2 position) { figure.transform().SetPosition(position); }

int StageController::GetCustomersLayer() { return roster_.NextLayer(CharacterType::Customer); }
int StageController::GetEmployeesLayer() { return roster_.NextLayer(CharacterType::Employee); }
int StageController::GetChefsLayer() { return roster_.NextLayer(CharacterType::Chef); }
int StageController::GetCasherssLayer() { return roster_.NextLayer(CharacterType::Casher); }

// Creates a figure of any kind, or returns null if none could be made. `fixPosition` and
// `position` matter only for staff; customers and the main character choose their own starting
// point.
Character* StageController::SpawnCharacter(CharacterType type, bool fixPosition, Vec2 position) {
    if (type == CharacterType::Customer) {
        // SpawnCustomer returns nothing, so a longer list is the sign that a customer was added,
        // and the last entry is the new one.
        size_t before = roster_.Customers().size();
        SpawnCustomer();
        return roster_.Customers().size() > before ? roster_.Customers().back().Get() : nullptr;
    }
    if (type != CharacterType::MainCharacter) return SpawnStaff(type, fixPosition, position);

    auto* main = TakeFromPool<MainCharacter>("MainCharacter");
    if (!main) return nullptr;
    if (GameManager* gm = GameManager::Instance()) gm->MainCharacter = main;
    // The main character joins whichever group makes the products, chefs or employees, and takes
    // its starting point and layer from that group. CallChefForProduct searches the same group,
    // which is how it gets offered work.
    const CharacterType side = staffModel_.Maker();
    PlaceAt(main->object(), RandomPoint(side == CharacterType::Chef ? chefPoints : employeePoints));
    roster_.AddStaff(side, main);
    main->SetPathFindingSystem(_EmployeePath.Get());
    main->SetLayer(roster_.NextLayer(side));
    main->SetSpeed(MainCharacterSpeed());
    // Idle since it was enabled; unlike the other staff it waits where it stands until a task
    // is given to it.
    return main;
}

// Creates an employee, chef or cashier. The limit is tested before the pool is touched: with a
// limit of 2 and two already there the result is null, so a caller adding staff must raise the
// limit first, as UpgradeStage does.
Character* StageController::SpawnStaff(CharacterType type, bool fixPosition, Vec2 position) {
    // Gathers what differs between the three kinds, so that the steps after the switch are the
    // same for all. `points` refers to the stage's own list and copies nothing.
    struct Kind {
        const char* pool;
        const std::vector<Ref<SceneObject>>* points;
        PathFindingSystem* graph;
    };
    Kind kind{};
    switch (type) {
        case CharacterType::Employee:
            kind = {"Employee", &employeePoints, _EmployeePath.Get()};
            break;
        case CharacterType::Chef:
            // Chefs walk on the employees' graph; only cashiers have one of their own.
            kind = {"Chef", &chefPoints, _EmployeePath.Get()};
            break;
        case CharacterType::Casher:
            kind = {"Casher", &casherPoints, _CasherPath.Get()};
            break;
        default:
            return nullptr;
    }
    if (static_cast<int>(roster_.Staff(type).size()) >= roster_.Limit(type)) return nullptr;
    auto* staff = TakeFromPool<Employee>(kind.pool);
    if (!staff) return nullptr;
    // All three kinds are Employee objects, and CharacterAction chooses their work by this field.
    // It is set before the Idle state, so code that reacts to the state already sees the right
    // kind.
    staff->CharacterType = type;
    PlaceAt(staff->object(), fixPosition ? position : RandomPoint(*kind.points));
    staff->SetCharacterState(CharacterState::Idle, true, 0.0f);
    staff->SetSpeed(roster_.Speed(type));
    roster_.AddStaff(type, staff);
    staff->SetPathFindingSystem(kind.graph);
    staff->SetLayer(roster_.NextLayer(type));
    return staff;
}

// Adds one customer at a random entry point, unless the limit is reached or the pool has none to
// give.
void StageController::SpawnCustomer() {
    if (static_cast<int>(roster_.Customers().size()) >= LimitCustomer()) return;
    auto* customer = TakeFromPool<Customer>("Customer");
    if (!customer) return;
    SceneObject* entry = nullptr;
    if (!customerEnterPoint.empty())
        entry = customerEnterPoint[static_cast<size_t>(Random::Range(0, static_cast<int>(customerEnterPoint.size())))]
                    .Get();
    // With no entry point the customer stays where the pool left it, and SetCurrentNode below
    // receives null.
    if (entry) PlaceAt(customer->object(), entry->transform().position());
    customer->SetSpeed(CustomerSpeed());
    roster_.AddCustomer(customer);
    customer->SetCurrentNode(entry);
    customer->SetPathFindingSystem(_CustomerPath.Get());
    customer->SetLayer(GetCustomersLayer());
}

}  // namespace paw::game
