#pragma once
// MD5 digests of texts (of their UTF-8 bytes), as 32 lower-case hexadecimal digits. Used to name
// cached pictures after their address, not for security.
#include <string>
#include <string_view>

struct Md5Utils {
    static std::string CreateMD5Hash(std::string_view input);
};
