// A module that is no server: it lacks DllGetClassObject.
extern "C" __attribute__((visibility("default"))) int PlainValue() { return 7; }
