#pragma once
// Recorded input: one event a line, replayed frame by frame.
//   FRAME key-down CODE | FRAME key-up CODE
//   FRAME touch-down ID X Y | FRAME touch-move ID X Y | FRAME touch-up ID
// Frames count from 0, positions are in screen space, '#' starts a comment.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

struct ScriptEvent {
  enum class Kind { key_down, key_up, touch_down, touch_move, touch_up };
  std::uint64_t frame = 0;
  Kind kind = Kind::key_down;
  int code = 0;  // key code, or touch id
  double x = 0, y = 0;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::uint64_t line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  std::uint64_t line() const { return line_; }

 private:
  std::uint64_t line_;  // a script has no line limit, so no wrap to negative either
};

// Throws ScriptError naming the first bad line. Events come out in frame
// order, ties in the order written.
std::vector<ScriptEvent> parse_input_script(const std::string& text);

// Feeds the events of one frame into the input.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  void feed(std::uint64_t frame, Input& input);

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace engine
