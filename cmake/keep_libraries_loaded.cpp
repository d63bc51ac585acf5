// Linked into every program of a sanitizer build, in place of the C library's function.
//
// The graphics driver holds memory in its own globals. Once it is unloaded nothing points at that memory, and
// LeakSanitizer reports it, from an "unknown module" that no suppression can name. With the driver left
// loaded there is nothing to suppress, so every report is a real one.
extern "C" int dlclose(void*) {
    return 0;
}
