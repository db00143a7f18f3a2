/*
 * Reads a body's values by index and words the error that `Get` records when `TryGet` yields
 * nothing.
 */
#include "framework/bus/args.h"

#include "engine/core/errors.h"

namespace tovik {

const Arg& Args::operator[](int index) const {
  // Static, so the reference returned for a negative or too large index outlives the call.
  static const Arg kNone{};
  return index >= 0 && index < Size() ? values[index] : kNone;
}

void Args::ReportWrongType(int index, const std::type_info& wanted) const {
  const Arg& arg = (*this)[index];
  // `InMemory` is checked before the dereference, because `typeid(*arg.object)` looks at the live
  // target for its actual class.
  const std::string found = arg.IsNone()            ? "missing"
                            : arg.json              ? arg.json.Dump()
                            : arg.object.InMemory() ? typeid(*arg.object).name()
                                                    : arg.other.type().name();
  Errors::Record(fmt::format("argument {} is read as {} but is {}", index, wanted.name(), found));
}

}  // namespace tovik
