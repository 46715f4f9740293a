/*
 * Shows the flying like for a customer's line in likes levels. A table per restaurant gives each
 * line a start position and two path names, one per screen layout; ShowLikeEffect applies them to
 * that line's LikeEffect and then activates it.
 */
#include "level/play/ManageLike.h"

#include <map>
#include <utility>

#include "core/state/GameSetting.h"
#include "effects/LikeEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ManageLike);

namespace {

using V = engine::Vec2;
using L = ManageLike::Line;
// As a position it means that the effect stays where it already is.
constexpr std::nullopt_t none = std::nullopt;

// The usual four lines: the left pair's tablet paths are "LineN", the right pair's "CoinLineN", and
// the phone layout swaps them.
std::vector<L> Standard(std::optional<V> p0 = none, std::optional<V> p1 = none, std::optional<V> p2 = none,
                        std::optional<V> p3 = none) {
    return {{p0, "Line1", "CoinLine1"}, {p1, "Line2", "CoinLine2"}, {p2, "CoinLine3", "Line3"}, {p3, "CoinLine4", "Line4"}};
}

// Keyed by restaurant and built once, on first use. The order within a list is the line index, so
// entries can be appended but not reordered.
const std::map<int, std::vector<L>>& Table() {
    static const std::map<int, std::vector<L>> table = [] {
        std::map<int, std::vector<L>> t;
        t[1] = Standard();
        t[2] = Standard(none, none, V{194, 187.3f}, V{484.25f, 207.3f});
        t[3] = Standard(V{-390, 155}, V{-175, 155}, V{139.25f, 170}, V{459, 170});
        // Six lines written out in full, since neighbours share a path: 2 and 3 are identical,
        // while 4 and 5 differ only in position.
        t[4] = {{V{-414.8f, 170}, "Line1", "CoinLine1"}, {V{-164.1f, 170}, "Line2", "CoinLine2"},
                {V{176, 171}, "CoinLine3", "Line3"},     {V{176, 171}, "CoinLine3", "Line3"},
                {none, "CoinLine4", "Line4"},            {V{456.5f, 186.7f}, "CoinLine4", "Line4"}};
        t[5] = Standard(V{-94, 179.5f}, V{164.7f, 179.5f}, V{-464.5f, 120.7f}, V{-527, -112});
        // Added after the usual four, so this is line index 4; both layouts use the same path.
        t[5].push_back({none, "Line4", "Line4"});
        t[5].push_back({V{-483, 134.9f}, "Line4", "Line4"});
        t[6] = Standard();
        t[7] = Standard();
        t[7].push_back({none, "Line5", "Line5"});
        t[7].push_back({none, "Line6", "Line6"});
        t[8] = Standard(none, none, V{-477.6f, 164.5f}, V{469, 165.3f});
        t[8].push_back({none, "Line5", "Line5"});
        t[8].push_back({none, "Line6", "Line6"});
        t[9] = Standard(V{-260.5f, 144}, V{26.7f, 144.6f}, V{408.3f, 227}, V{421.8f, 4.4f});
        return t;
    }();
    return table;
}

}  // namespace

std::optional<ManageLike::Line> ManageLike::LineFor(int idRes, int line) {
    const auto& table = Table();
    auto it = table.find(idRes);
    if (it == table.end() || line < 0 || line >= static_cast<int>(it->second.size())) return std::nullopt;
    return it->second[line];
}

void ManageLike::Awake() {
    if (gameObject()->HasList("LstObjLikes"))
        for (const auto& go : gameObject()->List("LstObjLikes"))
            LstObjLikes.emplace_back(go ? go->GetComponent<LikeEffect>() : nullptr);
}

void ManageLike::ShowLikeEffect(int IndexLine) {
    if (GameSetting::Type_Level != 3) return;
    if (IndexLine < 0 || IndexLine >= static_cast<int>(LstObjLikes.size()) || !LstObjLikes[IndexLine]) return;
    LikeEffect* like = LstObjLikes[IndexLine].get();
    // With no table entry the like still shows, with the position and path it already has.
    if (auto line = LineFor(GameSetting::IDRestaurant, IndexLine)) {
        if (line->pos) like->transform()->SetLocalPosition({line->pos->x, line->pos->y, 0});
        like->path = GameSetting::isSceneIPAD ? line->tabletPath : line->phonePath;
    }
    // Activated last, so the effect has its position and path before it starts.
    like->gameObject()->SetActive(true);
}
