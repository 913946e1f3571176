// Stand-ins for the Zebra card-printer libraries, built as loadable modules
// so the version probe can be tested with and without them.
#ifndef FAKE_MAJOR
#define FAKE_MAJOR 0
#define FAKE_MINOR 0
#define FAKE_ENGINE 0
#endif

extern "C" __attribute__((visibility("default"))) void FAKE_SYMBOL(int* major, int* minor, int* engineLevel) {
    *major = FAKE_MAJOR;
    *minor = FAKE_MINOR;
    *engineLevel = FAKE_ENGINE;
}
