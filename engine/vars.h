#pragma once
// Variables an object type declares by name, so tests, the state dump and
// room data can read and write them without special code.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Instance;

class VarList {
 public:
  using Access = std::function<double&(Instance&)>;
  struct Entry {
    std::string name;
    Access access;
  };

  template <class T>
  VarList& add(std::string name, double T::*member) {
    entries_.push_back({std::move(name), [member](Instance& i) -> double& {
                          return static_cast<T&>(i).*member;
                        }});
    return *this;
  }

  // Declares prefix<first> .. prefix<first + N - 1> over an array member.
  template <class T, std::size_t N>
  VarList& add_array(const std::string& prefix, std::array<double, N> T::*member, int first) {
    for (std::size_t k = 0; k < N; ++k) {
      entries_.push_back({prefix + std::to_string(first + static_cast<int>(k)),
                          [member, k](Instance& i) -> double& {
                            return (static_cast<T&>(i).*member)[k];
                          }});
    }
    return *this;
  }

  const Entry* find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Game-wide values by name, in the order they were added.
class Globals {
 public:
  void add(std::string name, double* value) { entries_.push_back({std::move(name), value}); }
  double* find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return e.value;
    return nullptr;
  }
  struct Entry {
    std::string name;
    double* value;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
