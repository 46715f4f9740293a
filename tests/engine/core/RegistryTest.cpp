/*
 * Checks a registry that maps names to component types: the list of names it offers, and the
 * objects it builds from a name and JSON properties. A probe registered here under a name unlike
 * its class name is used by both tests, so a lookup by class name would be noticed.
 */
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RegistryProbe : public Behaviour {
public:
    bool Configure(const Json& props, std::string& error) override {
        return CheckKnownKeys(props, {"speed"}, error);
    }
};
REGISTER_COMPONENT_AS(RegistryProbe, "ProbeUnderOtherName");

class RegistryTest : public testsupport::EngineTest {};

TEST_F(RegistryTest, NamesAreSortedOnceEachAndHoldEveryLinkedFile) {
    const auto names = ComponentRegistry::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Looking at neighbours finds a duplicate only because the list is sorted; the binary searches
    // below need the same order.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* name : {"Image", "Text", "ProbeUnderOtherName"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
    }
    EXPECT_FALSE(ComponentRegistry::Has("RegistryProbe"));
    EXPECT_FALSE(ComponentRegistry::Has("Imag"));
    EXPECT_FALSE(ComponentRegistry::Has(""));
}

TEST_F(RegistryTest, CreateMakesTheRegisteredTypeUnderItsName) {
    std::string error;
    auto made = ComponentRegistry::Create("ProbeUnderOtherName", Json{{"speed", 2}}, error);
    ASSERT_NE(made, nullptr) << error;
    EXPECT_NE(dynamic_cast<RegistryProbe*>(made.get()), nullptr);
    EXPECT_EQ(made->typeName(), "ProbeUnderOtherName");

    // Configure accepts only "speed", so "sped" makes it return false and Create gives back null.
    // The same error string serves both failures, so each must replace the text before it.
    EXPECT_EQ(ComponentRegistry::Create("ProbeUnderOtherName", Json{{"sped", 2}}, error), nullptr);
    EXPECT_EQ(error, "unknown property 'sped'");
    EXPECT_EQ(ComponentRegistry::Create("NoSuchType", Json::object(), error), nullptr);
    EXPECT_EQ(error, "unknown component type 'NoSuchType'");
}

}  // namespace
