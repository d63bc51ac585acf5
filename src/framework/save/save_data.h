#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kestrum {

/// A piece of the game's state that SaveGameManager keeps in a file.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// What is to be saved. With object_json.h, any described object can be returned as it is.
    virtual nlohmann::ordered_json GetData() = 0;
    /// Takes the JSON text that was saved; an empty one when there is none.
    virtual void SetData(const std::string& data) = 0;
    /// Registers with the manager, which never calls this itself.
    virtual void RegisterSaveData() = 0;

    /// Set it on every change. The manager clears it once the change is in the file.
    bool DataChanged = false;
};

}  // namespace Kestrum
