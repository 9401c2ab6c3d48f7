// Built into the tests only by the sanitizer build (scripts/sanitize, KERAV_SANITIZE).
//
// Qt WebEngine's own library is built without the sanitizers, and partly without run-time type
// information. It gives two reports that are not about our code, and neither kind can be named in
// a sanitizer's suppression file:
// - it frees some of its objects with a size other than the one they were allocated with
//   (AddressSanitizer's new-delete-type-mismatch);
// - its page items have no type information, so the undefined-behaviour sanitizer's check of a
//   member call on one (an event filter asking whether an object is a widget) finds an "invalid
//   vptr".
// Both are passed over here by the library's name: a sized delete called from the library goes to
// the plain delete, which does not compare sizes, and a type check of an object whose virtual table
// lies in the library is dropped. Every other call, all of ours, keeps the full check.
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
    bool holds(std::uintptr_t address) const { return address >= begin && address < end; }
};

// Where the library is loaded (code and data, its virtual tables included). The tests link it, so
// it is there before the first call.
const Range &library()
{
    static const Range range = [] {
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
    }();
    return range;
}

using TypeCheckHandler = void (*)(void *data, void *object, void *hash);

// The undefined-behaviour sanitizer's handler of a failed type check, unless the object's virtual
// table belongs to the library.
void check_type(const char *handler_name, void *data, void *object, void *hash)
{
    const auto handler = reinterpret_cast<TypeCheckHandler>(dlsym(RTLD_NEXT, handler_name));
    std::uintptr_t vtable = 0;
    if (object)
        std::memcpy(&vtable, object, sizeof vtable);
    if (library().holds(vtable) || !handler)
        return;
    handler(data, object, hash);
}

} // namespace

void operator delete(void *p, std::size_t size) noexcept
{
    using SizedDelete = void (*)(void *, std::size_t) noexcept;
    static const SizedDelete checked = reinterpret_cast<SizedDelete>(dlsym(RTLD_NEXT, "_ZdlPvm"));
    const auto caller = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    if (library().holds(caller) || !checked)
        ::operator delete(p);
    else
        checked(p, size);
}

extern "C" void __ubsan_handle_dynamic_type_cache_miss(void *data, void *object, void *hash)
{
    check_type("__ubsan_handle_dynamic_type_cache_miss", data, object, hash);
}

extern "C" void __ubsan_handle_dynamic_type_cache_miss_abort(void *data, void *object, void *hash)
{
    check_type("__ubsan_handle_dynamic_type_cache_miss_abort", data, object, hash);
}
