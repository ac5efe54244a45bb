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

// The next layer of a kind: the count steps by 2 and wraps at twice the members plus two.
int NextStaffLayer(int& count, size_t members) {
    count = (count + 2) % (2 * static_cast<int>(members) + 2);
    return count;
}

template <typename T>
T* TakeFromPool(const char* pool) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    return pools ? pools->TakeFromPool<T>(pool) : nullptr;
}

}  // namespace

Vec2 StageController::RandomPoint(const std::vector<Ref<SceneObject>>& points) const {
    if (points.empty()) return transform().position();
    const Ref<SceneObject>& point = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
    return point ? point->transform().position() : transform().position();
}

void StageController::PlaceAt(SceneObject& figure, Vec2 position) { figure.transform().SetPosition(position); }

int StageController::GetCustomersLayer() {
    _CustomersCount = (_CustomersCount + 1) % (static_cast<int>(currentCustomers.size()) + 1);
    return _CustomersCount;
}
int StageController::GetEmployeesLayer() { return NextStaffLayer(_EmployeesCount, currentEmployees.size()); }
int StageController::GetChefsLayer() { return NextStaffLayer(_ChefsCount, currentChefs.size()); }
int StageController::GetCasherssLayer() { return NextStaffLayer(_CashersCount, currentCashers.size()); }

Character* StageController::SpawnCharacter(CharacterType type, bool fixPosition, Vec2 position) {
    if (type == CharacterType::Customer) {
        size_t before = currentCustomers.size();
        SpawnCustomer();
        return currentCustomers.size() > before ? currentCustomers.back().Get() : nullptr;
    }
    if (type != CharacterType::MainCharacter) return SpawnStaff(type, fixPosition, position);

    auto* main = TakeFromPool<MainCharacter>("MainCharacter");
    if (!main) return nullptr;
    if (GameManager* gm = GameManager::Instance()) gm->MainCharacter = main;
    bool chefSide = stageId_ > 4;
    PlaceAt(main->object(), RandomPoint(chefSide ? chefPoints : employeePoints));
    auto& list = chefSide ? currentChefs : currentEmployees;
    list.emplace_back(main);
    main->SetPathFindingSystem(_EmployeePath.Get());
    main->SetLayer(chefSide ? GetChefsLayer() : GetEmployeesLayer());
    main->SetSpeed(mainCharacterSpeed);
    // Idle since it was enabled; unlike the other staff it waits where it stands until a task
    // is given to it.
    return main;
}

Character* StageController::SpawnStaff(CharacterType type, bool fixPosition, Vec2 position) {
    struct Kind {
        int limit;
        const char* pool;
        const std::vector<Ref<SceneObject>>* points;
        float speed;
        std::vector<Ref<Employee>>* list;
        PathFindingSystem* graph;
    };
    Kind kind{};
    switch (type) {
        case CharacterType::Employee:
            kind = {limitEmployee, "Employee", &employeePoints, employeeSpeed, &currentEmployees, _EmployeePath.Get()};
            break;
        case CharacterType::Chef:
            kind = {limitChef, "Chef", &chefPoints, chefSpeed, &currentChefs, _EmployeePath.Get()};
            break;
        case CharacterType::Casher:
            kind = {limitCasher, "Casher", &casherPoints, casherSpeed, &currentCashers, _CasherPath.Get()};
            break;
        default: return nullptr;
    }
    if (static_cast<int>(kind.list->size()) >= kind.limit) return nullptr;
    auto* staff = TakeFromPool<Employee>(kind.pool);
    if (!staff) return nullptr;
    staff->CharacterType = type;
    PlaceAt(staff->object(), fixPosition ? position : RandomPoint(*kind.points));
    staff->SetCharacterState(CharacterState::Idle, true, 0.0f);
    staff->SetSpeed(kind.speed);
    kind.list->emplace_back(staff);
    staff->SetPathFindingSystem(kind.graph);
    switch (type) {
        case CharacterType::Employee: staff->SetLayer(GetEmployeesLayer()); break;
        case CharacterType::Chef: staff->SetLayer(GetChefsLayer()); break;
        default: staff->SetLayer(GetCasherssLayer()); break;
    }
    return staff;
}

void StageController::SpawnCustomer() {
    if (static_cast<int>(currentCustomers.size()) >= limitCustomer) return;
    auto* customer = TakeFromPool<Customer>("Customer");
    if (!customer) return;
    SceneObject* entry = nullptr;
    if (!customerEnterPoint.empty())
        entry = customerEnterPoint[static_cast<size_t>(Random::Range(0, static_cast<int>(customerEnterPoint.size())))].Get();
    if (entry) PlaceAt(customer->object(), entry->transform().position());
    customer->SetSpeed(customerSpeed);
    currentCustomers.emplace_back(customer);
    customer->SetCurrentNode(entry);
    customer->SetPathFindingSystem(_CustomerPath.Get());
    customer->SetLayer(GetCustomersLayer());
}

}  // namespace paw::game
