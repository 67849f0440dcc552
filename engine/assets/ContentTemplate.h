#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/content/JsonDocument.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

// A template read from a content file. Its builder makes the object tree of the file, so the pool and
// World::Instantiate use it like any other template; scenes and other templates that nest it are built
// straight from the file, so that their overrides and references can reach into it.
class ContentTemplate : public ObjectTemplate {
public:
    const std::string& File() const { return _file; }
    const JsonValue& Root() const { return _document->Root(); }
    // The id the file gives its root object, which stands for the instance in references.
    const std::string& RootId() const { return _rootId; }

    void SetSource(std::string file, std::shared_ptr<const JsonDocument> document, std::string rootId) {
        _file = std::move(file);
        _document = std::move(document);
        _rootId = std::move(rootId);
    }

private:
    std::string _file;
    std::shared_ptr<const JsonDocument> _document;
    std::string _rootId;
};

}  // namespace halvorn
