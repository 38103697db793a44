// For the sanitizer build. Once the graphics driver is unloaded, everything that it still held looks like our leak.
extern "C" int dlclose(void*) { return 0; }
