#include "shell/pages/resource_tip.h"

namespace vlm {

std::string ResourceTip(int mouseX, int mouseY) {
  if (mouseX < 103 || mouseX > 146) return {};
  struct Zone {
    int top, bottom;
    const char* text;
  };
  static constexpr Zone kZones[] = {{1, 21, "Temple"}, {22, 42, "Mana"},        {58, 78, "Quarry"},
                                    {79, 99, "Stone"}, {114, 134, "Gold mine"}, {135, 155, "Gold"}};
  for (const Zone& z : kZones)
    if (mouseY >= z.top && mouseY <= z.bottom) return z.text;
  return {};
}

}  // namespace vlm
