/*
 * Passes a sound request on to the services, if there are any.
 */
#include "board/GameSound.h"

#include "services/AppServices.h"

void PlayGameSound(AppServices* services, TypeSound typeSound) {
    if (services) services->PlaySound(typeSound);
}
