#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Something that can be referred to by `Ref`, and so own callbacks, listeners and tweens: every object and
/// component, and any plain class that derives from it. Made, destroyed and resolved on the main thread.
class Referable {
 public:
  /// A slot in the table of living things, and which of that slot's occupants is meant.
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  Referable();
  virtual ~Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  Id id() const { return _id; }

  static Referable* Resolve(Id id) {
    if (id.generation == 0) return nullptr;
    const Slot& slot = (*_slots)[id.slot];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    Referable* target;
    std::uint32_t generation;
    std::uint32_t nextFree;
  };

  static inline std::vector<Slot>* _slots = nullptr;
  static inline std::uint32_t _firstFree = 0;
  Id _id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A reference that is empty once its target is destroyed. Going through an empty one throws, so a mistake
/// is logged instead of corrupting memory. `T` may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _id(target ? static_cast<const Referable*>(target)->id() : Referable::Id{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : _id(other.id()) {}

  T* get() const { return static_cast<T*>(Referable::Resolve(_id)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowEmptyRef(typeid(T));
    return *target;
  }
  explicit operator bool() const { return Referable::Resolve(_id) != nullptr; }

  Referable::Id id() const { return _id; }
  bool operator==(const Ref& other) const { return Referable::Resolve(_id) == Referable::Resolve(other._id); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  Referable::Id _id;
};

}  // namespace engine
