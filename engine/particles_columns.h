#pragma once
// A table kept as one column per member of a row type, the members named
// once, in the template's list: a column is reached by its member, and a
// whole row goes in and comes out member by member.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

template <class Row, auto... Members>
class Columns {
  template <class M>
  struct ColumnOf;
  template <class M>
  struct ColumnOf<M Row::*> {
    using type = std::vector<M>;
  };

  template <auto A, auto B>
  static constexpr bool same() {
    if constexpr (std::is_same_v<decltype(A), decltype(B)>) return A == B;
    else return false;
  }
  template <auto Member>
  static constexpr std::size_t place() {
    constexpr bool is[] = {same<Member, Members>()...};
    for (std::size_t k = 0; k < sizeof...(Members); ++k)
      if (is[k]) return k;
    return sizeof...(Members);
  }

 public:
  template <auto Member>
  auto& column() {
    return std::get<place<Member>()>(columns_);
  }
  template <auto Member>
  const auto& column() const {
    return std::get<place<Member>()>(columns_);
  }
  std::size_t rows() const { return std::get<0>(columns_).size(); }
  void push(const Row& row) { (column<Members>().push_back(row.*Members), ...); }
  Row row(std::size_t i) const {
    Row r;
    ((r.*Members = column<Members>()[i]), ...);
    return r;
  }
  // f(column) for every column, in the order of the list.
  template <class F>
  void each(F&& f) {
    (f(column<Members>()), ...);
  }

 private:
  std::tuple<typename ColumnOf<decltype(Members)>::type...> columns_;
};

}  // namespace engine
