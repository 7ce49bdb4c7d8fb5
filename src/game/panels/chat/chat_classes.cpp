/*
 * Ties the two chat component types to the exact strings by which templates name them in the class
 * registry.
 */
#include "game/panels/chat/chat_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/panels/chat/social_contact_send.h"

namespace brisvane {

void RegisterChatClasses() {
  Classes::Register<SocialContactSend>("SocialContactSend");
  Classes::Register<SocialContactReceive>("SocialContactReceive");
}

}  // namespace brisvane
