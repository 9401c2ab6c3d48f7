// Built into the tests only by the sanitizer build (scripts/sanitize, KERAV_SANITIZE).
//
// Qt WebEngine's own library, built without the sanitizers, frees some of its objects with a size
// other than the one they were allocated with, and AddressSanitizer stops at the first such report
// (new-delete-type-mismatch). Its suppression file cannot name that kind of report, so this sized
// delete names the library instead: a call that comes from libQt6WebEngineCore goes to the plain
// delete, which does not compare sizes; every other call, all of ours, keeps the full check.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <new>

namespace {

constexpr char suppressed_library[] = "libQt6WebEngineCore.so";

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// Where the library's code is loaded.
Range loaded_range()
{
    Range r;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *range = static_cast<Range *>(data);
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, suppressed_library))
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD)
                    continue;
                const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
                const std::uintptr_t end = begin + ph.p_memsz;
                if (range->begin == 0 || begin < range->begin)
                    range->begin = begin;
                if (end > range->end)
                    range->end = end;
            }
            return 1;
        },
        &r);
    return r;
}

} // namespace

void operator delete(void *p, std::size_t size) noexcept
{
    using SizedDelete = void (*)(void *, std::size_t) noexcept;
    static const SizedDelete checked = reinterpret_cast<SizedDelete>(dlsym(RTLD_NEXT, "_ZdlPvm"));
    static const Range library = loaded_range();
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    if ((caller >= library.begin && caller < library.end) || !checked)
        ::operator delete(p);
    else
        checked(p, size);
}
