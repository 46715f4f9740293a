/*
 * Tests the payload against a fixed set of types, matched exactly and without conversion, so an
 * unsigned or short value gives the empty text just as an empty payload does.
 */
#include "core/events/PayloadText.h"

#include <fmt/format.h>

std::string PayloadText(const std::any& payload) {
    if (!payload.has_value()) return {};
    if (const auto* s = std::any_cast<std::string>(&payload)) return *s;
    if (const auto* c = std::any_cast<const char*>(&payload)) return *c ? *c : "";
    if (const auto* b = std::any_cast<bool>(&payload)) return *b ? "True" : "False";
    if (const auto* i = std::any_cast<int>(&payload)) return std::to_string(*i);
    if (const auto* l = std::any_cast<long long>(&payload)) return std::to_string(*l);
    if (const auto* l = std::any_cast<long>(&payload)) return std::to_string(*l);
    // Formatted as a float: widened to double first, 0.1f would show as 0.10000000149011612
    // instead of 0.1.
    if (const auto* f = std::any_cast<float>(&payload)) return fmt::format("{}", *f);
    if (const auto* d = std::any_cast<double>(&payload)) return fmt::format("{}", *d);
    return {};
}
