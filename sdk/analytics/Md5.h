// MD5 digest (RFC 1321) of a byte string, as 32 upper-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace Game::Logics::SDK {

std::string Md5Hex(std::string_view bytes);

}  // namespace Game::Logics::SDK
