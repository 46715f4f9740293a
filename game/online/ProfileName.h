#pragma once
// What a name others read may hold, wherever it is set: the profile's name field, the social
// network's name, a team's name, a chat line.
#include <string_view>

// The longest profile name a player types, in characters.
inline constexpr int ProfileNameLimit = 12;

// False for a text with control characters, line breaks, direction overrides or other invisible
// formatting, or one that shows nothing; letters of every language and emoji (joiners included) pass.
bool IsShowableName(std::string_view utf8);
