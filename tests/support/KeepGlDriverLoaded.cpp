// Under the leak checker, the GL driver must stay loaded until the test process ends. The driver keeps
// its allocations in its own globals; when the last context goes, the driver is unloaded with those
// globals, and the leak checker then reports every allocation they pointed to as ours, from a module it
// can no longer name. Pinning the driver keeps them reachable, and our own leaks are still reported.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        for (const char* library : {"libEGL.so.1", "libGLESv2.so.2", "libEGL_mesa.so.0", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                    "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
            // A library that is not there is simply not pinned: the tests that need it skip.
            dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
        }
    }
};

const KeepGlDriverLoaded keepGlDriverLoaded;

}  // namespace

#endif
