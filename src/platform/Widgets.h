// The presentation components in one include: sprite renderers, text elements, buttons, sliders,
// text input fields, animators, tweens, sound sources, the immediate-mode pass and events.
//
// Panels: a panel is a plain object whose children are its contents; it is shown and hidden with
// GameObject::SetActive (hiding it hides, silences and disables every widget under it, ends the
// edit of a focused input field and stops its routines). Move one in or out with Tween::MoveTo.
#pragma once
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Event.h"
#include "platform/Gui.h"
#include "platform/InputField.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "platform/Tween.h"
