#pragma once

#include <QString>

// The one rule for the web addresses the app may hand to a browser, kept by the build for the
// addresses it is given and by the app for every address it opens.
namespace WebAddress {

// True for a plain http or https address: the scheme in any case, a host name of dot-separated
// labels of letters, digits and inner hyphens, a port from 1 to 65535, and a path, query and
// fragment of characters that need no quoting, with percent escapes of two hex digits.
bool IsPlain(const QString& address);

}  // namespace WebAddress
