#include "shell/message_asker_ui.h"

#include <wx/msgdlg.h>

Answer MessageBoxAsker::Ask(const wxString& text, const wxString& caption, int style)
{
    long flags = 0;
    if (style & AskYesNoCancel)
        flags |= wxYES_NO | wxCANCEL;
    else if (style & AskYesNo)
        flags |= wxYES_NO;
    else
        flags |= wxOK;
    if (style & AskIconError)
        flags |= wxICON_ERROR;
    else if (style & AskIconQuestion)
        flags |= wxICON_QUESTION;
    else if (style & AskIconExclamation)
        flags |= wxICON_EXCLAMATION;
    else if (style & AskIconInformation)
        flags |= wxICON_INFORMATION;
    if (style & AskCentre)
        flags |= wxCENTRE;
    if ((style & (AskYesNo | AskYesNoCancel)) && (style & AskNoDefault))
        flags |= wxNO_DEFAULT;
    switch (wxMessageBox(text, caption, flags)) {
    case wxYES:
        return Answer::Yes;
    case wxNO:
        return Answer::No;
    case wxCANCEL:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}
