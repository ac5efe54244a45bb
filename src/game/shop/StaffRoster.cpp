/*
 * Keeps the figures in one list per kind, with limits, speeds and layer counters in arrays indexed
 * by the kind. A stored speed does not reach figures already in the lists until ApplySpeed hands
 * it out.
 */
#include "game/shop/StaffRoster.h"

#include <algorithm>

#include "game/characters/Customer.h"
#include "game/characters/Employee.h"

namespace paw::game {

namespace {

template <typename List>
void GiveSpeed(const List& list, float speed) {
    for (auto& c : list)
        if (c) c->SetSpeed(speed);
}

}  // namespace

const std::vector<Ref<Employee>>& StaffRoster::Staff(CharacterType kind) const {
    switch (kind) {
        case CharacterType::Chef:
            return chefs_;
        case CharacterType::Casher:
            return cashers_;
        default:
            return employees_;
    }
}

std::vector<Ref<Employee>>& StaffRoster::StaffList(CharacterType kind) {
    return const_cast<std::vector<Ref<Employee>>&>(static_cast<const StaffRoster&>(*this).Staff(kind));
}

void StaffRoster::AddCustomer(Customer* customer) { customers_.emplace_back(customer); }

// Passing null removes the entries whose reference is empty.
void StaffRoster::RemoveCustomer(const Customer* customer) {
    customers_.erase(std::remove_if(customers_.begin(), customers_.end(),
                                    [customer](const Ref<Customer>& c) { return c.Get() == customer; }),
                     customers_.end());
}

void StaffRoster::AddStaff(CharacterType kind, Employee* member) { StaffList(kind).emplace_back(member); }

// Limits, speeds and layer counters are kept, which lets a customer limit set by the template
// survive the stage's start-up.
void StaffRoster::Clear() {
    customers_.clear();
    employees_.clear();
    chefs_.clear();
    cashers_.clear();
}

// The main character is left out because Staff would answer the waiters' list for it, and they
// would all get its speed.
void StaffRoster::ApplySpeed(CharacterType kind) const {
    if (kind == CharacterType::Customer)
        GiveSpeed(customers_, Speed(kind));
    else if (kind != CharacterType::MainCharacter)
        GiveSpeed(Staff(kind), Speed(kind));
}

// With three customers the layers run 1, 2, 3, 0; with two chefs they run 2, 4, 0.
int StaffRoster::NextLayer(CharacterType kind) {
    int& count = layerCounts_[Index(kind)];
    if (kind == CharacterType::Customer) {
        count = (count + 1) % (static_cast<int>(customers_.size()) + 1);
        return count;
    }
    count = (count + 2) % (2 * static_cast<int>(Staff(kind).size()) + 2);
    return count;
}

}  // namespace paw::game
