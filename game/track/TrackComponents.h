// Registration of the track's components: the road manager and its roads, the door kinds and
// the wood door's fire.
#pragma once

void RegisterTrackComponents();
