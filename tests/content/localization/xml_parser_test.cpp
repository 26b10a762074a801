/*
 * Pins down what XMLParser makes of tidy and of broken markup, and how its nodes own and find each
 * other. The parser is lenient: it builds a tree from whatever follows the first start tag and
 * answers null if there is none. Most tree checks go through Shape, which writes a tree as one
 * line to compare. The later tests build nodes by hand with Create, reuse a parser, and take apart
 * a tree far too deep for recursion.
 */
#include <gtest/gtest.h>

#include "content/xml/XMLParser.h"

using namespace Korv;

namespace {

// Gives null if the child is a text, and at() throws if there is no such child.
std::shared_ptr<XMLElement> ElementAt(const std::shared_ptr<XMLElement>& parent, size_t index) {
    return std::dynamic_pointer_cast<XMLElement>(parent->ChildList().at(index));
}

// A compact picture of a tree: elements as name[attr=value](children),
// texts in quotes.
std::string Shape(const XMLNodePtr& node) {
    // Texts end the recursion; they have neither attributes nor children to write.
    if (node->type() == XMLNodeType::Text) return "'" + node->value() + "'";
    std::string out = node->value();
    for (const auto& attribute : node->Attributes()) out += "[" + attribute.name + "=" + attribute.value + "]";
    const auto children = node->Children();
    if (!children.empty()) {
        out += "(";
        // Recurses once per level, which suits small trees. The deep nesting test walks its tree
        // in a loop instead.
        for (size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + Shape(children[i]);
        out += ")";
    }
    return out;
}

}  // namespace

TEST(XMLParserTest, TreeShapes) {
    struct Case {
        const char* input;
        const char* shape;
    };
    // A closing tag closes the innermost open element whatever its name, so "</c>" ends b and x
    // lands in a. A surplus closing tag at the root is ignored, which is why the b after it still
    // becomes a child of a. Text made of blanks alone is dropped, but blanks around a word are
    // kept. A comment does not split the text around it, and an attribute in single quotes is not
    // taken up.
    const Case cases[] = {
        {"before<a>  <b>x</b>  </a>", "a(b('x'))"},
        {"<a> word </a>", "a(' word ')"},
        {"<a><b/></a>", "a(b)"},
        {"<a><b x=\"1\"/><c/></a>", "a(b[x=1],c)"},
        {"<a><b x=\"1\" y=\"two words\"></b></a>", "a(b[x=1][y=two words])"},
        {"<a><b></c>x</a>", "a(b,'x')"},
        {"<a></a></a><b/>", "a(b)"},
        {"<a>a &lt; b &amp; c</a>", "a('a < b & c')"},
        {"<a><b x='1'/></a>", "a(b)"},
        {"<a>x<!-- note -->y</a>", "a('xy')"},
        {"<?xml version=\"1.0\"?><a>t</a>", "a('t')"},
        {"<a>keep &quot;q&quot; and &apos;s&apos; &gt;</a>", "a('keep \"q\" and 's' >')"},
    };
    for (const auto& c : cases) {
        XMLParser parser;
        auto root = parser.Parse(c.input);
        ASSERT_NE(root, nullptr) << c.input;
        EXPECT_EQ(Shape(root), c.shape) << c.input;
    }
}

TEST(XMLParserTest, TextWithoutStartTagAnswersNone) {
    XMLParser parser;
    EXPECT_EQ(parser.Parse("just text, no tags"), nullptr);
    EXPECT_EQ(parser.Parse(""), nullptr);
    EXPECT_EQ(parser.Parse("<!-- only a comment -->"), nullptr);
}

TEST(XMLParserTest, UnknownAndNumericReferencesGiveCharacterZero) {
    XMLParser parser;
    auto root = parser.Parse("<a>x&nbsp;y&#65;z</a>");
    ASSERT_NE(root, nullptr);
    // The length of 5 is needed: built from the pointer alone, the expected string would stop at
    // the first zero and hold just "x".
    EXPECT_EQ(root->ChildList().at(0)->value(), std::string("x\0y\0z", 5));
}

TEST(XMLParserTest, CommentContainingGreaterThanEndsThere) {
    XMLParser parser;
    // The rest of the comment becomes text of the element...
    auto root = parser.Parse("<a><!-- a > b <b/></a>");
    ASSERT_NE(root, nullptr);
    // The first ">" after "a" ends the comment, so " b " is read as text and <b/> as an element.
    EXPECT_EQ(Shape(root), "a(' b ',b)");
    // ...which the comment's own closing ">" then throws away.
    root = parser.Parse("<a><!-- a > b -->c</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Shape(root), "a('c')");
}

TEST(XMLParserTest, GreaterThanInTextDiscardsTextBeforeIt) {
    XMLParser parser;
    auto root = parser.Parse("<a>lost > kept</a>");
    ASSERT_NE(root, nullptr);
    // A ">" outside a tag empties the text gathered so far: "lost " goes, and what follows keeps
    // its leading blank.
    EXPECT_EQ(root->ChildList().at(0)->value(), " kept");
}

TEST(XMLParserTest, ElementsKnowTheirParentsAndTextsHaveNoChildren) {
    XMLParser parser;
    auto root = parser.Parse("<a><b>t</b></a>");
    ASSERT_NE(root, nullptr);
    auto b = ElementAt(root, 0);
    EXPECT_EQ(b->Parent(), root);
    EXPECT_EQ(root->Parent(), nullptr);
    auto text = b->ChildList().at(0);
    EXPECT_EQ(text->Parent(), b);
    // b is the parent of this text, so accepting it as a child would make a cycle. A text ignores
    // the call.
    text->SetChildren({b});
    EXPECT_TRUE(text->Children().empty());
    EXPECT_TRUE(text->Attributes().empty());
}

TEST(XMLParserTest, ReusedParserKeepsOldTreeAndReplacesRoot) {
    XMLParser parser;
    auto first = parser.Parse("<a><x/></a>");
    auto second = parser.Parse("<b/>");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The parser refers to its latest root; the first tree lives on through the caller's pointer
    // and is not touched by the second parse.
    EXPECT_EQ(Shape(first), "a(x)");
    EXPECT_EQ(Shape(second), "b");
    EXPECT_EQ(parser.XMLRootElement(), second);
    // A text with no start tag answers none and leaves the last root in place.
    EXPECT_EQ(parser.Parse("nothing"), nullptr);
    EXPECT_EQ(parser.XMLRootElement(), second);
}

TEST(XMLParserTest, EntityReferenceTables) {
    EXPECT_EQ(XMLParser::ParseEntityReference("lt"), '<');
    EXPECT_EQ(XMLParser::ParseEntityReference("gt"), '>');
    EXPECT_EQ(XMLParser::ParseEntityReference("quot"), '"');
    EXPECT_EQ(XMLParser::ParseEntityReference("apos"), '\'');
    EXPECT_EQ(XMLParser::ParseEntityReference("amp"), '&');
    // Unknown names answer the zero character, the same one that ends up in parsed text for
    // "&nbsp;".
    EXPECT_EQ(XMLParser::ParseEntityReference("copy"), '\0');
    for (char c : std::string("&<>\"'")) {
        // GetEntityReference returns the name with its "&" and ";", while ParseEntityReference
        // wants it bare. For "&lt;", of size 4, substr(1, 2) leaves "lt".
        EXPECT_EQ(XMLParser::ParseEntityReference(XMLParser::GetEntityReference(c).substr(1, XMLParser::GetEntityReference(c).size() - 2)), c);
    }
    EXPECT_EQ(XMLParser::GetEntityReference('x'), "x");
}

TEST(XMLParserTest, ConstructedNodesJoinTheirParent) {
    auto root = XMLElement::Create("root");
    // Passing a parent to Create also adds the new node to that parent's children; no separate
    // call is needed. An attribute given just a name has an empty value.
    auto child = XMLElement::Create("child", root, {}, {XMLAttribute("k", "v"), XMLAttribute("flag")});
    auto text = XMLText::Create("hello", child);
    EXPECT_EQ(Shape(root), "root(child[k=v][flag=]('hello'))");
    EXPECT_EQ(text->ToString(), "hello");
    EXPECT_EQ(XMLAttribute("k", "v").ToString(), "v");
}

TEST(XMLParserTest, DeepNestingParsesAndIsFreedWithoutRecursion) {
    // At this depth, a parser or destructor that calls itself once per level would be likely to
    // overflow the stack.
    constexpr int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "end";
    for (int i = 0; i < depth; ++i) text += "</a>";
    {
        XMLParser parser(text);
        auto root = parser.Parse();
        ASSERT_NE(root, nullptr);
        // Starts at 1 because the root is itself a level. The loop stops at the innermost element,
        // whose first child is the text.
        int levels = 1;
        std::shared_ptr<XMLElement> element = root;
        while (!element->ChildList().empty() && element->ChildList()[0]->type() == XMLNodeType::Element) {
            element = std::static_pointer_cast<XMLElement>(element->ChildList()[0]);
            ++levels;
        }
        EXPECT_EQ(levels, depth);
        ASSERT_EQ(element->ChildList().size(), 1u);
        EXPECT_EQ(element->ChildList()[0]->value(), "end");
        // A subtree still held elsewhere survives its parent's teardown whole.
        std::shared_ptr<XMLElement> middle = root;
        for (int i = 0; i < depth / 2; ++i) middle = std::static_pointer_cast<XMLElement>(middle->ChildList()[0]);
        element.reset();
        root.reset();
        // The parser holds the root as well, so the upper half of the tree is not released until
        // this assignment. middle, 100000 levels down, must keep its children and lose its parent.
        parser = XMLParser();
        ASSERT_EQ(middle->ChildList().size(), 1u);
        EXPECT_EQ(middle->Parent(), nullptr);
    }
}

TEST(XMLParserTest, TextSplitByManyCommentsBecomesOneNode) {
    std::string text = "<a>";
    for (int i = 0; i < 100000; ++i) text += "x<!-- c -->";
    text += "</a>";
    // The temporary parser is gone after this statement; the returned pointer alone keeps the tree
    // alive.
    auto root = XMLParser().Parse(text);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildList().size(), 1u);
    // The 100000 pieces must be gathered in one growing text. Copying all of it again for each
    // piece would move about five billion characters.
    EXPECT_EQ(root->ChildList()[0]->value(), std::string(100000, 'x'));
}
