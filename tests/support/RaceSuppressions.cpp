// Keeps ThreadSanitizer quiet about races that it sees inside system libraries, which are not built with it and so
// hand data from thread to thread through atomics and futexes that it cannot see. Our own code is built with it, and a
// race in it is still reported, even when it runs on those libraries' threads.
//
// - fontconfig and GLib: Pango loads and matches fonts on threads of its own ("[pango] FcInit", "FcFontSetMatch"),
//   which pass their results to the frame thread under GLib's locks.
// - Mesa's software renderer: its "llvmpipe" threads signal the end of a drawing through fences of its own, after
//   which the frame thread takes the picture and frees them.
// - cpp-httplib: the first request on any connection makes a static set of the methods; the threads of later
//   connections see its guard already set by a plain load, and never take the guard's lock.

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
    return "race:libfontconfig.so\nrace:libglib-2.0.so\nrace:swrast_dri.so\nrace:libcpp-httplib.so\n";
}

#endif
