#include "engine/scene/scene.h"
#include "engine/scene/scene_cancel.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <deque>
#include <filesystem>

#include "engine/core/content_cache.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"

namespace brisvane {
namespace {

// A scene change asked for; a background one carries its SceneLoad.
struct Request {
  std::string name;
  std::unique_ptr<SceneLoad> load;
  std::shared_ptr<const TemplateDoc> doc;
  bool parsed = false;
};

struct Scenes_ {
  std::unique_ptr<Scene> current = std::make_unique<Scene>("");
  Scene kept{"DontDestroyOnLoad"};
  std::deque<Request> requests;
  std::unique_ptr<SceneLoad> finished;  // the last background load, readable once it is done
  uint32_t loads = 0;
};

// Gives the pages that the old scene freed back to the system: the allocator keeps them otherwise,
// scattered among what lives on, and each range's leftovers would add to the next one's.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

Scenes_& State() {
  static Scenes_ state;
  return state;
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

Node* Scene::CreateNode(std::string name) {
  auto node = std::make_unique<Node>(std::move(name));
  Node* created = node.get();
  SceneGraph::AddRoot(*this, std::move(node));
  created->woken_ = true;
  return created;
}

namespace Scenes {

Scene& Current() { return *State().current; }
const std::string& CurrentName() { return State().current->Name(); }

void Load(std::string_view name) { State().requests.push_back({std::string(name)}); }

Ref<SceneLoad> LoadAsync(std::string_view name) {
  auto load = std::make_unique<SceneLoad>(std::string(name));
  Ref<SceneLoad> ref(load.get());
  State().requests.push_back({std::string(name), std::move(load)});
  return ref;
}

void CancelLoad(const Ref<SceneLoad>& load) {
  if (!load) return;
  std::erase_if(State().requests, [&](const Request& r) { return r.load.get() == load.Get(); });
}

bool Exists(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_regular_file(Paths::Content("Scenes/" + std::string(name) + ".xml"),
                                          error);
}

void KeepAcrossLoads(Node* node) {
  if (node == nullptr || !node->Alive()) return;
  Scenes_& state = State();
  if (node->Parent() != nullptr) {
    Log::Warning("{}: only a root node can be kept across loads", node->Path());
    return;
  }
  if (node->GetScene() == nullptr || node->GetScene() == &state.kept) return;
  SceneGraph::MoveRoot(*node, state.kept);
}

std::vector<Node*> AllRoots() {
  Scenes_& state = State();
  std::vector<Node*> roots;
  roots.reserve(state.current->Roots().size() + state.kept.Roots().size());
  for (const auto& root : state.current->Roots()) roots.push_back(root.get());
  for (const auto& root : state.kept.Roots()) roots.push_back(root.get());
  return roots;
}

Ref<Node> Instantiate(std::string_view templateName, Node* parent) {
  std::shared_ptr<const TemplateDoc> doc = ParseTemplate(templateName);
  if (!doc) return nullptr;
  return BuildTemplate(*doc, parent);
}

}  // namespace Scenes

void SceneGraph::RunSceneChange() {
  Scenes_& state = State();
  // Requests made while this step runs wait for the next frame's.
  for (std::size_t n = state.requests.size(); n > 0 && !state.requests.empty(); --n) {
    Request& request = state.requests.front();
    if (!request.parsed) {
      request.doc = ParseScene(request.name);
      request.parsed = true;
      if (request.load) request.load->progress_ = 0.9f;
    }
    if (request.doc && request.load && !request.load->allowActivation_) break;  // held
    if (request.doc) {
      DestroyRoots(*state.current);
      state.current = std::make_unique<Scene>(request.name);
      Changed();
      // The old scene's memory, and what it held in the driver, go before the next one is built,
      // not at the frame's end and the next frame's start.
      RoutineRunner::Sweep();
      FreeDestroyed();
      Renderer::DeleteDead();
      ContentCaches::ForgetUnheld();
      ReturnFreedMemory();
      BuildScene(*request.doc, *state.current);
      ++state.loads;
    }
    if (request.load) {
      if (request.doc) request.load->progress_ = 1;
      request.load->done_ = true;
      state.finished = std::move(request.load);
    }
    state.requests.pop_front();
  }
}

uint32_t SceneGraph::LoadCount() { return State().loads; }

void SceneGraph::DestroyAllScenes() {
  Scenes_& state = State();
  state.requests.clear();
  std::vector<Doomed> roots;
  for (const auto& root : state.current->Roots()) roots.push_back({root.get(), {}});
  for (const auto& root : state.kept.Roots()) roots.push_back({root.get(), {}});
  TearDown(std::move(roots), true);
  state.current = std::make_unique<Scene>("");
  Changed();
}

}  // namespace brisvane
