#pragma once

namespace velspan {

// Puts every game static back as a fresh process has it: the model, the hubs' events, the
// service bindings, and the rewarded-video grant table (emptied, then filled again from the
// areas). Each area lists its own resets in its area function (registry.Reset(...)), so a hub
// added later hooks in with one line there. Tests call this in SetUp and TearDown.
void ResetGameStatics();

}  // namespace velspan
