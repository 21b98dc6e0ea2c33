// The learned weights of the position's valuation: a small network over the position's readings
// (ReadPosition), fitted by velmora-posfit to the outcomes of seeded duels.
#pragma once

#include "rules/position_value.h"

namespace vlm {

inline constexpr int PositionHidden = 16;

struct PositionNet {
  double Hidden[PositionHidden][PositionInputs];  // tanh units
  double HiddenBias[PositionHidden];
  double Out[PositionHidden];
  double Linear[PositionInputs];  // the readings' own share, beside the hidden units
  double Bias;
};

extern const PositionNet LearnedPositionNet;

}  // namespace vlm
