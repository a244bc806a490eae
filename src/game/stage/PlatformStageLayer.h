#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/ParallaxNode.h"
#include "engine/scene/TileMap.h"
#include "game/objects/Player.h"
#include "game/objects/SensorObject.h"
#include "game/objects/ShitKing.h"
#include "game/overlays/DPadDelegate.h"
#include "game/stage/BaseStageLayer.h"
#include "game/util/Units.h"

namespace game {

class ContactListenerManager;
class DPadLayer;
class OptionLayer;
class PlatformStageScene;

/// Whether the audience has its say about a failure.
enum class Boo : bool { No, Yes };

/// An attempt at a platform stage: a hero on a tiled map under gravity, with a camera that follows him.
/// Places are pixels of the map from its bottom-left corner, or tiles where a name ends in T.
///
/// Bodies must not be made, moved or retyped from inside the world's step: hooks that run there use `doJob`
/// and `remove`.
class PlatformStageLayer : public BaseStageLayer, public DPadDelegate {
 public:
  PlatformStageLayer();
  ~PlatformStageLayer() override;
  bool init() override;
  void update(float dt) override;

  /// The scene calls these two: the first when the map stands, the second when hero and pad do.
  void initPlayer();
  virtual void initStageWithPhysics() {}

  Player* getPlayer() const { return player_; }
  ShitKing* getShitKing() const { return shitKing_; }
  void setShitKing(ShitKing* king) { shitKing_ = king; }
  /// Whatever is to scroll with the stage goes on the map.
  TileMap* getMap() const { return map_; }
  TileLayer* getPlatformTiles() const { return map_->layer("Platform"); }
  ParallaxNode* getParaRoot() const { return paraRoot_; }
  PhysicsWorld* getWorld() const { return world_.get(); }
  PlatformStageScene* getParentPlatformStageScene() const;
  DPadLayer* getDPadLayer() const;
  OptionLayer* getOptionLayer() const;
  /// The walls at the map's two sides.
  SensorObject* getLeftBound() const { return leftBound_; }
  SensorObject* getRightBound() const { return rightBound_; }

  void directTouchStateUpdate(eDirection direction) override;
  void funcTouchStateUpdate(eFuncType type, eFuncState state) override;

  /// The hero dies, unless the attempt has ended.
  virtual void gotoFail(Cry cry, Boo boo);

  // Queues.

  /// Runs `function` before the next world step; a job that a job queues waits for the next frame.
  void doJob(std::function<void()> function, float delay = 0);
  /// Destroys the object's body and hides it at the end of the frame. The node stays in the tree.
  void remove(GameObject* object, float delay = 0);
  /// `remove`, with flying chips. By default they take the object's parent and z.
  void broken(GameObject* object, float delay = 0, Node* parent = nullptr, int z = 0);
  void playBrokenEffect(Node* parent, Vec2 point, int z);
  /// Keeps the object's node and body in step from now on, and removes it when it is far outside the map.
  void applyUpdate(GameObject* object);
  /// Lets a tile of the ground fall. One without a body stays.
  void dropTile(Sprite* tile);

  // Building.

  using Layer::addChild;
  /// To the layer itself, which does not scroll.
  void addChild(GameObject* object, int z, bool sync);
  void addStandardFinalShitKingT(float x, float y);
  /// A checkpoint: passing the column at `x`, or `area`, moves the next start forward to `point`.
  void addSaveSensorT(float x, Vec2 point);
  void addSaveSensorT(Rect area, Vec2 point);
  /// Static pieces 48 px apart from the tile at `rect`'s corner; its width and height count pieces.
  std::vector<GameObject*> makeDynamicGroundT(Rect rect, std::string_view image, bool fadeIn = false);
  void makeHillWithLeftBottomT(int number, float x, float y);
  /// A solid box without a node, around `position`. It gives no foothold.
  b2Body* makePlatformObject(Vec2 position, Size size);
  /// `cells` counts its rows from the top. Bodies stay as they are.
  void setTileMapRectVisible(bool visible, std::string_view layerName, Rect cells);

  // Camera.

  /// Put the camera there at once; otherwise it glides.
  void forceUpdateViewPoint(Vec2 point) { paraRoot_->setPosition(calculateViewPoint(point)); }
  void snapViewToPlayer() { paraRoot_->setPosition(calculateViewPoint(player_.get())); }

 protected:
  virtual std::string getTileMapFileName() const = 0;
  virtual Vec2 getPlayerInitLeftBottomPostion() const { return {50, 200}; }
  virtual Player* getNewPlayer() { return Player::create(); }
  /// Takes the place of the start above.
  void setBeginPoint(Vec2 point) { beginPoint_ = point; }
  virtual void initListener();

  /// The stage's own work at the end of each frame in which the hint is closed.
  virtual void updateStage(float /*dt*/) {}
  virtual void playerDropBelowZeroLineEvent() {}

  virtual void setViewPointCenter();
  /// Where the scrolling root goes to show that node or point. A null node means the hero.
  virtual Vec2 calculateViewPoint(const Node* node);
  virtual Vec2 calculateViewPoint(Vec2 point);
  /// The same, keeping the view inside `area`. If that is too small, its right and top edges hold.
  static Vec2 viewPointWithin(Rect area, Vec2 point);
  Rect mapArea() const { return Rect::at({}, map_->size()); }

  /// The hero has touched the king, and finishes him off.
  virtual void shitKingWithPlayerBeginContact(const Contact& contact);
  /// The hero stops where he is, for good.
  void freezePlayer();
  /// The king keels over, and the stage is won.
  void shitKingFall();
  virtual bool needShowWinTalkBox() const { return true; }
  virtual std::string getWinTalkBoxContent() const;

  /// Runs as a job. Bullets meet only dynamic bodies, the hero's among them.
  virtual void bulletWithObjectBeginContactCallback(GameObject* /*bullet*/, Sprite* /*other*/,
                                                    const Contact&) {}
  /// A bullet that flies at `speedX` and reports to the function above.
  GameObject* addBullet(Vec2 position, float speedX, int z);
  void setBulletLife(float seconds) { bulletLife_ = seconds; }

 private:
  struct Job {
    std::function<void()> function;
    float delay;
  };
  struct Removal {
    Ref<GameObject> object;
    float delay;
  };
  struct FallingTile {
    b2Body* body;
    Ref<Sprite> tile;
  };

  void initWorld();
  bool initStaticMap();
  /// False if the ground is more than a stage can carry.
  bool buildGround();
  int countStandingTiles(const TileLayer& ground) const;
  /// Whether the tile of the ground has a body.
  bool stands(int gid) const;
  void buildTile(TileLayer& ground, Cell cell);
  void makeLeftRightBound();

  void updatePlayer(float dt);
  void updateProps(float dt);
  void updateFallingTiles();
  void checkNeedDestroyProp();
  void doCachedJobs();
  void doRemoveJobs();
  void doRemoveInnerJob(GameObject* object);
  void runAfter(float delay, std::function<void()> function);
  void checkIfNeedFire();
  void doFire();

  void playerWithPropsBeginContactCallback(GameObject* prop, const Contact& contact);
  void playerWithPropsPreSolveCallback(GameObject* prop, const Contact& contact);
  void playerWithPropsEndContactCallback(GameObject* prop, const Contact& contact);
  void knockOrTrigger(GameObject* prop, const Contact& contact);
  template <class AnyBrick>
  void knock(AnyBrick* brick);

  void showWinTalkBox();

  static PerLaunch<int> s_winTalkBoxTextIndex;

  std::unique_ptr<ContactListenerManager> contactManager_;
  std::unique_ptr<PhysicsWorld> world_;
  Ref<ParallaxNode> paraRoot_;
  Ref<TileMap> map_;
  Ref<Player> player_;
  Ref<ShitKing> shitKing_;
  Ref<SensorObject> leftBound_;
  Ref<SensorObject> rightBound_;
  std::optional<Vec2> beginPoint_;
  bool fallReported_ = false;
  bool goalReached_ = false;
  float lastFireTime_ = -1;
  float bulletLife_ = 1;

  std::vector<Ref<GameObject>> synced_;
  std::vector<FallingTile> fallingTiles_;
  std::vector<Job> jobQueue_;
  std::vector<Removal> removalQueue_;
};

}  // namespace game
