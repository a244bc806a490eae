/*
 * Shows the title cards and the two filmed shots, each started by one call and ended by running
 * `cut_`. A card is a clear black layer that fades in with its contents, holds, fades out and
 * hides. A shot is an opaque layer that is uncovered and covered again by one black layer above
 * it. That black layer is shared and lasts from piece to piece, so the pieces must be played one
 * at a time, the next not before `cut_` has run.
 */
#include "game/frontend/prologue/PrologueFilm.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr int kBlackFadeZ = 101;
constexpr int kCaptionZ = 11;
constexpr float kCardFadeIn = 0.9f;
constexpr float kCardFadeOut = 0.5f;
constexpr float kHorizonY = 266;
/// To the tips of its rays.
constexpr float kSunRadius = 64;
/// How far the sun and the clouds drift in the shot.
constexpr float kSunDrift = 12.5f;
constexpr float kCloudDrift = 17.5f;

GameObject* addPicture(Node* parent, std::string_view file, int z, Vec2 position = visibleSize().middle()) {
  auto* picture = GameObject::create(file, parent, z);
  picture->setPosition(position);
  return picture;
}

/// A white text in the middle of the card.
MyLabelTTF* addCaption(Node* card, std::string_view key, std::string_view font, float size, Size box = {}) {
  auto* caption = MyLabelTTF::create(localized(key), font, size, box);
  caption->setColor(kWhite);
  caption->setPosition(visibleSize().middle());
  card->addChild(caption, kCaptionZ);
  return caption;
}

void hangBelow(MyLabelTTF* caption, const MyLabelTTF* above, float gap) {
  // Places the caption by its centre: under a text that ends at 300, with a gap of 20, a caption
  // 40 high gets y 260 and its top at 280. The upper text must already be where it will stay.
  caption->setY(above->getMinY() - gap - caption->height() / 2);
}

/// The sun and its two clouds, which drift right. On a narrow screen they stand further left, so that the
/// edge cuts none of them before the shot ends.
void addNoonSky(Node* shot, float sunX) {
  const Vec2 sun{sunX, 338};
  GameObject* sky = addPicture(shot, "PrologueAnim1_sun.png", 3, sun);
  GameObject* cloud1 = addPicture(shot, "PrologueAnim1_cloud_1.png", 4, sun + Vec2{-16, -13});
  GameObject* cloud2 = addPicture(shot, "PrologueAnim1_cloud_2.png", 4, sun + Vec2{41, -4});
  // The sky's picture is a whole band, with the sun in its middle.
  const float reach = std::max(
      {sunX + kSunRadius + kSunDrift, cloud1->getMaxX() + kCloudDrift, cloud2->getMaxX() + kCloudDrift});
  // On a screen 640 wide with the sun at 600, the rays would reach 676.5; if no cloud reaches
  // further, everything moves 36.5 left. Where all fits, the shift is 0.
  const float overshoot = std::max(0.f, reach - visibleSize().width);
  // One shift for all three keeps the clouds in their places around the sun.
  for (GameObject* picture : {sky, cloud1, cloud2}) picture->shift({-overshoot, 0});
  sky->run(moveBy(10, {kSunDrift, 0}));
  cloud1->run(moveBy(10, {kCloudDrift, 0}));
  cloud2->run(moveBy(10, {kCloudDrift, 0}));
}

void addHeroCloseUp(Node* shot) {
  auto* hero = GameObject::create("PrologueAnim2_hero.png", shot, 5);
  // The right edge starts 150 past the screen and travels 100 back, so it stays out of sight for
  // the whole move.
  hero->setRightTopPostion({visibleSize().width + 150, visibleSize().height});
  hero->run(moveBy(9, {-100, 0}));
  auto* glint = addPicture(hero, "PrologueAnim2_hero_highlight.png", 0, {435, 97});
  glint->setRotation(7.2f);
  glint->run(rotateTo(6, -8.3f));
}

void addMonsterCloseUp(Node* shot) {
  auto* monster = GameObject::create("PrologueAnim2_monster.png", shot, 5);
  monster->setLeftBottomPostion({-100, 0});
  // The move would bring the left edge flush with the screen after 9 seconds. The shot ends after
  // 7.6, with the face still gliding, so no gap opens on the left.
  monster->run(moveBy(9, {100, 0}));
}

}  // namespace

PrologueFilm::PrologueFilm(Node* screen, Action cut)
    : screen_(screen),
      cut_(std::move(cut)),
      blackFadeLayer_(MyLayerColor::create(kBlack.withAlpha(0), visibleSize())) {
  screen_->addChild(blackFadeLayer_, kBlackFadeZ);
}

void PrologueFilm::showBestWithHeadphoneInfo(float seconds) {
  MyLayerColor* card = addCard();
  addPicture(card, "Prologue_best_with_headphones.png", 0);
  // `seconds` is the length of the whole card, fades included: 3.5 leaves a hold of 2.1. It must
  // be at least 1.4, or the hold would be negative.
  playCard(card, kCardFadeIn, seconds - kCardFadeIn - kCardFadeOut);
}

void PrologueFilm::showWarningInfo(float seconds) {
  MyLayerColor* card = addCard();
  MyLabelTTF* title = addCaption(card, "PROLOGUE_WARNING_TITLE", "Arial Bold", 24);
  title->setY(340);
  auto* strip = ColorLayer::create(kRed, {title->width() + 12, title->height() + 12});
  // Adding 12 to the size and moving back by 6 leaves a margin of 6 on each side. The title has to
  // be at its final height before this is read.
  strip->setPosition(title->getOrigin() - Vec2{6, 6});
  card->addChild(strip, kCaptionZ - 1);
  hangBelow(addCaption(card, "PROLOGUE_WARNING_CONTENT", "Arial Bold", 22, {620, 0}), title, 20);
  playCard(card, kCardFadeIn, seconds - kCardFadeIn - kCardFadeOut);
}

void PrologueFilm::showAnim1() {
  Node* shot = addShot(1);
  addPicture(shot, "PrologueAnim1_film_frame.png", 30);
  addPicture(shot, "PrologueAnim1_horizon.png", 5)->setY(kHorizonY);
  GameObject* foot = addPicture(shot, "PrologueAnim1_foot.png", 20);
  foot->run(moveBy(10, {-25, 0}));

  // The hills are measured from the edges of the foot, not of the screen, so the view between them
  // is the same on wide and narrow screens.
  addPicture(shot, "PrologueAnim1_hill_left.png", 6)
      ->setRightBottomPostion({foot->getMinX() - 45, kHorizonY});
  GameObject* rightHill = addPicture(shot, "PrologueAnim1_hill_right.png", 6);
  rightHill->setLeftBottomPostion({foot->getMaxX() + 86, kHorizonY});
  addNoonSky(shot, rightHill->getMinX());

  GameObject* monster = addPicture(shot, "PrologueAnim1_monster_1.png", 10);
  monster->setPosition({foot->x() - 10, monster->height() / 2 + 253});
  // The moves here last 10 seconds and the shot 6.9, so nothing comes to rest before the black.
  monster->run(moveBy(10, {20, 0}));
  playShot(shot, 2.5f, 1.9f, 2.5f);
}

void PrologueFilm::showRatingSystem() {
  MyLayerColor* card = addCard();
  GameObject* certificate = addPicture(card, "RatingSystem.png", 0);
  auto* verdict = MyLabelTTF::create(localized("PROLOGUE_RATING_CONTENT"), "", 24, {261, 0}, HAlign::Left);
  // The text is a child of the certificate, so this place is counted from the certificate's corner
  // and not the screen's.
  verdict->setPosition({356, certificate->height() / 2});
  verdict->setOpacity(0);
  certificate->addChild(verdict, 1);
  // Here 4 is the hold alone; with both fades the card takes 5.4 seconds.
  playCard(card, kCardFadeIn, 4);
}

void PrologueFilm::showAnim2() {
  Node* shot = addShot(2);
  addPicture(shot, "PrologueAnim2_bkg.png", 1);
  addHeroCloseUp(shot);
  addMonsterCloseUp(shot);
  auto* split = ColorLayer::create(kBlack, {visibleSize().width, 8});
  split->setY(visibleSize().height / 2 - 4);
  shot->addChild(split, 10);
  playShot(shot, 1.6f, 4, 2);
}

void PrologueFilm::showQuorvaneLogo() {
  MyLayerColor* card = addCard();
  MyLabelTTF* studio = addCaption(card, "PROLOGUE_QUORVANE_STUDIO", "Arial Bold", 40);
  // Moved before the second caption is hung, since that one reads the lower edge of this one, now
  // 5 above the middle.
  studio->shift({0, studio->height() / 2 + 5});
  hangBelow(addCaption(card, "PROLOGUE_PRESENTS", "Arial", 20), studio, 3);
  playCard(card, 0.7f, 2);
}

void PrologueFilm::fadeFromBlack(float seconds) {
  blackFadeLayer_->setVisible(true);
  // An earlier piece may have left the layer hidden or clear, so both are reset before the fade.
  blackFadeLayer_->setOpacity(255);
  blackFadeLayer_->run(fadeOut(seconds));
}

MyLayerColor* PrologueFilm::addCard() {
  // A shot leaves this layer fully black and in front, where it would cover the card.
  blackFadeLayer_->setVisible(false);
  auto* card = MyLayerColor::create(kBlack.withAlpha(0), visibleSize());
  card->setNeedSyncChildOpacity(true);
  screen_->addChild(card, 1);
  return card;
}

void PrologueFilm::playCard(MyLayerColor* card, float fadeInTime, float holdTime) {
  // Has to come after the caller has added the contents, so that they start as clear as the card
  // and do not flash up before the fade.
  card->forceSyncChildOpacityOnce();
  card->run(sequence(fadeIn(fadeInTime), delay(holdTime), fadeOut(kCardFadeOut), vanish(), cut_));
}

Node* PrologueFilm::addShot(int z) {
  auto* shot = MyLayerColor::create(kWhite, visibleSize());
  screen_->addChild(shot, z);
  return shot;
}

void PrologueFilm::playShot(Node* shot, float fadeFromBlackTime, float holdTime, float fadeToBlackTime) {
  fadeFromBlack(fadeFromBlackTime);
  // Both actions on the layer start together, so the delay includes the fade that is already
  // running. The first shot waits 2.5 + 1.9 = 4.4 seconds and is black at 6.9. Only then is it
  // hidden, so the change is not seen, and the layer stays black for what follows.
  blackFadeLayer_->run(sequence(delay(fadeFromBlackTime + holdTime), fadeIn(fadeToBlackTime),
                                call([shot] { shot->setVisible(false); }), cut_));
}

}  // namespace game
