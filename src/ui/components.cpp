/*
 * Registers the shared components with the engine in one call, which has to come before templates
 * that name them are used. The types are grouped by purpose, with base classes such as Dialog
 * listed beside the classes derived from them.
 */
#include "ui/components.h"

#include "engine/scene/component_registry.h"
#include "resources/remote_res_download_manager.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/loading_dialog.h"
#include "ui/messages/message_items.h"
#include "ui/messages/message_manager.h"
#include "ui/messages/note_text_mask.h"
#include "ui/messages/waiting_mask.h"
#include "ui/progress/progress_bar.h"
#include "ui/progress/progress_cutter_bar.h"
#include "ui/progress/progress_cutter_image.h"
#include "ui/progress/progress_fill_bar.h"
#include "ui/progress/progress_image.h"
#include "ui/progress/progress_sliced_bar.h"
#include "ui/transition/bg_fit_manager.h"
#include "ui/transition/canvas_ui.h"
#include "ui/transition/main_camera.h"
#include "ui/transition/scene_transition_manager.h"
#include "ui/widgets/breathing_button.h"
#include "ui/widgets/colored_tape.h"
#include "ui/widgets/fade_view.h"
#include "ui/widgets/graphic_switcher.h"
#include "ui/widgets/input_scroll_help.h"
#include "ui/widgets/jelly_button.h"
#include "ui/widgets/page_fit.h"
#include "ui/widgets/text_effects.h"
#include "ui/widgets/two_status_button.h"

using namespace BaseFramework::UI;
using engine::ComponentRegistry::Add;

// The types are passed as template arguments, so a new shared component needs its header included
// above and its name in one of these lists.
void RegisterToolkitComponents() {
  // SoundManager and MusicManager look for their audio sources on their own object, so a template
  // that names them should carry the sources there too.
  Add<RemoteResDownloadManager, SoundManager, MusicManager, PlayButtonSound>();
  // Dialog and BaseDialog are registered in their own right, so a template can use them without a
  // class of its own.
  Add<Dialog, BaseDialog, LoadingDialog, NetErrorDialog>();
  Add<SceneTransitionManager, BgFitManager, CanvasUI, Camera, MainCamera, PageFit>();
  Add<MoveView, MessageManager, CenterMessageItem, TopMessageItem, WaitingMask, NoteTextMask>();
  Add<ProgressBar, ProgressSlicedBar, ProgressFillBar, ProgressCutterBar, ProgressCutterImage,
      ProgressImage>();
  Add<BreathingButton, JellyButton, TwoStatusButton, ColoredTape>();
  Add<FadeView, GraphicSwitcher, InputScrollHelp, TapTextAnimation, TipsText>();
}
