// Linked into every program of a sanitized build, so that a reported leak is one of ours.

/// The graphics driver keeps its one-time allocations in its own statics. Unloading it would orphan them.
extern "C" int dlclose(void*) { return 0; }

/// Font lookup in the content compiler and the desktop bus behind a window keep their tables to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
