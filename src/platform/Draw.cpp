// Draw list building and ordering.
#include "platform/Draw.h"

#include <algorithm>

namespace engine {

namespace {

DrawCommand Command(DrawCommand::Kind kind, int layer, Color color, const Mat2D& m) {
  DrawCommand c;
  c.kind = kind;
  c.layer = layer;
  c.color = color;
  c.transform = m;
  return c;
}

}  // namespace

void DrawList::Add(DrawCommand c) {
  c.sceneRank = sceneRank_;
  commands_.push_back(std::move(c));
}

void DrawList::Texture(int layer, TextureId tex, Rect dst, Rect src, Color tint, const Mat2D& m) {
  DrawCommand c = Command(DrawCommand::Kind::Texture, layer, tint, m);
  c.texture = tex;
  c.rect = dst;
  c.source = src;
  Add(std::move(c));
}

void DrawList::FillRect(int layer, Rect dst, Color color, const Mat2D& m) {
  DrawCommand c = Command(DrawCommand::Kind::Rect, layer, color, m);
  c.rect = dst;
  Add(std::move(c));
}

void DrawList::Text(int layer, Rect box, std::string text, float size, Color color, TextAlign align,
                    bool wrap, const Mat2D& m) {
  DrawCommand c = Command(DrawCommand::Kind::Text, layer, color, m);
  c.rect = box;
  c.text = std::move(text);
  c.fontSize = size;
  c.align = align;
  c.wrap = wrap;
  Add(std::move(c));
}

void DrawList::Line(int layer, std::vector<Vec2> points, float width, Color color, const Mat2D& m) {
  DrawCommand c = Command(DrawCommand::Kind::Line, layer, color, m);
  c.points = std::move(points);
  c.width = width;
  Add(std::move(c));
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
  std::vector<const DrawCommand*> out;
  out.reserve(commands_.size());
  for (auto& c : commands_) out.push_back(&c);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawCommand* a, const DrawCommand* b) {
                     if (a->sceneRank != b->sceneRank) return a->sceneRank < b->sceneRank;
                     return a->layer < b->layer;
                   });
  return out;
}

}  // namespace engine
