/*
 * Makes room for a picture above the text by adding `imageRoom` to the base dialog's height and
 * lowering the label by the same amount. The base layout picks up both through its virtual calls,
 * whereas the picture itself is placed only in `show`.
 */
#include "game/widgets/MyDialogWithImage.h"

#include "game/objects/GameObject.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr float kGapBelowImage = 15;

}  // namespace

MyDialogWithImage* MyDialogWithImage::create(float width, std::string_view text, std::string_view imageFile) {
  auto* dialog = make<MyDialogWithImage>();
  if (!dialog->initFrame(width, kPicture)) return nullptr;
  dialog->setContent(text);
  dialog->initCenterImage(imageFile);
  return dialog;
}

void MyDialogWithImage::initCenterImage(std::string_view file) {
  centerImage_ = GameObject::create(file, this, 1);
}

float MyDialogWithImage::imageRoom() const {
  // A picture 100 high takes 117. Without a picture the layout is that of the plain dialog.
  return centerImage_ ? centerImage_->height() + kGapBelowImage + 2 : 0;
}

float MyDialogWithImage::getCalcHeight() const {
  return MyDialog::getCalcHeight() + imageRoom();
}

Vec2 MyDialogWithImage::getAdjustedContentLabelPosition() const {
  return MyDialog::getAdjustedContentLabelPosition() - Vec2{0, imageRoom()};
}

void MyDialogWithImage::show() {
  MyDialog::show();
  if (!centerImage_) return;
  // This has to follow `MyDialog::show`, which settles the label that the picture is placed
  // against.
  const float bottom = getContentLabel()->getMaxY() + kGapBelowImage;
  centerImage_->setPosition({width() / 2, bottom + centerImage_->height() / 2});
}

}  // namespace game
