/// For LeakSanitizer. The font and graphics libraries keep their caches through pointers that it cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\n"; }
