// divo32, the suite's object store, as vozora calls it.
#ifndef VOZORA_SUITE_DIVO32_H
#define VOZORA_SUITE_DIVO32_H

#if defined(DIVO32_BUILDING_DLL)
#define DIVO32_API __declspec(dllexport)
#else
#define DIVO32_API __declspec(dllimport)
#endif

extern "C" {

}

#endif  // VOZORA_SUITE_DIVO32_H
