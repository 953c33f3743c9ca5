#pragma once

namespace qv::drux::framework {

// Published once at start-up, when every service is ready.
struct AppReadyEvent {};

}  // namespace qv::drux::framework
