#pragma once

namespace game {

/// Hears, on the engine thread, how a share ended.
class ShareDelegate {
 public:
  virtual void shareComplete(bool /*ok*/) {}

 protected:
  ~ShareDelegate() = default;
};

}  // namespace game
