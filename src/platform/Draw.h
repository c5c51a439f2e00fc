// The frame's draw list: what renderers and the immediate-mode pass ask to draw, in picture units
// (800 x 600, y down). The backend draws it scene by scene in load order (a scene loaded on top
// covers the ones below it, objects kept across loads come last), then by layer, then insertion.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

// Handle of a texture held by the backend (0 means none).
using TextureId = int;

// Horizontal and vertical alignment of text in its rectangle.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
  enum class Kind { Texture, Rect, Text, Line };
  Kind kind = Kind::Rect;
  int sceneRank = 0;        // drawing order of the scene that drew it (set by the engine)
  int layer = 0;            // higher layers are drawn later (on top)
  Mat2D transform;          // applied to the rectangle or points
  Rect rect;                // destination rectangle (before transform)
  Rect source;              // texture source rectangle in pixels (w == 0: whole texture)
  TextureId texture = 0;
  Color color;
  std::string text;         // text with optional <color=#RRGGBB>..</color> markup
  float fontSize = 20;
  TextAlign align = TextAlign::UpperLeft;
  bool wrap = false;        // text areas wrap at the rectangle's width
  std::vector<Vec2> points; // line strip
  float width = 1;          // line width
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  // Textured rectangle (source w == 0: the whole texture).
  void Texture(int layer, TextureId tex, Rect dst, Rect src = {}, Color tint = {}, const Mat2D& m = {});
  // Filled rectangle.
  void FillRect(int layer, Rect dst, Color color, const Mat2D& m = {});
  // Text in a rectangle.
  void Text(int layer, Rect box, std::string_view text, float size, Color color, TextAlign align,
            bool wrap = false, const Mat2D& m = {});
  // Line strip through points.
  void Line(int layer, const std::vector<Vec2>& points, float width, Color color, const Mat2D& m = {});

  // Empties the list; the commands' storage (and their strings' and point lists') is kept for
  // the next frame, so a steady frame allocates nothing.
  void Clear() { count_ = 0; }
  // Rank stamped on the commands added from now on (the engine sets it per scene).
  void SetSceneRank(int rank) { sceneRank_ = rank; }
  // The commands of this frame in insertion order.
  std::span<const DrawCommand> commands() const { return {commands_.data(), count_}; }
  // Commands sorted by scene rank, then layer, stable in insertion order.
  std::vector<const DrawCommand*> Sorted() const;

 private:
  // The next command slot, reset to its defaults except for the capacity of its text and points.
  DrawCommand& Add(DrawCommand::Kind kind, int layer, Color color, const Mat2D& m);
  std::vector<DrawCommand> commands_;  // slots [0, count_) are this frame's; the rest are kept
  size_t count_ = 0;
  int sceneRank_ = 0;
};

}  // namespace engine
