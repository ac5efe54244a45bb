// RouteTableJson: writing the route table and reading it back with every fault named by pointer.
#include "game/navigation/RouteTableJson.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace paw::game {

namespace {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

// Writes the route table as compact JSON and reads it back against the size of a graph. Reading
// parses the text, then a Reader goes down from the root through lists and routes to single
// indices, checking each value before it converts it. The first failed check stores its pointer
// and message through Fail, and the false it returns is passed straight up. RouteTableFromJson
// hands the table over only when the whole walk succeeds, so callers do not see a half-filled one.
std::string Found(const Json& v) {
    if (v.is_number() || v.is_string()) return v.dump();
    return v.type_name();
}

/// Reads the table, stopping at the first fault.
class Reader {
public:
    explicit Reader(size_t pointCount) : points_(pointCount) {}

    // The result is always false, so a check can record its fault and leave in one return
    // statement.
    bool Fail(std::string pointer, std::string message) {
        pointer_ = std::move(pointer);
        error_ = std::move(message);
        return false;
    }

    bool Root(const Json& root, AllPathData& out) {
        if (!root.is_object()) return Fail("", "expected an object, found " + Found(root));
        const Json* lists = nullptr;
        if (!Member(root, "", "AllListData", lists)) return false;
        if (!lists->is_array()) return Fail("/AllListData", "expected a list, found " + Found(*lists));
        // The pointer names the first surplus entry: with 3 points and 5 lists it is
        // /AllListData/3.
        if (lists->size() > points_)
            return Fail(
                fmt::format("/AllListData/{}", points_),
                fmt::format("the table has {} start points but the graph has {} points", lists->size(), points_));
        // Sized up front so that each List call fills its own element in place.
        out.AllListData.resize(lists->size());
        for (size_t k = 0; k < lists->size(); ++k)
            if (!List((*lists)[k], fmt::format("/AllListData/{}", k), k, out.AllListData[k])) return false;
        return true;
    }

    const std::string& pointer() const { return pointer_; }
    const std::string& error() const { return error_; }

private:
    bool Member(const Json& object, const std::string& at, const char* key, const Json*& out) {
        auto it = object.find(key);
        if (it == object.end()) return Fail(at + "/" + key, "missing");
        // Points into the parsed document without copying, so it is valid only while that document
        // lives.
        out = &*it;
        return true;
    }

    bool Index(const Json& v, const std::string& at, int32_t& out) {
        if (!v.is_number_integer()) return Fail(at, "expected an integer, found " + Found(v));
        // Unsigned and signed values are compared apart, so that a huge unsigned number is not
        // turned negative and a negative one is not turned huge. With 5 points, 4 passes while 5
        // and -1 fail.
        bool fits = v.is_number_unsigned() ? v.get<uint64_t>() < points_
                                           : v.get<int64_t>() >= 0 && static_cast<uint64_t>(v.get<int64_t>()) < points_;
        if (!fits) return Fail(at, fmt::format("{} is not a point of the graph (it has {} points)", v.dump(), points_));
        out = static_cast<int32_t>(v.get<int64_t>());
        return true;
    }

    bool List(const Json& v, const std::string& at, size_t k, PathDataList& out) {
        if (!v.is_object()) return Fail(at, "expected an object, found " + Found(v));
        // FromIndex may be absent, and then the list's position stands in for it. When present it
        // is kept as given and not compared with k.
        if (auto it = v.find("FromIndex"); it != v.end()) {
            if (!it->is_number_integer() || !std::in_range<int32_t>(it->get<int64_t>()))
                return Fail(at + "/FromIndex", "expected an integer, found " + Found(*it));
            out.FromIndex = it->get<int32_t>();
        } else {
            out.FromIndex = static_cast<int32_t>(k);
        }
        const Json* routes = nullptr;
        if (!Member(v, at, "ListPathData", routes)) return false;
        if (!routes->is_array()) return Fail(at + "/ListPathData", "expected a list, found " + Found(*routes));
        out.ListPathData.resize(routes->size());
        for (size_t j = 0; j < routes->size(); ++j)
            if (!Route((*routes)[j], fmt::format("{}/ListPathData/{}", at, j), k, out.ListPathData[j])) return false;
        return true;
    }

    bool Route(const Json& v, const std::string& at, size_t k, PathData& out) {
        if (!v.is_object()) return Fail(at, "expected an object, found " + Found(v));
        const Json* to = nullptr;
        const Json* indices = nullptr;
        // The order matters: Index may dereference the pointer only once Member has set it.
        if (!Member(v, at, "ToIndex", to) || !Index(*to, at + "/ToIndex", out.ToIndex)) return false;
        if (!Member(v, at, "ListNodeIndex", indices)) return false;
        const std::string listAt = at + "/ListNodeIndex";
        if (!indices->is_array()) return Fail(listAt, "expected a list, found " + Found(*indices));
        // Must come before the front() and back() calls below, which need at least one element.
        if (indices->empty()) return Fail(listAt, "a route needs at least its start point");
        out.ListNodeIndex.resize(indices->size());
        for (size_t i = 0; i < indices->size(); ++i)
            if (!Index((*indices)[i], fmt::format("{}/{}", listAt, i), out.ListNodeIndex[i])) return false;
        // Compared with the list's position k, not with its FromIndex.
        if (static_cast<size_t>(out.ListNodeIndex.front()) != k)
            return Fail(listAt + "/0", fmt::format("the route starts at point {}, not at its start point {}",
                                                   out.ListNodeIndex.front(), k));
        // In list 2 with ToIndex 5, the route [2,4,5] passes and [2,4] fails at its element 1. A
        // route of one point passes only if its ToIndex is the start itself.
        if (out.ListNodeIndex.back() != out.ToIndex)
            return Fail(fmt::format("{}/{}", listAt, indices->size() - 1),
                        fmt::format("the route ends at point {}, not at its ToIndex {}", out.ListNodeIndex.back(),
                                    out.ToIndex));
        return true;
    }

    size_t points_;
    std::string pointer_;
    std::string error_;
};

// "[json.exception.parse_error.101] parse error at line 1, …" → "parse error at line 1, …".
std::string WithoutExceptionTag(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        // Erases through the bracket and the space after it; a text without such a tag is returned
        // unchanged.
        auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

std::string RouteTableToJson(const AllPathData& table) {
    // Made explicitly as an array so that an empty table is written as [] and not null. The
    // ordered type keeps the keys in the order they are assigned.
    OJson lists = OJson::array();
    for (const PathDataList& list : table.AllListData) {
        OJson routes = OJson::array();
        for (const PathData& route : list.ListPathData) {
            OJson r = OJson::object();
            r["ToIndex"] = route.ToIndex;
            r["ListNodeIndex"] = route.ListNodeIndex;
            routes.push_back(std::move(r));
        }
        OJson l = OJson::object();
        l["FromIndex"] = list.FromIndex;
        l["ListPathData"] = std::move(routes);
        lists.push_back(std::move(l));
    }
    OJson root = OJson::object();
    root["AllListData"] = std::move(lists);
    return root.dump();
}

RouteTableReadResult RouteTableFromJson(std::string_view text, size_t pointCount) {
    RouteTableReadResult result;
    Json root;
    try {
        // Bad syntax throws here. The pointer then stays empty, since no single value can be
        // named.
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        result.error = "not valid JSON: " + WithoutExceptionTag(e.what());
        return result;
    }
    Reader reader(pointCount);
    // Filled apart from the result, which receives it only after every check has passed.
    AllPathData table;
    if (!reader.Root(root, table)) {
        result.errorPointer = reader.pointer();
        result.error = reader.error();
        return result;
    }
    result.table = std::move(table);
    return result;
}

}  // namespace paw::game
