/*
 * Keeps the registry that maps names to models, and makes the models at start. TOVIK_MODEL hands
 * factories to Declare; Init then runs them in the fixed order, registers each result and finishes
 * the reads begun aside. Lookups end in RetrieveProxy01 and give null, or an empty Json, for an
 * unknown name.
 */
#include "framework/models/model_manager.h"

#include "engine/storage/store.h"
#include "framework/models/model_loading.h"

namespace tovik {
namespace {

// baseModelMap only points to the model now in use under a name, while everMade owns the
// registered models, replaced ones too, so old pointers stay valid.
struct Registry {
  StringMap<ModelManager::Factory> factories;
  StringMap<BaseModel*> baseModelMap;
  std::vector<std::unique_ptr<BaseModel>> everMade;
};

// Made on the first call, because Declare runs during static initialisation, whose order across
// source files is not fixed.
Registry& Models() {
  static auto& registry = *new Registry;
  return registry;
}

}  // namespace

void ModelManager::Init() {
  // A new player's models save their first documents, which need not reach the disk one by one.
  const Store::Batch batch;
  for (const std::string_view name : ModelName::kCreationOrder) {
    const auto factory = Models().factories.find(name);
    if (factory != Models().factories.end()) Guarded(name, [&] { Register(factory->second()); });
  }
  ModelLoading::Finish();
}

void ModelManager::Register(std::unique_ptr<BaseModel> model) { RegisterProxy01(std::move(model)); }

void ModelManager::RegisterProxy01(std::unique_ptr<BaseModel> model) {
  if (const BaseModel* old = std::exchange(Models().baseModelMap[model->ProxyName()], model.get())) RemoveListener(old);
  Models().everMade.push_back(std::move(model));
}

// The first factory declared for a name is kept. The result is true even after an error, since the
// macro only needs a value to initialise its static.
bool ModelManager::Declare(std::string_view name, Factory factory) {
  if (std::ranges::count(ModelName::kCreationOrder, name) == 0 || !Models().factories.emplace(name, factory).second) {
    Errors::Record(fmt::format("the model \"{}\" is declared twice or has no place in the order", name));
  }
  return true;
}

BaseModel* GetModel(std::string_view modelName) { return ModelManager::GetModel(modelName); }

BaseModel* ModelManager::RetrieveProxy01(std::string_view modelName) {
  const auto found = Models().baseModelMap.find(modelName);
  return found != Models().baseModelMap.end() ? found->second : nullptr;
}

BaseModel* ModelManager::GetModel(std::string_view modelName) { return RetrieveProxy01(modelName); }

Json ModelManager::GetModelData(std::string_view modelName) { return tovik::GetModelData(modelName); }

Json GetModelData(std::string_view modelName) {
  const BaseModel* model = GetModel(modelName);
  return model ? model->Data() : Json();
}

}  // namespace tovik
