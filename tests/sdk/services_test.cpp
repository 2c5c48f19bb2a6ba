// The SDK against real servers, good and bad.

#include "support/services_test.h"

#include "engine/net/gzip.h"
#include "engine/storage/prefs.h"
#include "sdk/analytics/analytics.h"
#include "sdk/web/cloud_storage.h"
#include "sdk/web/http.h"
#include "sdk/web/remote_config.h"
#include "support/scripted_server.h"

namespace tolltown {
namespace {

using testing::HasSubstr;
using testing::Not;

// An address on this machine where connecting is expected to fail at once.
constexpr const char* NobodyListens = "http://127.0.0.1:1";

TEST_F(ServicesTest, EventsQueuedWhileTheServerIsDownArriveInOrderAfterARestart) {
    PointAt(NobodyListens);
    // Ends the game that the fixture started, so that the one in the child process is the only one
    // using the saved data.
    Running.reset();
    // Runs in the child process of ASSERT_EXIT. Nothing it changes in memory reaches the parent,
    // so the events can only come back through what was saved to disk.
    const auto firstRun = [&] {
        Launch();
        InitSdk();
        for (int i = 0; i < 20; ++i) Analytics::LogEvent("Numbered", {{"n", i}, {"text", "a&b#c+d%"}}, 0);
        Run(5);
        Running.reset();
        // Leaves without running static destructors. The exit code 0 tells this end from a crash,
        // and "Failed to send" is looked for in the child's error output.
        std::_Exit(0);
    };
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "Failed to send");

    StartServices();
    // Damages the queue's first two places, one missing and one unreadable. Sending must pass over
    // both and still deliver all twenty numbered events.
    Prefs::Delete("MQ.[Analytics].0");
    Prefs::SetString("MQ.[Analytics].1", "garbage");
    InitSdk();
    // The index falls back to 0 once the queue has been worked off.
    ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("MQ.[Analytics].Idx") == 0; }));

    int next = 0;
    for (const auto& request : RequestsTo("/logstores/log/track")) {
        if (request.Target.find("&event=Numbered") == std::string::npos) continue;
        // `next` rises with each numbered request, so a lost, repeated or swapped event breaks the
        // comparison. The characters &, #, + and % must arrive escaped, or they would split or
        // change the query.
        EXPECT_THAT(request.Target,
                    testing::EndsWith(fmt::format("&data=%7B%22n%22:{},%22text%22:%22a%26b%23c%2Bd%25%22%7D", next++)));
    }
    EXPECT_EQ(next, 20);

    // Shutting down records one more event, which must be the last that the server sees.
    Running.reset();
    EXPECT_THAT(RequestsTo("/logstores").back().Target, HasSubstr("&event=" + EscapeForUrl("时长")));
}

TEST_F(ServicesTest, ARecordOutlastsServerErrorsAndSendingStopsAfterTwentyOne) {
    // Atomic because the handler runs on the server's threads while the test reads the count.
    std::atomic<int> attempts = 0;
    const ScriptedServer server([&](const httplib::Request& request, httplib::Response& response) {
        attempts += request.path.starts_with("/logstores");
        response.status = 503;
    });
    PointAt(server.Address);
    InitSdk();
    Run(40);
    // Sending gives up after 21 attempts, and the record must still be first in the queue, since a
    // failed attempt does not remove it.
    EXPECT_EQ(attempts, 21);
    EXPECT_THAT(Prefs::GetString("MQ.[Analytics].0"), HasSubstr("云控获取失败"));
    // Stops the game while the server and the counter that its handler uses still exist.
    Running.reset();
}

TEST_F(ServicesTest, CloudValuesComeBackIntactAndKeysCannotLeaveTheirFolder) {
    StartServices();
    InitSdk();
    // Just long enough to be compressed, while the 999 letters of the second value stay below the
    // limit. The quotes, line breaks and Chinese text must survive the trip.
    std::string large;
    while (large.size() < Http::MinContentLengthForGzip) large += "收费小镇 \"quoted\"\n";

    for (const auto& [key, value] : {std::pair{"../other/a?b#c", large}, {"小", std::string(999, 'x')}}) {
        std::optional<std::string> loaded;
        // Loading starts in the callback of the save, so it cannot overtake it.
        CloudStorage::Save(key, value,
                           [&] { CloudStorage::LoadString(key, [&](const std::string& text) { loaded = text; }); });
        ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
        EXPECT_EQ(loaded, value);
    }
    const auto requests = RequestsTo("/newstorage/");
    // The slash is escaped as %2F, which keeps the whole key one segment of the path; "../"
    // therefore does not climb out of the user's folder.
    EXPECT_THAT(requests[0].Target, testing::EndsWith(HRM::OpenId() + "/..%2Fother%2Fa%3Fb%23c"));
    // Each pass makes two requests, a save and a load, so 0 and 2 are the saves.
    EXPECT_TRUE(requests[0].WasGzipped);
    EXPECT_FALSE(requests[2].WasGzipped);

    int failures = 0;
    // "." and ".." cannot be made harmless by escaping, so they must fail like a key that has no
    // value. The success callback is null because none of the three may succeed.
    for (const char* key : {".", "..", "never-saved"}) CloudStorage::LoadString(key, nullptr, [&] { ++failures; });
    EXPECT_TRUE(RunUntil([&] { return failures == 3; }));
}

TEST_F(ServicesTest, EveryBadServerEndsInTheFailurePath) {
    InitSdk();
    // Keeps the wait for the silent server short.
    WebRequest::TimeoutSeconds = 0.5f;
    const std::string success = R"({"errCode":0,"data":"x"})";
    // The padding is white space, which leaves the JSON valid, so it is the size alone that must
    // get this answer refused.
    const std::string huge = success + std::string(WebRequest::LargestAnswer, ' ');
    std::atomic<int> frames = 0;
    // A null handler stands for a server that cannot be reached; the loop then uses NobodyListens
    // as the address.
    const std::map<std::string, httplib::Server::Handler> servers{
        {"refused", nullptr},
        // It holds its answer until the game has run on, which a frame that waited for it never would.
        {"silent",
         [&](auto&, auto&) {
             while (frames >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
         }},
        {"500", Answering(500, success)},
        {"empty", Answering(200, "")},
        {"no code", Answering(200, "{}")},
        {"not JSON", Answering(200, "<html>")},
        {"deep JSON", Answering(200, std::string(100'000, '['))},
        {"bad gzip", Answering(200, Gzip(success).substr(0, 20), "gzip")},
        {"unknown encoding", Answering(200, success, "compress")},
        {"huge", Answering(200, huge)},
        {"huge once unpacked", Answering(200, Gzip(huge), "gzip")},
        {"cut off",
         [&](auto&, httplib::Response& response) {
             // Promises 1000 bytes, sends the 24 of `success` and breaks off by returning false.
             // What arrived is valid JSON, so the missing length has to be noticed.
             response.set_content_provider(1000, "application/octet-stream",
                                           [&](size_t, size_t, httplib::DataSink& sink) {
                                               sink.write(success.data(), success.size());
                                               return false;
                                           });
         }},
    };
    for (const auto& [name, answer] : servers) {
        const ScriptedServer server(answer);
        Options.Services = answer ? server.Address : NobodyListens;
        // Each server has its own address, so the device is configured anew in each round.
        Device::Configure(Options);
        int failures = 0;
        int successes = 0;
        // The round before left -1 here, which would let the silent server answer at once.
        frames = 0;
        CloudStorage::Save(
            "k", "v", [&] { ++successes; }, [&] { ++failures; });
        CloudStorage::LoadString(
            "k", [&](auto&) { ++successes; }, [&] { ++failures; });
        HRM::GetShareCount([&] { ++successes; }, [&] { ++failures; });
        // Counts a frame with each check and stops when all three calls have reported. Its result
        // is not tested, as the next line also catches a call that did not.
        RunUntil([&] { return ++frames, failures + successes == 3; });
        EXPECT_EQ(failures, 3) << name;
        // Setting -1 releases the silent server's handler before the server goes out of scope.
        // More than 3 frames there show that the game ran on while the requests were open.
        EXPECT_GT(frames.exchange(-1), name == "silent" ? 3 : 0);
    }
}

TEST_F(ServicesTest, SettingsComeFromTheSecondHostAndSecretsStayOutOfTheLog) {
    std::atomic<int> asked = 0;
    // The key is spelled with a JSON escape for its first letter and the value contains an escaped
    // quote. Masking that compared the raw text, or stopped at the first quote, would let "cret"
    // through.
    const std::string document =
        R"({"appName":"远程","projectGroup":"Orrick","gravity":{"\u0061ccessToken": "s3\"cret"},
        "customData":[{"key":"n","value":"7"},{"key":"on","value":"TRUE"}]})";
    const ScriptedServer server([&](const httplib::Request& request, httplib::Response& response) {
        // The first request for settings gets a 404 and the second the document, so two requests
        // show that the other host was tried.
        if (request.path.starts_with("/RemoteConfig/"))
            Answering(++asked == 1 ? 404 : 200, asked ? document : "{}")(request, response);
    });
    PointAt(server.Address);
    InitSdk();
    HRM::SetSessionKey("s3ssion");

    const auto& settings = Harrowmere::RemoteConfig::Instance();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(settings.appName, "远程");
    EXPECT_EQ(settings.appId, "");
    // The document names another group, but this setting is not taken from it.
    EXPECT_EQ(settings.projectGroup, "Harrowmere");
    EXPECT_EQ(settings.GetCustomInt("n", 0), 7);
    // "TRUE" is no number, so the float falls back to the caller's 2.5, while the same text reads
    // as true whatever its case.
    EXPECT_EQ(settings.GetCustomFloat("on", 2.5f), 2.5f);
    EXPECT_TRUE(settings.GetCustomBool("on", false));
    EXPECT_THAT(LogText(), testing::AllOf(HasSubstr("ccessToken"), Not(HasSubstr("cret")), Not(HasSubstr("s3ssion"))));
    Running.reset();
}

TEST_F(ServicesTest, GarbageAnswersReachTheLogEscapedAndCutWithoutTheirSecrets) {
    // The length 6 is given because the text contains a zero byte, at which a plain C string would
    // end. With 20,000 signs and 24 characters of JSON the whole is 20,030 bytes, the number
    // expected in the log.
    const std::string garbage =
        std::string("\x1B[2J\x07\x00", 6) + std::string(20'000, '#') + R"({"ACCESSTOKEN":"s3cret"})";
    const ScriptedServer server(Answering(200, garbage));
    PointAt(server.Address);
    Http::EnableLogging();
    InitSdk();
    Running.reset();
    const std::string log = LogText();
    // What could not be read is not shown at all: it could not have been masked.
    EXPECT_THAT(
        log, HasSubstr("[RemoteConfig] Failed to deserialize data: 20030 bytes of binary data that could not be read"));
    EXPECT_THAT(log, Not(HasSubstr("RemoteConfig loaded")));
    EXPECT_THAT(log, Not(HasSubstr("###")));
    // Control characters in a log could act on the terminal that shows it. A failure prints the
    // character's code, not the character.
    for (const char control : {'\x1B', '\x07', '\0'}) EXPECT_EQ(log.find(control), std::string::npos) << int(control);
    EXPECT_THAT(log, Not(HasSubstr("s3cret")));
    EXPECT_THAT(log, Not(HasSubstr(std::string(LongestLoggedBody + 1, '#'))));
}

TEST_F(ServicesTest, SettingsWithSecretsOfEveryKindKeepThemOutOfTheLog) {
    // Each value holds "S3" and a number, so that one left in the clear is found and named.
    const std::string settings = R"({"appName":"远程","sessionId":"S3-1","pwd":"S3-2","passwd":"S3-3",
        "credentials":{"user":"S3-4"},"auth":"S3-5","code":"S3-6","openid":"S3-7","cookie":"sid=S3-8",
        "api_key_2":"S3-9","secret_value":"S3-10","privateKeyPem":"S3-11","tokens":["S3-12","S3-13"],
        "authHeader":"Bearer S3-14","data":"{\"token\": \"S3-15\"}",
        "next":"https://example.test/?access_token=S3-16","form":"token=S3-17&password=S3-18"})";
    {
        const ScriptedServer server(Answering(200, settings));
        PointAt(server.Address);
        Http::EnableLogging();
        InitSdk();
        Running.reset();
        const std::string log = LogText();
        EXPECT_THAT(log, HasSubstr("[RemoteConfig] RemoteConfig loaded: {\"appName\":\"远程\",\"sessionId\":\"***\""));
        // On a failure the message shows 40 characters from the first leaked value, whose number
        // names the case.
        EXPECT_THAT(log, Not(HasSubstr("S3"))) << log.substr(log.find("S3") == log.npos ? 0 : log.find("S3"), 40);
    }

    // An answer read into a record: one of the wrong shape names its members, secrets masked.
    const ScriptedServer server(Answering(200, R"([{"errCode":0,"session_key":"S3-19"}])"));
    PointAt(server.Address);
    InitSdk();
    std::optional<std::string> error;
    const auto note = [&](const HttpResponse<ApiResponse>& response) { error = response.error.value_or("none"); };
    // The URL carries a secret as well, so neither the error nor the log may quote it in the
    // clear. The answer is a list where a record is expected, which forces the error.
    StartDetached(Http::Get<ApiResponse>(server.Address + "/x?token=S3-20", {}, note));
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    EXPECT_THAT(*error, HasSubstr(R"(Bad response from server: [{"errCode":0,"session_key":"***"}])"));
    EXPECT_THAT(*error + LogText(), Not(HasSubstr("S3")));
    Running.reset();
}

TEST_F(ServicesTest, DownloadsAreDecodedAndOnlyOverHttp) {
    StartServices();
    std::vector<std::optional<std::string>> errors;
    // Generic, since the responses for textures and sounds differ in type. A success adds an empty
    // entry.
    const auto note = [&](const auto& response) { errors.push_back(response.error); };
    for (const std::string& url : {Options.Services + "/texture.jpg", Options.Services + "/audioclip.mp3",
                                   Options.Services + "/absent.jpg", std::string("file:///etc/passwd")}) {
        const std::size_t before = errors.size();
        StartDetached(url.ends_with("mp3") ? Http::GetAudioClip(url, {}, note) : Http::GetTexture2D(url, {}, note));
        // Waiting for each download before the next keeps the errors in the order of the URLs.
        ASSERT_TRUE(RunUntil([&] { return errors.size() > before; }));
    }
    // The number in front is the HTTP status; the file URL has 0 because no request was made for
    // it.
    EXPECT_THAT(errors, testing::ElementsAre(std::nullopt, std::nullopt, "404 - HTTP status 404",
                                             "0 - Network error: Only http and https are spoken"));
}

TEST_F(ServicesTest, InitialisationMigratesTheFirstDayAndCanBeTriedAgainAfterAnError) {
    EXPECT_THROW(HRM::OS(), NotInitializedError);
    // The old key holds seconds since 1970, the new one a calendar date. In UTC this moment is
    // still late on the day before the expected one, so the date must be that of a zone further
    // east.
    Prefs::SetString("Analytics.FistLoginDay", "1700000000");
    int announced = 0;
    // Registered before the attempt that fails, and must be kept through it: the later success
    // calls it exactly once.
    HRM::OnInitialize(Scene::Root(), [&] { ++announced; });

    // A group that is not known makes Init fail. Putting in a known one below is all that the
    // second attempt needs.
    Harrowmere::RemoteConfig::Instance().projectGroup = "Nobody";
    ExpectedErrors = 1;
    StartDetached(HRM::Init());
    Run(1);
    EXPECT_FALSE(HRM::IsInitialized());

    Harrowmere::RemoteConfig::Instance().projectGroup = "Falkwen";
    InitSdk();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Prefs::GetString("HRM.FistLoginDay"), "2023-11-15");
    EXPECT_EQ(HRM::LoginDays(), 782);
    EXPECT_THAT(Analytics::BaseUrl(),
                testing::ContainsRegex("&loginDays=782&os=windows&openId=.{36}&clickId=.{36}&channel="));
}

TEST(Versions, AreComparedPieceByPiece) {
    // Pieces are compared as numbers, from the left. "1.x.3" against "1.0.4" is decided by the
    // third piece, 3 < 4, as x counts like 0; the pieces that "1" lacks also count as 0, which
    // makes it equal to "1.0.0".
    for (auto [a, b, order] : {std::tuple{"2.30.0", "2.29.1", 1},
                               {"2.29.1", "2.29.1", 0},
                               {"1.x.3", "1.0.4", -1},
                               {"2.0", "1.0.0", 1},
                               {"1", "1.0.0", 0}}) {
        EXPECT_EQ(HRM::CompareVersion(a, b), order) << a << " against " << b;
    }
}

}  // namespace
}  // namespace tolltown
