/*
 * Script text becomes a list of events sorted by frame, which the player hands to an Input as
 * frames come. One bad line throws and no events are returned. The player only moves forward
 * through the list, so frames are fed in rising order, each before the begin_frame that should
 * count its events.
 */
#include "engine/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/excerpt.h"

namespace engine {

namespace {

// The whole word must be the number: from_chars stops at the first character it cannot use, so 12x
// fails the end check. A leading plus fails too.
template <class T>
bool parse_number(const std::string& word, T& out) {
  const char* end = word.data() + word.size();
  auto res = std::from_chars(word.data(), end, out);
  return res.ec == std::errc() && res.ptr == end;
}

ScriptEvent parse_line(const std::vector<std::string>& w, std::uint64_t line) {
  ScriptEvent e;
  if (w.size() < 2) throw ScriptError(line, "expected FRAME EVENT ...");
  if (!parse_number(w[0], e.frame)) throw ScriptError(line, "bad frame number " + quoted(w[0]));
  const std::string& kind = w[1];
  // n counts the frame and event words as well, so need(5) reports 3 values.
  auto need = [&](std::size_t n) {
    if (w.size() != n) throw ScriptError(line, kind + " takes " + std::to_string(n - 2) + " values");
  };
  auto whole = [&](const std::string& s, const char* what) {
    int v = 0;
    if (!parse_number(s, v)) throw ScriptError(line, std::string("bad ") + what + " " + quoted(s));
    return v;
  };
  auto real = [&](const std::string& s) {
    double v = 0;
    // from_chars reads inf and nan as doubles, so they are turned away here.
    if (!parse_number(s, v) || !std::isfinite(v)) throw ScriptError(line, "bad position " + quoted(s));
    return v;
  };
  if (kind == "key-down" || kind == "key-up") {
    need(3);
    e.kind = kind == "key-down" ? ScriptEvent::Kind::key_down : ScriptEvent::Kind::key_up;
    e.code = whole(w[2], "key code");
    if (!Input::valid(e.code)) throw ScriptError(line, "key code out of range " + quoted(w[2]));
  } else if (kind == "touch-down" || kind == "touch-move") {
    need(5);
    e.kind = kind == "touch-down" ? ScriptEvent::Kind::touch_down : ScriptEvent::Kind::touch_move;
    e.code = whole(w[2], "touch id");
    e.x = real(w[3]);
    e.y = real(w[4]);
  } else if (kind == "touch-up") {
    need(3);
    e.kind = ScriptEvent::Kind::touch_up;
    e.code = whole(w[2], "touch id");
  } else {
    throw ScriptError(line, "unknown event " + quoted(kind));
  }
  return e;
}

}  // namespace

std::vector<ScriptEvent> parse_input_script(const std::string& text) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string raw;
  std::uint64_t line = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so an error names the line as an editor shows it.
    ++line;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    events.push_back(parse_line(w, line));
  }
  // An unstable sort could put a key-up ahead of the key-down written above it for the same frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

void ScriptPlayer::feed(std::uint64_t frame, Input& input) {
  // Events of skipped frames arrive late rather than being lost: feed(7) after feed(3) delivers
  // frames 4 to 7.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case ScriptEvent::Kind::key_down: input.key_down(e.code); break;
      case ScriptEvent::Kind::key_up: input.key_up(e.code); break;
      case ScriptEvent::Kind::touch_down: input.touch_down(e.code, e.x, e.y); break;
      case ScriptEvent::Kind::touch_move: input.touch_move(e.code, e.x, e.y); break;
      case ScriptEvent::Kind::touch_up: input.touch_up(e.code); break;
    }
  }
}

}  // namespace engine
