/*
 * Builds the benchmark circuits from `Params` and the seed alone: `generate` picks the grid or the
 * random-graph builder, and both draw from one `Random` in a fixed order, so equal parameters give
 * an identical `Network` on any platform. Every element goes in through `add`, which rounds its
 * value to the seven digits the netlist prints; the netlist text and the solver's doubles are
 * therefore the same numbers. Node and element naming and the option parser shared by both tools
 * are here too.
 */
#include "network.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace bench {
namespace {

// splitmix64: small, fast and identical on every platform, unlike the standard distributions.
class Random {
 public:
  // The seed is used directly as the starting state.
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // Uniform integer in [lo, hi].
  std::int32_t between(std::int32_t lo, std::int32_t hi) {
    // Needs hi >= lo; the modulus is the number of integers in [lo, hi].
    return lo + static_cast<std::int32_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::uint64_t state_;
};

// Stores the value as printed, so generator, netlist and solver agree to the bit.
void add(Network& net, Kind kind, std::int32_t a, std::int32_t b, double value) {
  net.elements.push_back({kind, a, b, round_to_printed(value)});
}

// Horizontal straps are cheaper than vertical ones, as on two metal layers; every segment
// varies by +-20 % so the matrix has no exploitable regularity.
constexpr double kHorizontalOhms = 0.01;
constexpr double kVerticalOhms = 0.02;
constexpr double kSupplyVolts = 1.8;
// The load current shared by all loads of a grid, whatever its size.
constexpr double kTotalLoadAmps = 0.01;

void generate_grid(Network& net, Random& random) {
  const std::int32_t n = net.params.n;
  net.nodes = n * n;
  // Row-major numbering from 1, so nodes run 1..n*n and 0 stays ground.
  auto id = [n](std::int32_t row, std::int32_t col) { return row * n + col + 1; };

  // Pads fill the corners in this order, so two pads sit on opposite corners. `parse_params`
  // limits pads to 1..4.
  const std::int32_t corners[4] = {id(0, 0), id(n - 1, n - 1), id(0, n - 1), id(n - 1, 0)};
  std::vector<bool> is_pad(static_cast<std::size_t>(net.nodes) + 1, false);
  for (int p = 0; p < net.params.pads; ++p) {
    add(net, Kind::Voltage, corners[p], 0, kSupplyVolts);
    is_pad[static_cast<std::size_t>(corners[p])] = true;
  }

  // Each load gets the total divided by the expected count. With n = 100 and share 0.1 that is
  // 1000 loads at 10 uA each, scaled by 0.5..1.5, so the sum stays near 0.01 A. The max with 1
  // avoids dividing by a zero share.
  const double loads_expected = std::max(1.0, net.params.load_share * net.nodes);
  const double load_amps = kTotalLoadAmps / loads_expected;
  for (std::int32_t row = 0; row < n; ++row) {
    for (std::int32_t col = 0; col < n; ++col) {
      const std::int32_t here = id(row, col);
      if (col + 1 < n)
        add(net, Kind::Resistor, here, id(row, col + 1),
            kHorizontalOhms * (0.8 + 0.4 * random.unit()));
      if (row + 1 < n)
        add(net, Kind::Resistor, here, id(row + 1, col),
            kVerticalOhms * (0.8 + 0.4 * random.unit()));
      // Pad nodes draw no load; the share is tested once per other node.
      if (!is_pad[static_cast<std::size_t>(here)] && random.unit() < net.params.load_share)
        add(net, Kind::Current, here, 0, load_amps * (0.5 + random.unit()));
    }
  }
}

// A random spanning tree (each node joins an earlier one) makes the graph connected; extra
// random edges bring it to the asked mean degree. Resistances are log-uniform in 1 ohm..10 kohm.
void generate_random(Network& net, Random& random) {
  const std::int32_t n = net.params.n;
  net.nodes = n;
  auto resistance = [&random] { return std::pow(10.0, 4.0 * random.unit()); };
  // Node k joins a uniformly chosen node in 1..k-1, which gives n - 1 edges that connect every
  // node.
  for (std::int32_t node = 2; node <= n; ++node)
    add(net, Kind::Resistor, node, random.between(1, node - 1), resistance());
  // Mean degree d means n*d/2 edges. For n = 1000 and d = 4 that is 2000: 999 from the tree and
  // 1001 extra. With d at or below 2(n-1)/n no extra edges are added.
  const auto edges = static_cast<std::int64_t>(std::llround(n * net.params.degree / 2.0));
  for (std::int64_t e = n - 1; e < edges; ++e) {
    const std::int32_t a = random.between(1, n);
    // Drawing from n - 1 values and skipping past a gives a uniform b other than a. Repeated pairs
    // are allowed and become parallel resistors.
    std::int32_t b = random.between(1, n - 1);
    if (b >= a) ++b;
    add(net, Kind::Resistor, a, b, resistance());
  }

  std::vector<bool> sourced(static_cast<std::size_t>(n) + 1, false);
  for (int s = 0; s < net.params.sources; ++s) {
    std::int32_t node = random.between(1, n);
    while (sourced[static_cast<std::size_t>(node)]) node = node % n + 1;
    sourced[static_cast<std::size_t>(node)] = true;
    add(net, Kind::Voltage, node, 0, 1.0 + 9.0 * random.unit());
  }
  for (int l = 0; l < net.params.loads; ++l) {
    const std::int32_t a = random.between(1, n);
    // b ranges over 0..n except a, so a load may run to ground.
    std::int32_t b = random.between(0, n - 1);
    if (b >= a) ++b;
    add(net, Kind::Current, a, b, 1e-3 * (0.5 + random.unit()));
  }
}

// True only when the whole text is one number.
bool parse_number(std::string_view text, double& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Prints with seven significant digits and parses the text back.
double round_to_printed(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
  double rounded = 0.0;
  std::from_chars(buffer, result.ptr, rounded);
  return rounded;
}

// Grid nodes are named by row and column, such as n_0_99 for node 100 of a 100-wide grid. Random
// nodes get distinct coordinates from the index: node 1002 (index 1001) becomes Node_metal1_20_25.
std::string Network::node_name(std::int32_t node) const {
  if (node == 0) return "0";
  const std::int32_t index = node - 1;
  if (params.shape == Shape::Grid)
    return "n_" + std::to_string(index / params.n) + "_" + std::to_string(index % params.n);
  // Coordinates in nanometres, as extracted layouts name their nodes.
  return "Node_metal1_" + std::to_string(index % 1000 * 20) + "_" +
         std::to_string(index / 1000 * 25);
}

// The kind's letter plus the 1-based index, such as R5.
std::string Network::element_name(std::size_t index) const {
  return static_cast<char>(elements[index].kind) + std::to_string(index + 1);
}

Network generate(const Params& params) {
  Network net;
  net.params = params;
  Random random(params.seed);
  if (params.shape == Shape::Grid)
    generate_grid(net, random);
  else
    generate_random(net, random);
  return net;
}

std::string params_usage() {
  return "  --grid N          N x N grid (default, N = 100)\n"
         "  --random N        random connected graph of N nodes\n"
         "  --pads K          grid: voltage sources at K corners, 1..4 (default 4)\n"
         "  --load-share F    grid: share of nodes with a load current (default 0.1)\n"
         "  --degree D        random: mean node degree (default 4)\n"
         "  --sources K       random: voltage sources to ground (default 3)\n"
         "  --loads K         random: current sources (default 5)\n"
         "  --seed S          random seed (default 1)\n";
}

// Each known option takes the next argument as a number; counts are truncated to int. Unknown
// arguments go to `rest` in order. Later options overwrite earlier ones, so the last --grid or
// --random decides the shape.
bool parse_params(int argc, char** argv, Params& params, std::vector<std::string>& rest,
                  std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const bool known = option == "--grid" || option == "--random" || option == "--pads" ||
                       option == "--load-share" || option == "--degree" || option == "--sources" ||
                       option == "--loads" || option == "--seed";
    if (!known) {
      rest.emplace_back(option);
      continue;
    }
    double value = 0.0;
    if (i + 1 >= argc || !parse_number(argv[i + 1], value)) {
      error = std::string(option) + " needs a number";
      return false;
    }
    ++i;
    if (option == "--grid" || option == "--random") {
      params.shape = option == "--grid" ? Shape::Grid : Shape::Random;
      params.n = static_cast<int>(value);
    } else if (option == "--pads") {
      params.pads = static_cast<int>(value);
    } else if (option == "--load-share") {
      params.load_share = value;
    } else if (option == "--degree") {
      params.degree = value;
    } else if (option == "--sources") {
      params.sources = static_cast<int>(value);
    } else if (option == "--loads") {
      params.loads = static_cast<int>(value);
    } else {
      params.seed = static_cast<std::uint64_t>(value);
    }
  }
  const bool grid = params.shape == Shape::Grid;
  // 46000 keeps node ids in int32: 46000^2 = 2,116,000,000, below 2,147,483,647.
  if (grid && (params.n < 2 || params.n > 46000)) error = "the grid side must be 2..46000";
  if (!grid && (params.n < 2 || params.sources < 1 || params.sources > params.n))
    error = "a random graph needs at least 2 nodes and 1..N voltage sources";
  if (grid && (params.pads < 1 || params.pads > 4)) error = "--pads must be 1..4";
  // Each check overwrites the message, so only the last failing check is reported, but any failure
  // returns false.
  return error.empty();
}

}  // namespace bench
