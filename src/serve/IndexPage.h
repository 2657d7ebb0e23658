#pragma once
/// The page at "/": every served design with a preview and the lines to copy into a page.
/// Request text (the Host header) reaches it only when it is a plain host name, and escaped.

#include "serve/CounterQuery.h"
#include "serve/DesignCatalog.h"

#include <string>

namespace tallymint::serve {

std::string indexPage(const DesignCatalog &designs, const QueryLookup &header);

} // namespace tallymint::serve
