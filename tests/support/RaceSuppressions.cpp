// Keeps ThreadSanitizer quiet about what it sees inside system libraries, which are not built with it and so hand data
// from thread to thread through atomics and futexes that it cannot see. Each line leaves out only the memory accesses
// and locks that the C library's functions (strcmp, memcpy, malloc, pthread_mutex_lock...) make when called from the
// library named; our own code is built with the sanitizer, and a race in it is still reported, even when the library
// calls it, as cpp-httplib calls our request handlers on the server's threads.
//
// - fontconfig and GLib: Pango loads and matches fonts on threads of its own ("[pango] FcInit", "FcFontSetMatch"),
//   which pass their results to the frame thread under GLib's locks.
// - cpp-httplib: the first request on any connection makes a static set of the methods; the threads of later
//   connections see its guard already set by a plain load, and never take the guard's lock.
//
// Mesa's software renderer is loaded and unloaded at run time, which this kind of suppression cannot follow; the tsan
// test preset sets LP_NUM_THREADS=0 instead, so that it draws on the thread that calls it.

#if defined(__SANITIZE_THREAD__)
#define MIRROWEN_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MIRROWEN_THREAD_SANITIZER
#endif
#endif

#ifdef MIRROWEN_THREAD_SANITIZER

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libcpp-httplib.so\n";
}

#endif
