#pragma once

#include <cstring>
#include <string>

// The bytes of a member-function pointer: with its owner, it finds a subscription or a delayed
// call again, since pointers to different members compare unequal byte for byte.
template <class M>
std::string MethodKey(M method) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
}
