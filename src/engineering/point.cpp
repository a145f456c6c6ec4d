/*
 * Keeps three integer coordinates and converts them to and from text through the point text
 * functions. Text input is parsed into locals first, then stored through the three-integer
 * SetValue and its setters.
 */
#include "src/engineering/point_text.h"
#include "vozora.h"

CekPoint::CekPoint(int initialX, int initialY, int initialZ) {
    Init();
    SetValue(initialX, initialY, initialZ);
}

CekPoint::CekPoint(const char* text) {
    Init();
    SetValue(text);
}

int CekPoint::X() { return x; }
int CekPoint::Y() { return y; }
int CekPoint::Z() { return z; }

void CekPoint::SetX(int value) { x = value; }
void CekPoint::SetY(int value) { y = value; }
void CekPoint::SetZ(int value) { z = value; }

void CekPoint::SetValue(int newX, int newY, int newZ) {
    SetX(newX);
    SetY(newY);
    SetZ(newZ);
}

// Replaces all three coordinates, so a missing part becomes 0 rather than keeping its old value:
// "5,,7" stores 5, 0, 7.
void CekPoint::SetValue(const char* text) {
    int newX = 0;
    int newY = 0;
    int newZ = 0;
    vozora::ParsePointText(text, newX, newY, newZ);
    SetValue(newX, newY, newZ);
}

// The buffer must hold kPointTextCapacity bytes.
int CekPoint::GetValue(char* buffer) {
    if (buffer == nullptr) return 0;
    vozora::FormatPointText(buffer, x, y, z);
    return 1;
}

// A null pointer skips that coordinate; the result is 1 regardless.
int CekPoint::GetValue(int* outX, int* outY, int* outZ) {
    if (outX != nullptr) *outX = x;
    if (outY != nullptr) *outY = y;
    if (outZ != nullptr) *outZ = z;
    return 1;
}

void CekPoint::Init() {
    x = 0;
    y = 0;
    z = 0;
}

CekPoint& CekPoint::operator=(const CekPoint& other) = default;
CekPoint& CekPoint::operator=(CekPoint&& other) = default;
