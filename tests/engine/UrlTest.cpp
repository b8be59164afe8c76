#include <gtest/gtest.h>

#include "engine/Url.h"

using engine::EscapeURL;

TEST(EscapeURL, KeepsUnreservedAndEscapesEverythingElseAsUpperCaseBytes) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"#tag", "%23tag"},
        {"100_114", "100_114"},
        {"+/?:@!$'()*,;%", "%2B%2F%3F%3A%40%21%24%27%28%29%2A%2C%3B%25"},
        {"\"<>[]{}|\\^`", "%22%3C%3E%5B%5D%7B%7D%7C%5C%5E%60"},
        {"Việt", "Vi%E1%BB%87t"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
        {std::string("a\0b", 3), "a%00b"},
        {"\n\t\x7F\xFF", "%0A%09%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeURL(c.in), c.out) << "input: " << c.in;
}

TEST(IsWebUrl, TakesHttpAndHttpsWithAHostAndAValidPortOnly) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://game.example.com/base", true},
        {"http://host", true},
        {"HTTP://host:1", true},
        {"http://host:65535/", true},
        {"", false},
        {"game.example.com", false},
        {"ftp://host", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"http://host:0", false},
        {"http://host:65536", false},
        {"http://host:99999999999999999999", false},
        {"http://host:-1", false},
        {"http://host:12ab", false},
        {"http://ho st", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::IsWebUrl(c.url, &why), c.ok) << c.url;
        EXPECT_EQ(why.empty(), c.ok) << c.url << ": " << why;
    }
}

TEST(IsServerUrl, RefusesUserInformationQueriesAndFragments) {
    struct Case {
        const char* url;
        const char* why;  // "" = taken
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/", ""},
        {"https://game.example.com/base/", ""},
        {"http://user:password@host:8080/", "user information"},
        {"http://user@host/", "user information"},
        {"http://host/?token=1", "query"},
        {"http://host/base?", "query"},
        {"http://host/#top", "fragment"},
        {"ftp://host", "scheme"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(engine::IsServerUrl(c.url, &why), std::string(c.why).empty()) << c.url;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.url << ": " << why;
    }
}

TEST(LoggedUrl, DropsUserInformationQueryAndFragment) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"http://host:1/i/1_2/7", "http://host:1/i/1_2/7"},
        {"http://user:secret@host:1/i/7", "http://host:1/i/7"},
        {"http://user:p@ss@host/", "http://host/"},
        {"https://u@host", "https://host"},
        {"http://host/login?user=a&pass=b", "http://host/login"},
        {"http://host/a#frag", "http://host/a"},
        {"http://host/path@not-user-info", "http://host/path@not-user-info"},
        {"user:secret@host/x", "host/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LoggedUrl(c.url), c.logged) << c.url;
    EXPECT_EQ(engine::WithoutUserInfo("https://u:p@host/a?b=c#d"), "https://host/a?b=c#d");
    EXPECT_EQ(engine::WithoutUserInfo("http://host/a?mail=x@y"), "http://host/a?mail=x@y");
}
