// The sprite renderer: draws one sprite centred on its object's world position under the object's
// world transform (position, scale, rotation), tinted by a colour, in a sorting layer and order.
#pragma once
#include <map>
#include <string>

#include "platform/Draw.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  // Draw layers per sorting layer: the command's layer is sortingLayer * kOrdersPerLayer +
  // sortingOrder, so orders within -kOrdersPerLayer/2 .. kOrdersPerLayer/2 - 1 stay in their layer.
  static constexpr int kOrdersPerLayer = 1000;

  // The picture shown (null: nothing is drawn).
  SpritePtr sprite;
  // Colour multiplied into the picture (default opaque white).
  Color color;
  // Extra colour multiplied in by widgets (a button's disabled tint; default opaque white).
  Color tint;
  // Drawn only while true (default true); hiding keeps the sprite.
  bool visible = true;
  // Sorting layer (coarse, default 0) and order within it (default 0); higher is drawn later.
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Drawn size in local pixels; {0, 0} (the default) means the sprite's natural size.
  Vec2 size{};
  // Mirror the picture about its vertical (flipX) or horizontal (flipY) axis (default false).
  bool flipX = false;
  bool flipY = false;

  SpriteRenderer() = default;
  // A renderer showing this sprite.
  explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

  // The size drawn: size when set, else the sprite's natural size ({0, 0} without a sprite).
  Vec2 DrawSize() const;
  // The draw-list layer from sortingLayer and sortingOrder.
  int DrawLayer() const;
  // Adds the textured rectangle to the frame's draw list.
  void Draw(DrawList& list) override;
  // Adds "sprite" (the sprite's name) and, when hidden, "visible" = "false".
  void Describe(std::map<std::string, std::string>& out) const override;
};

// Component-wise product of two colours.
Color Multiply(const Color& a, const Color& b);

}  // namespace engine
