/*
 * Reports exceptions that reach the application, through OnException or a stop box.
 */
#include "platform/os/MessageBox.h"
#include "platform/ui/Application.h"

void TApplication::HandleException(TObject* sender, const Exception& error)
{
    if (OnException) return OnException(sender, error);
    MessageBoxW(0, error.Message(), GetTitle(), MB_OK | MB_ICONSTOP);
}
