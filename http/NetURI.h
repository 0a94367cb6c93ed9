#pragma once
// A URL split into the parts the HTTP client works with. No percent-encoding or
// decoding is done: the parts are the text as given (EncodeTarget makes the
// request target from them).

#include "http/NetStack.h"

#include <string>
#include <string_view>

class TNetURI {
public:
    TNetURI() = default;
    explicit TNetURI(std::string_view AURI) { SetURI(AURI); }

    // Splits a full URL ("scheme://user:pass@host:port/path/doc?params#mark") or a
    // reference without "://" (path, document, params, bookmark only).
    void SetURI(std::string_view AURI);

    // A request target as it goes on the wire: bytes outside printable ASCII
    // (the UTF-8 of other characters, blanks, control characters) as %XX, so the
    // request line stays one line of ASCII; everything else as it stands.
    static std::string EncodeTarget(std::string_view ATarget);

    // The base path joined with a reference path: an absolute reference replaces
    // it; "//" collapses to "/" and "/.." removes the segment before it.
    static std::string ProcessPath(std::string_view ABasePath, std::string_view APath);

    const std::string& Protocol() const { return FProtocol; }
    void SetProtocol(std::string value) { FProtocol = std::move(value); }
    const std::string& Host() const { return FHost; }
    void SetHost(std::string value) { FHost = std::move(value); }
    const std::string& Port() const { return FPort; }
    void SetPort(std::string value) { FPort = std::move(value); }
    const std::string& Path() const { return FPath; }
    void SetPath(std::string value) { FPath = std::move(value); }
    const std::string& Document() const { return FDocument; }
    void SetDocument(std::string value) { FDocument = std::move(value); }
    const std::string& Params() const { return FParams; }
    void SetParams(std::string value) { FParams = std::move(value); }
    const std::string& Bookmark() const { return FBookmark; }
    const std::string& Username() const { return FUsername; }
    const std::string& Password() const { return FPassword; }
    TNetIPVersion IPVersion() const { return FIPVersion; }
    void SetIPVersion(TNetIPVersion value) { FIPVersion = value; }

private:
    void SplitAuthority(std::string_view authority);
    void SplitDocument(std::string_view rest);

    std::string FProtocol;
    std::string FHost;
    std::string FPort;
    std::string FPath;
    std::string FDocument;
    std::string FParams;
    std::string FBookmark;
    std::string FUsername;
    std::string FPassword;
    TNetIPVersion FIPVersion = TNetIPVersion::Id_IPv4;
};
