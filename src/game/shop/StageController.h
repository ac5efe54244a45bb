// StageController: one running shop — its places, slots, walkway graphs, staff and customers,
// orders and tasks. The stage's template sets the places; the start-up fills the rest from the
// stage table and the player's stage record.
//
// One header, split by concern over several sources: StageController.cpp (start-up, the fixed
// step, destroy), _Data (products, shop upgrades, refresh), _Spawn (characters and layers),
// _Orders (slots, orders and tasks), _Mapping (the walkway routine).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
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
#include "game/shop/StageEvents.h"
#include "game/shop/TaskDeliveryInfo.h"
#include "game/shop/TaskInfo.h"
#include "game/shop/TaskObjInfo.h"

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

    // --- template ---
    std::vector<Ref<SceneObject>> customerEnterPoint;
    std::vector<Ref<SceneObject>> customerExitPoint;
    std::vector<Ref<SceneObject>> employeePoints;
    std::vector<Ref<SceneObject>> chefPoints;
    std::vector<Ref<SceneObject>> casherPoints;
    std::vector<Ref<PointRoadController>> _RestPoint;
    std::vector<Ref<PointRoadController>> _RestPointCasher;
    Ref<SceneObject> topEdge;
    Ref<SceneObject> bottomEdge;

    // --- the stage's state ---
    StageConfigData stageConfig;
    std::vector<std::shared_ptr<CustomerSlot>> customerSlots;
    std::vector<std::shared_ptr<AdditionCustomerSlot>> additionSlots;
    std::vector<std::shared_ptr<ProductSlot>> productSlots;
    std::vector<std::shared_ptr<DeliverySlot>> deliverySlots;
    std::vector<ProductLabel> productLabels;
    std::map<ProductType, float> ProductionTimeFactor;
    std::map<ProductType, int> ProductionUpgradeCDTimes;
    std::map<ProductType, int64_t> ProductCostFactor;
    ProductType outstandingProduct = ProductType::None;
    std::vector<Ref<Customer>> currentCustomers;
    std::vector<Ref<Employee>> currentEmployees;
    std::vector<Ref<Employee>> currentChefs;
    std::vector<Ref<Employee>> currentCashers;
    std::vector<std::shared_ptr<OrderData>> orderList;
    std::vector<std::shared_ptr<DeliveryOrderData>> deliveryList;
    int limitCustomer = 0;
    int limitEmployee = 0;
    int limitChef = 0;
    int limitCasher = 0;
    float customerSpeed = 0.0f;
    float mainCharacterSpeed = 0.0f;
    float employeeSpeed = 0.0f;
    float chefSpeed = 0.0f;
    float casherSpeed = 0.0f;
    int totalProductLevel = 0;
    std::deque<std::shared_ptr<TaskInfo>> _ListOrderTask;
    std::deque<std::shared_ptr<TaskObjInfo>> _ListObjTask;
    std::deque<std::shared_ptr<TaskDeliveryInfo>> _ListDeliveryTask;
    Ref<PathFindingSystem> _CustomerPath;
    Ref<PathFindingSystem> _EmployeePath;
    /// Absent on stages without cashiers.
    Ref<PathFindingSystem> _CasherPath;
    Ref<FitScreenBackGround> _FittingBG;
    int _GuestCountToTip = 0;
    bool canSpawn = false;
    int _CustomersCount = 0;
    int _EmployeesCount = 0;
    int _ChefsCount = 0;
    int _CashersCount = 0;

    /// What happens in this stage, for the screens, the audio, analytics, the tutorial and the bot.
    StageEvents events;

    // --- read-only views ---
    const StageConfigData& StageConfig() const { return stageConfig; }
    int LimitCustomer() const { return limitCustomer; }
    int EmployeePointsCount() const { return static_cast<int>(employeePoints.size()); }
    const std::vector<Ref<Employee>>& CurrentCashers() const { return currentCashers; }
    int TotalProductLevel() const { return totalProductLevel; }
    /// The stage number this controller runs (the save's StageId when it started).
    int StageId() const { return stageId_; }
    /// Set once the walkway graphs are built and the staff start is scheduled.
    bool MappingDone() const { return mappingDone_; }
    /// The stage's price factor and production time factor of a product; 1 when it has none.
    float CostFactorOf(ProductType type) const;
    float TimeFactorOf(ProductType type) const;

    using SlotCallback = std::function<void(std::shared_ptr<ProductSlot>, std::shared_ptr<TaskObjInfo>)>;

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
    using TaskFinder = std::function<std::shared_ptr<TaskObjInfo>(ProductType)>;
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

private:
    static Routine CheckMappingRoutine(Ref<StageController> self, std::function<void()> callback);
    static Routine BuildGraph(Ref<PathFindingSystem> graph);

    bool started_ = false;
    bool mappingDone_ = false;
    int stageId_ = 0;
};

}  // namespace paw::game
