// The little HTTP/1.1 the judges' phones speak to the program: one request read from
// the bytes received so far, within fixed limits, and a response with its head.
#pragma once

#include <QByteArray>

namespace qm7 {

struct HttpRequest {
    QByteArray Method;
    QByteArray Path;
    QByteArray Body;
};

// Far above what a judge's page sends, far below what could burden the program.
struct HttpLimits {
    qsizetype MaxHead = 8 * 1024;
    qsizetype MaxBody = 16 * 1024;
};

enum class HttpParse {
    Incomplete,  // more bytes are needed
    Complete,    // Request holds the request
    Bad,         // not a request this server takes: answered with 400
    TooLarge,    // head or body beyond the limits: answered with 413
};

struct HttpParsed {
    HttpParse State = HttpParse::Incomplete;
    HttpRequest Request;
};

// Reads the request at the start of buffer. Only a Content-Length body is taken (no
// chunked bodies).
HttpParsed ParseHttpRequest(const QByteArray& buffer, const HttpLimits& limits = {});

// A whole response that closes the connection.
QByteArray HttpResponse(int status, const QByteArray& contentType, const QByteArray& body);

}  // namespace qm7
