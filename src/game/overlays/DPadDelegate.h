#pragma once

namespace game {

enum class eDirection { None, Left, Right };
enum class eFuncType { Jump, Fire, Fly };
enum class eFuncState { Pressed, Released };

/// Hears the pad. A report may repeat the state that the last one gave.
class DPadDelegate {
 public:
  virtual void directTouchStateUpdate(eDirection direction) = 0;
  virtual void funcTouchStateUpdate(eFuncType type, eFuncState state) = 0;

 protected:
  ~DPadDelegate() = default;
};

}  // namespace game
