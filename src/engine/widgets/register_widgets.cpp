/*
 * Ties each component type of both widget families, and the tweens, to the name that templates use
 * for it. It is one flat run of registrations, so it has to run before a template naming one of
 * these components is read. The strings are separate from the C++ type names: renaming a class
 * leaves its template name alone, while changing a string breaks the templates that use it.
 */
#include "engine/widgets/register_widgets.h"

#include "engine/motion/tweener.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_atlas_warmer.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_event_trigger.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_particles.h"
#include "engine/widgets/ui_recycled_list.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_bar.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_spring_position.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"

namespace brisvane {

void RegisterWidgets() {
  Classes::Register<UIRoot>("UIRoot");
  Classes::Register<UIPanel>("UIPanel");
  Classes::Register<UIEventListener>("UIEventListener");
  Classes::Register<UIEventTrigger>("UIEventTrigger");
  Classes::Register<UISprite>("UISprite");
  Classes::Register<UIParticles>("UIParticles");
  Classes::Register<UILabel>("UILabel");
  Classes::Register<UITexture>("UITexture");
  Classes::Register<UIModelView>("UIModelView");
  Classes::Register<UIAtlasWarmer>("UIAtlasWarmer");
  Classes::Register<UIButton>("UIButton");
  Classes::Register<UISlider>("UISlider");
  Classes::Register<UIInput>("UIInput");
  Classes::Register<UIScrollView>("UIScrollView");
  // This type and some others, such as UICenterOnChild and UITable, have no include of their own
  // above; they come in with the header of a related widget.
  Classes::Register<UIDragScrollView>("UIDragScrollView");
  Classes::Register<UICenterOnChild>("UICenterOnChild");
  Classes::Register<UIRecycledList>("UIRecycledList");
  Classes::Register<UIScrollBar>("UIScrollBar");
  Classes::Register<SpringPosition>("SpringPosition");
  Classes::Register<SpringPanel>("SpringPanel");
  Classes::Register<UIGrid>("UIGrid");
  Classes::Register<UITable>("UITable");
  // The canvas family.
  Classes::Register<Canvas>("Canvas");
  // The canvas types derive from toolkit types registered above, here UISprite, yet need names of
  // their own, because a template asking for the base's name gets the plain widget without the
  // canvas fields.
  Classes::Register<CanvasImage>("CanvasImage");
  Classes::Register<CanvasRawImage>("CanvasRawImage");
  Classes::Register<CanvasText>("CanvasText");
  Classes::Register<CanvasButton>("CanvasButton");
  Classes::Register<CanvasSlider>("CanvasSlider");
  Classes::Register<CanvasScrollRect>("CanvasScrollRect");
  // The tweens are motion components rather than widgets, but templates name them in the same way.
  Classes::Register<TweenPosition>("TweenPosition");
  Classes::Register<TweenScale>("TweenScale");
  Classes::Register<TweenRotation>("TweenRotation");
  Classes::Register<TweenColor>("TweenColor");
  Classes::Register<TweenAlpha>("TweenAlpha");
}

}  // namespace brisvane
