/*
 * Feeds small XML documents to Template and checks the node trees, component bindings and recorded
 * errors that come out. DefineCard registers the shared piece, whose root is a Picker, and each
 * test that needs it calls it first, so no test leans on another. Mistakes do not stop a document
 * from being read: they collect in Errors until Take fetches them. The last test leaves templates
 * for asset lookup by path.
 */
#include "engine/core/assets.h"
#include "engine/engine.h"

namespace tovik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class Picker final : public Component {
 public:
  void Bind(Binder& bind) override {
    bind("label", label);
    bind("speed", speed);
    bind("onDone", onDone);
    bind("OnPick", &Picker::OnPick);
  }
  void OnPick(int index) { picked = index; }

  Ref<Node> label;
  float speed = 1;
  Handler onDone;
  // Not bound, so only OnPick changes it; -1 tells a handler that never ran from one that passed
  // index 0.
  int picked = -1;
};
TOVIK_COMPONENT(Picker);

void DefineCard() {
  Template::Define("sample_kit", R"x(
    <Templates>
      <Style id="sampleQuick" speed="9" alpha="0.5"/>
      <Piece id="SampleCard" size="100 40" done="">
        <Picker size="$size" onDone="$done">
          <Node name="inner"><Node name="label" pos="$(size.x / 2 - 10) 0"/></Node>
          <Node name="mark" if="$done"/>
          <Children/>
        </Picker>
      </Piece>
    </Templates>)x");
}

TEST(Template, PiecesExpandAndKeepTheirNamesToThemselves) {
  DefineCard();
  const Ref<Node> root = Template::FromText(R"x(
    <Picker>
      <SampleCard name="plain"><Set target="label" rot="45"/></SampleCard>
      <Repeat count="2">
        <SampleCard name="card$n" size="200 40" done="OnPick($i)" style="sampleQuick" alpha="0.7">
          <Node><Node><Node name="label" tag="outer"/></Node></Node>
        </SampleCard>
      </Repeat>
    </Picker>)x")
                             .Instantiate();

  const Ref<Picker> card = root->Find("card2")->Get<Picker>();
  // Both ways the names stay apart: the outer Picker skips the labels inside the cards, and the
  // card skips the one handed to it as a child, though that ends up beneath it too.
  EXPECT_EQ(root->Get<Picker>()->label->tag, "outer");
  // The size given at the use, 200 40, replaces the default 100 40, hence 200 / 2 - 10 = 90.
  EXPECT_EQ(card->label->LocalPosition().x, 90);
  EXPECT_EQ(card->speed, 9);
  // The style sets alpha to 0.5, but an attribute written at the use wins over it.
  EXPECT_EQ(card->node->Alpha(), 0.7f);
  EXPECT_EQ(root->FindDeep("plain/label")->Rotation().z, 45);
  // The plain card passes no done, so the node with if="$done" is left out.
  EXPECT_FALSE(root->Find("plain/mark"));
  card->onDone();
  // $n counts from 1 and $i from 0, so card2 carries OnPick(1).
  EXPECT_EQ(card->picked, 1);
}

TEST(Template, ACloneHasThePresentPlacementAndItsOwnBindings) {
  DefineCard();
  const Ref<Node> original = Template::FromText(R"(<SampleCard speed="3"/>)").Instantiate();
  original->Get<Picker>()->label->SetLocalY(7);

  const Ref<Picker> copy = original->Clone()->Get<Picker>();
  // Fails if the copied component still points at the label of the original.
  EXPECT_TRUE(copy->label->IsInside(copy->node));
  EXPECT_EQ(copy->label->LocalPosition().y, 7);
  EXPECT_EQ(copy->speed, 3);
}

TEST(Template, MistakesAreRecordedWithTheirLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<Nonesuch/>", "Nonesuch"},
      {R"(<Node colour="red"/>)", "unknown attribute colour"},
      {R"(<Node pos="1 two"/>)", "not a number"},
      {R"(<Node name="$missing"/>)", "unknown $missing"},
      {"<Picker/>", "no node named \"label\""},
      {"<Node></Nod>", "mismatch"},
  };
  for (const auto& [line, problem] : cases) {
    Template::FromText(fmt::format("<Node>\n{}\n</Node>", line)).Instantiate();
    EXPECT_THAT(Errors::Take(), Contains(AllOf(HasSubstr(".xml:2"), HasSubstr(problem)))) << line;
  }
  // In a document of definitions, those of the document itself as it is read, and those inside a definition, which is
  // read from the document only when it is first used, when it is.
  Template::Define("mistakes/definitions", R"(<Templates>
      <Node/>
      <Piece id="SampleTwice"/>
      <Piece id="SampleTwice"/>
      <Node id="sampleFirst"/>
      <Node id="sampleLater">
        <Node colour="red"/>
      </Node>
    </Templates>)");
  EXPECT_THAT(
      Errors::Take(),
      testing::ElementsAre("mistakes/definitions.xml:2: needs an id",
                           "mistakes/definitions.xml:4: SampleTwice is defined at mistakes/definitions.xml:3 already"));
  Template::Load("mistakes/sampleLater").Instantiate();
  EXPECT_THAT(Errors::Take(), Contains(AllOf(HasSubstr("definitions.xml:7"), HasSubstr("unknown attribute colour"))));
}

TEST(Template, EveryShippedTemplateBinds) {
  // Under a hidden node nothing is created, so this needs no running game.
  const Ref<Node> hidden = Node::Create("hidden");
  hidden->SetActive(false);
  for (const std::string& path : Template::AllPaths()) EXPECT_TRUE(Instantiate(path, hidden)) << path;
}

TEST(Assets, PathsMatchByTheirEndAndStayInsideTheRoot) {
  AssetIndex<int> index;
  index.Add("templates/board/items/bubble", 1);
  index.Add("effects/bubble", 2);
  // Case and differing leading folders are ignored as long as the end agrees.
  EXPECT_EQ(*index.Find("Skin3/prefabs/Items/Bubble"), 1);
  EXPECT_EQ(*index.Find("prefabs/effects/bubble"), 2);
  // Both entries end in bubble, so the bare name is ambiguous and finds nothing.
  EXPECT_EQ(index.Find("bubble"), nullptr);

  EXPECT_TRUE(Assets::Locate("Configs/Settings.json"));
  for (const auto* path : {"../bin/tovik-tests", "configs/../../bin/tovik-tests", "/proc/self/exe"}) {
    EXPECT_FALSE(Assets::Locate(path)) << path;
  }
}

}  // namespace
}  // namespace tovik
