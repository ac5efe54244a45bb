// Console commands of the running stage: its state, a route of one of its walkway graphs, and a
// tap on a named object.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "app/App.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/EnumNames.h"
#include "game/navigation/MovementOnPath.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace paw::game;

namespace {
/// The first active object of that name, hidden copies (a pool's) passed over.
SceneObject* FindActiveNamed(Scene& scene, const std::string& name) {
    // Roots are tried in their listed order, and a root's own name is tested before its
    // children's. An inactive root is skipped with everything under it.
    for (auto& root : scene.roots()) {
        if (root->IsDestroying() || !root->activeInHierarchy()) continue;
        if (root->name() == name) return root.get();
        if (SceneObject* found = root->FindInChildren(name, false)) return found;
    }
    return nullptr;
}

// Throws when no stage is running, so callers get a reference they can use without a check.
StageController& Stage() {
    StageController* stage = StageManager::Current();
    if (!stage) throw ConsoleError("no stage is running");
    return *stage;
}

// Gives null for a character without a walker and for one whose walker has no current node, so
// both cases look the same in the answer.
json NodeName(const Character& c) {
    const MovementOnPath* walker = c.object().GetComponent<MovementOnPath>();
    if (!walker || !walker->_CurrentNode) return nullptr;
    return walker->_CurrentNode->object().name();
}

// The short form used for staff and customers alike in the characters list of the stage command.
ordered_json DescribeCharacter(const Character& c) {
    Vec2 p = c.transform().position();
    return ordered_json{{"name", c.object().name()},
                        {"type", EnumName(c.CharacterType)},
                        {"state", EnumName(c.CharacterState)},
                        {"position", {p.x, p.y}},
                        {"node", NodeName(c)}};
}

// Picks one of the stage's walkway graphs by name. An unknown name and a graph this stage lacks
// are separate errors, so a script can tell a typing mistake from a stage difference.
PathFindingSystem& Graph(StageController& stage, const std::string& name) {
    PathFindingSystem* graph = nullptr;
    if (name == "customer")
        graph = stage.CustomerPath().Get();
    else if (name == "employee")
        graph = stage.EmployeePath().Get();
    else if (name == "casher")
        graph = stage.CasherPath().Get();
    else
        throw ConsoleError(fmt::format("\"graph\": '{}' is not one of customer, employee, casher", name));
    if (!graph) throw ConsoleError(fmt::format("this stage has no {} graph", name));
    return *graph;
}

// Returns the first point with that name and passes over empty entries. The field, such as "from",
// only tells the user which argument was wrong.
PathNode& Point(PathFindingSystem& graph, const std::string& name, const char* field) {
    for (const auto& node : graph.ListNode())
        if (node && node->object().name() == name) return *node;
    throw ConsoleError(fmt::format("\"{}\": the {} graph has no point '{}'", field, graph.object().name(), name));
}

ProductType ProductArg(const json& req) {
    std::string name = StringArg(req, "product");
    auto type = ParseEnum<ProductType>(name, true);
    // None is a member of the enumeration and can be parsed, so it is refused separately: it names
    // no product to unlock, upgrade or promote.
    if (!type || *type == ProductType::None)
        throw ConsoleError(fmt::format("\"product\": '{}' is not a product", name));
    return *type;
}

/// The cargo depot's orders: the current one, those waiting behind it and who parks where.
ordered_json DescribeCargo(const Stage6Controller& depot) {
    // Turns a missing cargo into null. Both arms are wrapped in ordered_json because the two sides
    // of the conditional need a common type.
    auto id = [](const CargoCustomer* cargo) -> ordered_json {
        return cargo ? ordered_json(cargo->CustomerId()) : ordered_json(nullptr);
    };
    ordered_json queued = ordered_json::array();
    for (const auto& order : depot._QueueOrder) queued.push_back(id(order->_MainCargo.Get()));
    ordered_json points = ordered_json::array();
    // An empty parking point is listed as null and not left out, so a position in this list is the
    // position of the point in the depot.
    for (const auto& point : depot._QueuePointList) points.push_back(id(point ? point->CurrentCargo() : nullptr));
    const auto& current = depot._CurrentOrder;
    // With no current order, current is null and unitsWaiting is 0.
    return ordered_json{{"current", id(current ? current->_MainCargo.Get() : nullptr)},
                        {"unitsWaiting", current ? current->_ListOrderData.size() : 0},
                        {"queued", queued},
                        {"queuePoints", points},
                        {"allowSpawn", depot._AllowSpawnCustomer}};
}

// Null means the employee has no main task.
ordered_json DescribeTask(const std::shared_ptr<TaskInfo>& task) {
    if (!task) return nullptr;
    return EnumName(task->_TaskType);
}

}  // namespace

// Runs a stage operation, or returns nullopt when the name is not one of its own so that the
// caller can try elsewhere. Failures of its own operations are thrown, and success gives an empty
// answer.
std::optional<ordered_json> StageCall(const std::string& op, const json& req) {
    // Each name here needs a branch below as well. A name added only to this list would be
    // answered as a success with nothing done.
    static const char* const kOps[] = {"UnlockProduct",  "UpgradeProduct", "UpgradeStage",
                                       "PromoteProduct", "ResetPromote",   "NextStage"};
    // Checked before Stage() is called. The other way round, an operation that belongs to another
    // group would fail with "no stage is running" before its own handler was tried.
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) return std::nullopt;
    StageController& stage = Stage();
    if (op == "UnlockProduct") {
        ProductType type = ProductArg(req);
        // The stage unlocks from a row of its own configuration, so the product is first looked up
        // there. One that this stage does not sell is refused before anything changes.
        auto row = std::find_if(stage.StageConfig().products.begin(), stage.StageConfig().products.end(),
                                [type](const auto& r) { return r.product == type; });
        if (row == stage.StageConfig().products.end())
            throw ConsoleError(fmt::format("this stage does not sell {}", EnumName(type)));
        stage.UnlockProduct(*row);
    } else if (op == "UpgradeProduct") {
        stage.UpgradeProduct(ProductArg(req));
    } else if (op == "UpgradeStage") {
        // Not "id": that field of a request is echoed in its answer.
        double id = NumberArg(req, "upgrade", 0, 1e9);
        const auto& upgrades = stage.StageConfig().upgrades;
        // The number is compared as it was given, without rounding, so it has to equal a row's id
        // exactly.
        auto row = std::find_if(upgrades.begin(), upgrades.end(), [id](const auto& u) { return u.id == id; });
        if (row == upgrades.end()) throw ConsoleError(fmt::format("no shop upgrade {} is on offer", id));
        stage.UpgradeStage(*row);
    } else if (op == "PromoteProduct") {
        stage.PromoteProduct(ProductArg(req));
    } else if (op == "ResetPromote") {
        stage.ResetPromote();
    } else if (op == "NextStage") {
        // Moving on belongs to the manager and not to the stage, though Stage() above has already
        // required a running one. Nothing reads stage after this call.
        StageManager* manager = StageManager::Instance();
        if (!manager) throw ConsoleError("no stage manager");
        manager->NextStage();
    }
    return ordered_json{};
}

// Registers the stage, route and tapObject commands. The handlers look up the stage or scene on
// each call, so they follow a stage change without being registered again.
void AddStageCommands(ConsoleCommands& commands) {
    commands.Add(
        "stage", "the running stage: limits, slots, production places and characters",
        [](ConsoleContext&, const json&) {
            StageController& stage = Stage();
            ordered_json slots = json::array();
            for (const auto& slot : stage.CustomerSlots()) {
                // A free slot keeps its entry with a null customer, so the position in this list
                // matches the slot numbers given for customers and coins further down.
                json customer = nullptr;
                if (slot->customer) customer = slot->customer->CustomerId();
                slots.push_back(ordered_json{{"row", slot->row}, {"customer", customer}});
            }
            ordered_json places = json::array();
            for (const auto& slot : stage.ProductSlots())
                places.push_back(ordered_json{
                    {"productType", EnumName(slot->productType)}, {"index", slot->index}, {"isOpen", slot->isOpen}});
            // Filled in a fixed order: employees, chefs, cashers, then customers. References that
            // no longer point to a character are skipped, so this list can be shorter than the
            // stage's own lists.
            ordered_json characters = json::array();
            for (const auto& c : stage.CurrentEmployees())
                if (c) characters.push_back(DescribeCharacter(*c));
            for (const auto& c : stage.CurrentChefs())
                if (c) characters.push_back(DescribeCharacter(*c));
            for (const auto& c : stage.CurrentCashers())
                if (c) characters.push_back(DescribeCharacter(*c));
            for (const auto& c : stage.CurrentCustomers())
                if (c) characters.push_back(DescribeCharacter(*c));
            // Customers appear a second time here, now with their slot and orders. The characters
            // list has only what all walkers share.
            ordered_json customers = json::array();
            for (const auto& c : stage.CurrentCustomers()) {
                if (!c) continue;
                // Made as an object from the start, so a customer who has ordered nothing shows {}
                // and not null.
                ordered_json orders = ordered_json::object();
                for (const auto& [type, count] : c->ProductOrders()) orders[EnumName(type)] = count;
                json slotIndex = nullptr;
                // A customer knows its slot as a pointer, so the number is found by comparing
                // addresses along the slot list. If none matches, slotIndex stays null.
                for (size_t i = 0; i < stage.CustomerSlots().size(); ++i)
                    if (stage.CustomerSlots()[i].get() == c->CurrentSlot()) slotIndex = i;
                customers.push_back(ordered_json{{"id", c->CustomerId()},
                                                 {"state", EnumName(c->CharacterState)},
                                                 {"slot", slotIndex},
                                                 {"orders", orders}});
            }
            ordered_json staff = json::array();
            // One helper for the three staff lists, which hold the same reference type. It adds
            // the current task, which the characters list does not show.
            auto addStaff = [&](const std::vector<Ref<Employee>>& list) {
                for (const auto& e : list)
                    if (e)
                        staff.push_back(ordered_json{{"name", e->object().name()},
                                                     {"type", EnumName(e->CharacterType)},
                                                     {"state", EnumName(e->CharacterState)},
                                                     {"task", DescribeTask(e->MainTask())}});
            };
            addStaff(stage.CurrentEmployees());
            addStaff(stage.CurrentChefs());
            addStaff(stage.CurrentCashers());
            ordered_json coins = json::array();
            for (size_t i = 0; i < stage.CustomerSlots().size(); ++i) {
                SceneObject* tip = stage.CustomerSlots()[i]->tipPoint.Get();
                // The coin is looked for in the second child of the tip point, so a point with
                // fewer than two children has none to report, and reading index 1 would run past
                // the end.
                if (!tip || tip->childCount() < 2) continue;
                // Slots without a coin are left out, so each entry carries its own slot number.
                // With coins at slots 0 and 2 the list has two entries, and the second one says
                // slot 2.
                if (auto* coin = tip->children()[1]->GetComponent<CoinTipController>())
                    coins.push_back(ordered_json{{"slot", i}, {"total", coin->TipTotal()}});
            }
            // Most lists above are built first and placed here, which fixes the order of the keys.
            // Orders and tasks are given only as counts.
            ordered_json answer{{"stageId", stage.StageId()},
                                {"canSpawn", stage.CanSpawn()},
                                {"limitCustomer", stage.LimitCustomer()},
                                {"limitEmployee", stage.LimitEmployee()},
                                {"limitChef", stage.LimitChef()},
                                {"limitCasher", stage.LimitCasher()},
                                {"speeds", ordered_json{{"customer", stage.CustomerSpeed()},
                                                        {"mainCharacter", stage.MainCharacterSpeed()},
                                                        {"employee", stage.EmployeeSpeed()},
                                                        {"chef", stage.ChefSpeed()},
                                                        {"casher", stage.CasherSpeed()}}},
                                {"customerSlots", slots},
                                {"productSlots", places},
                                {"characters", characters},
                                {"customers", customers},
                                {"staff", staff},
                                {"orders", stage.OrderList().size()},
                                {"tasks", ordered_json{{"order", stage.OrderTasks().size()},
                                                       {"obj", stage.ProductionTasks().size()},
                                                       {"delivery", stage.DeliveryTasks().size()}}},
                                {"guestCountToTip", stage.GuestCountToTip()},
                                {"coins", coins}};
            // The cast succeeds only on a stage run by Stage6Controller. On other stages the cargo
            // key is absent, not null.
            if (const auto* depot = dynamic_cast<const Stage6Controller*>(&stage))
                answer["cargo"] = DescribeCargo(*depot);
            return answer;
        });
    commands.Add(
        "route",
        "the route the game's search gives on {\"graph\": customer|employee|casher} from {\"from\": point} "
        "to {\"to\": point}",
        [](ConsoleContext&, const json& req) {
            StageController& stage = Stage();
            PathFindingSystem& graph = Graph(stage, StringArg(req, "graph"));
            // Both ends are looked up in the chosen graph, so a point that exists only in another
            // graph is reported as unknown.
            PathNode& from = Point(graph, StringArg(req, "from"), "from");
            PathNode& to = Point(graph, StringArg(req, "to"), "to");
            auto route = graph.FindPathNow(&from, &to);
            // A missing route and an empty one are both treated as no route, so a successful
            // search has at least one step.
            if (!route || route->_ListPath.empty())
                throw ConsoleError(fmt::format("no route from '{}' to '{}' on the {} graph", from.object().name(),
                                               to.object().name(), StringArg(req, "graph")));
            json points = json::array();
            // A step without a node adds no name, so the list can be shorter than the route.
            for (const auto& step : route->_ListPath)
                if (step && step->_MainNode) points.push_back(step->_MainNode->object().name());
            return ordered_json{{"points", points}};
        });
    commands.Add("tapObject",
                 "a pointer down and up in the next frame where the object {\"name\": N} or {\"path\": P} takes "
                 "presses (the middle of its collider, else its position)",
                 [](ConsoleContext& ctx, const json& req) {
                     SceneObject* o = nullptr;
                     std::string name;
                     // The path wins when a request has both fields, and the name is then not
                     // looked at.
                     if (HasArg(req, "path")) {
                         name = StringArg(req, "path");
                         o = ctx.app.scene().FindPath(name);
                         if (!o) throw ConsoleError(fmt::format("no object at path '{}'", name));
                     } else {
                         name = StringArg(req, "name");
                         o = FindActiveNamed(ctx.app.scene(), name);
                         // The wider search runs only when no active object has the name. Whatever
                         // it finds must still pass the active check below.
                         if (!o) o = FindAnywhere(ctx.app.scene(), name);
                         if (!o) throw ConsoleError(fmt::format("no object named '{}'", name));
                     }
                     // Applies to both ways of finding the object, since a path can also lead to a
                     // hidden one. No tap is queued in that case.
                     if (!o->activeInHierarchy()) throw ConsoleError(fmt::format("'{}' is not active", name));
                     const auto* collider = o->GetComponent<Collider2D>();
                     // The collider comes first because its middle can lie away from the object's
                     // own position, and a tap at the position might then miss it.
                     Vec2 world = collider ? collider->WorldCenter() : o->transform().position();
                     // Works from a world position and gives back the matching screen position.
                     // The answer holds both, so a script can see where the tap was aimed.
                     Vec2 screen = QueueTapAt(ctx.app.scene(), world);
                     return ordered_json{{"world", {world.x, world.y}}, {"screen", {screen.x, screen.y}}};
                 });
}

}  // namespace paw::app
