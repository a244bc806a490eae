/*
 * Keeps the runs as the source of the text and rebuilds the whole layout from them whenever they
 * or the size change.
 */
#include "engine/ui/RichText.h"

namespace engine {

void RichText::append(Run run) {
  runs_.push_back(std::move(run));
  layOut();
}

void RichText::clear() {
  runs_.clear();
  layOut();
}

void RichText::setSize(Size size) {
  Node::setSize(size);
  layOut();
}

void RichText::layOut() {
  // These spans only view the strings in `runs_`, so they are not kept beyond this call.
  std::vector<TextLayout::Span> spans;
  spans.reserve(runs_.size());
  for (const Run& run : runs_) spans.push_back({run.text, run.fontSize, run.color});
  layout_ = TextLayout(spans, {}, width());
}

void RichText::draw(Renderer& renderer, const Transform& toWorld) {
  layout_.draw(renderer, toWorld, {size()}, drawColor(), layout_.characterCount());
}

}  // namespace engine
