#include "export_fixture.h"

#include "common/base/gb18030.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/files/export/courseware.h"

#include <QFileInfo>

namespace mechanics {
namespace {

/// The page's lines, decoded, each without its CR LF; fails when a line does not end in CR LF.
std::vector<std::string> page_lines(const std::string& gbk) {
    const std::string text = base::from_gb18030(gbk);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << start;
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class Courseware : public testing::ExportFolder {};

TEST_F(Courseware, WithDefaultSettingsAndNoSoundsWritesPackageAndPage) {
    const Experiment e = reset_experiment(Experiment{});
    const PublishOutcome outcome = publish_courseware(e, {}, nullptr, CoursewareSettings{}, path("lesson.nxp"));
    ASSERT_TRUE(outcome.published) << outcome.problem;

    const std::string experiment = store_experiment(e).bytes;
    const std::string package = contents("lesson.nxp");
    ASSERT_EQ(package.size(), experiment.size() + 8);
    EXPECT_EQ(package.substr(0, experiment.size()), experiment);
    EXPECT_EQ(package.substr(experiment.size()), std::string(8, '\0'));

    const std::string page = contents("lesson.htm");
    // In the code page "网络课件" is the eight bytes CD F8 C2 E7 BF CE BC FE.
    EXPECT_EQ(page.substr(0, 42), "<HTML>\r\n<title>Pellinor \xCD\xF8\xC2\xE7\xBF\xCE\xBC\xFE</title>\r\n");
    const std::vector<std::string> expected{
        "<HTML>",
        "<title>Pellinor 网络课件</title>",
        "<H1 align=\"center\">Pellinor 网络课件</H1>",
        "<p>课件简介:",
        "<P>",
        "<p>制作:",
        "<P>",
        "<OBJECT",
        "  id=\"kvpo1\"",
        "    classid=\"clsid:" + std::string(web_player_class_id) + "\"",
        "    width=700",
        "    height=500",
        "    align=center",
        "    hspace=0",
        "    vspace=0",
        "></OBJECT>",
        "<script>",
        "    kvpo1.caption=location.href",
        "    kvpo1.filename=\"lesson.nxp\"",
        "</script>",
        "</HTML>",
    };
    EXPECT_EQ(page_lines(page), expected);
}

TEST_F(Courseware, PacksSoundsAndTheFullScreenFlagAndRunsTheSummaryTogether) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("work"));
    write("work/bang.wav", "BANG");
    const Experiment e = testing::with_programs({{"播放声音(bang.wav)"}, {"播放声音(bang.wav)"}});
    CoursewareSettings settings;
    settings.summary = "第一行\n第二行\n第三行";
    settings.width = " 700";
    settings.full_screen = true;
    ASSERT_TRUE(publish_courseware(e, path("work/a.exp"), nullptr, settings, path("out.nxp")).published);

    const std::string package = contents("out.nxp");
    const ReadResult read = read_experiment(package, Experiment{});
    ASSERT_TRUE(read.ok());
    const std::string experiment = store_experiment(e).bytes;
    base::ByteReader tail(std::string_view(package).substr(experiment.size()));
    EXPECT_EQ(read_sound_table(tail), (std::vector<SoundFile>{{"bang.wav", "BANG"}}));
    EXPECT_EQ(tail.u32(), 1u);
    EXPECT_TRUE(tail.ok() && tail.at_end());

    const std::vector<std::string> lines = page_lines(contents("out.htm"));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[3], "<p>第一行第二行第三行");
    EXPECT_EQ(lines[10], "    width= 700");
}

TEST_F(Courseware, EscapesWhatTheUserTypedInThePage) {
    CoursewareSettings settings;
    settings.title = "</title><script>alert(1)</script>";
    settings.summary = "a & b <b>";
    settings.author = "\"O'Neil\"";
    const std::vector<std::string> lines = page_lines(courseware_page(settings, "x\";alert(1);</script>.nxp"));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>");
    EXPECT_EQ(lines[3], "<p>a &amp; b &lt;b&gt;");
    EXPECT_EQ(lines[5], "<p>&quot;O&#39;Neil&quot;");
    EXPECT_EQ(lines[18], "    kvpo1.filename=\"x\\x22;alert(1);\\x3C/script\\x3E.nxp\"");
}

TEST(CoursewarePaths, EnsureThePackageEndingThenSwapItForThePages) {
    const std::pair<const char*, const char*> cases[] = {
        {"lesson", "lesson.nxp"}, {"lesson.nxp", "lesson.nxp"}, {"Lesson.NXP", "Lesson.NXP"},
        {"a.htm", "a.htm.nxp"},   {"d/x.y.nxp", "d/x.y.nxp"},
    };
    for (const auto& [chosen, package] : cases) EXPECT_EQ(courseware_package_path(chosen), package) << chosen;
    EXPECT_EQ(courseware_page_path("lesson.nxp"), "lesson.htm");
    EXPECT_EQ(courseware_page_path("Lesson.NXP"), "Lesson.htm");
    EXPECT_EQ(courseware_page_path("a.htm.nxp"), "a.htm.htm");
}

TEST(CoursewareSizes, AcceptIntegersInTheirRanges) {
    const std::pair<const char*, std::string_view> widths[] = {
        {"50", ""},
        {"1024", ""},
        {" 700 ", ""},
        {"49", width_range_message},
        {"1025", width_range_message},
        {"7a", integer_message},
        {"", integer_message},
        {"70.5", integer_message},
        {"-60", width_range_message},
    };
    for (const auto& [typed, problem] : widths) EXPECT_EQ(width_problem(typed), problem) << typed;
    EXPECT_EQ(height_problem("768"), "");
    EXPECT_EQ(height_problem("769"), height_range_message);
    EXPECT_EQ(height_problem("x"), integer_message);
}

TEST_F(Courseware, ThatCannotBeWrittenSaysSoAndWritesNoPage) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("taken.nxp"));
    const PublishOutcome outcome =
        publish_courseware(reset_experiment(Experiment{}), {}, nullptr, CoursewareSettings{}, path("taken"));
    EXPECT_FALSE(outcome.published);
    EXPECT_EQ(outcome.message, courseware_save_failed_message);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("taken.htm"))));

    CoursewareSettings unchecked;
    unchecked.width = "700\"><script>";
    EXPECT_FALSE(publish_courseware(reset_experiment(Experiment{}), {}, nullptr, unchecked, path("b.nxp")).published);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("b.nxp"))));
}

} // namespace
} // namespace mechanics
