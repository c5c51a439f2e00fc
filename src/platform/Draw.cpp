// Draw list building and ordering.
#include "platform/Draw.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Records a frame's drawing requests in reused slots and puts them in drawing order. Each shape
// method takes a reset slot from Add, which stamps the current scene rank, and then fills in the
// fields its kind needs. The reference from Add and the pointers from Sorted lead into the same
// vector, so they must not be used after a later Add, which may move the slots.
DrawCommand& DrawList::Add(DrawCommand::Kind kind, int layer, Color color, const Mat2D& m) {
  if (count_ == commands_.size()) commands_.emplace_back();
  DrawCommand& c = commands_[count_++];
  // Every field back to its default, but the text and the points keep their storage.
  std::string text = std::move(c.text);
  std::vector<Vec2> points = std::move(c.points);
  c = DrawCommand{};
  text.clear();
  points.clear();
  c.text = std::move(text);
  c.points = std::move(points);
  c.kind = kind;
  c.sceneRank = sceneRank_;
  c.layer = layer;
  c.transform = m;
  c.color = color;
  return c;
}

void DrawList::Texture(int layer, TextureId tex, Rect dst, Rect src, Color tint, const Mat2D& m) {
  DrawCommand& c = Add(DrawCommand::Kind::Texture, layer, tint, m);
  c.texture = tex;
  c.rect = dst;
  c.source = src;
}

void DrawList::FillRect(int layer, Rect dst, Color color, const Mat2D& m) {
  Add(DrawCommand::Kind::Rect, layer, color, m).rect = dst;
}

void DrawList::Text(int layer, Rect box, std::string_view text, float size, Color color, TextAlign align,
                    bool wrap, const Mat2D& m) {
  DrawCommand& c = Add(DrawCommand::Kind::Text, layer, color, m);
  c.rect = box;
  c.text.assign(text);
  c.fontSize = size;
  c.align = align;
  c.wrap = wrap;
}

void DrawList::Line(int layer, const std::vector<Vec2>& points, float width, Color color, const Mat2D& m) {
  DrawCommand& c = Add(DrawCommand::Kind::Line, layer, color, m);
  c.points.assign(points.begin(), points.end());
  c.width = width;
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
  std::vector<const DrawCommand*> out;
  out.reserve(count_);
  for (const DrawCommand& c : commands()) out.push_back(&c);
  // The sort must be stable, or commands of equal rank and layer could swap and cover each other
  // differently from frame to frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawCommand* a, const DrawCommand* b) {
                     // Rank outweighs layer: rank 0 with layer 9 is still drawn before rank 1 with
                     // layer 0.
                     if (a->sceneRank != b->sceneRank) return a->sceneRank < b->sceneRank;
                     return a->layer < b->layer;
                   });
  return out;
}

}  // namespace engine
