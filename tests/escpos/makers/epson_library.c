/* A stand-in for the Epson library under its name and with its functions, which keeps what it is sent. */
#include <string.h>

#ifdef _WIN32
#define EXPORT __declspec(dllexport)
#define CALL __stdcall
#else
#define EXPORT __attribute__((visibility("default")))
#define CALL
#endif

static char written[65536];
static int written_count;
static int status = 5;
static int calls;

EXPORT int CALL IniciaPorta(char* port) { return strcmp(port, "USB") == 0 ? 1 : 0; }
EXPORT int CALL FechaPorta(void) { return 1; }

EXPORT int CALL ComandoTX(char* data, int count) {
  if (written_count + count <= (int)sizeof written) memcpy(written + written_count, data, (size_t)count);
  written_count += count;
  return 1;
}

EXPORT int CALL Le_Status(void) {
  ++calls;
  return status;
}
EXPORT int CALL Le_Status_Gaveta(void) {
  ++calls;
  return 2;
}
EXPORT int CALL Le_Status_Slip(char* buffer) {
  memcpy(buffer, "101", 3);
  return 1;
}
EXPORT int CALL LeModelo(char* buffer) {
  memcpy(buffer, "TM-H6000", 8);
  return 1;
}
EXPORT int CALL LeNumeroSerie(char* buffer) {
  memcpy(buffer, "X1", 2);
  return 1;
}
EXPORT int CALL LeMICR(char* buffer) {
  (void)buffer;
  return 0;
}

/* For the tests: what Le_Status answers, and what was written so far. */
EXPORT void TestSetUp(int next_status) {
  status = next_status;
  written_count = 0;
  calls = 0;
}

EXPORT int TestCalls(void) { return calls; }

EXPORT int TestWritten(char* copy, int size) {
  const int count = written_count < size ? written_count : size;
  memcpy(copy, written, (size_t)count);
  return count;
}
