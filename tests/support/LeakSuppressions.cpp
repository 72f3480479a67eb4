// Keeps LeakSanitizer quiet about the caches that system libraries hold until the process ends, and about nothing
// else: a surface, layout or texture of ours that leaks is still reported.

// g++ says that the address sanitizer is on with a macro of its own, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define MIRROWEN_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRROWEN_ADDRESS_SANITIZER
#endif
#endif

#ifdef MIRROWEN_ADDRESS_SANITIZER

// Fontconfig links its patterns by offsets, which the sanitizer cannot follow. D-Bus is only used by SDL.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// The sanitizer guesses the bounds of a loaded driver's thread-local storage from its address, and for some addresses
// guesses wrong and crashes at exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// Mesa's caches hang from its globals and look lost once the driver is unloaded, so drivers stay loaded.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
