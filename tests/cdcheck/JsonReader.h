#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A strict reader of JSON text, enough to read back what cdcheck --json
// prints: any value, strings decoded to UTF-8. Anything that is not JSON
// makes Parse fail.
struct JsonValue {
    enum Type { Null, Bool, Number, String, Array, Object };
    Type type = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool Has(const std::string& name) const { return members.count(name) != 0; }
    const JsonValue& operator[](const std::string& name) const { return members.at(name); }
};

class JsonReader {
public:
    // The one value of `text`, with nothing but white space around it.
    static bool Parse(const std::string& text, JsonValue& value)
    {
        JsonReader reader(text);
        return reader.Value(value, 0) && (reader.SkipSpace(), reader.m_at == text.size());
    }

private:
    explicit JsonReader(const std::string& text) : m_text(text) {}

    void SkipSpace()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' ||
                                        m_text[m_at] == '\r'))
            ++m_at;
    }
    bool Take(char c)
    {
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool Word(const char* word)
    {
        std::string w(word);
        if (m_text.compare(m_at, w.size(), w) != 0)
            return false;
        m_at += w.size();
        return true;
    }

    bool Value(JsonValue& value, int depth)
    {
        if (depth > 64)
            return false;
        SkipSpace();
        if (m_at >= m_text.size())
            return false;
        char c = m_text[m_at];
        if (c == '{')
            return ObjectValue(value, depth);
        if (c == '[')
            return ArrayValue(value, depth);
        if (c == '"') {
            value.type = JsonValue::String;
            return StringValue(value.text);
        }
        if (c == 't' || c == 'f') {
            value.type = JsonValue::Bool;
            value.boolean = c == 't';
            return Word(c == 't' ? "true" : "false");
        }
        if (c == 'n')
            return Word("null");
        return NumberValue(value);
    }

    bool ObjectValue(JsonValue& value, int depth)
    {
        value.type = JsonValue::Object;
        ++m_at;
        if (Take('}'))
            return true;
        do {
            SkipSpace();
            std::string name;
            if (m_at >= m_text.size() || m_text[m_at] != '"' || !StringValue(name) || !Take(':'))
                return false;
            JsonValue member;
            if (!Value(member, depth + 1) || value.members.count(name))
                return false;
            value.members[name] = std::move(member);
        } while (Take(','));
        return Take('}');
    }

    bool ArrayValue(JsonValue& value, int depth)
    {
        value.type = JsonValue::Array;
        ++m_at;
        if (Take(']'))
            return true;
        do {
            JsonValue item;
            if (!Value(item, depth + 1))
                return false;
            value.items.push_back(std::move(item));
        } while (Take(','));
        return Take(']');
    }

    bool NumberValue(JsonValue& value)
    {
        size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        size_t digits = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
            ++m_at;
        if (m_at == digits || (m_text[digits] == '0' && m_at - digits > 1))
            return false;
        value.type = JsonValue::Number;
        value.number = std::stod(m_text.substr(start, m_at - start));
        return true;
    }

    bool Hex4(uint32_t& code)
    {
        if (m_text.size() - m_at < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char h = m_text[m_at++];
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= h - '0';
            else if (h >= 'a' && h <= 'f')
                code |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                code |= h - 'A' + 10;
            else
                return false;
        }
        return true;
    }

    static void AppendUtf8(std::string& out, uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool StringValue(std::string& out)
    {
        ++m_at;  // the opening quote
        while (m_at < m_text.size()) {
            unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;  // control characters must be escaped
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            char e = m_text[m_at++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t code;
                if (!Hex4(code) || (code >= 0xD800 && code <= 0xDFFF))
                    return false;
                AppendUtf8(out, code);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    const std::string& m_text;
    size_t m_at = 0;
};
