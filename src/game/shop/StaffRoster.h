// StaffRoster: the figures in a running shop — its customers, waiters, chefs and cashiers — with
// how many of each kind the shop takes, how fast each kind walks, and the running counters that
// hand out their drawing layers.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace paw::game {

class Customer;
class Employee;

class StaffRoster {
public:
    // --- who is in the shop ---
    const std::vector<Ref<Customer>>& Customers() const { return customers_; }
    const std::vector<Ref<Employee>>& Employees() const { return employees_; }
    const std::vector<Ref<Employee>>& Chefs() const { return chefs_; }
    const std::vector<Ref<Employee>>& Cashers() const { return cashers_; }
    /// The list of a kind of staff: chefs, cashiers, or (any other kind) the waiters.
    const std::vector<Ref<Employee>>& Staff(CharacterType kind) const;
    void AddCustomer(Customer* customer);
    void RemoveCustomer(const Customer* customer);
    /// Joins `member` to the list of `kind` (the main character joins the waiters or the chefs).
    void AddStaff(CharacterType kind, Employee* member);
    /// Empties the four lists.
    void Clear();

    // --- how many of each kind ---
    /// The most of `kind` at once (customers, waiters, chefs, cashiers; the main character counts
    /// among the waiters or the chefs).
    int Limit(CharacterType kind) const { return limits_[Index(kind)]; }
    void SetLimit(CharacterType kind, int limit) { limits_[Index(kind)] = limit; }
    void RaiseLimit(CharacterType kind, int by = 1) { limits_[Index(kind)] += by; }

    // --- walking speeds ---
    /// The walking speed given to `kind` (new customers; the main character; each kind of staff).
    float Speed(CharacterType kind) const { return speeds_[Index(kind)]; }
    void SetSpeed(CharacterType kind, float speed) { speeds_[Index(kind)] = speed; }
    void ScaleSpeed(CharacterType kind, float factor) { speeds_[Index(kind)] *= factor; }
    /// Gives the speed of `kind` to everyone in its list (not the main character's own).
    void ApplySpeed(CharacterType kind) const;

    // --- drawing layers ---
    /// The next drawing layer of `kind`: customers count up and wrap at their number plus one;
    /// staff step by two and wrap at twice their number plus two.
    int NextLayer(CharacterType kind);

private:
    static size_t Index(CharacterType kind) { return static_cast<size_t>(kind); }
    std::vector<Ref<Employee>>& StaffList(CharacterType kind);

    std::vector<Ref<Customer>> customers_;
    std::vector<Ref<Employee>> employees_;
    std::vector<Ref<Employee>> chefs_;
    std::vector<Ref<Employee>> cashers_;
    // Indexed by CharacterType.
    std::array<int, 5> limits_{};
    std::array<float, 5> speeds_{};
    std::array<int, 5> layerCounts_{};
};

}  // namespace paw::game
