// Registration of the roles' components: movement, the role models' animator, the player and
// the rival with its model picker, ragdoll and tool switcher.
#pragma once

void RegisterRoleComponents();
