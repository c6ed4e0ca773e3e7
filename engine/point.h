#pragma once

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace engine
