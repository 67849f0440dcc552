/*
 * Checks registered component types against expected tables, and wraps a test's objects in a scene
 * document to load into its world. Both report through GoogleTest assertions.
 */
#include "tests/support/ContentSceneTest.h"

namespace halvorn::testing {

namespace {

void ExpectComponents(const TypeRegistry& registry, const TypeOperations& types, bool abstract) {
    for (const auto& [name, operations] : types) {
        const TypeInfo* type = registry.Find(name);
        // Returns at once, leaving later types unchecked, because the lines below dereference the
        // pointer. Mismatched kinds or parameters let the loop go on.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Kind(), TypeKind::Component) << name;
        EXPECT_EQ(type->IsAbstract(), abstract) << name;
        for (const auto& [operation, parameter] : operations) {
            const OperationInfo* info = type->FindOperation(operation);
            ASSERT_NE(info, nullptr) << name << "." << operation;
            EXPECT_EQ(info->ParameterType, parameter) << name << "." << operation;
        }
    }
}

}  // namespace

void ExpectConcreteComponents(const TypeRegistry& registry, const TypeOperations& types) {
    ExpectComponents(registry, types, false);
}

void ExpectAbstractComponents(const TypeRegistry& registry, const TypeOperations& types) {
    ExpectComponents(registry, types, true);
}

void ContentSceneTest::Load(const std::string& objects) {
    // The text is pasted in unescaped, so it must be a complete JSON value: "[]" gives {"objects":
    // []}.
    ContentLoader(world, registry).LoadScene({_scenePath, "{\"objects\": " + objects + "}"}, report);
    ASSERT_TRUE(report.Empty()) << report.ToString();
}

}  // namespace halvorn::testing
