// The event types of the sortable lists.
#include "platform/ui/CListGetPictureEvent.h"
#include "platform/ui/CListNotifyEvent.h"

wxDEFINE_EVENT(WM_LIST_NOTIFY, CListNotifyEvent);
wxDEFINE_EVENT(WM_LIST_SORTED, wxCommandEvent);
wxDEFINE_EVENT(WM_LIST_GETPICTURE, CListGetPictureEvent);
