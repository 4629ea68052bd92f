/*
 * Parses one HTTP request from a growing buffer without keeping state between calls, and builds
 * responses as plain bytes. ParseHttpRequest looks for the blank line that ends the head, checks
 * the request line and headers, then asks for as many body bytes as Content-Length announces.
 * While the result is Incomplete, the caller appends new bytes and calls again with the whole
 * buffer.
 */
#include "HttpRequest.h"

#include <QList>

namespace qm7 {

namespace {

const QByteArray HeadEnd("\r\n\r\n");

QByteArray ReasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 413:
            return "Payload Too Large";
        case 422:
            return "Unprocessable Content";
        case 429:
            return "Too Many Requests";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

}  // namespace

HttpParsed ParseHttpRequest(const QByteArray& buffer, const HttpLimits& limits) {
    const qsizetype headEnd = buffer.indexOf(HeadEnd);
    // Ends the wait for an endless head: with the default limits 8192 bytes without a blank line
    // are Incomplete, 8193 are TooLarge.
    if (headEnd < 0)
        return {buffer.size() > limits.MaxHead ? HttpParse::TooLarge : HttpParse::Incomplete, {}};
    if (headEnd > limits.MaxHead)
        return {HttpParse::TooLarge, {}};
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    // Exactly three parts: a doubled space yields an empty fourth one and so Bad.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.") ||
        !requestLine[1].startsWith('/'))
        return {HttpParse::Bad, {}};
    qsizetype bodyLength = 0;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QByteArray line = lines[n].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A header needs a name before its colon, so a colon at 0 fails like a missing one (-1).
        if (colon <= 0)
            return {HttpParse::Bad, {}};
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return {HttpParse::Bad, {}};
        if (name == "content-length") {
            bool number = false;
            bodyLength = value.toLongLong(&number);
            if (!number || bodyLength < 0)
                return {HttpParse::Bad, {}};
            // Decided from the announced length, before the body has to arrive.
            if (bodyLength > limits.MaxBody)
                return {HttpParse::TooLarge, {}};
        }
    }
    const qsizetype bodyStart = headEnd + HeadEnd.size();
    // With the head ending at 100 and a length of 20, the body starts at 104 and 124 bytes are
    // needed.
    if (buffer.size() < bodyStart + bodyLength)
        return {HttpParse::Incomplete, {}};
    HttpParsed parsed{HttpParse::Complete, {}};
    parsed.Request.Method = requestLine[0];
    parsed.Request.Path = requestLine[1];
    parsed.Request.Body = buffer.mid(bodyStart, bodyLength);
    return parsed;
}

// Content-Length counts bytes, not characters, so body must already be encoded.
QByteArray HttpResponse(int status, const QByteArray& contentType, const QByteArray& body) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) +
                          "\r\nContent-Type: " + contentType +
                          "\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nCache-Control: no-store"
                          "\r\nX-Content-Type-Options: nosniff"
                          "\r\nConnection: close\r\n\r\n";
    return response + body;
}

}  // namespace qm7
