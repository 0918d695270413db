#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace astrion {

// What is left of an object for its handles and pending work to ask about.
struct Life {
  bool alive = true;
  std::uint32_t tenure = 0;      // moves on when the object returns to its pool
  std::uint32_t activation = 0;  // moves on when the object is deactivated
};

// Anything that can be held weakly and can own work that runs later.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life->alive = false; }

  const std::shared_ptr<Life> life = std::make_shared<Life>();
};

// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);
inline std::string ClassName(const Object& object) { return ClassName(typeid(object)); }

namespace detail {
[[noreturn]] void UsedEmptyRef();
}

// A weak handle: it reads as null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), life(object ? object->life : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life && life->alive ? object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) detail::UsedEmptyRef();
    return *object;
  }

 private:
  T* object = nullptr;
  std::shared_ptr<const Life> life;
};

// On whose behalf something will run later. Written `this` at nearly every call.
class Owner {
 public:
  Owner(const Object& object) : life(object.life), tenure(life->tenure) {}
  Owner(const Object* object) : Owner(*object) {}
  Owner(std::nullptr_t) = delete;
  template <class T>
  Owner(const Ref<T>& object) : Owner(*object) {}

  bool IsAlive() const { return life && life->alive; }
  // Alive, and not returned to its pool since this was taken.
  bool IsServing() const { return IsAlive() && life->tenure == tenure; }
  bool operator==(const Owner& other) const { return life == other.life; }

 private:
  template <class...>
  friend class Callback;
  Owner() = default;

  std::shared_ptr<const Life> life;
  std::uint32_t tenure = 0;
};

}  // namespace astrion
