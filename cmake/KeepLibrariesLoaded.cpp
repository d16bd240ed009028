// Linked into sanitized programs only. Once the graphics driver is unloaded, all that its globals held looks leaked,
// and has no name left by which it could be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}
