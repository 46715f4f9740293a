/*
 * Fetches a page with a blocking call and takes a usable reply as a connection.
 */
#include "core/util/CheckInternet.h"

#include <algorithm>

#include "engine/net/Reachability.h"

std::string CheckInternet::GetHtmlFromUri(const std::string& resource) {
    const engine::PageReply reply = engine::Reachability::FetchPage(resource, TimeoutSeconds);
    if (!reply.received || reply.status < 200 || reply.status >= 299) return {};
    // Keeps its full length whatever the body holds, so an empty page still counts as connected.
    std::string buffer(80, '\0');
    std::copy_n(reply.body.begin(), std::min<size_t>(reply.body.size(), buffer.size()), buffer.begin());
    return buffer;
}

bool CheckInternet::IsConnected(const std::string& hostedURL) { return !GetHtmlFromUri(hostedURL).empty(); }
