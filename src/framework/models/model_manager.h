#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "framework/facade/singleton.h"
#include "framework/models/base_model.h"
#include "framework/models/model_names.h"

namespace tovik {

/// The registry of the models. A model is never freed, so a stored callback may capture it. Its operations need no
/// instance; `Instance()` gives one for callers that ask the registry as an object.
class ModelManager : public Singleton<ModelManager> {
 public:
  using Factory = std::unique_ptr<BaseModel> (*)();

  /// Makes the models in `ModelName::kCreationOrder`. Each is registered once it is constructed, so a constructor finds
  /// only the models before it.
  static void Init();
  /// Takes the place of any model of the same name, which stops listening.
  static void Register(std::unique_ptr<BaseModel> model);
  /// See `TOVIK_MODEL`.
  static bool Declare(std::string_view name, Factory factory);

  /// The free functions below, as the registry's own.
  static BaseModel* GetModel(std::string_view modelName);
  template <class T>
  static T* GetModel(std::string_view modelName);
  static Json GetModelData(std::string_view modelName);

 private:
  /// The registry itself: `Register` stores through the first, `GetModel` looks up through the second.
  static void RegisterProxy01(std::unique_ptr<BaseModel> model);
  static BaseModel* RetrieveProxy01(std::string_view modelName);
};

/// Null when no model has that name.
BaseModel* GetModel(std::string_view modelName);
/// Null when no model has that name; a model of another class throws.
template <class T>
T* GetModel(std::string_view modelName) {
  BaseModel* model = GetModel(modelName);
  return model ? &dynamic_cast<T&>(*model) : nullptr;
}
/// The live tree, or none; the way to read another feature's model without its header.
Json GetModelData(std::string_view modelName);

template <class T>
T* ModelManager::GetModel(std::string_view modelName) {
  return tovik::GetModel<T>(modelName);
}

/// The model of that class, which must have been made.
template <class T>
T& GetModel() {
  if (T* model = GetModel<T>(T::kName)) return *model;
  throw std::logic_error(fmt::format("no model \"{}\"", T::kName));
}
/// Null before the models are made.
template <class T>
T* FindModel() {
  return GetModel<T>(T::kName);
}

/// Has `ModelManager::Init` make this class under its `kName`. Goes in the class's source file, inside the namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): Class names a type, which cannot stand in parentheses.
#define TOVIK_MODEL(Class)                              \
  [[maybe_unused]] static const bool kDeclared##Class = \
      ::tovik::ModelManager::Declare(Class::kName, [] { return std::unique_ptr<::tovik::BaseModel>(new Class); })
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace tovik
