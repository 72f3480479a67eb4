// Whoever asks for a listener, tween, delayed call, timer or download names an Owner, and the work dies with it.
// Display nodes are owners. A screen that outlives its contents keeps a plain Owner beside them and releases it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace mirrowen {

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    // Ends everything this owner has asked for so far. It can own new work afterwards.
    void releaseOwned();

protected:
    // For an owner held by shared pointers: a share, so that it survives a callback in which it is dropped.
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }

    // Empties leases and references ahead of the destructor, for a subclass whose members may call back as they die.
    void expire();

private:
    friend class Lease;
    template <class T>
    friend class Ref;

    struct Life {
        const Owner* owner;
        std::uint32_t generation = 0;
    };

    const std::shared_ptr<Life>& life() const;

    mutable std::shared_ptr<Life> life_;
};

// What pending work keeps of its owner. It runs out when the owner dies or releases what it owns.
class Lease {
public:
    Lease() = default;
    explicit Lease(const Owner& owner) : life_(owner.life()), generation_(life_->generation) {}

    bool valid() const { return life_ && life_->owner && life_->generation == generation_; }
    bool heldBy(const Owner& owner) const { return valid() && life_->owner == &owner; }

    // Hold the result across a callback, so that the owner may remove itself in it.
    [[nodiscard]] std::shared_ptr<const void> pin() const { return valid() ? life_->owner->keepAlive() : nullptr; }

private:
    std::shared_ptr<const Owner::Life> life_;
    std::uint32_t generation_ = 0;
};

// A reference that does not own, and is empty once its target is gone. Using an empty one throws, never corrupts.
// T may be any base of an Owner, so the model can refer to a display object through an interface.
template <class T>
class Ref {
public:
    Ref() = default;

    template <class Target>
    requires std::derived_from<Target, Owner> && std::convertible_to<Target*, T*> Ref(Target& target)
        : life_(static_cast<const Owner&>(target).life()), target_(&target)
    {
    }

    template <class Other>
    requires std::convertible_to<Other*, T*> Ref(const Ref<Other>& other) : life_(other.life_), target_(other.get()) {}

    // The analyzer does not see that an owner clears `life_->owner` as it dies.
    T* get() const { return life_ && life_->owner ? target_ : nullptr; } // NOLINT(clang-analyzer-cplusplus.NewDelete)
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!get())
            throw std::logic_error("use of an object that is gone");
        return *target_;
    }

    void reset() { *this = {}; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    template <class Other>
    friend class Ref;

    std::shared_ptr<const Owner::Life> life_;
    T* target_ = nullptr;
};

} // namespace mirrowen
