#include <signal.h>

#include <QApplication>

#include "shell/form1.h"

#if defined(__SANITIZE_ADDRESS__)
// In a sanitizer build, the desktop bus library's one-time allocation, kept until the
// process ends, is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
  // A write past the file-size limit fails with an error, which the caller handles,
  // rather than ending the program: a save refused, a line on standard error lost.
  ::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  Form1 window;
  window.show();
  return app.exec();
}
