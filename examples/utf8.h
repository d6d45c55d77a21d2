/* The libraries answer in UTF-16 (zarvo/types.h); a console wants UTF-8. Every example host includes this. */
#ifndef ZARVO_EXAMPLES_UTF8_H
#define ZARVO_EXAMPLES_UTF8_H

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

#include "zarvo/types.h"

/* An answer lasts until the next call into its library, and this text until the next call of Utf8: print it first.
   The text is whole however long the answer is, as an authorised document with hundreds of others in it can be. */
static const char* Utf8(ZarvoText text) {
  static char* buffer = NULL;
  static size_t capacity = 0;
  size_t units = 0;
  size_t out = 0;
  while (text != NULL && text[units] != 0) ++units;
  /* A unit of UTF-16 becomes at most three bytes of UTF-8, and a pair of them four. */
  if (3 * units + 1 > capacity) {
    char* grown = (char*)realloc(buffer, 3 * units + 1);
    if (grown == NULL) {
      fputs("Utf8: out of memory\n", stderr);
      exit(1);
    }
    buffer = grown;
    capacity = 3 * units + 1;
  }
  for (; text != NULL && *text != 0; ++text) {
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
