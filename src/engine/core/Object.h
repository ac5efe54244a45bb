// Base of everything a Ref can point at: scene objects and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace paw {

class Object;

/// Shared between an object and every Ref to it; cleared when the object goes away.
struct ObjectToken {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process; never reused.
    uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

protected:
    /// Makes every Ref to this object read null from now on.
    void Invalidate() { token_->target = nullptr; }

private:
    std::shared_ptr<ObjectToken> token_;
    uint64_t id_;
};

/// Short, unqualified name of a dynamic type ("SpriteRenderer" rather than "paw::SpriteRenderer").
std::string ShortTypeName(const std::type_info& info);

}  // namespace paw
