#pragma once

#include <cstddef>

namespace halvorn {

class RenderSlot;

namespace detail {
class RenderListBase {
public:
    virtual void Remove(size_t index) = 0;

protected:
    ~RenderListBase() = default;
};
}  // namespace detail

// A component's place in its world's render scene while it is live. Its component joins on enable and
// leaves on disable, which destroying it, deactivating its object and returning it to the pool all pass
// through.
class RenderSlot {
public:
    RenderSlot() = default;
    RenderSlot(const RenderSlot&) = delete;
    RenderSlot& operator=(const RenderSlot&) = delete;
    ~RenderSlot() { Leave(); }

    // Joins the render scene of the component's world, when it has one.
    template <class T>
    void Join(T& component);
    void Leave() {
        if (_list) _list->Remove(_index);
        _list = nullptr;
    }
    bool Joined() const { return _list != nullptr; }

private:
    template <class T>
    friend class RenderList;
    detail::RenderListBase* _list = nullptr;
    size_t _index = 0;
};

}  // namespace halvorn
