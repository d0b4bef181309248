// Preloaded into a Qt program on X by play.sh: writes, once, the wall-clock time in nanoseconds
// at which the program first hands a painted picture to the X server, to the file named by
// FIRST_FRAME_FILE. Qt's backing store puts every painted frame with one of these two calls.
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void noteFirstFrame() {
    static std::atomic_flag noted = ATOMIC_FLAG_INIT;
    if (noted.test_and_set()) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char* path = std::getenv("FIRST_FRAME_FILE")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    }
}

// The real function. Qt's X plugin is loaded with its libraries kept to itself, so where the
// search past this library finds nothing, the function is looked up in its own library.
template <class Function>
Function next(const char* name, const char* library) {
    void* function = dlsym(RTLD_NEXT, name);
    if (!function) {
        if (void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD)) {
            function = dlsym(handle, name);
        }
    }
    return reinterpret_cast<Function>(function);
}

}  // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t shmseg, uint32_t offset) {
    using Put = decltype(&xcb_shm_put_image);
    static const Put put = next<Put>("xcb_shm_put_image", "libxcb-shm.so.0");
    noteFirstFrame();
    return put(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
               dstY, depth, format, sendEvent, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dstX,
                                int16_t dstY, uint8_t leftPad, uint8_t depth, uint32_t dataLen,
                                const uint8_t* data) {
    using Put = decltype(&xcb_put_image);
    static const Put put = next<Put>("xcb_put_image", "libxcb.so.1");
    noteFirstFrame();
    return put(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLen, data);
}
}
