#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Runs of coloured text that flow from the top-left corner of the box given with `setSize`. Placed by its
/// centre.
class RichText : public Node {
 public:
  struct Run {
    std::string text;
    Color color;
    float fontSize = 0;
  };

  static RichText* create() { return make<RichText>(); }
  RichText() { setAnchor({0.5f, 0.5f}); }

  void append(Run run);
  void clear();
  const std::vector<Run>& runs() const { return runs_; }
  void setSize(Size size) override;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  void layOut();

  std::vector<Run> runs_;
  TextLayout layout_;
};

}  // namespace engine
