#pragma once
// A variable set for the length of a scope and given its old value back when the scope
// ends, also when an exception leaves it: a flag that refuses work while it is set must
// not stay set after a failure.
namespace platform {

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), old_(variable) { variable_ = value; }
  ~ScopedValue() { variable_ = old_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T old_;
};

}  // namespace platform
