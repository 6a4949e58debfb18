// A plain-object singleton, created with T's default constructor on first use.
#pragma once

namespace ZRKit::Pattern {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        static T ms_Instance;
        return ms_Instance;
    }

  protected:
    Singleton() = default;
};

}  // namespace ZRKit::Pattern
