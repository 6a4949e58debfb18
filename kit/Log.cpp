/*
 * Forwards the kit's messages to the engine log at the matching level; the text levels are copied
 * into a new prefixed string, an exception is passed on untouched.
 */
#include "kit/Log.h"

#include <string>

#include "engine/Log.h"

namespace ZRKit {
namespace {
std::string Prefixed(std::string_view message) { return "ZR: " + std::string(message); }
}  // namespace

void Log::Info(std::string_view message) { engine::log::Info(Prefixed(message)); }
void Log::Warning(std::string_view message) { engine::log::Warning(Prefixed(message)); }
void Log::Error(std::string_view message) { engine::log::Error(Prefixed(message)); }
void Log::Exception(const std::exception& ex) { engine::log::Exception(ex); }

}  // namespace ZRKit
