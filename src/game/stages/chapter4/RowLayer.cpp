/*
 * Lays out a row of cells from left to right and keeps them, so that their pictures can be changed
 * together.
 */
#include "game/stages/chapter4/RowLayer.h"

namespace game {
namespace {

constexpr std::string_view kSlime = "Slime_idle.png";

}  // namespace

RowLayer::RowLayer(Type rowType, int cellCount) : type(rowType), count(cellCount) {
  initContent();
}

Size RowLayer::cellSize() {
  return GameObject::create(kSlime)->size();
}

void RowLayer::initContent() {
  const float cellWidth = cellSize().width;
  for (int i = 0; i < count; ++i) {
    auto* cell = GameObject::create(type == Type::Bombs ? "Bomb2.png" : kSlime, this, 1);
    // With cells 48 wide, the third has its centre at 24 + 2 * 53 = 130. Bombs use the slime's
    // width too, so columns match between rows.
    cell->setPosition({cellWidth / 2 + (cellWidth + kGap) * static_cast<float>(i), cell->height() / 2});
    if (type == Type::Crown) {
      GameObject::create("Crown.png", cell, 1)->setPosition({24, 43});
      cell->setNeedSyncChildOpacity(true);
    }
    cells_.emplace_back(cell);
  }
}

void RowLayer::showOnAllCells(std::string_view picture) {
  for (GameObject* cell : cells_) cell->setPicture(picture);
}

}  // namespace game
