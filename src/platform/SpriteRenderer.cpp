// Sprite drawing: the centred, transformed, tinted and optionally mirrored picture of an object.
#include "platform/SpriteRenderer.h"

#include "platform/WidgetRect.h"

namespace engine {

// Turns an object's world matrix, optional mirroring and two colours into one textured rectangle
// on the draw list. Draw adds nothing when the renderer is hidden or lacks a sprite or an object.
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vec2 SpriteRenderer::DrawSize() const {
  // One non-zero axis is enough to override the natural size, so {50, 0} gives zero height.
  if (size.x != 0 || size.y != 0) return size;
  if (!sprite) return {};
  return {sprite->width, sprite->height};
}

int SpriteRenderer::DrawLayer() const { return sortingLayer * kOrdersPerLayer + sortingOrder; }

void SpriteRenderer::Draw(DrawList& list) {
  if (!visible || !sprite || !gameObject()) return;
  Mat2D m = gameObject()->WorldMatrix();
  if (flipX || flipY) m = m * Mat2D{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
  list.Texture(DrawLayer(), sprite->texture, CenteredRect(DrawSize()), sprite->source,
               Multiply(color, tint), m);
}

void SpriteRenderer::Describe(std::map<std::string, std::string>& out) const {
  if (sprite) out["sprite"] = sprite->name;
  if (!visible) out["visible"] = "false";
}

}  // namespace engine
