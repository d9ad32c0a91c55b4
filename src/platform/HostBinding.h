#pragma once
// A host installed through its setter for as long as the binding lives; when the binding
// ends the setter is given nullptr, which puts the no-op host back (see InstalledHost).
// An owner declares its bindings as members after the hosts they install: the hosts are
// installed in the order of the declarations, removed in the reverse order, and never
// outlive their owner. A setter that takes several services at once binds them together.
template <class... Hosts>
class HostBinding {
 public:
  using Setter = void (*)(Hosts*...);

  HostBinding(Setter set, Hosts&... hosts) : set_(set) { set_(&hosts...); }
  ~HostBinding() { set_(static_cast<Hosts*>(nullptr)...); }
  HostBinding(const HostBinding&) = delete;
  HostBinding& operator=(const HostBinding&) = delete;

 private:
  Setter set_;
};
