// Collecting components of one type from an object and all its descendants.
#pragma once
#include <vector>

#include "platform/Object.h"

namespace Skin {

// Every component of type T on root and under it, depth first, parents before children
// (nothing for a null root).
template <class T>
std::vector<T*> ComponentsUnder(const engine::GameObject* root) {
  std::vector<T*> out;
  if (!root) return out;
  std::vector<const engine::GameObject*> stack{root};
  while (!stack.empty()) {
    const engine::GameObject* o = stack.back();
    stack.pop_back();
    for (T* c : o->GetComponents<T>()) out.push_back(c);
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

}  // namespace Skin
