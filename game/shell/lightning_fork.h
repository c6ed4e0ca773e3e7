#pragma once
// The lightning fork objThunder_fork_complex: every draw makes a new
// branching fork and draws it, nine copies a pixel apart for a bright core.
// Each fork starts where the last one's walk ended, so the lightning works
// its way down the room; it fades over eight draws and goes at the tenth.
#include <array>
#include <vector>

#include "engine/drawing.h"
#include "engine/instance.h"
#include "engine/point.h"
#include "engine/world.h"

namespace game::shell {

class LightningFork : public engine::Instance {
 public:
  static constexpr int kMainVertices = 40;
  double _irr = kMainVertices;  // main vertices, and the bound of a branch's vertex count
  double _ml = 20;              // the bound of a segment's length
  double _br = 18;              // a branch starts at a main vertex with chance 1 in this
  double _x = 0, _y = 0;        // the walker, carried from draw to draw
  double mb_dir = 0;
  double n_br = 0;
  double sb_dir = 0;
  std::array<double, kMainVertices> mb_x{}, mb_y{};

  // A branch's vertices; its bound is b_irr.
  struct Branch {
    double b_irr = 0;
    std::vector<engine::Point> points;
  };
  // Branches 1 .. n_br of the latest draw.
  const std::vector<Branch>& branches() const { return branches_; }

  void on_create() override;
  void on_draw(engine::Drawing& d) override;

 private:
  void make_shape();
  void grow_branch(Branch& branch);
  void draw_shape(engine::Drawing& d) const;
  std::vector<Branch> branches_;
  mutable std::vector<engine::Point> shifted_;
};

void register_lightning_fork(engine::World& world);

}  // namespace game::shell
