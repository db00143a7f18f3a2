/// For LeakSanitizer. The font and graphics libraries keep their caches through pointers that it cannot follow, and the
/// message bus library that the video driver opens keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\nleak:libdbus\n"; }
