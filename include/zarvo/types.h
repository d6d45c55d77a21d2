/* What the C interfaces of Zarvo.NFe and Zarvo.DFe have in common.
 *
 * - A host makes one call at a time into a library, from a thread that can show windows.
 * - A text argument ends in a zero byte, and a null pointer is an empty text. On Windows it is in the ANSI code page;
 *   on Linux it is UTF-8, or Windows-1252 when its bytes are not valid UTF-8.
 * - Dates, times and decimal numbers in a text follow the user's regional settings on Windows, and are always
 *   Brazilian on Linux: "31/12/2025 14:30:00", "1234,5".
 * - A text result belongs to the library and lasts until the next call into it. Copy it; never free it.
 * - A failure is reported by the function's result, and in no other way.
 */
#pragma once

#include <stdint.h>

#ifdef _WIN32
#define ZARVO_CALL __stdcall
#else
#define ZARVO_CALL
#endif

#if !defined(ZARVO_EXPORTING)
#define ZARVO_API
#elif defined(_WIN32)
#define ZARVO_API __declspec(dllexport)
#else
#define ZARVO_API __attribute__((visibility("default")))
#endif

/** One byte: 0 is false and anything else true. A result is 0 or 1. */
typedef uint8_t ZarvoFlag;

/** UTF-16 that ends in a zero; on Windows it may be cast to `const wchar_t*`. */
#ifdef __cplusplus
typedef const char16_t* ZarvoText;
#else
typedef const uint16_t* ZarvoText;
#endif

/** An amount as a count of ten-thousandths: 15.00 is 150000. */
typedef int64_t ZarvoCurrency;
