#pragma once

#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "framework/reflection/object_json.h"

/// Reads a bare JSON array by wrapping it in an object. A text that cannot be read is logged, and gives none.
namespace Kestrum::JsonHelper {

template <class T>
struct WrapperArray {
    std::vector<T> array;

    static constexpr auto Describe() { return std::tuple{Field{"array", &WrapperArray::array}}; }
};

template <class T>
struct WrappeList {
    std::vector<T> list;

    static constexpr auto Describe() { return std::tuple{Field{"list", &WrappeList::list}}; }
};

struct Vector3 {
    float X = 0, Y = 0, Z = 0;

    static constexpr auto Describe() {
        return std::tuple{Field{"X", &Vector3::X}, Field{"Y", &Vector3::Y}, Field{"Z", &Vector3::Z}};
    }
};

template <class T>
std::vector<T> getJsonArray(const std::string& json) {
    WrapperArray<T> wrapper;
    Guarded([&] { wrapper = ObjectJson::Read<WrapperArray<T>>("{ \"array\": " + json + "}"); });
    return std::move(wrapper.array);
}

template <class T>
std::vector<T> getJsonList(const std::string& json) {
    WrappeList<T> wrapper;
    Guarded([&] { wrapper = ObjectJson::Read<WrappeList<T>>("{ \"list\": " + json + "}"); });
    return std::move(wrapper.list);
}

}  // namespace Kestrum::JsonHelper
