#pragma once

#include <vector>

#include "game/objects/GameObject.h"

namespace game {

class FakeConnectingLayer;
class MyButton;
class Ribbon;
class Veil;

/// A coin shop that sells nothing. Touches beside its buttons pass through, so the hero can still be steered.
class FakePurchaseLayer : public Layer {
 public:
  struct Pack {
    int coins;
    /// The heap of coins that is painted on it.
    Ref<GameObject> picture;
    Ref<MyButton> buyButton;
  };

  static FakePurchaseLayer* create() { return make<FakePurchaseLayer>(); }
  bool init() override;

  void show();
  void hide();
  void showFakeWaitDialog();

  bool isShowing() const { return showing_; }
  GameObject* getMainFrame() const { return mainFrame_; }
  MyButton* getBackBtn() const { return backBtn_; }
  /// Null until a pack has been chosen.
  FakeConnectingLayer* getFakeConnectingLayer() const { return fakeConnectingLayer_; }
  const std::vector<Pack>& packs() const { return packs_; }

 private:
  void initMainFrame();
  void initContent();
  void addPack(int coins, std::string_view price);
  MyButton* addTile(Size size, Vec2 centre);
  void initBtns();
  void initBKG();

  Ref<GameObject> mainFrame_;
  Ref<Ribbon> ribbon_;
  Ref<Veil> blackLayer_;
  Ref<MyButton> backBtn_;
  Ref<FakeConnectingLayer> fakeConnectingLayer_;
  std::vector<Pack> packs_;
  bool showing_ = false;
};

}  // namespace game
