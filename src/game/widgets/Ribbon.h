#pragma once

#include "game/widgets/MyButton.h"

namespace game {

/// The title ribbon across the top of a panel. Its x is the panel's visual centre line.
class Ribbon : public MyButton {
 public:
  /// Adds the ribbon to `panel`. The default height suits the big panels.
  static Ribbon* create(Node* panel, std::string_view heading, float y = 317);
  Ribbon();

  /// A long heading stretches the ribbon. It stands `lift` above the middle.
  void setHeading(std::string_view text, float lift = 4);
};

}  // namespace game
