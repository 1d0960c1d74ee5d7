#pragma once

namespace host {

/// Makes the components of the host's own screens known to templates.
void RegisterComponents();

}  // namespace host
