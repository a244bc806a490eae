#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// The base of everything that is shared by counting references. Engine thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The second half of construction, in which virtual calls work. See `make`.
  virtual bool init() { return true; }

  /// How many objects exist; tests use it to find leaks.
  static int liveCount();

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;

  void retain() const { ++references_; }
  void release() const;
  const std::shared_ptr<bool>& aliveFlag() const;

  mutable int references_ = 0;
  mutable std::shared_ptr<bool> alive_;
};

/// A pointer that keeps its object alive. The type for members that point down or across the scene tree.
/// An object must not hold one, even inside a closure, to itself or to something that owns it.
/// `T` may be incomplete wherever the pointer is only stored or destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer_(object), owner_(object) { hold(); }
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : pointer_(other.pointer_), owner_(other.owner_) { hold(); }
  Ref(Ref&& other) noexcept { swap(other); }
  ~Ref() {
    if (owner_) owner_->release();
  }
  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  operator T*() const { return pointer_; }

 private:
  void hold() {
    if (owner_) owner_->retain();
  }
  void swap(Ref& other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(owner_, other.owner_);
  }

  T* pointer_ = nullptr;
  const Object* owner_ = nullptr;
};

/// A pointer that turns null when its object goes. The type for pointers up the tree, and for closures that
/// may outlive the node that they mention.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : pointer_(object), alive_(object ? object->aliveFlag() : nullptr) {}
  Weak(const Ref<T>& object) : Weak(object.get()) {}

  T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* pointer_ = nullptr;
  std::shared_ptr<bool> alive_;
};

/// Keeps `object` alive until the current frame has ended.
void keepForFrame(Object* object);
/// Lets go of all that `keepForFrame` holds. Only the director calls it.
void releaseFrameObjects();

/// Constructs a `T` and runs its `init`; null if that fails. The object lives until the end of the frame,
/// and after that for as long as a parent or a `Ref` holds it.
template <class T, class... Args>
T* make(Args&&... args) {
  const Ref<T> object = new T(std::forward<Args>(args)...);
  keepForFrame(object.get());
  return object->init() ? object.get() : nullptr;
}

}  // namespace engine
