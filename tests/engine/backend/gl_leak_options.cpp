// The system's GL stack (EGL and the Mesa driver, unloaded at exit) leaks a
// few hundred bytes per window that LeakSanitizer cannot attribute: a bare
// window opened and closed shows it. Leak checks of the renderer's own code
// run in engine_backend_tests, which needs no driver; here only address and
// undefined-behaviour checks stay on.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
