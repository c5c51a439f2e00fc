// Text elements: their draw command and their entry in object dumps.
#include "platform/TextElement.h"

#include "platform/TextMarkup.h"
#include "platform/WidgetRect.h"

namespace engine {

void Text::Draw(DrawList& list) {
  if (text.empty() || !gameObject()) return;
  list.Text(layer, CenteredRect(size), text, fontSize, color, alignment, wrap,
            gameObject()->WorldMatrix());
}

void Text::Describe(std::map<std::string, std::string>& out) const { out["text"] = StripMarkup(text); }

}  // namespace engine
