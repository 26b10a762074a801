/*
 * Reads XML-like text one character at a time and builds a tree of elements and texts. Parse keeps
 * the kind of token it is in and a buffer of its characters; at '<', '>' and closing quotes it
 * passes the buffer to a virtual handler. The handlers build the tree through shared state:
 * attributes gather in attributeList_ until their start tag ends, and currentElement_ is the open
 * element that receives new children. Parents own their children, while children point back
 * weakly.
 */
#include "content/xml/XMLParser.h"

namespace Korv {

namespace {

// A fixed ASCII set, independent of the locale, so bytes of multi-byte UTF-8 characters are not
// cut off by Trim.
bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::shared_ptr<XMLElement> XMLElement::Create(std::string name, const std::shared_ptr<XMLElement>& parent,
                                               std::vector<XMLNodePtr> children,
                                               std::vector<XMLAttribute> attributes) {
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<XMLElement> element(new XMLElement());
    element->valueString_ = std::move(name);
    // Held weakly: a strong pointer here would form a cycle with the parent's child list and
    // neither would be freed.
    element->parentNode_ = parent;
    // Children passed in are stored as they are; their own parent links are not changed.
    element->childList_ = std::move(children);
    element->attributeList_ = std::move(attributes);
    if (parent) parent->childList_.push_back(element);
    return element;
}

XMLElement::~XMLElement() {
    // Children this element alone holds are emptied before they go, so no
    // destructor below this one has children left to free.
    std::vector<XMLNodePtr> pending = std::move(childList_);
    while (!pending.empty()) {
        XMLNodePtr node = std::move(pending.back());
        pending.pop_back();
        // A count of one means only this loop holds the node. A node also held elsewhere keeps its
        // children and merely loses this reference.
        if (node.use_count() == 1 && node->type() == XMLNodeType::Element) {
            auto& children = static_cast<XMLElement&>(*node).childList_;
            for (auto& child : children) pending.push_back(std::move(child));
            children.clear();
        }
    }
}

std::shared_ptr<XMLText> XMLText::Create(std::string text, const std::shared_ptr<XMLElement>& parent) {
    std::shared_ptr<XMLText> node(new XMLText());
    node->valueString_ = std::move(text);
    node->parentNode_ = parent;
    if (parent) parent->ChildList().push_back(node);
    return node;
}

void XMLParser::SetXMLString(std::string xmlString) {
    xmlString_ = std::move(xmlString);
    // The old tree stays reachable through XMLRootElement until a parse meets a start tag.
    rootflag_ = false;
}

std::shared_ptr<XMLElement> XMLParser::Parse(std::string xmlString) {
    SetXMLString(std::move(xmlString));
    return Parse();
}

// The token says what the buffer is collecting, and mode says which part of an attribute is being
// read. Closing tags may be absent at the end of the text; the tree built so far is still
// returned.
std::shared_ptr<XMLElement> XMLParser::Parse() {
    rootflag_ = false;
    attributeList_.clear();

    XMLTokenType token = XMLTokenType::None;
    XMLTokenType previousToken = XMLTokenType::None;
    XMLParserAttrbuteMode mode = XMLParserAttrbuteMode::Name;
    std::string buffer;
    std::string elementName;
    std::string attributeName;
    std::string entityBuffer;
    XMLTokenType entityToken = XMLTokenType::None;

    const std::string& s = xmlString_;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') {
            // Text has no end mark of its own, so it is handed over when the next tag begins,
            // before the buffer is cleared.
            if (token == XMLTokenType::Text) TextHandler(buffer);
            if (token == XMLTokenType::Entity) EntityHandler(buffer);
            previousToken = token;
            const char next = i + 1 < s.size() ? s[i + 1] : '\0';
            if (next == '!') {
                token = XMLTokenType::EntityElement;
                // Skips the mark after '<', which keeps it out of the handler's buffer.
                ++i;
            } else if (next == '/') {
                token = XMLTokenType::EndElement;
                ++i;
            } else if (next == '?') {
                token = XMLTokenType::Declaration;
                ++i;
            } else if (previousToken == XMLTokenType::Declaration) {
                // A '<' inside an unfinished "<?" or "<!" stays part of it, so the b in "<!-- <b>
                // -->" does not become an element.
                token = XMLTokenType::Declaration;
            } else if (previousToken == XMLTokenType::EntityElement) {
                token = XMLTokenType::EntityElement;
            } else {
                token = XMLTokenType::StartElement;
            }
            buffer.clear();
        } else if (c == '>') {
            // Looked up in the source because the buffer may no longer show the slash. "<a/>" and
            // "<a b="1"/>" both start and then end a.
            const bool selfClosing = i > 0 && s[i - 1] == '/';
            switch (token) {
                case XMLTokenType::Declaration:
                    DeclarationHandler(buffer);
                    break;
                case XMLTokenType::EntityElement:
                    EntityHandler(buffer);
                    break;
                case XMLTokenType::StartElement:
                    StartElementHandler(buffer);
                    if (selfClosing) EndElementHandler(buffer);
                    break;
                case XMLTokenType::EndElement:
                    EndElementHandler(buffer);
                    break;
                case XMLTokenType::Attribute:
                    // The name was saved at the first space; the buffer now holds only what
                    // followed the last attribute.
                    StartElementHandler(elementName);
                    if (selfClosing) EndElementHandler(elementName);
                    break;
                default:
                    break;
            }
            buffer.clear();
            // Whatever follows a '>' counts as text until the next '<'. A '>' meant as a character
            // has to be written "&gt;", since a bare one clears the buffer.
            token = XMLTokenType::Text;
        } else if (c == ' ') {
            if (token == XMLTokenType::Text) {
                buffer += c;
            } else if (token == XMLTokenType::Attribute) {
                // Spaces around names and '=' are dropped; those inside a quoted value are kept.
                if (mode == XMLParserAttrbuteMode::Value) buffer += c;
            } else if (token == XMLTokenType::StartElement) {
                // The first space after the tag name ends it and switches to reading attributes.
                elementName = buffer;
                buffer.clear();
                mode = XMLParserAttrbuteMode::Name;
                token = XMLTokenType::Attribute;
            }
        } else if (c == '"') {
            if (token == XMLTokenType::Attribute) {
                if (mode == XMLParserAttrbuteMode::Assignment) {
                    mode = XMLParserAttrbuteMode::Value;
                } else if (mode == XMLParserAttrbuteMode::Value) {
                    // The element does not exist yet, so the attribute waits in attributeList_
                    // until '>' is reached.
                    AttributeHandler(attributeName, buffer);
                    mode = XMLParserAttrbuteMode::Name;
                    buffer.clear();
                }
            } else {
                buffer += c;
            }
        } else if (c == '=') {
            if (token == XMLTokenType::Attribute) {
                if (mode == XMLParserAttrbuteMode::Name) {
                    attributeName = Trim(buffer);
                    mode = XMLParserAttrbuteMode::Assignment;
                    buffer.clear();
                } else if (mode == XMLParserAttrbuteMode::Value) {
                    // Inside a quoted value '=' is an ordinary character, as in "a=b".
                    buffer += c;
                }
            } else {
                buffer += c;
            }
        } else if (c == '&') {
            // Sets the collected characters and state aside while the entity name is read. For
            // "a&lt;b" the buffer goes from "a" to "lt", then back to "a<", and ends as "a<b".
            entityBuffer = buffer;
            entityToken = token;
            buffer.clear();
            token = XMLTokenType::Entity;
        } else if (c == ';' && token == XMLTokenType::Entity) {
            // An unknown name, such as "nbsp", puts a zero character into the text.
            buffer = entityBuffer + ParseEntityReference(buffer);
            token = entityToken;
        } else {
            buffer += c;
        }
    }
    // rootElement_ may still hold the tree of an earlier parse, so the flag decides the answer.
    return rootflag_ ? rootElement_ : nullptr;
}

char XMLParser::ParseEntityReference(std::string_view entity) {
    if (entity == "lt") return '<';
    if (entity == "gt") return '>';
    if (entity == "quot") return '"';
    if (entity == "apos") return '\'';
    if (entity == "amp") return '&';
    return '\0';
}

// Escapes the five characters ParseEntityReference can read back; others are returned unchanged.
std::string XMLParser::GetEntityReference(char character) {
    switch (character) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return std::string(1, character);
    }
}

void XMLParser::DeclarationHandler(const std::string&) {}

// Receives the content of "<!" constructs, and also an entity name still open when a '<' arrives.
// The base class keeps nothing of either.
void XMLParser::EntityHandler(const std::string&) {}

void XMLParser::StartElementHandler(const std::string& tagName) {
    std::string name = Trim(tagName);
    // A self-closing tag without attributes arrives with its slash: "br/" becomes "br".
    if (!name.empty() && name.back() == '/') name.pop_back();
    std::shared_ptr<XMLElement> element;
    if (!rootflag_) {
        element = XMLElement::Create(std::move(name));
        rootElement_ = element;
        rootflag_ = true;
    } else {
        // currentElement_ stays at the root after the root closes, so in "<a/><b/>" b becomes a
        // child of a.
        element = XMLElement::Create(std::move(name), currentElement_);
    }
    element->AttributeList() = std::move(attributeList_);
    // A moved-from vector has no promised content; the next element must start without attributes.
    attributeList_ = {};
    currentElement_ = element;
}

// The tag name is not compared: an end tag closes the innermost open element, whatever it says.
// The root is never left, so surplus end tags do nothing.
void XMLParser::EndElementHandler(const std::string&) {
    if (rootflag_ && currentElement_ != rootElement_) {
        auto parent = currentElement_ ? currentElement_->ParentElement() : nullptr;
        currentElement_ = parent ? parent : rootElement_;
    }
}

void XMLParser::AttributeHandler(const std::string& name, const std::string& value) {
    // Only the name is trimmed. A repeated name adds a second entry in source order.
    attributeList_.emplace_back(Trim(name), value);
}

void XMLParser::TextHandler(const std::string& text) {
    // Text before the first start tag has no element to go to. Once the flag is set
    // currentElement_ is not null, so it is used below without a check.
    if (!rootflag_) return;
    // Trimming serves only this test: the indentation between tags vanishes, but the text of "<a>
    // x </a>" keeps both spaces.
    if (Trim(text).empty()) return;
    auto& children = currentElement_->ChildList();
    // In "<a>one<!-- c -->two</a>" the comment adds no node, so "two" joins the same text and
    // gives "onetwo". After a child element a new text node starts.
    if (!children.empty() && children.back()->type() == XMLNodeType::Text) {
        static_cast<XMLText&>(*children.back()).AppendValue(text);
    } else {
        XMLText::Create(text, currentElement_);
    }
}

}  // namespace Korv
