// Registration of the walking characters' components: the figure base and its walker.
#include "game/characters/CharacterComponents.h"

#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/characters/MainCharacter.h"
#include "game/core/EnumNames.h"
#include "game/navigation/MovementOnPath.h"
#include "game/navigation/NavigationComponents.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

namespace {

// Templates name the values as the enumerations' members are named.
template <typename E>
void RegisterEnumNames() {
    // The table is shared by the whole program for one enumeration, so it is emptied first:
    // filling it again then leaves one entry per name instead of duplicates.
    auto& names = detail::EnumNames<E>::table;
    names.clear();
    for (const auto& entry : EnumTraits<E>::Entries()) names.emplace_back(entry.name, entry.value);
}

}  // namespace

void RegisterCharacterComponents() {
    // The flag goes up before the work starts, so a call made while registration is still running
    // returns at once too.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The walker's fields name the graph and its points.
    RegisterNavigationComponents();

    RegisterEnumNames<CharacterType>();
    RegisterEnumNames<CharacterState>();
    RegisterEnumNames<Direction>();
    RegisterEnumNames<CharacterWalkType>();

    // Each figure type gets its own registration, and AddCharacterFields hands back the same one,
    // so further fields can be chained onto it.
    auto character = ComponentRegistry::Register<Character>("Character");
    AddCharacterFields(character);
    auto customer = ComponentRegistry::Register<Customer>("Customer");
    AddCharacterFields(customer);
    auto employee = ComponentRegistry::Register<Employee>("Employee");
    AddCharacterFields(employee).Field("_CoinPosition", &Employee::_CoinPosition);
    auto mainCharacter = ComponentRegistry::Register<MainCharacter>("MainCharacter");
    // A MainCharacter is also an Employee, so the member pointer of the base serves here. A
    // template that sets this field chooses the object that Employee::MakeParts uses for the price
    // label; otherwise a child is created for it.
    AddCharacterFields(mainCharacter).Field("_CoinPosition", &Employee::_CoinPosition);

    ComponentRegistry::Register<MovementOnPath>("MovementOnPath")
        .Field("_PathFindingSystem", &MovementOnPath::_PathFindingSystem)
        .Field("character", &MovementOnPath::character)
        .Field("_CurrentNode", &MovementOnPath::_CurrentNode)
        .Field("_MovementSpeed", &MovementOnPath::_MovementSpeed)
        .Field("_AllowRun", &MovementOnPath::_AllowRun);
}

}  // namespace paw::game
