#pragma once
// Opens an address (a web address, a mailto: address) with the desktop's default handler.

#include <QString>
#include <functional>

namespace vb {

// True when the desktop accepted the address.
bool openDocument(const QString& address);

// Tests put a recorder in place of the desktop; an empty function restores it.
void setDocumentOpener(std::function<bool(const QString&)> opener);

}  // namespace vb
