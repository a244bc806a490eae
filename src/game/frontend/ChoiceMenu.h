#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/widgets/MyButton.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {

/// A dialog with a text above three stacked buttons. It is as tall as its text needs.
class ChoiceMenu : public MyScale9Sprite {
 public:
  struct Contents {
    std::string_view picture;
    float width;
    std::string_view textKey;
    HAlign textAlignment;
    /// From the top down.
    std::array<std::string_view, 3> choiceKeys;
    bool zoomsWhenPressed = false;
  };

  explicit ChoiceMenu(const Contents& contents);

  /// Null if there is no such button.
  MyButton* getButton(std::size_t index) const;

 private:
  void addChoice(std::string_view key, const Contents& contents);

  std::vector<Ref<MyButton>> buttons_;
};

}  // namespace game
