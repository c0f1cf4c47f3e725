/*
 * Checks how templates written in XML are expanded into plain nodes, and how mistakes in them are
 * reported. Each test passes the body of a template to Expand, which writes it to a file next to a
 * fixed set of shared styles, loads those styles and returns the result as text. Expected results
 * go through Tidy, so that both sides are written by the same function and the layout of the
 * test's text doesn't matter.
 */
#include "pack/expand/Expander.h"

#include "pack/ContentTest.h"

namespace pack {
namespace {

using testing::ContainsRegex;
using testing::ThrowsMessage;

class ExpanderTest : public ContentTest {
protected:
    /// The expansion of a template called "Main".
    std::string Expand(const std::string& body) {
        // `double` needs a constant from the file after it.
        const auto first = Write("a.xml", R"(<styles>
            <const name="double" value="${unit * 2}"/>
            <style name="text" text=""><node><Text text="${text}" fontSize="${double}"/></node></style>
            <style name="button" label="" width="${double * 10}">
              <node size="${width} 92"><Image/><text name="Text" text="${label}"/><node name="Dot"/></node>
            </style>
            <style name="pair"><clip name="In"/><clip name="Out"/></style>
            <style name="nosy"><node name="${i}"/></style>
            <style name="loop"><loop/></style>
            </styles>)");
        // Defines unit, which the first file already uses: double becomes 24, and the button's
        // default width 240.
        const auto second = Write("b.xml", R"(<styles><const name="unit" value="12"/></styles>)");
        Write("Items/Cell.xml", R"(<template icon="none"><node tag="${icon}"/></template>)");

        Expander expander(content);
        Problems problems;
        expander.Share({first, second}, problems);
        // The shared styles must load without a problem, so that a failure in a test comes from
        // its own body.
        EXPECT_THAT(problems.Messages(), testing::IsEmpty());
        // The opening tag is on the same line as the start of the body, so the line numbers in
        // messages are those of the body.
        return WriteXml(expander.ExpandTemplate(Write("Main.xml", "<template>" + body + "</template>")));
    }

    static std::string Tidy(std::string_view xml) { return WriteXml(engine::Element::Parse(xml)); }
};

TEST_F(ExpanderTest, AStyleTakesParametersAttributesChildrenAndEdits) {
    // The label is worked out where the button is used and sees the template's width of 7, while
    // the style's own width stays at its default of 240. Edits apply in order: the last finds
    // Text/Inner only because the one before added it, and it creates the Button that was missing
    // there.
    EXPECT_EQ(Expand(R"(<const name="width" value="7"/>
                        <button name="Buy" label="${width}" Image.sprite="a.png">
                          <Image enabled="false"/>
                          <edit path="Text" at="0 4" Text.fontSize="${width}"><node name="Inner"/></edit>
                          <edit path="Dot" remove="true"/>
                          <edit path="Text/Inner" Button.enabled="true"/>
                          <node name="Last"/>
                        </button>)"),
              Tidy(R"(<node size="240 92" name="Buy">
                        <Image enabled="false" sprite="a.png"/>
                        <node name="Text" at="0 4">
                          <Text text="7" fontSize="7"/><node name="Inner"><Button enabled="true"/></node>
                        </node>
                        <node name="Last"/>
                      </node>)"));
}

TEST_F(ExpanderTest, RepeatsChoosesAndIncludes) {
    // With i = 1 the square is 1 and the test fails; with i = 2 it is 4 and gives Cell4. A range
    // from 1 to 0 yields nothing. An include without a name takes that of its file, and the two
    // Animators become one that holds the clips of both in order.
    EXPECT_EQ(Expand(R"(<const name="count" value="2"/>
                        <style name="local"><node name="of ${count}"/></style>
                        <node>
                          <repeat var="i" from="1" to="count">
                            <const name="square" value="${i * i}"/>
                            <if test="square > 1"><include src="Items/Cell" name="Cell${square}" icon="x"/></if>
                          </repeat>
                          <repeat var="i" from="1" to="0"><node name="Never"/></repeat>
                          <repeat var="kind" in="Paint Wash"><node name="${kind}"/></repeat>
                          <include src="Items/Cell"/>
                          <local/>
                          <Animator><pair/></Animator>
                          <Animator><clip name="Idle"/></Animator>
                        </node>)"),
              Tidy(R"(<node name="Main">
                        <node tag="x" name="Cell4"/><node name="Paint"/><node name="Wash"/>
                        <node tag="none" name="Cell"/><node name="of 2"/>
                        <Animator><clip name="In"/><clip name="Out"/><clip name="Idle"/></Animator>
                      </node>)"));
}

TEST_F(ExpanderTest, AMistakeNamesItsFileAndLine) {
    // Each pattern starts with the file and line to blame. For a mistake within a style, the place
    // that uses the style comes first and the line in the style follows. The nosy case also shows
    // that a style doesn't see the loop variable of the place where it is used.
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n\n<node at='${x}'/></node>", "Main.xml:3: unknown name x"},
        {"<button>\n<edit path='Text/Nope'/></button>", "Main.xml:2: no node Text/Nope"},
        {"<node><repeat var='i' in='a'>\n<nosy/></repeat></node>", "Main.xml:2 > .*a.xml:8: unknown name i"},
        {"<node>\n<pair at='1'/></node>", "Main.xml:2: <pair> stands for several"},
        {"<node>\n<include src='Nope'/></node>", "Main.xml:2: cannot read"},
        {"<node><include src='Main'/></node>", "Main.xml:1: <include> holds itself"},
        {"<loop/>", "a.xml:9: <loop> holds itself"},
        {"<node/><node/>", "Main.xml:1: a template holds exactly one"},
        {"<node>\n<repeat var='i' from='1' to='3' step='2'/></node>",
         "Main.xml:2: <repeat> has no attribute step"},
        {"<node>\n<node at='1' at='2'/></node>", "Main.xml:2: at is set twice"},
        {"<node>\n\n</nod>", "Main.xml:3: "},
    };
    for (const auto& mistake : cases) {
        // The pattern may match anywhere in the message. The whole expansion runs inside the
        // lambda, as the error is thrown from there.
        EXPECT_THAT([&] { Expand(mistake.first); },
                    ThrowsMessage<SourceError>(ContainsRegex(mistake.second)));
    }
}

}  // namespace
}  // namespace pack
