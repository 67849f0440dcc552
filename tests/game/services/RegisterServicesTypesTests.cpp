/*
 * Checks the names under which content reaches the service components through the type registry.
 * The fixture fills a registry with RegisterServicesTypes, and the tests look types up by name,
 * compare their field lists and call an operation on a live component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/services/RegisterServicesTypes.h"
#include "game/services/RemoteObjectEnabler.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields()) names.push_back(field.Name);
    return names;
}

class ServicesTypes : public testing::WorldTest {
protected:
    TypeRegistry registry;
    // The test framework builds a new fixture for each test, so each starts with a registry filled
    // exactly once.
    ServicesTypes() { RegisterServicesTypes(registry); }
};

TEST_F(ServicesTypes, ContentNamesTheEditorFieldsByTheirDataNames) {
    const TypeInfo* manager = registry.Find("RemoteManager");
    ASSERT_NE(manager, nullptr);
    // The vectors are compared whole, so an extra field or a changed order fails as well as a
    // changed name.
    EXPECT_EQ(FieldNames(*manager), (std::vector<std::string>{"DamageMultiplyCheat"}));
    const TypeInfo* enabler = registry.Find("RemoteObjectEnabler");
    ASSERT_NE(enabler, nullptr);
    EXPECT_EQ(FieldNames(*enabler), (std::vector<std::string>{"RemoteKeyString", "Default", "StartOnAwake"}));
}

TEST_F(ServicesTypes, TryActivateCanBeCalledByName) {
    // Has to stay alive until the call below, which looks the key up; its false value switches off
    // the worker's object.
    RemoteConfigOverride remote(RemoteValueTable{{"IS_MONEY_WORKER_ACTIVE", false}});
    GameObject& worker = Make("Money Worker");
    auto& enabler = worker.AddComponent<RemoteObjectEnabler>();
    enabler.RemoteKeyString = "IS_MONEY_WORKER_ACTIVE";
    const OperationInfo* operation = registry.Find("RemoteObjectEnabler")->FindOperation("TryActivate");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->HasParameter());
    EXPECT_TRUE(operation->Call(BindTarget{&worker, &enabler, nullptr}, nullptr));
    EXPECT_FALSE(worker.ActiveSelf());
}

}  // namespace
}  // namespace halvorn
