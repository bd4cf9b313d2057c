#include "cad/aci_color.h"

#include <cmath>

namespace kobaru::cad {

unsigned AciRgb(int index) {
  static const unsigned fixed[] = {0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                   0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  static const unsigned greys[] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
  if (index >= 0 && index <= 9) return fixed[index];
  if (index >= 250 && index <= 255) return greys[index - 250];
  if (index < 10 || index > 249) return 0xFFFFFF;
  const int tens = index / 10;  // whole tens: one hue per ten indices
  const double hue = (tens - 1) * 15.0;
  static const double brightness[] = {1.0, 0.65, 0.5, 0.3, 0.15};
  const double value = brightness[(index % 10) / 2];
  const double saturation = index % 2 == 0 ? 1.0 : 0.5;
  const double h = hue / 60.0;
  const double x = 1 - std::fabs(std::fmod(h, 2.0) - 1);
  double r = 0, g = 0, b = 0;
  if (h < 1) {
    r = 1;
    g = x;
  } else if (h < 2) {
    r = x;
    g = 1;
  } else if (h < 3) {
    g = 1;
    b = x;
  } else if (h < 4) {
    g = x;
    b = 1;
  } else if (h < 5) {
    r = x;
    b = 1;
  } else {
    r = 1;
    b = x;
  }
  auto channel = [&](double c) { return static_cast<unsigned>(std::lround(value * (1 - saturation * (1 - c)) * 255)); };
  return channel(r) << 16 | channel(g) << 8 | channel(b);
}

}  // namespace kobaru::cad
