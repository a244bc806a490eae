#pragma once

#include <vector>

#include "game/objects/GameObject.h"

namespace game {

/// A row of the stacking game, placed by its left-bottom corner.
class RowLayer : public Layer {
 public:
  enum class Type { Slimes = 0, Bombs = 1, Crown = 2 };
  /// Between two cells.
  static constexpr float kGap = 5;

  static RowLayer* create(Type type, int count) { return make<RowLayer>(type, count); }
  RowLayer(Type rowType, int cellCount);
  static Size cellSize();

  /// All that it was made with, even those that have faded.
  const std::vector<Ref<GameObject>>& cells() const { return cells_; }
  void showOnAllCells(std::string_view picture);
  bool covers(int column) const { return column >= pos && column < pos + count; }

  const Type type;
  /// The cells that still count, and the column of the first of them.
  int count;
  int pos = 0;

 private:
  void initContent();

  std::vector<Ref<GameObject>> cells_;
};

}  // namespace game
