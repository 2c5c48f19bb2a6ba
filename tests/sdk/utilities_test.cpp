/*
 * Pins down what ForLog and BodyForLog let through into a log line. ForLog works on text whether
 * or not it parses: it puts *** in place of secret values, escapes control and broken bytes, and
 * cuts long input. BodyForLog is stricter, as a body that can't be read is replaced by its size
 * and kind. The tables pair what must be masked with lookalikes that must come through unchanged,
 * so a wider or narrower matching rule fails on one side or the other.
 */
#include "sdk/utilities.h"

#include <gmock/gmock.h>

#include "engine/ui/utf8.h"

namespace tolltown {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SecretsInTheLog, AreKnownByTheNameAsReadAtAnyDepth) {
    const std::string_view secretBodies[] = {
        R"({"accessToken":"TOPSECRET"})",
        R"({"accessToken" : "TOPSECRET", "other": 1})",
        R"({"\u0061ccessToken":"TOPSECRET"})",
        R"({"access\u0054oken":"TOPSECRET"})",
        R"({"ACCESSTOKEN":"TOPSECRET"})",
        R"({"SessionKey":"TOPSECRET"})",
        R"({"a":{"b":[{"sessionKey":"TOPSECRET"}]}})",
        R"({"gravity":{"\u0061ccesstoken":"TOP\"SECRET"}})",
        R"({"sessionKey":12345678})",
        R"({"accessToken":{"value":"TOPSECRET"}})",
        R"({"accessToken":["TOP","SECRET"]})",
        R"({"accessToken":"TOPSECRET)",  // cut short
        R"(<html>{"accessToken":"TOPSECRET"}</html>)",
        R"({"refresh_token":"TOPSECRET"})",
        R"({"data":{"user":{"token":"TOPSECRET"}}})",
        R"({"session_key":"TOPSECRET"})",
        R"({"Refresh-Token":"TOPSECRET","SESSION":"TOPSECRET"})",
        R"({"password":"TOPSECRET","client_secret":"TOPSECRET","Authorization":"Bearer TOPSECRET"})",
        R"({"list":[{"x-api-key":"TOPSECRET"}]})",
        R"({"sessionId":"TOPSECRET","pwd":"TOPSECRET","passwd":"TOPSECRET","credentials":{"user":"TOPSECRET"}})",
        R"({"auth":"TOPSECRET","code":"TOPSECRET","openid":"TOPSECRET","cookie":"sid=TOPSECRET; theme=dark"})",
        R"({"api_key_2":"TOPSECRET","secret_value":"TOPSECRET","privateKeyPem":"-----BEGIN TOPSECRET"})",
        R"({"tokens":["TOPSECRET","TOPSECRET"],"accessTokens":"TOPSECRET","js_code":"TOPSECRET"})",
        R"({"authHeader":"Bearer TOPSECRET"})",
        R"({"header":"Bearer TOPSECRET","other":"basic TOPSECRET"})",
        R"({"data":"{\"token\": \"TOPSECRET\"}"})",
        R"({"data":"{\"inner\": \"{\\\"password\\\": \\\"TOPSECRET\\\"}\"}"})",
        R"({"url":"https://example.test/login?user=me&access_token=TOPSECRET#top"})",
        R"(token=TOPSECRET&password=TOPSECRET&name=me)",
        R"(GET /settings?sessionKey=TOPSECRET HTTP/1.1)",
    };
    for (const std::string_view body : secretBodies) {
        const std::string line = ForLog(body);
        // The search is for SECRET, not TOPSECRET, so a tail also counts as a leak. A mask that
        // stopped at the escaped quote in TOP\"SECRET would leave just that tail.
        EXPECT_THAT(line, Not(HasSubstr("SECRET"))) << body;
        EXPECT_THAT(line, Not(HasSubstr("12345678"))) << body;
        // An empty line would pass the two checks above, so the mask itself has to be there.
        EXPECT_THAT(line, HasSubstr("***")) << body;
    }
}

TEST(SecretsInTheLog, OtherMembersAndEmptySecretsStayAsTheyAre) {
    // Part of a name is not enough: tokenCount, author and monkey contain token, auth and key but
    // are no secrets. A secret's name used as a value hides nothing either, and an empty secret
    // gets no mask.
    const std::string_view plainBodies[] = {
        R"({"tokenCount":"VISIBLE"})",
        R"({"name":"accessToken","value":"VISIBLE"})",
        R"({"text":"\"accessToken\":\"VISIBLE\""})",
        R"({"accessToken":"","next":"VISIBLE"})",
        R"({"keyboard":"VISIBLE","session_count":"VISIBLE"})",
        R"({"statusCode":"VISIBLE","errCode":"VISIBLE","author":"VISIBLE","monkey":"VISIBLE"})",
        R"({"url":"https://example.test/a?page=VISIBLE&sort=VISIBLE","note":"Bearers VISIBLE"})",
    };
    for (const std::string_view body : plainBodies) EXPECT_EQ(ForLog(body), body);
    EXPECT_EQ(ForLog(R"({"accessToken":"x","next":{"k":2}})"), R"({"accessToken":"***","next":{"k":2}})");
}

TEST(SecretsInTheLog, AnAnswerThatDoesNotReadIsLoggedByItsSizeAndKindAlone) {
    EXPECT_EQ(BodyForLog(R"({"token":"TOPSECRET","n":1})"), R"({"token":"***","n":1})");
    EXPECT_EQ(BodyForLog(""), "");
    // The second body is JSON cut short. Where ForLog would mask such text and print the rest,
    // BodyForLog prints none of it.
    const std::pair<std::string, std::string_view> unreadable[] = {
        {"<html><body>token=TOPSECRET</body></html>", "41 bytes of HTML that could not be read"},
        {R"({"token": "TOPSECRET", broken)", "29 bytes of text that could not be read"},
        {std::string("\x1B\xFF\0TOPSECRET", 12), "12 bytes of binary data that could not be read"},
    };
    for (const auto& [body, line] : unreadable) EXPECT_EQ(BodyForLog(body), line) << body;
}

TEST(SecretsInTheLog, GarbageIsEscapedAndCut) {
    // The literals are split because a hex escape takes every hex digit after it: \x01b in one
    // piece would be read as a single escape that includes the b.
    EXPECT_EQ(ForLog("a\x01"
                     "b\nc\rd\te\x7F"
                     "f\x1B[2J"),
              R"(a\x01b\nc\rd\te\x7Ff\x1B[2J)");
    // Whole UTF-8 characters pass as they are. \xFF can't occur in UTF-8, and \xC3 opens a
    // two-byte character that the space breaks off, so both are escaped.
    EXPECT_EQ(ForLog("收费 \xFF\xC3 ok"), R"(收费 \xFF\xC3 ok)");
    EXPECT_EQ(ForLog(std::string("a\0b", 3)), R"(a\x00b)");

    const std::string huge(100'000, 'x');
    const std::string cut = ForLog(huge);
    // The 40 spare bytes are room for the closing note, whose part checked below is 21 characters
    // long.
    EXPECT_LT(cut.size(), LongestLoggedBody + 40);
    EXPECT_THAT(cut, testing::EndsWith("(100000 bytes in all)"));

    std::string wide;
    // Each of these characters takes 3 bytes, 3000 in all, so a cut counted in bytes can land
    // inside one. The stray half would then show up as an \x escape.
    for (int i = 0; i < 1000; ++i) wide += "路";
    const std::string widely = ForLog(wide);
    EXPECT_LT(widely.size(), wide.size());
    EXPECT_EQ(widely.find("\\x"), std::string::npos) << "a character was cut in two";
}

}  // namespace
}  // namespace tolltown
