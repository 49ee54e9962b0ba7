#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

/// Puts a model into a scene or template: when created, it makes the model's node tree (Models.h) below its own
/// object. Files name it "Model" with "path": "Models/Zombie1". The bones are there from its creation handler on, so
/// components listed after it find them by name in theirs. A clone copies the tree that was made, not the file.
class ModelInstance : public Component {
public:
    const std::string& path() const { return mPath; }
    /// The root of the tree it made, or nothing before its creation (or when the model is missing).
    Object* instance() const { return mInstance.get(); }

    void describe(Fields& fields) override;
    void onCreate() override;

private:
    std::string mPath;
    Handle<Object> mInstance;
};

} // namespace vorthane
