// Writes the WAV file that it is given: three seconds of a room clapping, the same every time.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/binary_file.h"

namespace {

using Signal = std::vector<double>;

constexpr int rate = 44'100;
constexpr double duration = 3.2;  // seconds, like every time here
constexpr int audience = 22;
constexpr double peak = 0.85;  // of full scale

std::size_t samples(double time) { return static_cast<std::size_t>(time * rate); }

// The standard fixes the engine's numbers but not what its distributions make of them.
class Dice {
 public:
  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_()) / std::mt19937::max();
  }

 private:
  std::mt19937 engine_{17};
};

// The hollow between two palms: a band-pass filter.
class Resonance {
 public:
  Resonance(double pitch, double sharpness)
      : angle_(2 * std::numbers::pi * pitch / rate), width_(std::sin(angle_) / (2 * sharpness)) {}

  double operator()(double in) {
    const double out =
        (width_ * (in - in2_) + 2 * std::cos(angle_) * out1_ - (1 - width_) * out2_) / (1 + width_);
    in2_ = std::exchange(in1_, in);
    out2_ = std::exchange(out1_, out);
    return out;
  }

 private:
  double angle_;
  double width_;
  double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

// A burst of noise that dies within hundredths of a second, with a body and a little snap.
void add_clap(Signal& room, Dice& dice, double time, double pitch, double loudness) {
  Resonance body(pitch, 3.5);
  Resonance snap(pitch * 2.4, 1.5);
  const double decay = dice.between(0.003, 0.006) * rate;
  for (std::size_t i = 0; i < samples(0.05); ++i) {
    const double burst = dice.between(-1, 1) * std::exp(-static_cast<double>(i) / decay);
    room.at(samples(time) + i) += loudness * (body(burst) + 0.25 * snap(burst));
  }
}

// Everyone has a pace and a pair of hands of their own, joins late and tires early. The first few
// sit near and stand out; the rest fill the room.
void add_person(Signal& room, Dice& dice, int seat) {
  const double nearness = 1 / (1 + 0.18 * seat);
  const double pitch = dice.between(700, 2000);
  const double pace = dice.between(0.19, 0.30);
  const double stop = duration - dice.between(0.3, 1.3);
  double time = dice.between(0.02, 0.5);
  while (time < stop) {
    const double zeal = std::min({1.0, 0.45 + time, 0.25 + 0.45 * (duration - 0.3 - time)});
    const double strength = dice.between(0.65, 1);
    add_clap(room, dice, time, pitch * dice.between(0.92, 1.08), nearness * zeal * strength);
    time += pace * dice.between(0.88, 1.12) * (1 + 0.08 * time);
  }
}

// The walls: echoes that come round again and again, duller each time.
Signal with_echoes(const Signal& dry) {
  Signal wet = dry;
  for (const double delay : {0.0173, 0.0239, 0.0297, 0.0371, 0.0411, 0.0467}) {
    const double kept = std::pow(0.001, delay / 0.55);
    Signal echo(dry.size());
    double dulled = 0;
    for (std::size_t i = samples(delay); i < dry.size(); ++i) {
      dulled += 0.5 * (dry[i - samples(delay)] + echo[i - samples(delay)] - dulled);
      echo[i] = kept * dulled;
      wet[i] += 0.2 * echo[i];
    }
  }
  return wet;
}

Signal applause() {
  Dice dice;
  Signal room(samples(duration));
  for (int seat = 0; seat < audience; ++seat) add_person(room, dice, seat);
  room = with_echoes(room);

  const std::size_t fade = samples(0.2);
  for (std::size_t i = 0; i < fade; ++i) {
    room[room.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
  const auto [lowest, highest] = std::ranges::minmax(room);
  for (double& sample : room) sample *= peak / std::max(-lowest, highest);
  return room;
}

void write_wave(const Signal& signal, const std::string& path) {
  constexpr int sample_size = 2;
  assets::BinaryFile file(path);
  file.tag("RIFF");
  file.dword(36 + signal.size() * sample_size);
  file.tag("WAVEfmt ");
  file.dword(16);
  file.word(1);  // PCM
  file.word(1);  // one channel
  file.dword(rate);
  file.dword(rate * sample_size);
  file.word(sample_size);
  file.word(8 * sample_size);
  file.tag("data");
  file.dword(signal.size() * sample_size);
  for (const double sample : signal) file.word(std::lround(sample * 32'767));
  file.close();
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 2) throw std::invalid_argument("give the file to write");
  write_wave(applause(), arguments[1]);
} catch (const std::exception& error) {
  std::cerr << "make_applause: " << error.what() << '\n';
  return 1;
}
