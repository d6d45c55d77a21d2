/* The libraries answer in UTF-16 (zarvo/types.h); a console wants UTF-8. Every example host includes this. */
#ifndef ZARVO_EXAMPLES_UTF8_H
#define ZARVO_EXAMPLES_UTF8_H

#include <stddef.h>

#include "zarvo/types.h"

/* An answer lasts until the next call into its library, and this text until the next call of Utf8: print it first. */
static const char* Utf8(ZarvoText text) {
  static char buffer[65536];
  size_t out = 0;
  for (; text != NULL && *text != 0 && out + 4 < sizeof buffer; ++text) {
    unsigned long c = *text;
    if (c >= 0xD800 && c < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (*++text - 0xDC00);
    }
    if (c < 0x80) {
      buffer[out++] = (char)c;
    } else if (c < 0x800) {
      buffer[out++] = (char)(0xC0 | c >> 6);
      buffer[out++] = (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      buffer[out++] = (char)(0xE0 | c >> 12);
      buffer[out++] = (char)(0x80 | (c >> 6 & 0x3F));
      buffer[out++] = (char)(0x80 | (c & 0x3F));
    } else {
      buffer[out++] = (char)(0xF0 | c >> 18);
      buffer[out++] = (char)(0x80 | (c >> 12 & 0x3F));
      buffer[out++] = (char)(0x80 | (c >> 6 & 0x3F));
      buffer[out++] = (char)(0x80 | (c & 0x3F));
    }
  }
  buffer[out] = 0;
  return buffer;
}

#endif
