// Controls made anew: the one way a control is destroyed and forgotten.
#pragma once

// Destroys `control`, when there is one, and forgets it.
template <typename W>
void DestroyControl(W*& control)
{
    if (control) {
        control->Destroy();
        control = nullptr;
    }
}
