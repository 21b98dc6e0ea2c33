// What the board's left counter panel tells about the row under the mouse.
#pragma once

#include <string>

namespace vlm {

// "Temple", "Mana", "Quarry", "Stone", "Gold mine" or "Gold" for the panel's rows (mouse x 103 to
// 146), empty anywhere else.
std::string ResourceTip(int mouseX, int mouseY);

}  // namespace vlm
