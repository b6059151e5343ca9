// Texts of log submission: the upload to the society's server, the web-page
// submission and the e-mail to the contest manager, byte for byte.
#pragma once

namespace texts {
inline constexpr const char* SubNotConnected = "(Not connected to Internet!)";

// Upload to the society's server.
inline constexpr const char* UpVuTitle = "Upload Log to WIA";
inline constexpr const char* UpVkTitle = "Upload Contest Log to the WIA Log Server";
// DoUpldVK appends the contest name straight after this text, so the two trailing spaces are the
// gap; for codes other than RDC and TTLB it stands alone.
inline constexpr const char* UpVkHeading = "Uploading Log for:  ";
inline constexpr const char* UpRdName = "Remembrance Day";
inline constexpr const char* UpTtlbName = "Trans-Tasman Low Band";
inline constexpr const char* UpVuHeading = "Description of Log being Uploaded:";
inline constexpr const char* UpVuOptional = "(Optional -- useful to highlight revision of log.)";
inline constexpr const char* UpUpload = "UPLOAD";
inline constexpr const char* UpUploadTip = "Press to upload log file to server.";
// UpViewLog and UpCancel label buttons in all four submission dialogs, while the Cancel tip
// differs: the mail dialog has its own in MlCancelTip.
inline constexpr const char* UpViewLog = "View Log";
inline constexpr const char* UpCancel = "Cancel";
inline constexpr const char* UpCancelTip = "Press to exit without uploading.";
// UploadNotes draws the three notes as separate centred labels at y = 200, 215 and 240, so a
// longer text grows to both sides within a window 500 wide.
inline constexpr const char* UpNote1 = "A console command window will open for the upload";
inline constexpr const char* UpNote2 = "and then close when upload is finished.";
inline constexpr const char* UpNote3 = "(Do not attempt to close the window, that will abort upload!)";
inline constexpr const char* UpVuViewTitle = "Summer/Winter/Spring VHF-UHF Field Day";
inline constexpr const char* UpVkViewTitle = "Cabrillo Contest Log";
inline constexpr const char* UpResponseCaption = "WIA Server Response:";
inline constexpr const char* UpFailureCaption = "SYSTEM Failure:";
// Holds one %s. The run of spaces before "If not found there" indents the last sentence and is
// part of the text.
inline constexpr const char* UpSuccess =
    "Upload SUCCESSFUL!!\n\n%s\n\n\nPress OK to view WIA page of uploaded logs.\n\n             If not found there, "
    "upload again.";
inline constexpr const char* UpAppearsSuccess =
    "Upload appears SUCCESSFUL!!\n\n%s\n\n\nBUT server did not return a normal response.\n\nPress OK to view WIA "
    "page of uploaded logs.\n\n   If not found there, upload using WIA uploader.";
inline constexpr const char* UpProbablyFailed = "Upload probably failed!!\n\nRe-try upload later!!";
inline constexpr const char* UpFailed =
    "Upload FAILED!\n\nReason:   %s\n\nPress OK to view WIA page of uploaded logs.\n   Use WIA upload facility to "
    "upload your log.";
inline constexpr const char* UpUnexpected =
    "Un-expected Server response: ( %s )\n\nPress OK to view WIA page of uploaded logs.\n   Use WIA upload "
    "facility to upload your log.";
inline constexpr const char* UpSystemFailure =
    "cURL.exe failed to execute!!  Log NOT uploaded!!\n\nPress OK to view WIA page of uploaded logs.\n   Use WIA "
    "upload facility to upload your log.";

// Web-page submission.
inline constexpr const char* OtTitle = "Contest Log Upload";
inline constexpr const char* OtHeading = "The path to the log file to submit is:";
inline constexpr const char* OtUrlLabel = "Upload URL:";
// Also labels both check boxes of the mail dialog, so a change here shows in two dialogs.
inline constexpr const char* OtConfirm = "Confirm";
// The instructions are broken into lines by hand, one label per constant, so rewording one may
// mean moving words to the next. The label with this line is removed once the browser has been
// given time to start.
inline constexpr const char* OtLine1 = "Click on the \"UPLOAD\" button below to launch the default browser.";
// Its label is kept and later shows OtBrowserRunning instead, which then introduces the lines
// below.
inline constexpr const char* OtLine2 = "The WHOLE log file at the above path will be copied to the clipboard.";
inline constexpr const char* OtLine3 = "In the upload page, use the \"Browse\" button to search for and select the";
inline constexpr const char* OtLine4 = "above log, OR when available, bring the paste log text area into focus by";
inline constexpr const char* OtLine5 = "placing mouse cursor in the area and clicking left mouse button. Paste the";
inline constexpr const char* OtLine6 = "log into the area by simultaneously pressing <Ctrl> and <V> kbrd keys.";
inline constexpr const char* OtLine7 = "Select and/or fill-in the required information on the upload page and";
// DoUpldOt puts the page's own button name between head and tail; the space that ends the head and
// the one that starts the tail keep the words apart.
inline constexpr const char* OtLine8Head = "then click on the ";
inline constexpr const char* OtLine8Tail = " button to submit your log.";
// Shown at the foot until the wait for the browser is over; OtClipboardNote then takes its place.
inline constexpr const char* OtHint = "(Confirm URL to enable UPLOAD.)";
inline constexpr const char* OtClose = "Close";
inline constexpr const char* OtBrowserRunning = "WHEN THE DEFAULT INTERNET BROWSER IS RUNNING:";
inline constexpr const char* OtClipboardNote = "(The clipboard will be cleared when this window is closed.)";
// Caption shared by the three failures that follow: clipboard not opened, copy refused, browser
// not launched.
inline constexpr const char* OtErrorCaption = "Upload Log Error:";
inline constexpr const char* OtNoClipboard = "Cannot Open Clipboard";
inline constexpr const char* OtCopyFailed = "Error copying to the clipboard";
inline constexpr const char* OtNoBrowser = "Failed to launch default browser!";
inline constexpr const char* OtUrlUnknown = "<URL unknown!>";
inline constexpr const char* OtViewTitle = "Contest Log";

// E-mail submission.
inline constexpr const char* MlTitle = "eMail Log to Contest Manager";
inline constexpr const char* MlHeading = "Enter/Edit eMail Addresses and Confirm Correct.";
inline constexpr const char* MlSenderLabel = "Sender eMail Address:  (MUST be an ISP account!)";
inline constexpr const char* MlSenderNote = "(CANNOT use WIA reflector or Gmail, Outlook, Yahoo etc!)";
inline constexpr const char* MlPasswordLabel = "Password for Above Address:";
inline constexpr const char* MlServerLabel = "Outgoing Mail Server:";
inline constexpr const char* MlManagerLabel = "Contest Manager eMail Address:";
// One label heads two columns: the own call is drawn at x = 90 and the message body at x = 240
// below it, so the run of spaces sets where "Message Body:" starts.
inline constexpr const char* MlSubjectLabel = "Subject:                         Message Body:";
inline constexpr const char* MlAttachmentLabel = "Log Attachment:";
inline constexpr const char* MlHelp = "Help";
inline constexpr const char* MlSend = "SEND";
inline constexpr const char* MlSendTip = "Press to email log to contest manager.";
inline constexpr const char* MlCancelTip = "Press to exit without sending.";
inline constexpr const char* MlBccNote = "(Blind copy also to sender as send verification.)";
inline constexpr const char* MlConfirmNote = "(Confirm both email addresses to enable SEND.)";
inline constexpr const char* MlNote1 = "A console command window will open to send the log";
inline constexpr const char* MlNote2 = "and then close when send is finished.";
inline constexpr const char* MlNote3 = "(Do not attempt to close the window, that will abort send!)";
inline constexpr const char* MlSentBy = "Sent by %s";
inline constexpr const char* MlLogSentBy = "Log sent by %s";
// Doubles as the fallback for a sender not yet stored. The angle brackets matter: OnButtonSend
// refuses a sender or server text that holds '<', so an unedited placeholder is not used as an
// address.
inline constexpr const char* MlSenderPlaceholder = "<sender>@<sender_domain>";
// Compared as a whole, not by its '<': a password box still holding exactly this text means that
// no password is given, and the mail goes without a log-in.
inline constexpr const char* MlPasswordPlaceholder = "<password>";
// Refused by its '<' like the sender's; even a half-edited "mail.example.org:<port (if not 25)>"
// is still turned down.
inline constexpr const char* MlServerPlaceholder = "mail.<sender_domain>:<port (if not 25)>";
inline constexpr const char* MlReceiverPlaceholder = "<receiver>@<rcvr_domain>";
// Told first when a send fails; the viewer titled MlErrorLogTitle then shows the transcript.
inline constexpr const char* MlNotSent = "Send NOT successful!   Viewing Sent Log";
inline constexpr const char* MlRunErrorCaption = "Send eMail Run Error:";
inline constexpr const char* MlErrorLogTitle = "Sent eMail Error Log";
inline constexpr const char* MlViewTitle = "Contest Log";
inline constexpr const char* MlNotConfigured =
    "The mail account is not configured.\n\nEnter the sender's address, password and outgoing mail server.";
}  // namespace texts
