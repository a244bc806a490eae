#pragma once

#include "game/stage/PlatformStageScene.h"
#include "game/stages/chapter4/FakePurchaseLayer.h"
#include "game/stages/chapter4/ShopBoard.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/widgets/IconButton.h"
#include "game/widgets/TalkBox.h"

namespace game {

/// The last stage, in which everything has a price: the way into the castle, the sword, and the brick that
/// holds the king. There are exactly enough coins, if those painted on the interface are counted; so the
/// interface lives on the map here, where the hero can get in front of it.
class Stage4_6Layer : public TrapStageLayer {
 public:
  enum class Item { Sword, QuestionBrick, Wings };

  static Stage4_6Layer* create() { return make<Stage4_6Layer>(); }
  void initStageWithPhysics() override;
  void beforeRestart() override;

  void addCoin(int amount);
  int coins() const { return coins_; }
  bool isInShop() const { return inShop_; }
  /// Each is null until it is first needed.
  FakePurchaseLayer* getFakePurchaseLayer() const { return fakePurchaseLayer_; }
  ShopBoard* getShopBoard(Item item) const;

 private:
  /// The camera stops at these two: the inlet with the big coin lies left of the first, the shop right of the
  /// second.
  static constexpr float kInletEnd = 960;
  static constexpr float kShopStart = 3168;
  static constexpr int kHeroZ = 20;
  static constexpr int kControlsZ = 40;

  /// A node on the map that keeps its place on the screen.
  struct Pin {
    Ref<Node> node;
    Vec2 onScreen;
  };

  std::string getTileMapFileName() const override { return "TMX_4_6.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {1128, 120}; }
  Player* getNewPlayer() override;
  void updateStage(float dt) override;
  Vec2 calculateViewPoint(Vec2 point) override;
  void shitKingWithPlayerBeginContact(const Contact& contact) override;
  std::string getWinTalkBoxContent() const override { return localized("STAGE4_6_SURPRISE_ANSWER"); }

  // The stage itself.
  void addLedges();
  void makeOneWayBoardT(float x, float y, float width, float height);
  void makeCoinT(float x, float y);
  void addBigCoin();
  void addGrassCoin();
  void floatCoin(Vec2 centre, float rise, float seconds);
  void addCoinTrail();
  void groundFall();
  void addCastle();
  void addCastleRoof();
  void addTollSlime();
  void slimeTouched();
  void hitSlime();
  void addTollGate();
  void payToll(GameObject* gate);
  void slimeReplies(std::string_view key);
  void addBridge();
  void slimeScolds();
  void addPhoto();
  void addSurpriseBrick();
  void summonKing(const GameObject* brick);
  TalkBox* showBubble(TalkBox* bubble, Vec2 tail, bool slideRight);

  // The interface on the map.
  void pinToScreen(Node* node, Vec2 onScreen, int z);
  void placePins();
  void reorderLayers();
  void initBuyBtn();
  void initMoneyBtn();
  void showCoinChange(int amount);
  void takePaintedCoins(Node* picture, float reach, int amount);
  void showFakePurchaseLayer();
  void updatePurchasePanel();
  int heroDepth();
  bool isHeroBesidePanel() const;

  // The shop in the castle.
  void appyClickLogicToCastle(GameObject* face);
  void updateDoorIntoBtn();
  void showDoorIntoBtn();
  void showDoorOutBtn();
  void intoShop();
  void arriveInShop();
  void outShop();
  void arriveOutside();
  void fadeHero(int opacity, Action then = {});
  void moveHeroTo(Vec2 centre, float facing, Color background);
  void changeToFlyMode();
  void initShopPart();
  void addShopBoard(Item item, float y);
  void buy(Item item);
  bool owns(Item item) const;
  void refreshShopBtnState();

  Ref<GameObject> castle1_;
  Ref<Slime> slime1_;
  Ref<TalkBox> slimeTalkBox_;
  Ref<TalkBox> kingTalkBox_;
  Action attackAction_;
  std::size_t slimeHits_ = 0;
  bool tollPaid_ = false;

  std::vector<Pin> pins_;
  Ref<IconButton> moneyBtn_;
  /// The changes that still float beside the purse, one to a line.
  std::vector<Weak<MyLabelTTF>> coinChanges_;
  Ref<FakePurchaseLayer> fakePurchaseLayer_;
  int coins_ = 0;
  bool heroLeftFrame_ = false;
  bool lastInRight_ = false;

  Ref<MyButton> doorIntoBtn_;
  Ref<MyButton> doorOutBtn_;
  /// In the order of `Item`.
  std::vector<Ref<ShopBoard>> shopBoards_;
  Action heroFade_;
  Vec2 savedHeroPlace_;
  float savedHeroScaleX_ = 0;
  bool doorOpen_ = false;
  bool inShop_ = false;
};

class Stage4_6Scene : public StageScene<PlatformStageScene, Stage4_6Layer> {
 public:
  static Stage4_6Scene* create() { return make<Stage4_6Scene>(); }
};

}  // namespace game
