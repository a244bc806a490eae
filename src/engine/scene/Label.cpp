/*
 * Lays the text out anew whenever its content, font, font size or wrap box changes, and sets the
 * node's size from the result. draw only paints the stored layout.
 */
#include "engine/scene/Label.h"

namespace engine {

Label* Label::create(std::string_view text, float fontSize, std::string_view font) {
  auto* label = make<Label>();
  label->setFont(font);
  label->setFontSize(fontSize);
  label->setText(text);
  return label;
}

Label::Label() {
  setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string_view text) {
  if (text != text_) {
    text_ = text;
    layOut();
  }
  // Follows layOut because the count comes from the new layout. Setting the same text again also
  // shows it whole.
  shownCount_ = characterCount();
}

void Label::setFont(std::string_view font) {
  font_ = font;
  layOut();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  layOut();
}

void Label::setWrapBox(Size box) {
  wrapBox_ = box;
  layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
  // Alignment is handed over at drawing time, so no new layout is needed.
  hAlign_ = horizontal;
  vAlign_ = vertical;
}

void Label::layOut() {
  const TextLayout::Span span{text_, fontSize_, kWhite};
  layout_ = TextLayout({&span, 1}, font_, wrapBox_.width);
  setSize({wrapBox_.width > 0 ? wrapBox_.width : textSize().width,
           wrapBox_.height > 0 ? wrapBox_.height : textSize().height});
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
  layout_.draw(renderer, toWorld, {size(), hAlign_, vAlign_}, drawColor(), shownCount_);
}

}  // namespace engine
