#include "gedcom/export/ExportMediaCopies.h"
#include "platform/core/FileSystemPath.h"
#include "tests/gedcom/export/ExportFixture.h"

#include <sys/stat.h>

#include <clocale>

using namespace GEDCOMParser;

namespace {

std::string Content(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(ExportMediaCopies, CopiesStayInsideTheFolderAndApart) {
    ScratchFolder folder;
    const auto root = folder.Path();
    Write(root / "a" / "pic.jpg", "a");
    Write(root / "b" / "pic.jpg", "b");
    Write(root / "b" / "PIC.JPG", "c");
    Write(root / "a" / "evil.jpg", "evil");
    Write(root / "outside" / "keep.txt", "keep");
    const auto target = root / "export";
    std::filesystem::create_directories(target);
    std::filesystem::create_symlink(root / "outside" / "keep.txt", target / "evil.JPG");
    ASSERT_EQ(::mkfifo((root / "a" / "pipe.jpg").c_str(), 0600), 0);

    ExportMediaCopies copies(target.wstring());
    const struct {
        std::filesystem::path link;
        const wchar_t* name;
    } rows[] = {
        {root / "a" / "pic.jpg", L"pic.JPG"},
        {root / "b" / "pic.jpg", L"pic_2.JPG"},
        // Names that differ only in case do not meet either.
        {root / "b" / "PIC.JPG", L"PIC_3.JPG"},
        // The same file again is the same copy.
        {root / "a" / "pic.jpg", L"pic.JPG"},
        // Only regular files are copied; a folder or a parent step names none.
        {root / "a" / "pipe.jpg", L""},
        {root / "a" / "..", L""},
        {root / "missing.jpg", L""},
        // A name in the folder that leads elsewhere is not written through.
        {root / "a" / "evil.jpg", L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link.string());
        EXPECT_EQ(copies.Copy(row.link.wstring()), row.name);
    }
    EXPECT_EQ(Content(target / "pic.JPG"), "a");
    EXPECT_EQ(Content(target / "pic_2.JPG"), "b");
    EXPECT_EQ(Content(target / "PIC_3.JPG"), "c");
    EXPECT_EQ(Content(root / "outside" / "keep.txt"), "keep");
}

TEST(ExportMediaCopies, AFileAlreadyInTheFolderIsNamedAsItIsAndNotCopiedAgain) {
    // In the plain C locale, where a name outside ASCII would not convert through the locale.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    ScratchFolder folder;
    const auto target = folder / "export";
    const std::filesystem::path names[] = {"Hochzeit Foto.png", PathFromText(L"Förster ß Ørsted 日本 (2).png")};
    for (const auto& name : names)
        Write(target / name, "photo");
    ExportMediaCopies copies(TextFromPath(target));
    for (const auto& name : names)
        EXPECT_EQ(copies.Copy(TextFromPath(target / name)), TextFromPath(name));
    // The same name from elsewhere does not replace the file that is there.
    Write(folder / "other" / "Hochzeit Foto.png", "other");
    EXPECT_EQ(copies.Copy(TextFromPath(folder / "other" / "Hochzeit Foto.png")), L"Hochzeit Foto_2.PNG");
    EXPECT_EQ(Content(target / "Hochzeit Foto.png"), "photo");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(target))
        ++files;
    EXPECT_EQ(files, 3);
    std::setlocale(LC_ALL, locale.c_str());
}

TEST_F(ExportTest, MediaFilesAreCopiedOrNamedRelative) {
    BuildFamily();
    const std::filesystem::path elsewhere = folder.Path() / "other" / "adam.jpg";
    Write(elsewhere, "other");
    auto* second = new CMedia(1);
    second->SetObject(OBJECT_PERSON, eva);
    second->SetLink(elsewhere.wstring());
    second->ForceState(STATE_NEW);
    family->m_Multimedia.Add(second);
    auto* missing = new CMedia(1);
    missing->SetObject(OBJECT_PERSON, eva);
    missing->SetLink((folder.Path() / "gone.png").wstring());
    missing->ForceState(STATE_NEW);
    family->m_Multimedia.Add(missing);

    const auto copied = Export(0, 0);
    // Both pictures are in the folder, each under its own name; the missing one is logged
    // and named where it was.
    EXPECT_TRUE(Has(copied, "1 FILE adam.JPG"));
    EXPECT_TRUE(Has(copied, "1 FILE adam_2.JPG"));
    EXPECT_TRUE(Has(copied, "1 FILE ../gone.png"));
    EXPECT_EQ(Content(exportFolder / "adam.JPG") + Content(exportFolder / "adam_2.JPG"), "otherpicture");
    EXPECT_EQ(context->GetLog()->GetMissingFileCount(), 1);
    const auto record = Record(copied, "0 @MULTIMEDIA1000@ OBJE");
    EXPECT_TRUE(Has(record, "2 FORM JPG"));
    EXPECT_TRUE(Has(record, "3 TYPE PHOTO"));

    std::filesystem::remove_all(exportFolder);
    const auto named = Export(0, 1);
    EXPECT_TRUE(Has(named, "1 FILE ../pictures/adam.jpg"));
    EXPECT_TRUE(Has(named, "1 FILE ../other/adam.jpg"));
    EXPECT_FALSE(std::filesystem::exists(exportFolder / "adam.JPG"));
}

} // namespace
