// The password door: a security door whose operation is a number lock; it opens the same way.
#pragma once
#include "game/track/IronDoor.h"

class PasswordDoor : public IronDoor {};
