/*
 * Keeps its node's whole tree across scene loads by passing the root, and is found by type.
 */
#include "game/single/video_reward_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {

VideoRewardHandler* VideoRewardHandler::Find() {
  return Scenes::FindObjectOfType<VideoRewardHandler>().Get();
}

void VideoRewardHandler::OnStarted() { Scenes::KeepAcrossLoads(GetNode().Root()); }

}  // namespace brisvane
