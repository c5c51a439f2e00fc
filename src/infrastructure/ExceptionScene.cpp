// ExceptionScene: the exception screen's continue button.
#include "infrastructure/ExceptionScene.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void ExceptionScene::ContinueButtonClick() {
  engine::Debug::Log("ExceptionScene: continue, quitting");
  engine::Application::Quit();
}
