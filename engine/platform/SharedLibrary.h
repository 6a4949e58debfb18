// A shared library opened by name when it is first needed rather than with the program, and
// functions found in it by name. Once loaded it stays mapped for the rest of the process, so
// opening it again is cheap.
//
//   SharedLibrary image("libSDL2_image-2.0.so.0");
//   int (*save)(SDL_Surface*, const char*) = nullptr;
//   if (!image.Find(save, "IMG_SavePNG")) fail(image.error());
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
  public:
    explicit SharedLibrary(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return _handle != nullptr; }
    // Why the library or the last function looked for could not be had.
    const std::string& error() const { return _error; }

    // Sets `fn` to the library's function `name`; false (with error() naming it) when the
    // library is not loaded or has no such function.
    template <class F>
    bool Find(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(Symbol(name));
        return fn != nullptr;
    }

  private:
    void* Symbol(const char* name);

    std::string _soname;
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
