#pragma once

#include <ostream>

#include "tests/support/Places.h"

// Failure messages name a table's case rather than dump its bytes: by the case's own printing
// where it has one, else by its name, else by its level. A test file takes these in with
// `using scripted::PrintTo;` beside its cases, where GoogleTest looks for them.
namespace scripted {

template <class Case>
concept Printable = requires(std::ostream& os, const Case& c) {
    os << c;
};

template <class Case>
concept NamedCase = !Printable<Case> && requires(const Case& c) {
    c.name;
};

template <class Case>
concept LevelCase = !Printable<Case> && !NamedCase<Case> && requires(const Case& c) {
    c.level;
};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

template <LevelCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << levelName(c.level);
}

}  // namespace scripted
