#pragma once
// One named parameter of a translated label, as templates list them, and the ordered map that the
// translation calls take (a later value of a key replaces the earlier one in place).
#include <string>
#include <utility>
#include <vector>

struct KeyValueObj {
    std::string key;
    std::string value;
    int type = 0;
};

using I18nParams = std::vector<std::pair<std::string, std::string>>;

// Sets `key` to `value`, keeping the key's first position.
inline void SetI18nParam(I18nParams& params, const std::string& key, const std::string& value) {
    for (auto& [k, v] : params)
        if (k == key) {
            v = value;
            return;
        }
    params.emplace_back(key, value);
}
