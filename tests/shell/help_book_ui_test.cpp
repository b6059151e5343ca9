// The help book quon4.htb as built: it holds every page the program opens by
// name, the main window adds it to the help controller, and the help
// commands of the main window and the dialogs show their pages in the help
// window.
#include "config/backcf_ui.h"
#include "config/confg_ui.h"
#include "config/config_more_texts.h"
#include "config/config_pages.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/dxprfx_ui.h"
#include "core/name_entry_ui.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "exchange/submit_dialogs_ui.h"
#include "core/entry_keys.h"
#include "shell/help_book_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/regex.h>

#include <clocale>
#include <functional>
#include <memory>
#include <map>
#include <set>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Every page the program opens by name, and who opens it.
struct PageUse {
    const char* page;
    const char* openedBy;
};
const PageUse PagesTheProgramOpens[] = {
    {config_texts::HelpPage, "configuration dialog: Help <F1> and F1"},
    {config_texts::PocHelpPage, "configuration dialog: POC Help"},
    {page_texts::BackupHelpPage, "backup settings: F1"},
    {"logwinPOC.htm", "main window: POC Help"},
    {"prefix.htm", "prefix and name dialogs: F1"},
    // The contents (Help <F1>, F1 in the entry fields and in most dialogs)
    // show the book's start page.
    {"index.htm", "the contents"},
};

// Zip archives in the virtual file system, as the main window registers them.
void KnowArchives()
{
    static bool known = false;
    if (!known) {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        known = true;
    }
}

wxString BookUrl(const wxString& path) { return wxFileSystem::FileNameToURL(wxFileName(path)); }

std::unique_ptr<wxFSFile> OpenInBook(const wxString& bookUrl, const wxString& name)
{
    wxFileSystem fs;
    return std::unique_ptr<wxFSFile>(fs.OpenFile(bookUrl + wxT("#zip:") + name));
}

wxString ReadAll(wxFSFile& file)
{
    wxInputStream* in = file.GetStream();
    std::string bytes;
    char buf[4096];
    while (in && !in->Eof()) {
        in->Read(buf, sizeof buf);
        bytes.append(buf, in->LastRead());
        if (in->LastRead() == 0)
            break;
    }
    return wxString::FromUTF8(bytes);
}

// The values of one attribute (href="x" or value="x" of Local params) in a text.
std::vector<wxString> Targets(const wxString& text, const wxString& pattern)
{
    std::vector<wxString> out;
    wxRegEx re(pattern, wxRE_ADVANCED | wxRE_ICASE);
    wxString rest = text;
    size_t start = 0, len = 0;
    while (re.Matches(rest)) {
        out.push_back(re.GetMatch(rest, 1));
        re.GetMatch(&start, &len, 0);
        rest = rest.Mid(start + len);
    }
    return out;
}

// Every page name the sources open ("page.htm" or "page.htm#place"), with
// the first source file that names it.
std::map<wxString, wxString> PagesNamedInTheSources()
{
    std::map<wxString, wxString> pages;
    wxArrayString files;
    wxDir::GetAllFiles(W(QUON_SOURCE_DIR), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    for (const wxString& path : files) {
        if (!path.EndsWith(wxT(".cpp")) && !path.EndsWith(wxT(".h")))
            continue;
        wxFile file(path);
        wxString text;
        if (!file.IsOpened() || !file.ReadAll(&text))
            continue;
        for (const wxString& page : Targets(text, wxT("\"([A-Za-z0-9_]+\\.htm(?:#[A-Za-z0-9_]+)?)\"")))
            pages.emplace(page, path.AfterLast(wxT('/')));
    }
    return pages;
}

// The text of every page of the book, by name.
std::map<wxString, wxString> PagesOfTheBook(const wxString& bookUrl)
{
    std::map<wxString, wxString> pages;
    wxFileSystem fs;
    for (wxString f = fs.FindFirst(bookUrl + wxT("#zip:*.htm"), wxFILE); !f.empty(); f = fs.FindNext()) {
        const wxString name = f.AfterLast(wxT(':'));
        if (auto file = OpenInBook(bookUrl, name))
            pages[name] = ReadAll(*file);
    }
    return pages;
}

// A page's text without its tags and with its blanks and line ends made
// single blanks, as a reader sees it.
wxString ReadableText(wxString html)
{
    wxRegEx tag(wxT("<[^>]*>"), wxRE_ADVANCED);
    tag.ReplaceAll(&html, wxT(" "));
    wxRegEx blanks(wxT("[ \\t\\r\\n]+"), wxRE_ADVANCED);
    blanks.ReplaceAll(&html, wxT(" "));
    return html.Lower();
}

}  // namespace

// ---------------------------------------------------------------------------
// The book on its own.

TEST(HelpBookFile, HoldsEveryPageTheProgramOpensAndEveryPageItLinksTo)
{
    KnowArchives();
    const wxString url = BookUrl(W(QUON_HELP_BOOK));
    ASSERT_TRUE(wxFileName::FileExists(W(QUON_HELP_BOOK))) << QUON_HELP_BOOK;

    for (const PageUse& use : PagesTheProgramOpens)
        EXPECT_NE(OpenInBook(url, W(use.page)), nullptr) << use.page << " (" << use.openedBy << ")";

    // The help controller's own look-up finds each by its name, and the
    // book's start page is the contents page.
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(url));
    ASSERT_EQ(data.GetBookRecArray().size(), 1u);
    EXPECT_EQ(data.GetBookRecArray()[0].GetTitle(), wxT("Quon Help"));
    EXPECT_EQ(data.GetBookRecArray()[0].GetStart(), wxT("index.htm"));
    for (const PageUse& use : PagesTheProgramOpens)
        EXPECT_TRUE(data.FindPageByName(W(use.page)).EndsWith(wxT("zip:") + W(use.page))) << use.page;
    // The configuration's hint sends the operator to this topic by its name.
    EXPECT_TRUE(data.FindPageByName(wxT("Post-Contest Entry Mode")).EndsWith(wxT("zip:postcont.htm")));

    // Every page of the book is in the contents (so that the search finds
    // it), and every link of the pages, the contents and the index leads to
    // a page of the book.
    std::set<wxString> pages;
    wxFileSystem fs;
    for (wxString f = fs.FindFirst(url + wxT("#zip:*.htm"), wxFILE); !f.empty(); f = fs.FindNext())
        pages.insert(f.AfterLast(wxT(':')));
    ASSERT_GE(pages.size(), 6u);
    std::set<wxString> inContents;
    const wxHtmlHelpDataItems& contents = data.GetContentsArray();
    for (size_t i = 0; i < contents.size(); ++i)
        inContents.insert(contents[i].page.BeforeFirst(wxT('#')));
    for (const wxString& page : pages)
        EXPECT_EQ(inContents.count(page), 1u) << page << " is not in the contents";

    std::vector<std::pair<wxString, wxString>> links;  // (file, target)
    for (const wxString& page : pages) {
        auto file = OpenInBook(url, page);
        ASSERT_NE(file, nullptr) << page;
        for (const wxString& target : Targets(ReadAll(*file), wxT("href=\"([^\"]*)\"")))
            links.emplace_back(page, target);
    }
    for (const char* index : {"quon4.hhc", "quon4.hhk"}) {
        auto file = OpenInBook(url, W(index));
        ASSERT_NE(file, nullptr) << index;
        const auto targets = Targets(ReadAll(*file), wxT("name=\"Local\"\\s+value=\"([^\"]*)\""));
        EXPECT_FALSE(targets.empty()) << index;
        for (const wxString& target : targets)
            links.emplace_back(W(index), target);
    }
    for (const auto& [from, target] : links) {
        const wxString page = target.BeforeFirst(wxT('#'));
        if (page.empty())
            continue;  // a place on the same page
        EXPECT_EQ(pages.count(page), 1u) << from << " links to " << target;
    }
}

// Every page the sources name, by whatever path they open it, is a page of
// the book, and a named place on it ("submit.htm#Email") is marked there.
TEST(HelpBookFile, HoldsEveryPageTheSourcesName)
{
    KnowArchives();
    const wxString url = BookUrl(W(QUON_HELP_BOOK));
    const std::map<wxString, wxString> book = PagesOfTheBook(url);
    const std::map<wxString, wxString> named = PagesNamedInTheSources();
    ASSERT_GE(named.size(), 15u);  // the walk found the sources
    for (const auto& [name, source] : named) {
        const wxString page = name.BeforeFirst(wxT('#'));
        const auto found = book.find(page);
        ASSERT_NE(found, book.end()) << page << " (named in " << source << ") is not in the book";
        if (name.Contains(wxT("#"))) {
            EXPECT_NE(found->second.Find(wxT("name=\"") + name.AfterFirst(wxT('#')) + wxT("\"")), wxNOT_FOUND)
                << name << " (named in " << source << "): no such place on the page";
        }
    }
}

// The book describes the program as it is: no page says that something the
// program does is missing or does nothing, and every contest of the
// configuration's list has its page, linked from the contests page.
TEST(HelpBookFile, TellsNoFeatureIsMissing)
{
    KnowArchives();
    const wxString url = BookUrl(W(QUON_HELP_BOOK));
    const std::map<wxString, wxString> book = PagesOfTheBook(url);
    const char* const denials[] = {
        "not yet", "does nothing", "do nothing", "edits nothing", "not in this version", "in this version",
        "not in the program", "are not stored", "is not stored when", "does not store", "not available on linux",
        "no contact editor", "no log review", "no cabrillo", "no adif", "no log submission", "no rig control",
        "only remembrance day", "does not do yet", "today that is",
    };
    for (const auto& [name, html] : book) {
        const wxString text = ReadableText(html);
        for (const char* denial : denials)
            EXPECT_EQ(text.Find(W(denial)), wxNOT_FOUND) << name << " says \"" << denial << "\"";
    }

    const auto contests = book.find(wxT("contests.htm"));
    ASSERT_NE(contests, book.end());
    const std::vector<wxString> links = Targets(contests->second, wxT("href=\"([^\"#]*)\""));
    const std::set<wxString> linked(links.begin(), links.end());
    for (int contest = 1; contest < ContestCount; ++contest) {
        if (contest == 19 || contest == 26)
            continue;  // listed by the tables, never offered
        wxString title = W(PaddedContestName(contest));
        title.Trim();
        wxRegEx row(wxT("<a href=\"([^\"]*)\">") + title + wxT("</a>"), wxRE_ADVANCED);
        ASSERT_TRUE(row.Matches(contests->second)) << title << " has no link on the contests page";
        const wxString page = row.GetMatch(contests->second, 1);
        EXPECT_EQ(linked.count(page), 1u);
        const auto found = book.find(page);
        ASSERT_NE(found, book.end()) << title << ": " << page;
        // Each contest page tells its exchange and its score.
        const wxString text = ReadableText(found->second);
        EXPECT_TRUE(text.Find(wxT("received")) != wxNOT_FOUND || text.Find(wxT("rcvd")) != wxNOT_FOUND) << page;
        EXPECT_TRUE(text.Find(wxT("points")) != wxNOT_FOUND || text.Find(wxT("no points")) != wxNOT_FOUND) << page;
    }
}

// ---------------------------------------------------------------------------
// The book in the program.

namespace {

class HelpBookUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        SetConfigDefaults(Config());
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        // The book lies in the working folder, as the program finds it.
        ASSERT_TRUE(wxCopyFile(W(QUON_HELP_BOOK), dir.wxPath() + wxT("/quon4.htb")));
        HelpController = MakeHelpController();  // as the program makes it
    }
    void TearDown() override
    {
        if (frame) {
            frame->StopTicking();
            frame->Destroy();
            frame = nullptr;
        }
        if (wxHtmlHelpFrame* help = HelpController->GetFrame())
            help->Close(true);
        PumpEvents(50);
        EXPECT_EQ(HelpController->GetFrame(), nullptr);
        delete HelpController;
        HelpController = nullptr;
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }

    // The main window for a loaded Remembrance Day record.
    QuonFrame* OpenFrame()
    {
        ContestConfig& r = Config();
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_Contest, W(PaddedContestName(1)));
        SetField(r.cf_Category, wxT("Single Op"));
        SetField(r.cf_DbType, wxT("Locl"));
        r.cf_ContestNo = 1;
        Shell().ContestNumber = 1;
        Shell().ConfigLoaded = 1;
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the test runs the ticks
        return frame;
    }
    void Tick()
    {
        frame->RunTickNow();
    }

    // The configuration dialog for a record of `contest` in a contest folder.
    std::unique_ptr<CnfgDialog> OpenConfig(int contest)
    {
        const wxString folder = dir.wxPath() + wxT("/contest");
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ContestConfig r;
        SetDialogDefaults(r);
        SetField(r.cf_Version, wxT("Ver3a"));
        SetField(r.cf_Contest, W(PaddedContestName(contest)));
        SetField(r.cf_CallSign, wxT("VK3ABC"));
        SetField(r.cf_DbType, wxT("Locl"));
        r.cf_ContestNo = contest;
        WriteFile(std::string(folder.utf8_str()) + "/QuonLog.CF3",
                  std::string(reinterpret_cast<const char*>(&r), sizeof r));
        settings->Write(Key::SelectConfigPath, folder);
        auto dialog = std::make_unique<CnfgDialog>(nullptr);
        EXPECT_EQ(dialog->DoCnfg(5100), 5100);
        return dialog;
    }

    // The book as the main window adds it: at the second run of its
    // periodic routine, after the first grid.
    void AddBookAsTheProgramDoes()
    {
        OpenFrame();
        Tick();
        Tick();
        for (const ScriptedAsker::Question& q : asker.asked)
            EXPECT_NE(q.text, W(texts::HelpBookFailed));
        ASSERT_EQ(HelpController->GetHelpData()->GetBookRecArray().size(), 1u);
    }

    // The help window leaves the page a check expects: it shows another one.
    void ShowOtherPage() { ASSERT_TRUE(HelpController->Display(wxT("other.htm"))); }

    // The file name of the page the help window shows ("" without one), and
    // its title; the help frame must be on the screen.
    struct Shown {
        wxString page, title;
    };
    Shown ShownPage()
    {
        Shown shown;
        wxHtmlHelpFrame* help = HelpController->GetFrame();
        wxHtmlHelpWindow* window = HelpController->GetHelpWindow();
        if (!help || !help->IsShown() || !window || !window->GetHtmlWindow())
            return shown;
        const wxString opened = window->GetHtmlWindow()->GetOpenedPage();
        // Pages come from the book in the working folder.
        const wxString book = BookUrl(dir.wxPath() + wxT("/quon4.htb"));
        EXPECT_TRUE(opened.StartsWith(book + wxT("#zip:"))) << opened << " is not in " << book;
        shown.page = opened.AfterLast(wxT(':'));
        shown.title = window->GetHtmlWindow()->GetOpenedPageTitle();
        return shown;
    }

    static void PressF1(wxWindow* window, wxEventType type = wxEVT_CHAR_HOOK)
    {
        wxKeyEvent key(type);
        key.m_keyCode = WXK_F1;
        key.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(key);
    }

    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    std::unique_ptr<Settings> settings;
    QuonFrame* frame = nullptr;
};

}  // namespace

TEST_F(HelpBookUi, MainWindowHelpAndF1ShowTheContents)
{
    AddBookAsTheProgramDoes();
    EXPECT_EQ(HelpController->GetFrame(), nullptr);  // nothing shown before it is asked for

    Click(FrameControls(frame).HelpButton());
    Shown shown = ShownPage();
    EXPECT_EQ(shown.page, wxT("index.htm"));
    EXPECT_EQ(shown.title, wxT("Quon Help"));

    // F1 in the call field is queued by the field and acted on by the tick.
    ShowOtherPage();
    EXPECT_EQ(ShownPage().page, wxT("other.htm"));
    ASSERT_NE(frame->callSign, nullptr);
    PressF1(frame->callSign, wxEVT_CHAR);
    EXPECT_EQ(Shell().PendingKey, keycode::F1);
    Tick();
    EXPECT_EQ(Shell().PendingKey, 0);
    EXPECT_EQ(ShownPage().page, wxT("index.htm"));
}

TEST_F(HelpBookUi, DialogsShowTheirOwnPages)
{
    AddBookAsTheProgramDoes();
    struct Case {
        const char* name;
        std::function<void()> ask;  // the operator's request for help
        const char* page;
        const char* title;
    };
    std::unique_ptr<CnfgDialog> config;
    std::unique_ptr<BackCfDialog> backup;
    std::unique_ptr<DXPrfxDialog> prefix;
    std::unique_ptr<NameDBDialog> names;
    std::unique_ptr<wxDialog> submit;
    const wxString log = dir.wxPath() + wxT("/VK2UI.LOG");
    const Case cases[] = {
        {"configuration: F1",
         [&] {
             config = OpenConfig(1);
             PressF1(config.get());
         },
         "config.htm", "Contest configuration"},
        {"configuration: Help <F1>", [&] { Click(config->helpButton); }, "config.htm", "Contest configuration"},
        {"configuration of the Portable Operations Challenge: POC Help",
         [&] {
             config.reset();
             config = OpenConfig(9);
             ASSERT_NE(config->pocHelpButton, nullptr);
             Click(config->pocHelpButton);
         },
         "configPOC.htm", "Portable Operations Challenge: configuration"},
        {"backup settings: F1",
         [&] {
             backup = std::make_unique<BackCfDialog>(nullptr);
             backup->DoBackCf();
             PressF1(backup.get());
         },
         "backup.htm", "Backup"},
        {"prefix dialog: F1",
         [&] {
             prefix = std::make_unique<DXPrfxDialog>(nullptr);
             prefix->DoDXPrfx(wxT("VK9ABC"));
             PressF1(prefix.get());
         },
         "prefix.htm", "Prefix and name dialogs"},
        {"name dialog: F1",
         [&] {
             names = std::make_unique<NameDBDialog>(nullptr);
             names->DoNameDB(wxT("VK3OB"), wxEmptyString);
             PressF1(names.get());
         },
         "prefix.htm", "Prefix and name dialogs"},
        {"upload to the society's server: F1",
         [&] {
             auto* d = new UpldVKDialog(nullptr);
             submit.reset(d);
             d->DoUpldVK(log, wxT("RDC"));
             PressF1(d);
         },
         "uploads.htm", "Uploading a log to the WIA"},
        {"field-day upload: F1",
         [&] {
             auto* d = new UpldVUDialog(nullptr);
             submit.reset(d);
             d->DoUpldVU(log);
             PressF1(d);
         },
         "uploads.htm", "Uploading a log to the WIA"},
        {"organiser's web page: F1",
         [&] {
             auto* d = new UpldOtDialog(nullptr);
             submit.reset(d);
             d->DoUpldOt(log, wxT("CQWW"));
             PressF1(d);
         },
         "submit.htm", "Submitting a log"},
        {"e-mail: F1",
         [&] {
             auto* d = new SendDialog(nullptr);
             submit.reset(d);
             d->DoSend(log, wxT("QRPH"));
             PressF1(d);
         },
         "submit.htm", "Submitting a log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowOtherPage();
        c.ask();
        const Shown shown = ShownPage();
        EXPECT_EQ(shown.page, W(c.page));
        EXPECT_EQ(shown.title, W(c.title));
    }
    config.reset();
    backup.reset();
    prefix.reset();
    names.reset();
    submit.reset();
    PumpEvents(20);
}

// Every page the sources name opens in the help window, at its place when
// the name holds one; the window stands whole on the screen.
TEST_F(HelpBookUi, ShowsEveryPageTheSourcesNameWholeOnTheScreen)
{
    AddBookAsTheProgramDoes();
    const std::map<wxString, wxString> named = PagesNamedInTheSources();
    ASSERT_FALSE(named.empty());
    for (const auto& [name, source] : named) {
        SCOPED_TRACE(std::string(name.utf8_str()) + " from " + std::string(source.utf8_str()));
        ShowOtherPage();
        ASSERT_TRUE(HelpController->Display(name));
        PumpEvents(20);
        const Shown shown = ShownPage();
        EXPECT_EQ(shown.page, name.BeforeFirst(wxT('#')));
        EXPECT_FALSE(shown.title.empty());
    }
    wxHtmlHelpFrame* help = HelpController->GetFrame();
    ASSERT_NE(help, nullptr);
    PumpEvents(100);
    const int display = wxDisplay::GetFromWindow(help);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxRect frame = help->GetScreenRect();
    EXPECT_TRUE(screen.Contains(frame)) << "help window at (" << frame.x << "," << frame.y << " " << frame.width
                                        << "x" << frame.height << ") on a screen of (" << screen.x << ","
                                        << screen.y << " " << screen.width << "x" << screen.height << ")";
}

TEST_F(HelpBookUi, AMissingBookIsAcceptedQuietly)
{
    ASSERT_TRUE(wxRemoveFile(dir.wxPath() + wxT("/quon4.htb")));
    OpenFrame();
    Tick();
    Tick();
    for (const ScriptedAsker::Question& q : asker.asked)
        EXPECT_NE(q.text, W(texts::HelpBookFailed));
    EXPECT_TRUE(HelpController->GetHelpData()->GetBookRecArray().empty());
}

// The main window reads the book once it is up: not while it is made, nor at
// the first run of its periodic routine (which draws the first grid), but at
// the second.  A book that cannot be read is told of once.  Help asked for
// before then reads the book itself, and the window adds no second copy.
TEST_F(HelpBookUi, TheMainWindowReadsTheBookOnceItIsUp)
{
    const struct {
        const char* name;
        bool helpFirst, damaged;
    } cases[] = {
        {"intact", false, false},
        {"damaged", false, true},
        {"help asked for first", true, false},
    };
    const std::string book = std::string(dir.wxPath().utf8_str()) + "/quon4.htb";
    const std::string intact = ReadFile(book);
    wxLogNull quiet;  // the toolkit's own words on the archive: the notice is the program's
    const auto books = []() { return HelpController->GetHelpData()->GetBookRecArray().size(); };
    const auto notices = [this]() {
        int n = 0;
        for (const ScriptedAsker::Question& q : asker.asked)
            n += q.text == W(texts::HelpBookFailed) ? 1 : 0;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(book, c.damaged ? std::string("not a help book") : intact);
        OpenFrame();
        EXPECT_EQ(books(), 0u);
        Tick();
        EXPECT_EQ(books(), 0u);
        if (c.helpFirst) {
            EXPECT_TRUE(HelpController->DisplayContents());
            EXPECT_EQ(books(), 1u);
        }
        Tick();
        EXPECT_EQ(books(), c.damaged ? 0u : 1u);
        EXPECT_EQ(notices(), c.damaged ? 1 : 0);
        Tick();
        EXPECT_EQ(books(), c.damaged ? 0u : 1u);
        EXPECT_EQ(notices(), c.damaged ? 1 : 0);
        // The next case starts afresh.
        if (wxHtmlHelpFrame* help = HelpController->GetFrame())
            help->Close(true);
        frame->Destroy();
        frame = nullptr;
        PumpEvents(50);
        delete HelpController;
        HelpController = MakeHelpController();
        asker.asked.clear();
    }
}
