// The compiler references _fltused from every module that uses floating
// point; the Microsoft runtime defines it with this value.
extern "C" const int _fltused = 0x9875;
