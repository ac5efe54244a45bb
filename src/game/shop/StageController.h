// StageController: one running shop — its places, slots, walkway graphs, staff and customers,
// orders and tasks. The stage's template sets the places; the start-up fills the rest from the
// stage table and the player's stage record.
//
// The controller runs the stage's operations and owns its collaborators, each with its own state:
// StaffModel (who takes orders and who makes products here), StaffRoster (the figures, their
// limits, speeds and layers), StaffDispatch (the task queues, offers and the product search),
// StageProducts (price and time factors, progress, the promotion) and Till (prices, payment,
// tips). Its sources: StageController.cpp (start-up, the fixed step, destroy), _Data (products,
// shop upgrades, refresh), _Spawn (characters and layers), _Orders (slots, orders and tasks),
// _Dispatch, _Delivery, _Products, _Upgrades, _Mapping (the walkway routine).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/Routine.h"
#include "game/core/Enums.h"
#include "game/core/config/StageConfigData.h"
#include "game/core/data/ProductData.h"
#include "game/shop/AdditionCustomerSlot.h"
#include "game/shop/CustomerSlot.h"
#include "game/shop/DeliveryOrderData.h"
#include "game/shop/DeliverySlot.h"
#include "game/shop/OrderData.h"
#include "game/shop/ProductLabel.h"
#include "game/shop/ProductSlot.h"
#include "game/shop/StaffDispatch.h"
#include "game/shop/StaffModel.h"
#include "game/shop/StaffRoster.h"
#include "game/shop/StageEvents.h"
#include "game/shop/StageProducts.h"
#include "game/shop/TaskDeliveryInfo.h"
#include "game/shop/TaskInfo.h"
#include "game/shop/TaskObjInfo.h"
#include "game/shop/Till.h"

namespace paw::game {

class Character;
class Customer;
class Employee;
class FitScreenBackGround;
class PathFindingSystem;
class PointRoadController;
struct StageUpgradeConfigData;

class StageController : public Behaviour {
public:
    /// Seconds between the walkways being ready and the first customers and staff.
    static constexpr float kStaffStartDelay = 2.0f;

    /// What happens in this stage, for the screens, the audio, analytics, the tutorial and the bot.
    StageEvents events;

    // --- the stage's places (set by its template) ---
    const std::vector<Ref<SceneObject>>& CustomerEnterPoints() const { return customerEnterPoint; }
    const std::vector<Ref<SceneObject>>& CustomerExitPoints() const { return customerExitPoint; }
    const std::vector<Ref<SceneObject>>& EmployeePoints() const { return employeePoints; }
    const std::vector<Ref<SceneObject>>& ChefPoints() const { return chefPoints; }
    const std::vector<Ref<SceneObject>>& CasherPoints() const { return casherPoints; }
    /// Where idle staff wait, and where idle cashiers wait.
    const std::vector<Ref<PointRoadController>>& RestPoints() const { return _RestPoint; }
    const std::vector<Ref<PointRoadController>>& CasherRestPoints() const { return _RestPointCasher; }
    const Ref<SceneObject>& TopEdge() const { return topEdge; }
    const Ref<SceneObject>& BottomEdge() const { return bottomEdge; }
    /// The counter places (they grow through customer upgrades) and the groups still closed.
    const std::vector<std::shared_ptr<CustomerSlot>>& CustomerSlots() const { return customerSlots; }
    const std::vector<std::shared_ptr<AdditionCustomerSlot>>& AdditionSlots() const { return additionSlots; }
    const std::vector<std::shared_ptr<ProductSlot>>& ProductSlots() const { return productSlots; }
    const std::vector<std::shared_ptr<DeliverySlot>>& DeliverySlots() const { return deliverySlots; }
    const std::vector<ProductLabel>& ProductLabels() const { return productLabels; }
    const Ref<PathFindingSystem>& CustomerPath() const { return _CustomerPath; }
    const Ref<PathFindingSystem>& EmployeePath() const { return _EmployeePath; }
    /// Absent on stages without cashiers.
    const Ref<PathFindingSystem>& CasherPath() const { return _CasherPath; }
    int EmployeePointsCount() const { return static_cast<int>(employeePoints.size()); }

    // --- the stage's state ---
    /// The stage table; bought shop upgrades have left its upgrade list.
    const StageConfigData& StageConfig() const { return stageConfig; }
    const std::vector<std::shared_ptr<OrderData>>& OrderList() const { return orderList; }
    const std::vector<Ref<Customer>>& CurrentCustomers() const { return roster_.Customers(); }
    /// Waiters (with the main character on a stage without a kitchen), chefs (with the main
    /// character on a stage with one), cashiers.
    const std::vector<Ref<Employee>>& CurrentEmployees() const { return roster_.Employees(); }
    const std::vector<Ref<Employee>>& CurrentChefs() const { return roster_.Chefs(); }
    const std::vector<Ref<Employee>>& CurrentCashers() const { return roster_.Cashers(); }
    int LimitCustomer() const { return roster_.Limit(CharacterType::Customer); }
    int LimitEmployee() const { return roster_.Limit(CharacterType::Employee); }
    int LimitChef() const { return roster_.Limit(CharacterType::Chef); }
    int LimitCasher() const { return roster_.Limit(CharacterType::Casher); }
    /// Multiplies the customer and staff limits: a crowded shop, for the benchmarks of its growth.
    void MultiplyCharacterLimits(int factor) {
        for (CharacterType kind :
             {CharacterType::Customer, CharacterType::Employee, CharacterType::Chef, CharacterType::Casher})
            roster_.SetLimit(kind, roster_.Limit(kind) * factor);
    }
    float CustomerSpeed() const { return roster_.Speed(CharacterType::Customer); }
    float MainCharacterSpeed() const { return roster_.Speed(CharacterType::MainCharacter); }
    float EmployeeSpeed() const { return roster_.Speed(CharacterType::Employee); }
    float ChefSpeed() const { return roster_.Speed(CharacterType::Chef); }
    float CasherSpeed() const { return roster_.Speed(CharacterType::Casher); }
    /// Pending order-taking, production and delivery tasks.
    const std::deque<std::shared_ptr<TaskInfo>>& OrderTasks() const { return dispatch_.OrderTasks(); }
    const std::deque<std::shared_ptr<TaskObjInfo>>& ProductionTasks() const { return dispatch_.ProductionTasks(); }
    const std::deque<std::shared_ptr<TaskDeliveryInfo>>& DeliveryTasks() const { return dispatch_.DeliveryTasks(); }
    int TotalProductLevel() const { return products_.TotalLevel(); }
    /// The product under promotion while one runs, else None.
    ProductType OutstandingProduct() const { return products_.Outstanding(); }
    /// Units handed over since the last tip coin.
    int GuestCountToTip() const { return till_.GuestCountToTip(); }
    /// The products' price and time factors and their upgrade counts.
    const StageProducts& Products() const { return products_; }
    /// Who takes orders and who makes the products here.
    const StaffModel& Staffing() const { return staffModel_; }
    /// Whether customers may come (from two seconds after the walkways are ready).
    bool CanSpawn() const { return canSpawn; }
    /// Lets customers come, or stops them.
    void AllowSpawning(bool allowed) { canSpawn = allowed; }
    /// The stage number this controller runs (the save's StageId when it started).
    int StageId() const { return stageId_; }
    /// Set once the walkway graphs are built and the staff start is scheduled.
    bool MappingDone() const { return mappingDone_; }
    /// A product's price and time factors (1 for a product without an entry).
    int64_t CostFactorOf(ProductType type) const { return products_.CostFactorOf(type); }
    float TimeFactorOf(ProductType type) const { return products_.TimeFactorOf(type); }

    // --- set-ups for tests: what a test arranges that play reaches only slowly or never ---
    StageConfigData& ConfigForTest() { return stageConfig; }
    StageProducts& ProductsForTest() { return products_; }
    StaffDispatch& DispatchForTest() { return dispatch_; }
    void SetLimitForTest(CharacterType kind, int limit) { roster_.SetLimit(kind, limit); }
    std::vector<std::shared_ptr<CustomerSlot>>& CustomerSlotsForTest() { return customerSlots; }
    std::vector<std::shared_ptr<AdditionCustomerSlot>>& AdditionSlotsForTest() { return additionSlots; }

    using SlotCallback = StaffDispatch::SlotCallback;

    // --- overridable operations, in slot order ---
    virtual void LoadStageUpgradeAttributes();
    /// The first waiting order whose product has a free open place; `slot` gets that place (and is
    /// overwritten at every waiting order examined).
    virtual std::shared_ptr<OrderData> GetNextOrder(std::shared_ptr<ProductSlot>& slot);
    virtual void AddOrderTask(Customer* customer);
    virtual void SpawnCustomer();
    /// Buys the product of `row` when the gold allows; its first place opens from an add-box.
    virtual void UnlockProduct(const StageProductConfigData& row);
    /// Buys a shop upgrade (the screen offers only affordable ones).
    virtual void UpgradeStage(const StageUpgradeConfigData& upgrade);
    /// Draws a new customer's order: product → units.
    virtual std::map<ProductType, int> GetOrderProduct();
    /// Offers an order-taking task to the nearest free staff, or queues it.
    virtual void CallStaff(std::shared_ptr<TaskInfo> task);
    virtual void RequestChef();
    /// Offers waiting production tasks to the free producers.
    virtual Routine CallChefForProduct();
    /// `source` has become idle: work, or rest.
    virtual void CharacterAction(Character* source);
    /// Finds a production task whose product has a free station: (slot, task), or (none, none).
    virtual Routine GetProductSlot(SlotCallback CallBack);
    /// Offers production work to one free producer (after a hand-over).
    virtual void RequestTask(Employee* staff);
    /// Routes a finished unit: to its customer, or to a delivery table for a cashier.
    virtual void DeliveryProduct(std::shared_ptr<OrderData> orderData, Employee* employee, SceneObject* product);
    virtual void AddOrder(int customerId, ProductType product, Customer* mainCustomer);

    // --- dispatch ---
    /// Offers `task` to the members of `list` in order (a frame's wait before every fifth);
    /// `callBack` hears whether one accepted.
    Routine CheckFreeEmployee(std::vector<Ref<Employee>> list, std::shared_ptr<TaskInfo> task,
                              std::function<void(bool)> callBack);
    void CheckEmptySlot(SlotCallback CallBack);
    /// Which waiting production task of a product a search may hand out, or null.
    using TaskFinder = StaffDispatch::TaskFinder;
    /// The products in table order: the first that `find` has a task for and that has a free
    /// place answers (slot, task); a frame passes after every five products with a task but no
    /// free place; (none, none) when there is nothing.
    Routine FindSlotForTask(TaskFinder find, SlotCallback CallBack);
    /// `staff` accepts making `task` at `slot`; the task leaves the queue then. False on refusal.
    bool TakeProductionTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                            const std::shared_ptr<TaskObjInfo>& task);

    // --- delivery ---
    /// A cashier has reached the delivery table of `task`; it carries the unit to the customer.
    void DoCasherDeliveryAction(Employee* employee, std::shared_ptr<TaskDeliveryInfo> task);
    /// The gold one unit of `type` pays.
    double UnitPrice(ProductType type) const;
    /// The player's record of a product of the current stage, or null.
    static ProductData* PlayerProduct(ProductType type);
    /// The item price and production time of `type`: the player's record, or for a product shown
    /// before it is bought (a new stage's first customer) the table's start values.
    double ProductCost(ProductType type) const;
    float ProductTime(ProductType type) const;
    Customer* FindCustomer(int customerId) const;
    /// The hand-over of a unit to its customer: payment, tip, and the customer's leaving.
    void HandOver(Customer* customer, Employee* deliverer, ProductType type, SceneObject* product,
                  std::shared_ptr<OrderData> removeOrder);

    // --- products ---
    void UpgradeProduct(ProductType type);
    /// Whether the product's level is a star level whose star count opens a place; `star` gets it.
    bool CheckAddProductSlot(const ProductData& product, int& star) const;
    void PromoteProduct(ProductType type);
    /// Open production places of the product.
    int ProductWorktop(ProductType type) const;

    // --- shop upgrades and speeds ---
    void RefreshCharacterSpeed(bool forCustomer, bool forMainCharacter, bool forEmployee, bool forCasher, bool forChef);

    // --- set-up ---
    /// Shows the products and their open production places; `addFirst`: the first product of the
    /// table counts as bought (the first customer of a new stage).
    void LoadStageData(bool addFirst);
    /// What depends on the gold balance: the product popups, the upgrade screen, the label arrows.
    void RefreshStageUpdate();
    /// Which production places of a product are open: the first always, one more per reached star
    /// threshold of `starUnlockSlot`.
    static int OpenPlaceCount(int stars, const std::vector<int32_t>& starUnlockSlot);

    // --- characters ---
    /// Spawns one figure of `type` at `position` (when `fixPosition`) or a random start point;
    /// refused silently above the limit. Answers the figure (null when refused).
    Character* SpawnCharacter(CharacterType type, bool fixPosition = false, Vec2 position = {});
    int GetCustomersLayer();
    int GetEmployeesLayer();
    int GetChefsLayer();
    int GetCasherssLayer();

    // --- slots ---
    /// A random free slot of the lowest row that has one, claimed for `customer`; none when full.
    std::shared_ptr<CustomerSlot> GetEmptyCustomerSlot(Customer* customer);
    /// The first open place of the product with nobody working there.
    std::shared_ptr<ProductSlot> GetEmptyProductSlot(ProductType type);
    /// Opens the next group of extra counter places.
    void OpenAdditionSlots();

    /// Ends any promotion and its cooldown (the stage changes).
    void ResetPromote();

    /// The walkway routine: the three graphs one after the other, then `callback`.
    Routine CheckMapping(std::function<void()> callback);

protected:
    void OnCreate() override;
    /// The start-up runs when the stage first becomes active.
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    /// Steps 1–8 of the start-up and the walkway routine.
    void StartStage();
    /// Runs two seconds after the walkways: customers allowed, the staff spawned, the interface on.
    void StartStaff();
    /// One shop upgrade's effect, without cost or effects.
    void ApplyUpgrade(const StageUpgradeConfigData& upgrade);

    Character* SpawnStaff(CharacterType type, bool fixPosition, Vec2 position);
    void RemoveOrderById(int orderId);
    /// An add-box at `position`; `onOpen` gets where it was when tapped.
    void PlaceAddBox(Vec2 position, bool withCharacter, std::function<void(Vec2)> onOpen);
    /// The smoke of an opening box, back in its pool two seconds later.
    void PlayBoxSmoke(Vec2 position);
    /// An effect from its pool at `position`, back in its pool two seconds later.
    void PlayPoolEffect(const std::string& poolName, Vec2 position);
    void FlyStarDiamonds(const std::string& productName, bool atMaxLevel);
    /// The unlock itself; `afterFirstPlace` runs when the first place's box has been opened.
    void UnlockWith(const StageProductConfigData& row, const std::string& spendSource,
                    std::function<void()> afterFirstPlace);
    /// Opens a production place and shows its table.
    void OpenPlace(ProductSlot& slot);
    /// The first idle worker without a task gets work (employees below stage 5, chefs from 5).
    void WakeIdleWorker();
    /// The stage's speed multiplier of bought upgrades of `kind`.
    float BoughtSpeedFactor(ShopUpgradeType kind) const;

    /// A maker takes its finished unit to the nearest empty delivery table (when all are taken,
    /// the nearest, or one at random when `randomWhenFull`); there the unit becomes a delivery
    /// task for the cashiers. False without tables.
    bool CarryToDeliveryTable(std::shared_ptr<OrderData> orderData, Employee* employee, SceneObject* product,
                              bool randomWhenFull = false);
    /// What one handed-over unit does at `slot`: the unit back to its pool, the gold, the save,
    /// the coin effect and tip at the slot's tip point, the sounds.
    void PayForUnit(const CustomerSlot* slot, ProductType type, SceneObject* product);
    /// A stage without a product: every label shows its product and the first product's place
    /// opens for the first order.
    void ShowFirstProduct();

    Vec2 RandomPoint(const std::vector<Ref<SceneObject>>& points) const;
    static void PlaceAt(SceneObject& figure, Vec2 position);
    static bool HasTable(const ProductSlot& slot);

    /// Closes the groups of extra counter places for good (a stage whose customers queue elsewhere).
    void DropAdditionSlots() { additionSlots.clear(); }

    // The collaborators, for the variant stages; each keeps its own state.
    StaffModel staffModel_;
    StaffRoster roster_;
    StaffDispatch dispatch_;
    StageProducts products_;

private:
    template <typename C>
    friend ComponentRegistration<C>& AddStageControllerFields(ComponentRegistration<C>& reg);

    static Routine CheckMappingRoutine(Ref<StageController> self, std::function<void()> callback);
    static Routine BuildGraph(Ref<PathFindingSystem> graph);

    // --- template: written by the stage's template only ---
    std::vector<Ref<SceneObject>> customerEnterPoint;
    std::vector<Ref<SceneObject>> customerExitPoint;
    std::vector<Ref<SceneObject>> employeePoints;
    std::vector<Ref<SceneObject>> chefPoints;
    std::vector<Ref<SceneObject>> casherPoints;
    std::vector<Ref<PointRoadController>> _RestPoint;
    std::vector<Ref<PointRoadController>> _RestPointCasher;
    Ref<SceneObject> topEdge;
    Ref<SceneObject> bottomEdge;
    // The slots: the template's, and the customer slots grow (and the groups shrink) by upgrades.
    std::vector<std::shared_ptr<CustomerSlot>> customerSlots;
    std::vector<std::shared_ptr<AdditionCustomerSlot>> additionSlots;
    std::vector<std::shared_ptr<ProductSlot>> productSlots;
    std::vector<std::shared_ptr<DeliverySlot>> deliverySlots;
    std::vector<ProductLabel> productLabels;
    Ref<PathFindingSystem> _CustomerPath;
    Ref<PathFindingSystem> _EmployeePath;
    Ref<PathFindingSystem> _CasherPath;
    Ref<FitScreenBackGround> _FittingBG;

    // --- the stage's own state ---
    StageConfigData stageConfig;
    std::vector<std::shared_ptr<OrderData>> orderList;
    /// Orders ready to be handed over; the delivery tasks track hand-overs, so nothing fills it.
    std::vector<std::shared_ptr<DeliveryOrderData>> deliveryList;
    bool canSpawn = false;
    Till till_{stageConfig, products_, events};

    bool started_ = false;
    bool mappingDone_ = false;
    int stageId_ = 0;
};

}  // namespace paw::game
