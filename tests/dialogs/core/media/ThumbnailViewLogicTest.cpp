/*
 * Drives the thumbnail view's selection, keyboard and removal rules without a window, then the
 * building of items from files and media records, and the opening of links. The fixture joins one
 * logic object to an owner that logs each message, so a test acts, takes the log and compares it
 * in order. Since the log gathers until it is taken, setup messages have to be dropped before the
 * step under test. The opening tests put a recording function in place of the desktop's opener;
 * what it receives lands in a global list that each of them clears first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/core/media/MediaOpener.h"
#include "dialogs/core/media/ThumbnailViewLogic.h"
#include "model/attachments/CMedia.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The owner's messages as "-index" (selection dropped) and "+index" (current).
class RecordingOwner : public IThumbnailOwner {
public:
    void OnMediaSelectionChanged(const std::wstring& link, int index) override {
        log.push_back("-" + std::to_string(index));
        links.push_back(link);
    }
    void OnMediaCurrentChanged(const std::wstring& link, int index) override {
        log.push_back("+" + std::to_string(index));
        links.push_back(link);
    }
    // Hands over the messages since the last call and leaves the log empty, so an expectation
    // covers just the steps between two calls.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    // Grows with each message but is not emptied by Take(), so its indices do not match a log that
    // was taken; back() is still the link of the latest message.
    std::vector<std::wstring> links;
};

class ThumbnailView : public ::testing::Test {
protected:
    // Adds the items before the owner is set and throws away the pending index to show, so a test
    // starts with an empty log and the last item, count - 1, selected. A failed ASSERT in here
    // leaves this helper, not the calling test.
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(logic.AddIconItem(IDB_MEDIA_PICTURE, L"/album/p" + std::to_wstring(i) + L".jpg", L"",
                                          L"", L""));
        logic.SetOwner(&owner);
        logic.TakeIndexToShow();
    }
    CThumbnailViewLogic logic;
    RecordingOwner owner;
};

using Log = std::vector<std::string>;

TEST_F(ThumbnailView, AddingSelectsTheNewThumbnailWithoutTellingTheOwner) {
    logic.SetOwner(&owner);
    EXPECT_TRUE(logic.AddPictureItem(L"/a.png", L"info", L"Title", L"1900"));
    EXPECT_TRUE(logic.AddIconItem(IDB_MEDIA_DOCUMENT, L"/b.pdf", L"", L"", L""));
    // Each addition replaces the selection: item 0 was selected first, and now just item 1 is.
    EXPECT_EQ(logic.GetSelection(), std::vector<int>{1});
    // Taking the index also clears it, so a second call gives -1 and the view would not scroll
    // twice for one change.
    EXPECT_EQ(logic.TakeIndexToShow(), 1);
    EXPECT_EQ(logic.TakeIndexToShow(), -1);
    // An icon thumbnail for a link shown already is not added; a picture thumbnail is.
    EXPECT_FALSE(logic.AddIconItem(IDB_MEDIA_DOCUMENT, L"/b.pdf", L"", L"", L""));
    // Links are compared with their case: /B.pdf is another link than /b.pdf.
    EXPECT_TRUE(logic.AddIconItem(IDB_MEDIA_DOCUMENT, L"/B.pdf", L"", L"", L""));
    EXPECT_TRUE(logic.AddPictureItem(L"/a.png", L"", L"", L""));
    // Two times /a.png, /b.pdf and /B.pdf; the refused addition left nothing behind.
    EXPECT_EQ(logic.GetCount(), 4);
    EXPECT_TRUE(owner.log.empty());
    EXPECT_EQ(logic.GetItem(0).title, L"Title");
    EXPECT_EQ(logic.GetItem(0).icon, 0);
}

TEST_F(ThumbnailView, ClicksTellTheOwnerOfEachDroppedThenOfTheNew) {
    Fill(6);
    logic.Click(1, false, false);
    // Fill(6) left 5 selected, hence the -5.
    EXPECT_EQ(owner.Take(), (Log{"-5", "+1"}));
    // Clicking the current one again sends both messages for it.
    logic.Click(1, false, false);
    EXPECT_EQ(owner.Take(), (Log{"-1", "+1"}));
    logic.Click(3, true, false);
    EXPECT_EQ(owner.Take(), (Log{"+3"}));
    // Ctrl on a selected one changes nothing; it does not deselect.
    logic.Click(1, true, false);
    EXPECT_TRUE(owner.Take().empty());
    // The selection keeps the order in which items were selected, and the next plain click drops
    // them in that same order.
    EXPECT_EQ(logic.GetSelection(), (std::vector<int>{1, 3}));
    logic.Click(4, false, false);
    EXPECT_EQ(owner.Take(), (Log{"-1", "-3", "+4"}));
    EXPECT_EQ(owner.links.back(), L"/album/p4.jpg");
    EXPECT_EQ(logic.TakeIndexToShow(), 4);
}

TEST_F(ThumbnailView, ShiftSelectsTheRangeUpToTheHighestSelected) {
    Fill(8);
    logic.Click(5, false, false);
    owner.Take();
    logic.Click(2, false, true);
    // The range is 2 to 5, but 5 was selected before and gets no second message.
    EXPECT_EQ(owner.Take(), (Log{"+2", "+3", "+4"}));
    EXPECT_EQ(logic.GetSelection(), (std::vector<int>{5, 2, 3, 4}));
    // Extending the selection does not move the current thumbnail to the clicked one.
    EXPECT_EQ(logic.GetCurrent(), 5);
    logic.Click(7, false, true);
    // 5 is the highest selected index, so a click above it fills in 6 and 7.
    EXPECT_EQ(owner.Take(), (Log{"+6", "+7"}));

    // With single selection every click is a plain one.
    logic.SetSingleSelection(true);
    logic.Click(1, true, true);
    // Ctrl and Shift are ignored here. The drops follow the order of selection, 5 first, and not
    // the order of the indices.
    EXPECT_EQ(owner.Take(), (Log{"-5", "-2", "-3", "-4", "-6", "-7", "+1"}));
    logic.Click(2, true, false);
    EXPECT_EQ(logic.GetSelection(), std::vector<int>{2});
}

TEST_F(ThumbnailView, KeysMoveThroughTheGrid) {
    Fill(6); // rows of 3: 0 1 2 / 3 4 5; the last added (5) is selected
    struct Step {
        ThumbnailNavigation key;
        int expected;
    };
    // Each step starts where the one before ended, so the order matters. Left and Right cross row
    // ends (2 to 3 and back), while Up and Down keep the column. A page is two rows, cut short at
    // the edge: PageUp from 5 would reach -1 and stops at 2, PageDown from 2 would reach 8 and
    // stops at 5.
    const Step steps[] = {
        {ThumbnailNavigation::Home, 0},   {ThumbnailNavigation::Left, 0},     {ThumbnailNavigation::Up, 0},
        {ThumbnailNavigation::Right, 1},  {ThumbnailNavigation::Right, 2},    {ThumbnailNavigation::Right, 3},
        {ThumbnailNavigation::Left, 2},   {ThumbnailNavigation::Down, 5},     {ThumbnailNavigation::Down, 5},
        {ThumbnailNavigation::PageUp, 2}, {ThumbnailNavigation::PageDown, 5}, {ThumbnailNavigation::End, 5},
        {ThumbnailNavigation::Right, 5},  {ThumbnailNavigation::Other, 5},
    };
    for (const Step& step : steps) {
        logic.Key(step.key, 3, false, false);
        EXPECT_EQ(logic.GetCurrent(), step.expected) << static_cast<int>(step.key);
    }
    // Down from a row whose thumbnail below is missing stays; any other key clicks again.
    ASSERT_TRUE(logic.AddIconItem(IDB_MEDIA_PICTURE, L"/album/p6.jpg", L"", L"", L"")); // 0 1 2 / 3 4 5 / 6
    // Drops what the steps above logged; the addition itself sends nothing, even with an owner
    // set.
    owner.Take();
    logic.Click(4, false, false);
    logic.Key(ThumbnailNavigation::Down, 3, false, false);
    // Below 4 would be 7, but the last index is 6. The key does not fall back to the last
    // thumbnail.
    EXPECT_EQ(logic.GetCurrent(), 4);
    owner.Take();
    logic.Key(ThumbnailNavigation::Other, 3, false, false);
    EXPECT_EQ(owner.Take(), (Log{"-4", "+4"}));
    // Shift with a key extends like Shift with the mouse.
    logic.Key(ThumbnailNavigation::Left, 3, false, true);
    // Left leads from 4 to 3, and the range between them is added behind 4.
    EXPECT_EQ(logic.GetSelection(), (std::vector<int>{4, 3}));
    // PageDown two rows at a time, PageUp back.
    CThumbnailViewLogic many;
    for (int i = 0; i < 30; ++i)
        many.AddIconItem(IDB_MEDIA_PICTURE, L"/m" + std::to_wstring(i), L"", L"", L"");
    many.Select(1, false);
    many.Key(ThumbnailNavigation::PageDown, 3, false, false);
    // Two rows of three: 1 + 6 = 7.
    EXPECT_EQ(many.GetCurrent(), 7);
    many.Key(ThumbnailNavigation::PageUp, 3, false, false);
    EXPECT_EQ(many.GetCurrent(), 1);
    many.Key(ThumbnailNavigation::End, 3, false, false);
    EXPECT_EQ(many.GetCurrent(), 29);
    many.Key(ThumbnailNavigation::PageUp, 3, false, false);
    // 29 - 6 = 23, again the same column.
    EXPECT_EQ(many.GetCurrent(), 23);
}

TEST_F(ThumbnailView, RemovingSelectsTheThumbnailAfterTheRemovedOnes) {
    Fill(4);
    logic.Click(1, false, false);
    owner.Take();
    logic.RemoveSelectedItems();
    EXPECT_EQ(logic.GetCount(), 3);
    EXPECT_EQ(logic.GetItem(1).link, L"/album/p2.jpg");
    // Index 1 now holds p2, which moved up into the place of the removed p1. The owner is not told
    // of this new selection.
    EXPECT_EQ(logic.GetSelection(), std::vector<int>{1});
    EXPECT_TRUE(owner.Take().empty());

    logic.Click(0, false, false);
    logic.Click(2, true, false);
    logic.RemoveSelectedItems();
    EXPECT_EQ(logic.GetCount(), 1);
    // p0 and p3 went and p2 is left. Nothing follows the last removed item, so the selection falls
    // back to the last one remaining.
    EXPECT_EQ(logic.GetSelection(), std::vector<int>{0});
    logic.RemoveSelectedItems();
    EXPECT_EQ(logic.GetCount(), 0);
    EXPECT_TRUE(logic.GetSelection().empty());
    EXPECT_EQ(logic.GetCurrent(), -1);
    // Nothing to remove, nothing to select: no effect.
    logic.RemoveSelectedItems();
    logic.Key(ThumbnailNavigation::Down, 3, false, false);
    // Index 0 is out of range in an empty list and is ignored.
    logic.Select(0, false);
    EXPECT_EQ(logic.GetCount(), 0);
}

TEST_F(ThumbnailView, UpdatingTakesLinkIconAndTooltip) {
    Fill(2);
    logic.UpdateItem(0, L"/album/P0.jpg", IDB_MEDIA_VIDEO, L"new info");
    EXPECT_EQ(logic.GetItem(0).link, L"/album/P0.jpg");
    EXPECT_EQ(logic.GetItem(0).icon, IDB_MEDIA_VIDEO);
    EXPECT_EQ(logic.GetItem(0).info, L"new info");
    // Indices outside the list are ignored: -1 and, with two items, 2.
    logic.UpdateItem(-1, L"x", 0, L"");
    logic.UpdateItem(2, L"x", 0, L"");
    EXPECT_EQ(logic.GetItem(1).link, L"/album/p1.jpg");
}

TEST_F(ThumbnailView, ShowsKindsByTheFileAndSaysWhenAFileIsMissing) {
    ScratchFolder folder;
    const std::wstring photo = folder.WriteFile("photo.JPG", "x").wstring();
    // Just a path; the file is not written, which gives the "not found" tooltip below.
    const std::wstring clip = (folder / "clip.mpg").wstring();
    logic.SetItems({ThumbnailItemFromFile(photo),
                    {clip, L"Wedding\n", L"", L"", IDB_MEDIA_PICTURE},
                    {L"/x/letter.pdf", L"", L"", L"", IDB_MEDIA_PICTURE},
                    {L"", L"", L"", L"", 0},
                    {L"https://example.org/a.jpg", L"", L"", L"", IDB_MEDIA_PICTURE}});
    // Like adding one by one, setting a whole list selects its last item.
    EXPECT_EQ(logic.GetSelection(), std::vector<int>{4});
    EXPECT_EQ(logic.GetItem(0).title, L"photo.JPG");
    EXPECT_EQ(logic.GetItem(0).icon, IDB_MEDIA_PICTURE);
    EXPECT_EQ(logic.GetContent(0), ThumbnailContent::Picture);
    // The kind of the file counts, not the icon the caller gave.
    EXPECT_EQ(logic.GetDisplayIcon(1), IDB_MEDIA_VIDEO);
    // The kind comes from the name, so a missing video still counts as a video frame.
    EXPECT_EQ(logic.GetContent(1), ThumbnailContent::VideoFrame);
    EXPECT_EQ(logic.GetDisplayIcon(2), IDB_MEDIA_DOCUMENT);
    EXPECT_EQ(logic.GetContent(2), ThumbnailContent::Icon);
    // With neither a link nor an icon the picture icon stands in.
    EXPECT_EQ(logic.GetDisplayIcon(3), IDB_MEDIA_PICTURE);
    EXPECT_EQ(logic.GetContent(3), ThumbnailContent::Icon);
    // A web address gets an icon even when it ends in .jpg.
    EXPECT_EQ(logic.GetContent(4), ThumbnailContent::Icon);

    EXPECT_EQ(logic.GetTooltip(0), photo);
    // The notice follows the item's info, whose own line break separates the two. A web address,
    // as in item 4, gets no such notice.
    EXPECT_EQ(logic.GetTooltip(1), L"Wedding\nFile " + clip + L" is not found");
    EXPECT_EQ(logic.GetTooltip(4), L"https://example.org/a.jpg");
}

TEST(ThumbnailItems, FromMediaRecords) {
    CMedia media;
    media.SetLink(L"/album/wedding.avi");
    media.SetTitle(L"Wedding");
    media.SetFormat(L"vid");
    media.SetDateText(L"12.05.1921");
    const ThumbnailItem item = ThumbnailItemFromMedia(media, L"Wedding, 1921");
    EXPECT_EQ(item.link, L"/album/wedding.avi");
    EXPECT_EQ(item.title, L"Wedding");
    EXPECT_EQ(item.date, L"12.05.1921");
    EXPECT_EQ(item.info, L"Wedding, 1921");
    EXPECT_EQ(item.icon, IDB_MEDIA_VIDEO);

    CMedia deleted, document;
    deleted.SetLink(L"/album/old.jpg");
    deleted.ForceState(STATE_DELETED);
    document.SetLink(L"/album/letter.pdf");
    document.SetFormat(L"doc");
    // The deleted record and the null entry are skipped and the rest keep their order, so
    // positions in the items can differ from positions in this list: document moves from 3 to 1.
    const std::vector<CMedia*> list{&deleted, &media, nullptr, &document};
    // The function supplies each item's info. Cutting the 7 characters of "/album/" leaves
    // "wedding.avi". It takes a reference, so null entries have to be skipped before it is called.
    const auto items = ThumbnailItemsFromMedia(list, [](const CMedia& m) { return m.GetLink().substr(7); });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].info, L"wedding.avi");
    EXPECT_EQ(items[1].link, L"/album/letter.pdf");
    EXPECT_EQ(items[1].icon, IDB_MEDIA_DOCUMENT);
}

// What the desktop's opener received.
std::vector<std::wstring> g_opened;
// Reports success, which OpenMediaLink passes on as Opened.
bool RecordOpen(const std::wstring& text) {
    g_opened.push_back(text);
    return true;
}

TEST(MediaOpener, OpensFilesAndWebAddressesAndAsksBeforeRunningAnything) {
    ScratchFolder folder;
    RecordingUserInterface ui;
    g_opened.clear();
    const std::wstring photo = folder.WriteFile("photo.jpg", "x").wstring();
    // Named like a picture, but with a script's first line and, from the next statement, the
    // execute permission: the extension alone must not decide.
    const auto program = folder.WriteFile("run-me.jpg", "#!/bin/sh\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::wstring desktop = folder.WriteFile("start.desktop", "[Desktop Entry]\nExec=x\n").wstring();

    EXPECT_EQ(OpenMediaLink(photo, RecordOpen), MediaOpenResult::Opened);
    // Spaces around the address are cut off, the one inside stays.
    EXPECT_EQ(OpenMediaLink(L"  https://example.org/a b?c=1  ", RecordOpen), MediaOpenResult::Opened);
    EXPECT_EQ(OpenMediaLink(L"www.example.org", RecordOpen), MediaOpenResult::Opened);
    EXPECT_EQ(g_opened,
              (std::vector<std::wstring>{photo, L"https://example.org/a b?c=1", L"http://www.example.org"}));
    EXPECT_TRUE(ui.messages.empty());

    // A program or a file of no media kind: only when the user says yes (No is the default).
    g_opened.clear();
    EXPECT_EQ(OpenMediaLink(program.wstring(), RecordOpen), MediaOpenResult::Declined);
    EXPECT_EQ(OpenMediaLink(desktop, RecordOpen), MediaOpenResult::Declined);
    // Lets the next question be answered with Yes; the two before had no answer set and ended as
    // Declined.
    ui.Answer(IDYES);
    EXPECT_EQ(OpenMediaLink(desktop, RecordOpen), MediaOpenResult::Opened);
    // One question for the program and one for each of the two tries with the desktop file. A Yes
    // is not remembered.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_NE(ui.messages[0].text.find(L"can be run as a program"), std::wstring::npos);
    EXPECT_NE(ui.messages[1].text.find(L"is not a picture, video, sound or document"), std::wstring::npos);
    EXPECT_EQ(ui.messages[1].flags & MB_DEFBUTTON2, MB_DEFBUTTON2);
    EXPECT_EQ(g_opened, std::vector<std::wstring>{desktop});

    // Never opened: missing files, folders, pipes, other kinds of addresses.
    g_opened.clear();
    ui.messages.clear();
    const auto pipe = folder / "pipe.jpg";
    // The pipe has a picture's name, but opening a pipe to read can block until something writes
    // to it, so it has to be turned away as not a regular file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(OpenMediaLink((folder / "gone.jpg").wstring(), RecordOpen), MediaOpenResult::NotFound);
    EXPECT_EQ(OpenMediaLink(folder.Path().wstring(), RecordOpen), MediaOpenResult::NotFound);
    EXPECT_EQ(OpenMediaLink(pipe.wstring(), RecordOpen), MediaOpenResult::NotFound);
    // Refused for its scheme, although it names a local file.
    EXPECT_EQ(OpenMediaLink(L"file:///etc/passwd", RecordOpen), MediaOpenResult::Refused);
    EXPECT_EQ(OpenMediaLink(L"ftp://example.org/x.jpg", RecordOpen), MediaOpenResult::Refused);
    EXPECT_EQ(OpenMediaLink(L"", RecordOpen), MediaOpenResult::Refused);
    EXPECT_TRUE(g_opened.empty());
    // One message for each of the six calls, the empty link included, so index 3 below belongs to
    // the file: address.
    ASSERT_EQ(ui.messages.size(), 6u);
    EXPECT_EQ(ui.messages[0].text, L"File " + (folder / "gone.jpg").wstring() + L" is not found");
    EXPECT_NE(ui.messages[3].text.find(L"cannot be opened"), std::wstring::npos);
}

TEST_F(ThumbnailView, DoubleClickSelectsAndOpensTheMedium) {
    ScratchFolder folder;
    const std::wstring photo = folder.WriteFile("photo.jpg", "x").wstring();
    logic.SetItems({ThumbnailItemFromFile(L"/gone/a.jpg"), ThumbnailItemFromFile(photo)});
    logic.SetOwner(&owner);
    logic.SetOpener(RecordOpen);
    g_opened.clear();
    logic.Open(1);
    // SetItems had selected 1 already, so opening it acts like a click on the current thumbnail
    // and sends both messages.
    EXPECT_EQ(owner.Take(), (Log{"-1", "+1"}));
    EXPECT_EQ(g_opened, std::vector<std::wstring>{photo});
    // There is no item 5, so nothing more reaches the opener.
    logic.Open(5);
    EXPECT_EQ(g_opened.size(), 1u);
}

} // namespace
