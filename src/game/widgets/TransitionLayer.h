#pragma once

#include <array>
#include <functional>

#include "game/Prelude.h"

namespace game {

class GameObject;

/// The curtain that slides off a stage as it opens. Its three faces roll, bob or cry, a mood further with
/// every curtain.
class TransitionLayer : public Layer {
 public:
  enum class Mode { Rotate, Shake, Cry };
  using Faces = std::array<Ref<GameObject>, 3>;

  static TransitionLayer* create() { return make<TransitionLayer>(); }
  bool init() override;

  GameObject* getBKG() const { return bkg_; }
  /// From the top down; each has its index as its tag.
  const Faces& getFaces() const { return faces_; }

  /// Called when the curtain has gone.
  std::function<void()> finishedFunc;

 protected:
  static constexpr float kSlideSeconds = 2;

  virtual Mode getMode() const;
  virtual void initAnim();
  virtual void initListner();

  /// Slides the curtain to the right and then reports that it has gone.
  void leave(float distance, float seconds);
  static Action rollIn() { return rotateBy(kSlideSeconds, 540); }
  static void addTears(GameObject* face);

 private:
  void initContent();

  /// The next curtain's.
  static PerLaunch<Mode> _mode;

  Ref<GameObject> bkg_;
  Faces faces_;
};

}  // namespace game
