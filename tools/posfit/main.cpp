// velmora-posfit: learns how likely a seat of a duel is to win from what both seats show, from
// the traces of velmora-sim duels, and writes the weights as rules/position_net.cpp.
//
//   velmora-sim --seats 2 --matches 800 --player expert --opponent first --trace a.jsonl ...
//   velmora-posfit a.jsonl b.jsonl ... > rules/position_net.cpp
//
// Every position at the end of a seat's turn is one example: the seat's and the other seat's
// figures, and whether that seat went on to win. Matches without a winner are left out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/position_net.h"
#include "rules/position_value.h"

namespace {

using vlm::PositionHidden;
using vlm::PositionInputs;
using vlm::PositionReadings;

struct Example {
  PositionReadings x;
  bool won;
};

constexpr const char* Usage =
    "usage: velmora-posfit [--epochs E] [--seed S] TRACE...\n"
    "  TRACE is a JSON Lines trace of two-seat matches (velmora-sim --trace); the weights go to\n"
    "  standard output as C++ source, the fit's figures to standard error.\n";

vlm::SeatFigures Figures(const nlohmann::json& seat) {
  vlm::SeatFigures f{seat.at("castle").get<int>(),     seat.at("wall").get<int>(),
                     seat.at("mana").get<int>(),       seat.at("stone").get<int>(),
                     seat.at("gold").get<int>(),       seat.at("mana_prod").get<int>(),
                     seat.at("stone_prod").get<int>(), seat.at("gold_prod").get<int>()};
  for (const auto& card : seat.at("hand"))
    vlm::CountHandSlot(f, card.at("id").get<int>(), card.at("empty").get<bool>());
  return f;
}

// The positions at the ends of turns of one trace's duels, with their outcomes.
bool ReadTrace(const std::string& path, std::vector<Example>& into) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  nlohmann::json last;  // the state after the last event: the mover's position at its turn end
  std::vector<std::pair<int, PositionReadings>> pending;
  bool duel = false;
  while (std::getline(in, line)) {
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object() || !e.contains("ev") || !e["ev"].is_string()) continue;
    // A line that is not what velmora-sim writes ends its duel's examples: none are kept.
    try {
      const std::string ev = e["ev"].get<std::string>();
      if (ev == "start") {
        pending.clear();
        duel = e.value("seats", 0) == 2;
      } else if (ev == "end_turn" && duel && last.is_object() && !last.value("over", true)) {
        const int seat = e.value("seat", 0);
        if (seat == 0 || seat == 1) {
          const auto& seats = last.at("seats");
          pending.emplace_back(
              seat, vlm::ReadPosition(Figures(seats.at(seat)), Figures(seats.at(1 - seat))));
        }
      } else if (ev == "end") {
        const int winner = e.value("winner", -1);
        if (duel && (winner == 0 || winner == 1)) {
          for (const auto& [seat, x] : pending) into.push_back({x, seat == winner});
        }
        pending.clear();
      }
      if (e.contains("state")) last = e["state"];
    } catch (const nlohmann::json::exception&) {
      pending.clear();
      duel = false;
    }
  }
  return true;
}

struct Net {
  double hidden[PositionHidden][PositionInputs];
  double hiddenBias[PositionHidden];
  double out[PositionHidden];
  double linear[PositionInputs];
  double bias;
};
// Nothing but doubles: the optimiser walks them as one array.
constexpr std::size_t ParameterCount = sizeof(Net) / sizeof(double);
static_assert(std::is_standard_layout_v<Net> && sizeof(Net) == ParameterCount * sizeof(double));

double Odds(const Net& n, const PositionReadings& x, double* h) {
  double z = n.bias;
  for (int k = 0; k < PositionInputs; ++k) z += n.linear[k] * x[k];
  for (int j = 0; j < PositionHidden; ++j) {
    double a = n.hiddenBias[j];
    for (int k = 0; k < PositionInputs; ++k) a += n.hidden[j][k] * x[k];
    h[j] = std::tanh(a);
    z += n.out[j] * h[j];
  }
  return z;
}

double LogLoss(const Net& n, const std::vector<Example>& examples, std::size_t from,
               std::size_t to) {
  double loss = 0, h[PositionHidden];
  for (std::size_t i = from; i < to; ++i) {
    const double p = std::clamp(1 / (1 + std::exp(-Odds(n, examples[i].x, h))), 1e-9, 1 - 1e-9);
    loss -= examples[i].won ? std::log(p) : std::log(1 - p);
  }
  return loss / static_cast<double>(std::max<std::size_t>(to - from, 1));
}

// Logistic loss, minibatches with Adam; a fifth of the examples is held out to report on.
Net Fit(std::vector<Example>& examples, int epochs, std::mt19937_64& random) {
  std::shuffle(examples.begin(), examples.end(), random);
  const std::size_t train = examples.size() * 4 / 5;
  Net net{};
  double* w = reinterpret_cast<double*>(&net);
  std::normal_distribution<double> start(0, 0.3);
  for (auto& row : net.hidden)
    for (double& v : row) v = start(random);
  for (double& v : net.out) v = start(random);

  std::vector<double> grad(ParameterCount), m(ParameterCount), v(ParameterCount);
  constexpr std::size_t Batch = 256;
  double rate = 0.003;
  long step = 0;
  for (int epoch = 0; epoch < epochs; ++epoch) {
    std::shuffle(examples.begin(), examples.begin() + static_cast<std::ptrdiff_t>(train), random);
    for (std::size_t first = 0; first < train; first += Batch) {
      std::fill(grad.begin(), grad.end(), 0.0);
      Net& g = *reinterpret_cast<Net*>(grad.data());
      const std::size_t last = std::min(train, first + Batch);
      for (std::size_t i = first; i < last; ++i) {
        const PositionReadings& x = examples[i].x;
        double h[PositionHidden];
        const double e = 1 / (1 + std::exp(-Odds(net, x, h))) - (examples[i].won ? 1 : 0);
        g.bias += e;
        for (int k = 0; k < PositionInputs; ++k) g.linear[k] += e * x[k];
        for (int j = 0; j < PositionHidden; ++j) {
          g.out[j] += e * h[j];
          const double back = e * net.out[j] * (1 - h[j] * h[j]);
          g.hiddenBias[j] += back;
          for (int k = 0; k < PositionInputs; ++k) g.hidden[j][k] += back * x[k];
        }
      }
      ++step;
      const double n = static_cast<double>(last - first);
      const double c1 = 1 - std::pow(0.9, step), c2 = 1 - std::pow(0.999, step);
      for (std::size_t p = 0; p < ParameterCount; ++p) {
        const double d = grad[p] / n + 1e-5 * w[p];
        m[p] = 0.9 * m[p] + 0.1 * d;
        v[p] = 0.999 * v[p] + 0.001 * d * d;
        w[p] -= rate * (m[p] / c1) / (std::sqrt(v[p] / c2) + 1e-8);
      }
    }
    if (epoch >= epochs / 2) rate *= 0.7;
    std::fprintf(stderr, "epoch %d: log loss %.4f on the fitted positions, %.4f on the others\n",
                 epoch + 1, LogLoss(net, examples, 0, train),
                 LogLoss(net, examples, train, examples.size()));
  }
  return net;
}

void PrintRow(const double* values, int count) {
  std::printf("{");
  for (int k = 0; k < count; ++k) std::printf("%s%.6f", k == 0 ? "" : ", ", values[k]);
  std::printf("}");
}

void PrintSource(const Net& net, std::size_t examples) {
  std::printf(
      "// Written by velmora-posfit from %zu positions of traced duels; fit again rather than "
      "edit.\n"
      "#include \"rules/position_net.h\"\n\nnamespace vlm {\n\n"
      "// clang-format off\nconst PositionNet LearnedPositionNet = {\n  {\n",
      examples);
  for (const auto& row : net.hidden) {
    std::printf("    ");
    PrintRow(row, PositionInputs);
    std::printf(",\n");
  }
  std::printf("  },\n  ");
  PrintRow(net.hiddenBias, PositionHidden);
  std::printf(",\n  ");
  PrintRow(net.out, PositionHidden);
  std::printf(",\n  ");
  PrintRow(net.linear, PositionInputs);
  std::printf(",\n  %.6f,\n};\n// clang-format on\n\n}  // namespace vlm\n", net.bias);
}

}  // namespace

int main(int argc, char** argv) {
  int epochs = 14;
  std::uint64_t seed = 3;
  std::vector<std::string> traces;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      return 0;
    }
    if ((arg == "--epochs" || arg == "--seed") && i + 1 < argc) {
      const long long value = std::atoll(argv[++i]);
      if (value <= 0) {
        std::cerr << "velmora-posfit: " << arg << " needs a positive number\n" << Usage;
        return 2;
      }
      if (arg == "--epochs") epochs = static_cast<int>(std::min(value, 1000LL));
      if (arg == "--seed") seed = static_cast<std::uint64_t>(value);
      continue;
    }
    traces.emplace_back(arg);
  }
  if (traces.empty()) {
    std::cerr << Usage;
    return 2;
  }
  std::vector<Example> examples;
  for (const std::string& path : traces) {
    if (!ReadTrace(path, examples)) {
      std::cerr << "velmora-posfit: cannot read " << path << "\n";
      return 1;
    }
  }
  if (examples.size() < 1000) {
    std::cerr << "velmora-posfit: only " << examples.size() << " positions; trace more duels\n";
    return 1;
  }
  std::mt19937_64 random(seed);
  const Net net = Fit(examples, epochs, random);
  PrintSource(net, examples.size());
  return 0;
}
