#pragma once
// A small, forgiving reader for XML-like text (the culture list). It never
// reports an error: what it does not understand ends up as text or is
// dropped. It is not a conforming XML parser; the tests pin down exactly what
// it accepts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

enum class XMLNodeType { Text = 0, Element = 1 };

struct XMLAttribute {
    std::string name;
    std::string value;

    XMLAttribute() = default;
    explicit XMLAttribute(std::string attributeName) : name(std::move(attributeName)) {}
    XMLAttribute(std::string attributeName, std::string attributeValue)
        : name(std::move(attributeName)), value(std::move(attributeValue)) {}

    // Text form: the value.
    const std::string& ToString() const { return value; }
};

class IXMLNode;
using XMLNodePtr = std::shared_ptr<IXMLNode>;

class IXMLNode {
public:
    virtual ~IXMLNode() = default;

    // The element name or the text.
    virtual const std::string& value() const = 0;
    virtual void setValue(std::string value) = 0;
    virtual XMLNodeType type() const = 0;
    // The parent element; null for a root or a detached node.
    virtual XMLNodePtr Parent() const = 0;
    virtual std::vector<XMLNodePtr> Children() const = 0;
    virtual void SetChildren(std::vector<XMLNodePtr> children) = 0;
    virtual std::vector<XMLAttribute> Attributes() const = 0;
    virtual void SetAttributes(std::vector<XMLAttribute> attributes) = 0;
};

class XMLElement final : public IXMLNode, public std::enable_shared_from_this<XMLElement> {
public:
    // Frees the subtree without recursion, so any depth of nesting is safe.
    ~XMLElement() override;

    // An element created with a parent appends itself to the parent's children.
    static std::shared_ptr<XMLElement> Create(std::string name,
                                              const std::shared_ptr<XMLElement>& parent = nullptr,
                                              std::vector<XMLNodePtr> children = {},
                                              std::vector<XMLAttribute> attributes = {});

    const std::string& value() const override { return valueString_; }
    void setValue(std::string value) override { valueString_ = std::move(value); }
    XMLNodeType type() const override { return XMLNodeType::Element; }
    XMLNodePtr Parent() const override { return parentNode_.lock(); }
    std::vector<XMLNodePtr> Children() const override { return childList_; }
    void SetChildren(std::vector<XMLNodePtr> children) override { childList_ = std::move(children); }
    std::vector<XMLAttribute> Attributes() const override { return attributeList_; }
    void SetAttributes(std::vector<XMLAttribute> attributes) override { attributeList_ = std::move(attributes); }

    // Direct access without copying, for the parser and the readers of the tree.
    std::vector<XMLNodePtr>& ChildList() { return childList_; }
    const std::vector<XMLNodePtr>& ChildList() const { return childList_; }
    std::vector<XMLAttribute>& AttributeList() { return attributeList_; }
    const std::vector<XMLAttribute>& AttributeList() const { return attributeList_; }
    std::shared_ptr<XMLElement> ParentElement() const { return parentNode_.lock(); }

private:
    XMLElement() = default;
    std::string valueString_;
    std::weak_ptr<XMLElement> parentNode_;
    std::vector<XMLNodePtr> childList_;
    std::vector<XMLAttribute> attributeList_;
};

class XMLText final : public IXMLNode {
public:
    // A text created with a parent appends itself to the parent's children.
    static std::shared_ptr<XMLText> Create(std::string text, const std::shared_ptr<XMLElement>& parent = nullptr);

    const std::string& value() const override { return valueString_; }
    void setValue(std::string value) override { valueString_ = std::move(value); }
    XMLNodeType type() const override { return XMLNodeType::Text; }
    XMLNodePtr Parent() const override { return parentNode_.lock(); }
    // A text has neither children nor attributes: a fresh empty list on every
    // read, and setting them does nothing.
    std::vector<XMLNodePtr> Children() const override { return {}; }
    void SetChildren(std::vector<XMLNodePtr>) override {}
    std::vector<XMLAttribute> Attributes() const override { return {}; }
    void SetAttributes(std::vector<XMLAttribute>) override {}

    const std::string& ToString() const { return valueString_; }
    // Adds to the text in place (text split by comments is joined this way).
    void AppendValue(std::string_view text) { valueString_ += text; }

private:
    XMLText() = default;
    std::string valueString_;
    std::weak_ptr<XMLElement> parentNode_;
};

enum class XMLTokenType {
    None = 0,
    Declaration = 1,
    EntityElement = 2,
    StartElement = 3,
    EndElement = 4,
    Attribute = 5,
    Text = 6,
    Entity = 7,
};

enum class XMLParserAttrbuteMode { Name = 0, Assignment = 1, Value = 2 };

class XMLParser {
public:
    XMLParser() = default;
    explicit XMLParser(std::string xmlString) : xmlString_(std::move(xmlString)) {}
    virtual ~XMLParser() = default;

    const std::string& XMLString() const { return xmlString_; }
    void SetXMLString(std::string xmlString);

    // Both answer the root element, or null when the text has no start tag.
    std::shared_ptr<XMLElement> Parse(std::string xmlString);
    std::shared_ptr<XMLElement> Parse();
    // The root of the last parse that found one.
    std::shared_ptr<XMLElement> XMLRootElement() const { return rootElement_; }

    // "lt", "gt", "quot", "apos", "amp"; any other name gives the character 0.
    static char ParseEntityReference(std::string_view entity);
    static std::string GetEntityReference(char character);

protected:
    virtual void DeclarationHandler(const std::string& content);
    virtual void EntityHandler(const std::string& content);
    virtual void StartElementHandler(const std::string& tagName);
    virtual void EndElementHandler(const std::string& tagName);
    virtual void AttributeHandler(const std::string& name, const std::string& value);
    virtual void TextHandler(const std::string& text);

private:
    std::shared_ptr<XMLElement> rootElement_;
    std::shared_ptr<XMLElement> currentElement_;
    bool rootflag_ = false;
    std::vector<XMLAttribute> attributeList_;
    std::string xmlString_;
};

}  // namespace Korv
