#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

int liveObjects = 0;

std::vector<Ref<Object>>& frameObjects() {
  static std::vector<Ref<Object>> objects;
  return objects;
}

}  // namespace

Object::Object() {
  ++liveObjects;
}

Object::~Object() {
  --liveObjects;
}

int Object::liveCount() {
  return liveObjects;
}

void Object::release() const {
  if (--references_ > 0) return;
  // Before any destructor runs, so that no weak pointer ever shows a half-destroyed object.
  if (alive_) *alive_ = false;
  // A destructor may briefly hold a reference to its own object.
  references_ = 1;
  delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void keepForFrame(Object* object) {
  frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
  // One at a time: a destructor may hand in further objects.
  for (auto& objects = frameObjects(); !objects.empty();) {
    const Ref<Object> last = std::move(objects.back());
    objects.pop_back();
  }
}

}  // namespace engine
