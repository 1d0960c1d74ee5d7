// Linked into every program of a sanitized build, so that a reported leak is one of ours.

/// The graphics driver keeps its one-time allocations in its own statics. Unloading it would orphan them.
extern "C" int dlclose(void*) { return 0; }

/// Font lookup, as the content compiler uses it, keeps its tables until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
