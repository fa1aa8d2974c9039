/* The unit exchange of the C host: dllFTPClientSetData and dllFTPClientGetData
 * take C++ containers, so this part is C++, built by the DLL's own compiler. */
#ifndef C_HOST_UNITS_H
#define C_HOST_UNITS_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Hands two units to the library and takes them back; 0 when they come back unchanged. */
int exchangeUnits(HMODULE dll);

#ifdef __cplusplus
}
#endif

#endif
