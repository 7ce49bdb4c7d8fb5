/*
 * Turns the node tree under a root into sorted entries and those into batch meshes for the
 * renderer. Collect refills entries_ through the recursive Walk, which hands panel, clip and alpha
 * down to the children, and then sorts them. Update calls Collect, cuts the list into runs and
 * rebuilds a batch only where its run differs from what the batch last stored. Render sends what
 * batches_ holds, so a change in the tree shows only after Update.
 */
#include "engine/widgets/ui_draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gpu_garbage.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_as.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

namespace {

// Below this a widget is scaled to nothing or turned edge-on: neither drawn nor touched.
constexpr float kFlat = 1e-6f;

// Rectangles that do not meet give an empty one, not an inverted one: x ranges 0 to 10 and 20 to
// 30 give min 20 and max 10, and max is then raised to 20.
UIRectangle Intersect(const UIRectangle& a, const UIRectangle& b) {
  UIRectangle r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

// The root-space box around a rectangle of a node's space.
UIRectangle BoxInRoot(const glm::mat4& toRoot, const UIRectangle& r) {
  // All four corners are needed because under a rotation any of them may be the outermost. The box
  // of a turned rectangle is larger than the rectangle: a square from -1 to 1 turned by 45 degrees
  // gives about -1.41 to 1.41.
  const glm::vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  UIRectangle box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec2 c : corners) {
    glm::vec2 p(toRoot * glm::vec4(c, 0, 1));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

// Cuts a convex polygon to one side of an axis-aligned line, interpolating uv and colour.
void ClipSide(std::vector<UIVertex>& poly, std::vector<UIVertex>& scratch, int axis, float limit,
              bool keepBelow) {
  scratch.clear();
  auto inside = [&](const UIVertex& v) {
    return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
  };
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const UIVertex& a = poly[i];
    const UIVertex& b = poly[(i + 1) % poly.size()];
    bool ina = inside(a), inb = inside(b);
    if (ina) scratch.push_back(a);
    if (ina != inb) {
      // The two ends lie on different sides of the limit, so the divisor is not zero. An edge from
      // 0 to 10 cut at 4 gives t = 0.4.
      float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
      scratch.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
                         glm::mix(a.color, b.color, t)});
    }
  }
  poly.swap(scratch);
}

}  // namespace

UIDrawList::UIDrawList(UIRoot& root) : root_(root) {}
UIDrawList::~UIDrawList() = default;

void UIDrawList::Collect() {
  entries_.clear();
  panels_ = 0;
  Node& rootNode = root_.GetNode();
  if (!rootNode.ActiveInHierarchy()) return;
  Walk(rootNode, nullptr, 0, 0, 1, nullptr, rootNode.WorldToLocal());
  // Widgets drawn beside another take its place in the order and its clipping.
  for (Entry& e : entries_) {
    int side = 0;
    const UIWidget* beside = e.widget->DrawnBeside(side);
    if (beside == nullptr) continue;
    for (const Entry& t : entries_) {
      if (t.widget != beside) continue;
      e.panel = t.panel;
      e.panelDepth = t.panelDepth;
      e.panelOrder = t.panelOrder;
      e.depth = t.depth;
      // Reduced to -1 or 1 so that the neighbour, whose side is 0, sorts between the widgets drawn
      // behind and in front of it. A side of 0 counts as in front.
      e.side = side < 0 ? -1 : 1;
      e.clip = t.clip;
      e.softness = t.softness;
      e.clipped = t.clipped;
      break;
    }
  }
  // In a stable order by panel depth, panel, depth and side. The entries are large, so their keys
  // are sorted, the walk's order last, and the entries then moved once.
  keys_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    keys_.push_back({e.panelDepth, e.panelOrder, e.depth, e.side, static_cast<int>(i)});
  }
  std::sort(keys_.begin(), keys_.end());
  sorted_.clear();
  for (const std::array<int, 5>& key : keys_)
    sorted_.push_back(entries_[static_cast<std::size_t>(key[4])]);
  entries_.swap(sorted_);
}

void UIDrawList::Walk(Node& node, UIPanel* panel, int panelDepth, int panelOrder, float alpha,
                      const Clip* clip, const glm::mat4& rootInverse) {
  // Children receive a pointer to this local, which stays valid because the recursion below ends
  // before this call returns.
  Clip ownClip;
  for (const auto& component : node.Components()) {
    auto* p = ComponentAs<UIPanel>(component.get());
    if (p == nullptr || !p->Enabled()) continue;
    panel = p;
    panelDepth = p->Depth();
    // Numbers panels in walk order, so two of equal depth do not mix their widgets. Widgets under
    // no panel keep 0. A nested panel's depth replaces the outer one's, while its alpha
    // multiplies.
    panelOrder = ++panels_;
    alpha *= p->Alpha();
    p->UpdateClipAnchors();
    if (p->Clips()) {
      glm::mat4 toRoot = rootInverse * node.LocalToWorld();
      ownClip.rect = BoxInRoot(toRoot, p->ClipRect());
      if (clip != nullptr) ownClip.rect = Intersect(ownClip.rect, clip->rect);
      // The lengths of the first two columns are the scales along x and y: a softness of 8 under a
      // scale of 0.5 becomes 4 in the root's space.
      ownClip.softness = p->ClipSoftness() * glm::vec2(glm::length(glm::vec3(toRoot[0])),
                                                       glm::length(glm::vec3(toRoot[1])));
      clip = &ownClip;
    }
    break;
  }
  for (const auto& component : node.Components()) {
    auto* widget = ComponentAs<UIWidget>(component.get());
    if (widget == nullptr || !widget->Enabled()) continue;
    // Both calls come before the pose, depth and alpha are read, so what they change on this
    // widget already counts in this frame.
    widget->UpdateAnchors();
    widget->OnBeforeDraw();
    Entry entry{widget, panel, rootInverse * node.LocalToWorld(), alpha};
    if (clip != nullptr) {
      entry.clip = clip->rect;
      entry.softness = clip->softness;
      entry.clipped = true;
    }
    entry.panelDepth = panelDepth;
    entry.panelOrder = panelOrder;
    entry.depth = widget->Depth();
    entry.order = static_cast<int>(entries_.size());
    const glm::mat4& m = entry.toRoot;
    // The determinant is the area scale in the plane; its absolute value keeps mirrored widgets. A
    // scale of 0.0005 both ways gives 2.5e-7 and is dropped, yet the children are still walked
    // with this widget's alpha.
    bool flat = std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]) < kFlat;
    alpha *= widget->Alpha();
    if (!flat) entries_.push_back(entry);
    break;
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf()) Walk(*child, panel, panelDepth, panelOrder, alpha, clip, rootInverse);
  }
}

void UIDrawList::Update() {
  Collect();
  // Runs of neighbours that share texture and material, each compared with its batch of the last
  // frame.
  std::size_t batch = 0;
  for (std::size_t from = 0; from < entries_.size();) {
    UIWidget* first = entries_[from].widget;
    first->Geometry();
    std::shared_ptr<Texture> texture = first->DrawTexture();
    const std::shared_ptr<Material>& custom = first->DrawMaterial();
    // Only neighbours join, as drawing order must hold: textures A, A, B, A make three batches,
    // since the last A has to cover B.
    std::size_t to = from + 1;
    while (to < entries_.size()) {
      UIWidget* w = entries_[to].widget;
      if (w->DrawMaterial() != custom || w->DrawTexture() != texture) break;
      ++to;
    }
    // Batches are matched by position, so a run added at the front shifts the later ones against
    // other batches and makes them rebuild too.
    if (batch == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    Batch& b = *batches_[batch++];
    // Same compares geometry versions, so the whole run's geometry is asked for first.
    for (std::size_t i = from; i < to; ++i) entries_[i].widget->Geometry();
    if (b.texture != texture || b.custom != custom || !Same(b, entries_, from, to) || Lost(b)) {
      b.texture = texture;
      b.custom = custom;
      b.entries.assign(entries_.begin() + static_cast<std::ptrdiff_t>(from),
                       entries_.begin() + static_cast<std::ptrdiff_t>(to));
      b.versions.clear();
      for (const Entry& e : b.entries) b.versions.push_back(e.widget->GeometryVersion());
      b.material = MaterialFor(texture, custom);
      Build(b);
      // Sent at once, so that a screen built whole holds one batch's vertices at a time.
      Renderer::Prepare(*b.mesh);
    }
    from = to;
  }
  // Has to precede the erase below: a dropped batch releases its material and texture, and only
  // then can their use counts fall to 1.
  batches_.resize(batch);
  // A material that no batch draws with, on a texture or from a custom material that nobody else
  // holds, goes: the cache must not keep a dead 3D view's render texture, a picture no longer
  // shown, or a dead widget's material alive.
  std::erase_if(materials_, [](const auto& entry) {
    const Cached& cached = entry.second;
    return cached.material.use_count() == 1 && (cached.material->mainTexture.use_count() == 1 ||
                                                (cached.custom && cached.custom.use_count() == 1));
  });
}

// Compares exactly, so the smallest move counts as a change. Panel and depth are left out because
// they affect the mesh only through the order of widgets, which the position by position check
// covers.
bool UIDrawList::Same(const Batch& batch, const std::vector<Entry>& entries, std::size_t from,
                      std::size_t to) {
  if (batch.entries.size() != to - from) return false;
  for (std::size_t i = 0; i < batch.entries.size(); ++i) {
    const Entry& a = batch.entries[i];
    const Entry& b = entries[from + i];
    if (a.widget != b.widget || batch.versions[i] != b.widget->GeometryVersion() ||
        a.alpha != b.alpha || a.clipped != b.clipped || a.toRoot != b.toRoot)
      return false;
    if (a.clipped &&
        (a.clip.min != b.clip.min || a.clip.max != b.clip.max || a.softness != b.softness))
      return false;
  }
  return true;
}

// False for a batch with no mesh yet; its entries are empty, so Same already fails for it.
bool UIDrawList::Lost(const Batch& batch) {
  return batch.mesh && batch.mesh->Released() &&
         batch.mesh->GpuState().context != GpuGarbage::Context();
}

void UIDrawList::Build(Batch& batch) {
  ++rebuilds_;
  if (!batch.mesh) {
    batch.mesh = std::make_unique<Mesh>("Widgets");
    // The GPU's copy is the one drawn: a batch is built again from its widgets when they change,
    // or when a new GL context has lost that copy.
    batch.mesh->ReleaseAfterUpload();
  }
  Mesh& mesh = *batch.mesh;
  mesh.vertices.clear();
  mesh.indices.clear();
  std::size_t quads = 0;
  // An estimate only: soft clipping can cut one quad into as many as nine pieces, and invisible
  // quads are skipped.
  for (const Entry& e : batch.entries) quads += e.widget->Geometry().vertices.size() / 4;
  mesh.vertices.reserve(quads * 4);
  mesh.indices.reserve(quads * 6);
  std::vector<UIVertex> poly, scratch;
  std::vector<std::vector<UIVertex>> pieces;
  for (const Entry& e : batch.entries) {
    const std::vector<UIVertex>& source = e.widget->Geometry().vertices;
    for (std::size_t q = 0; q + 3 < source.size(); q += 4) {
      poly.clear();
      for (std::size_t k = 0; k < 4; ++k) {
        UIVertex v = source[q + k];
        // Vertices are stored in the root's space, so the single model matrix set in Render places
        // every widget of the batch.
        v.position = glm::vec2(e.toRoot * glm::vec4(v.position, 0, 1));
        v.color.a *= e.alpha;
        poly.push_back(v);
      }
      // One visible corner is enough to keep the quad, since colour is interpolated between
      // corners.
      if (poly[0].color.a <= 0 && poly[1].color.a <= 0 && poly[2].color.a <= 0 &&
          poly[3].color.a <= 0)
        continue;
      pieces.clear();
      if (e.clipped) {
        ClipSide(poly, scratch, 0, e.clip.min.x, false);
        ClipSide(poly, scratch, 0, e.clip.max.x, true);
        ClipSide(poly, scratch, 1, e.clip.min.y, false);
        ClipSide(poly, scratch, 1, e.clip.max.y, true);
        if (poly.size() < 3) continue;
        // Soft edges: cut at the inner side of each band, so that alpha, which falls off across a
        // band, is linear in every piece.
        pieces.push_back(poly);
        for (int axis = 0; axis < 2; ++axis) {
          float soft = e.softness[axis];
          if (soft <= 0) continue;
          // A clip from 0 to 100 with softness 10 is cut at 10 and 90, giving up to three strips
          // along this axis.
          for (float cut : {e.clip.min[axis] + soft, e.clip.max[axis] - soft}) {
            std::vector<std::vector<UIVertex>> split;
            for (const auto& piece : pieces) {
              for (bool below : {true, false}) {
                std::vector<UIVertex> part = piece;
                ClipSide(part, scratch, axis, cut, below);
                // A piece that merely touches the cut leaves fewer than three corners on the far
                // side, and these are dropped.
                if (part.size() >= 3) split.push_back(std::move(part));
              }
            }
            pieces.swap(split);
          }
        }
      } else {
        pieces.push_back(poly);
      }
      for (auto& piece : pieces) {
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const UIVertex& v : piece) {
          Vertex out;
          out.position = {v.position, 0};
          out.normal = {0, 0, -1};
          out.uv = v.uv;
          out.color = v.color;
          if (e.clipped) {
            for (int axis = 0; axis < 2; ++axis) {
              float soft = e.softness[axis];
              if (soft <= 0) continue;
              float edge = std::min(v.position[axis] - e.clip.min[axis],
                                    e.clip.max[axis] - v.position[axis]);
              // The axes multiply: with softness 10, a vertex 4 from one edge and 5 from another
              // gets 0.4 * 0.5 = 0.2 of its alpha.
              out.color.a *= glm::clamp(edge / soft, 0.0f, 1.0f);
            }
          }
          mesh.vertices.push_back(out);
        }
        // A fan, wound so that it faces the camera; culling is off for widgets anyway.
        for (uint32_t k = 1; k + 1 < piece.size(); ++k) {
          mesh.indices.insert(mesh.indices.end(), {base, base + k, base + k + 1});
        }
      }
    }
  }
  mesh.MarkChanged();
}

// Searches the entries as last built. The material may be shared by other widgets and by other
// batches with the same texture and custom material, so a value set on it shows on them as well.
const Material* UIDrawList::BatchMaterial(const UIWidget* widget) const {
  for (const auto& batch : batches_)
    for (const Entry& entry : batch->entries)
      if (entry.widget == widget) return batch->material.get();
  return nullptr;
}

std::shared_ptr<Material> UIDrawList::MaterialFor(const std::shared_ptr<Texture>& texture,
                                                  const std::shared_ptr<Material>& custom) {
  // The lookup creates an empty slot for a new pair. The custom material is cloned just once per
  // slot, and the clone's main texture is replaced by the widget's.
  Cached& slot = materials_[{texture.get(), custom.get()}];
  if (!slot.material) {
    slot.custom = custom;
    slot.material =
        custom ? custom->Clone() : std::make_shared<Material>("UnlitTransparent", "Widgets");
    slot.material->mainTexture = texture;
  }
  return slot.material;
}

void UIDrawList::Render() {
  Node& rootNode = root_.GetNode();
  glm::vec3 at = rootNode.Position();
  View view;
  view.position = at - glm::vec3(0, 0, 10);
  view.view = glm::translate(glm::mat4(1), -view.position);
  // At least 1 each, so that a window of no size does not divide by zero in the aspect ratio.
  int w = std::max(Input::ScreenWidth(), 1), h = std::max(Input::ScreenHeight(), 1);
  view.projection = OrthographicProjection(
      UIRoot::kWorldHeight * 0.5f, static_cast<float>(w) / static_cast<float>(h), 0.1f, 100.0f);
  // Clears depth alone, so the colours already drawn stay visible behind the widgets.
  view.clear = ClearMode::Depth;
  view.shadowDistance = 0;
  std::vector<DrawItem>& items = items_;  // kept, so that a warm frame allocates nothing
  items.clear();
  int order = 0;
  for (const auto& b : batches_) {
    ++order;
    if (b->mesh->IndexCount() == 0) continue;
    DrawItem item;
    // Plain pointers into batches_, good until the next Update; items_ is cleared before it is
    // filled again.
    item.mesh = b->mesh.get();
    item.material = b->material.get();
    item.model = rootNode.LocalToWorld();
    item.layer = rootNode.Layer();
    item.sortingOrder = order;
    item.castShadows = false;
    item.receiveShadows = false;
    items.push_back(item);
  }
  Renderer::Render(view, items);
}

}  // namespace brisvane
