#pragma once

#if HALVORN_DEV_FEATURES

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace halvorn {

class AssetDatabase;
class Component;
class TypeRegistry;
struct ProjectSettings;

// One reflected field of a component, as the inspector lists it.
struct FieldView {
    std::string Name;
    std::string TypeName;  // as the registry names it: "float", "Vector3", "list of asset", ...
    bool Editable = false;
    // Whether `Text` is the field's value: false for a property set through a setter without a getter.
    bool Readable = false;
    // The field's value now, as a content file would hold it ("0.5", "\"Blink\"", "[1, 2]").
    std::string Text;
};

// Shows and edits a component's reflected fields as text, through the registry's fields and value
// codecs: what a developer sees and types is what a content file would hold for the field ("3", "true",
// "[1, 2, 0.5]", "#FF8800", "Fire", "asset:economy/Money"). Text that is not JSON is taken as a string,
// so names and enum members need no quotes.
//
// A value the field's codec refuses changes nothing and comes back as the codec's own problem text;
// a list or record with one bad element, or a reference that does not resolve, is put back as it was.
// Response lists are not edited here: a bound call no longer knows the content it came from. Scene
// objects have no content id at run time, so references show as placeholders and only take null.
class FieldEditor {
public:
    FieldEditor(const TypeRegistry& registry, AssetDatabase& assets,
                const ProjectSettings* settings = nullptr);

    // The fields of the component's registered type with their values, in the order the type lists
    // them; empty for a component of an unregistered type.
    std::vector<FieldView> Fields(const Component& component) const;
    Status Apply(Component& component, std::string_view field, std::string_view text);

private:
    const TypeRegistry* _registry;
    AssetDatabase* _assets;
    const ProjectSettings* _settings;
};

}  // namespace halvorn

#endif
