// Registration of the flow room's components.
#pragma once

void RegisterFlowComponents();
