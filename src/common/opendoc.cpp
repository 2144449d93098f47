/*
 * Sends each address to a replaceable opener held in a function-local static; while that function
 * is empty, the desktop's handler gets the address, parsed in strict mode.
 */
#include "common/opendoc.h"

#include <QDesktopServices>
#include <QUrl>

namespace vb {
namespace {
std::function<bool(const QString&)>& opener() {
  static std::function<bool(const QString&)> f;
  return f;
}
}  // namespace

bool openDocument(const QString& address) {
  if (opener()) return opener()(address);
  return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void setDocumentOpener(std::function<bool(const QString&)> f) { opener() = std::move(f); }

}  // namespace vb
