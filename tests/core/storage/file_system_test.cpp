/*
 * Exercises the file layer on a real temporary folder: reading, writing, renaming, listing,
 * deleting and path handling. Failures surface as FileError with the errno in it, and hooks can
 * inject such failures into chosen operations. An atomic write goes to a temporary name first and
 * then takes the place of the target, so a failure on the way leaves the old contents intact. The
 * classification test shows how errors, including nested ones, are turned into storage warnings.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include <unistd.h>

#include "core/FileSystem.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using OBRIX::Storage::StorageWarning;

namespace {
FileError ErrorWith(int code) { return FileError(code, "test"); }
}  // namespace

TEST(FileSystem, WritesReadsListsRenamesAndDeletes) {
    Testing::TempFolder dir;
    std::string nested = dir / "a/b/c";
    FileSystem::CreateDirectories(nested);
    EXPECT_TRUE(FileSystem::IsDirectory(nested));
    FileSystem::CreateDirectories(nested);  // existing folder is fine

    std::string file = FileSystem::Join(nested, "one");
    // The length is passed explicitly because building the string from the literal alone would
    // stop at the zero byte.
    FileSystem::WriteFile(file, std::string("x\0y", 3));
    EXPECT_EQ(FileSystem::ReadFile(file), std::string("x\0y", 3));

    FileSystem::WriteFileAtomic(FileSystem::Join(nested, "two"), "second", "tmp_two");
    // The temporary name is absent from the listing, so the atomic write has moved it to its final
    // name.
    EXPECT_EQ(FileSystem::ListFiles(nested), (std::vector<std::string>{"one", "two"}));

    // The target exists already; renaming replaces it, so "second" is gone and the bytes of "one"
    // remain.
    FileSystem::Rename(file, FileSystem::Join(nested, "two"));
    EXPECT_EQ(FileSystem::ListFiles(nested), (std::vector<std::string>{"two"}));
    EXPECT_EQ(FileSystem::ReadFile(FileSystem::Join(nested, "two")), std::string("x\0y", 3));

    FileSystem::DeleteFile(FileSystem::Join(nested, "two"));
    FileSystem::DeleteFile(FileSystem::Join(nested, "two"));  // already gone: no error
    EXPECT_TRUE(FileSystem::ListFiles(nested).empty());
    EXPECT_EQ(FileSystem::ListDirectories(dir.Path()), (std::vector<std::string>{"a"}));
}

TEST(FileSystem, DeletingAFolderRemovesLinksWithoutFollowingThem) {
    Testing::TempFolder dir;
    std::string outside = dir / "outside";
    FileSystem::CreateDirectories(outside);
    FileSystem::WriteFile(FileSystem::Join(outside, "keep"), "precious");

    std::string tree = dir / "tree/inner";
    FileSystem::CreateDirectories(tree);
    // One link lies inside the tree and the other is itself the path to delete. Following either
    // would wipe the folder outside.
    ASSERT_EQ(::symlink(outside.c_str(), FileSystem::Join(tree, "link").c_str()), 0);
    ASSERT_EQ(::symlink(outside.c_str(), (dir / "toplink").c_str()), 0);

    FileSystem::DeleteDirectory(dir / "tree");
    FileSystem::DeleteDirectory(dir / "toplink");
    EXPECT_FALSE(FileSystem::IsDirectory(dir / "tree"));
    EXPECT_FALSE(FileSystem::IsDirectory(dir / "toplink"));
    EXPECT_EQ(FileSystem::ReadFile(FileSystem::Join(outside, "keep")), "precious");
}

TEST(FileSystem, ErrorsCarryTheirErrno) {
    Testing::TempFolder dir;
    try {
        FileSystem::ReadFile(dir / "missing");
        // FAIL returns from the test without throwing, so the handler below does not swallow it.
        FAIL() << "read of a missing file succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Code(), ENOENT);
        // The message must name the path, which the errno alone would not tell.
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
    try {
        FileSystem::ListFiles(dir / "nowhere");
        FAIL() << "listing a missing folder succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Code(), ENOENT);
    }
}

TEST(FileSystem, InjectedWriteFailureLeavesAPartialTempAndTheTargetWhole) {
    Testing::TempFolder dir;
    std::string target = dir / "Data1";
    FileSystem::WriteFileAtomic(target, "old contents", "tmp_Data1");
    {
        // Matches the temporary name only, so operations on other paths go ahead as usual.
        FileSystem::ScopedFailureHook hook([](FileOp op, const std::string& path) {
            return op == FileOp::Write && FileSystem::NameOf(path) == "tmp_Data1" ? ENOSPC : 0;
        });
        try {
            FileSystem::WriteFileAtomic(target, "new contents here", "tmp_Data1");
            FAIL() << "write succeeded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Code(), ENOSPC);
        }
    }
    EXPECT_EQ(FileSystem::ReadFile(target), "old contents");
    // The text has 17 characters and an injected failure writes half, rounded down to 8. The
    // partial file stays behind after the error.
    EXPECT_EQ(FileSystem::ReadFile(dir / "tmp_Data1"), "new cont");  // half the bytes
    // The hook is gone again.
    FileSystem::WriteFileAtomic(target, "new", "tmp_Data1");
    // The leftover temporary file does not get in the way: the next atomic write replaces it and
    // moves it to the target.
    EXPECT_EQ(FileSystem::ReadFile(target), "new");
    EXPECT_FALSE(FileSystem::Exists(dir / "tmp_Data1"));
}

TEST(FileSystem, ClassifiesFailuresByCodeWithTheTextAsFallback) {
    struct Case {
        const char* name;
        // An exception_ptr keeps the concrete type of the error, so one table can hold FileError,
        // runtime_error and nested errors without slicing them.
        std::exception_ptr error;
        StorageWarning onFolder;
        StorageWarning onWrite;
    };
    auto make = [](auto e) { return std::make_exception_ptr(e); };
    // An error of another layer that wraps a device error, as the encoder does.
    auto wrapped = [](int code) {
        try {
            try {
                throw FileError(code, "device");
            } catch (...) {
                // This captures the exception being handled, so it must run inside the catch
                // block. The outer text says nothing of the cause, which leaves the nested code as
                // the only clue.
                std::throw_with_nested(std::runtime_error("outer"));
            }
        } catch (...) {
            return std::current_exception();
        }
    };
    std::vector<Case> cases = {
        {"ENOSPC", make(ErrorWith(ENOSPC)), StorageWarning::DiskFull, StorageWarning::DiskFull},
        {"EDQUOT", make(ErrorWith(EDQUOT)), StorageWarning::DiskFull, StorageWarning::DiskFull},
        {"EACCES", make(ErrorWith(EACCES)), StorageWarning::CreateDirectoryUnauthorizedException,
         StorageWarning::Unknown},
        {"EPERM", make(ErrorWith(EPERM)), StorageWarning::CreateDirectoryUnauthorizedException,
         StorageWarning::Unknown},
        {"EROFS", make(ErrorWith(EROFS)), StorageWarning::CreateDirectoryUnauthorizedException,
         StorageWarning::Unknown},
        {"EIO", make(ErrorWith(EIO)), StorageWarning::Unknown, StorageWarning::Unknown},
        {"text only", make(std::runtime_error("Write failed: Disk Full (path)")), StorageWarning::DiskFull,
         StorageWarning::DiskFull},
        {"other text", make(std::runtime_error("broken pipe")), StorageWarning::Unknown, StorageWarning::Unknown},
        {"nested ENOSPC", wrapped(ENOSPC), StorageWarning::DiskFull, StorageWarning::DiskFull},
        {"nested EACCES", wrapped(EACCES), StorageWarning::CreateDirectoryUnauthorizedException,
         StorageWarning::Unknown},
    };
    for (const auto& c : cases) {
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            // The same error can mean different things: EACCES is an authorization problem when
            // creating a folder but Unknown when writing, while ENOSPC is DiskFull in both.
            // Without a code the text decides, and "Disk Full" matches despite its capitals.
            EXPECT_EQ(FileSystem::ClassifyCreateDirectoryFailure(e), c.onFolder) << c.name;
            EXPECT_EQ(FileSystem::ClassifyWriteFailure(e), c.onWrite) << c.name;
        }
    }
}

TEST(FileSystem, PathHelpers) {
    EXPECT_EQ(FileSystem::Join("a", "b"), "a/b");
    EXPECT_EQ(FileSystem::Join("a/", "b"), "a/b");
    // An empty first part adds no slash, since "/b" would turn a relative path into an absolute
    // one.
    EXPECT_EQ(FileSystem::Join("", "b"), "b");
    EXPECT_EQ(FileSystem::ParentOf("/x/y/z"), "/x/y");
    // The parent of a top-level entry is the root itself, whereas a bare name has an empty parent.
    EXPECT_EQ(FileSystem::ParentOf("/z"), "/");
    EXPECT_EQ(FileSystem::ParentOf("z"), "");
    EXPECT_EQ(FileSystem::NameOf("/x/y/z"), "z");
}
