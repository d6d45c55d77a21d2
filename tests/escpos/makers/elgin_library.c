/* A stand-in for the Elgin library under its name and with its functions, which keeps what it is sent. */
#include <stddef.h>
#include <string.h>
#include <wchar.h>

#ifdef _WIN32
#define EXPORT __declspec(dllexport)
#else
#define EXPORT __attribute__((visibility("default")))
#endif

static unsigned char written[65536];
static unsigned int written_count;
static int write_result;
static unsigned int claimed_count;
static int printer_object;

EXPORT int PrtPrinterCreatorW(void** printer, const wchar_t* model) {
  *printer = &printer_object;
  return wcscmp(model, L"i7") == 0 ? 0 : 7;
}

EXPORT int PrtPortOpenW(void* printer, const wchar_t* port) {
  return printer == &printer_object && wcscmp(port, L"USB") == 0 ? 0 : 1;
}

EXPORT int PrtPortClose(void* printer) { return printer == &printer_object ? 0 : 1; }

EXPORT int PrtDirectIO(void* printer, const unsigned char* data, unsigned int count, unsigned char* answer,
                       unsigned int answer_size, unsigned int* answer_count) {
  (void)printer;
  if (data != NULL) {
    if (write_result != 0) return write_result;
    if (written_count + count <= sizeof written) memcpy(written + written_count, data, count);
    written_count += count;
  }
  if (answer != NULL && answer_count != NULL) {
    memset(answer, 'A', answer_size);
    *answer_count = claimed_count; /* may claim more than it was given room for */
  }
  return 0;
}

/* For the tests: what the next calls answer, and what was written so far. */
EXPORT void TestSetUp(int next_write_result, unsigned int next_claimed_count) {
  write_result = next_write_result;
  claimed_count = next_claimed_count;
  written_count = 0;
}

EXPORT unsigned int TestWritten(unsigned char* copy, unsigned int size) {
  const unsigned int count = written_count < size ? written_count : size;
  memcpy(copy, written, count);
  return count;
}
