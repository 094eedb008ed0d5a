// The browser's C library has no mount(2): the save tests that need a small tmpfs hear that
// it failed, and skip saying why, as they do for a user who may not mount.
#include <cerrno>

extern "C" int mount(const char*, const char*, const char*, unsigned long, const void*) {
    errno = ENOSYS;
    return -1;
}
extern "C" int umount2(const char*, int) {
    errno = ENOSYS;
    return -1;
}
