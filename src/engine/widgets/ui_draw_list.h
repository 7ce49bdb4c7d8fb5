#pragma once
// What a root shows, in drawing order, and the batches it is drawn with. Each frame it walks the
// active tree once (panels in depth order, widgets in depth order inside each), then joins
// neighbours that share a texture and material into one mesh. A batch whose widgets, geometry,
// poses, alpha and clipping are all as they were keeps its mesh, so a still screen rebuilds
// nothing. The hit test reads the same entries.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

class UIRoot;

class UIDrawList {
 public:
  struct Entry {
    UIWidget* widget = nullptr;
    UIPanel* panel = nullptr;
    glm::mat4 toRoot{1};    // the widget's node space to the root's
    float alpha = 1;        // inherited from panels and widgets above, not its own
    UIRectangle clip;       // in the root's space
    glm::vec2 softness{0};  // of the clip's edges, in the root's space
    bool clipped = false;
    int panelDepth = 0, panelOrder = 0, order = 0;
    int depth = 0, side = 0;  // the widget's depth, or its neighbour's and the side it draws on
  };

  explicit UIDrawList(UIRoot& root);
  ~UIDrawList();

  // Walks the tree: the entries as they are now.
  void Collect();
  // Collects, then brings the batches up to date.
  void Update();
  // Widgets that can be seen or touched, back to front.
  const std::vector<Entry>& Entries() const { return entries_; }
  int BatchCount() const { return static_cast<int>(batches_.size()); }
  // Batch meshes built since start: a still screen adds none.
  uint64_t Rebuilds() const { return rebuilds_; }
  // The material of the batch that last drew the widget, or null before its first draw.
  const Material* BatchMaterial(const UIWidget* widget) const;
  // The same, to change: a widget with a material of its own draws with a copy made for its
  // batch, so a value the shader should see each frame goes there.
  Material* BatchMaterial(const UIWidget* widget) {
    return const_cast<Material*>(std::as_const(*this).BatchMaterial(widget));
  }
  // Sends the batches to the renderer with the root's view.
  void Render();

 private:
  struct Batch {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> custom;
    std::vector<Entry> entries;  // as last built, to compare
    std::vector<uint64_t> versions;
    std::unique_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
  };
  struct Clip {
    UIRectangle rect;
    glm::vec2 softness{0};
  };
  void Walk(Node& node, UIPanel* panel, int panelDepth, int panelOrder, float alpha,
            const Clip* clip, const glm::mat4& rootInverse);
  static bool Same(const Batch& batch, const std::vector<Entry>& entries, std::size_t from,
                   std::size_t to);
  // Its mesh let its data go, and the GL context that holds it has gone.
  static bool Lost(const Batch& batch);
  void Build(Batch& batch);
  std::shared_ptr<Material> MaterialFor(const std::shared_ptr<Texture>& texture,
                                        const std::shared_ptr<Material>& custom);

  UIRoot& root_;
  std::vector<Entry> entries_;
  // Scratch of the sort: each entry's keys and place, and the entries in their new order.
  std::vector<std::array<int, 5>> keys_;
  std::vector<Entry> sorted_;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::vector<DrawItem> items_;
  // By texture and custom material. An entry holds both, so neither address can be taken by a
  // new object while it lives.
  struct Cached {
    std::shared_ptr<Material> custom, material;
  };
  std::map<std::pair<const Texture*, const Material*>, Cached> materials_;
  int panels_ = 0;
  uint64_t rebuilds_ = 0;
};

}  // namespace brisvane
