// Whole notes: our samples, held against the schema's elements, and documents that other software issued.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/decimal.h"
#include "base/text.h"
#include "nfe/sample_notes.h"
#include "nfe/xml/written_note.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

using test::NoteOf;
using test::XmlOf;
using testing::IsEmpty;

// The clock is a member, so it is in place before the body of each test runs and until it ends.
class SampleNoteTest : public testing::TestWithParam<test::SampleNote> {
  test::FakeClock clock_;
};

TEST_P(SampleNoteTest, DrawsNoAlert) { EXPECT_THAT(WrittenNote(GetParam().note).alerts, IsEmpty()); }

// Two written texts are compared, not two notes: a field that the reader drops is missing from the
// second text. A field that the writer never wrote would pass unnoticed here.
TEST_P(SampleNoteTest, SurvivesARoundTripInEveryLayout) {
  for (const LayoutVersion layout : {kLayout200, kLayout300, kLayout310, kLayout400}) {
    TNFe note = GetParam().note;
    note.infNFe.Versao = layout;
    if (layout == kLayout200) note.Dest.IM.clear();  // Written in any layout, but this one has no such field to read.
    const std::string xml = XmlOf(note);
    EXPECT_EQ(XmlOf(NoteOf(xml)), xml) << layout.ToString();
  }
}

// The empty first argument gives the suite no prefix. The last one names each test after its
// sample, so sample names must be unique and made of letters, digits and underscores, as
// GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, SampleNoteTest, testing::ValuesIn(test::SampleNotes()),
                         [](const auto& sample) { return sample.param.name; });

/// The "parent/child" pairs that the schema has below an element.
class SchemaPairs {
 public:
  // Both files are read before anything is collected, since an element of one may have a type that
  // the other defines.
  SchemaPairs() {
    for (const char* file : {"NFe/leiauteNFe_v4.00.xsd", "NFe/DFeTiposBasicos_v1.00.xsd"}) {
      schemas_.emplace_back().LoadFromFile(test::PublishedSchema(file));
      for (const TZUZeXmlNode type : schemas_.back().Root().FindAll("complexType"))
        types_[type.Attribute("name")] = type;
    }
    // at() throws when the type is missing. An empty set of pairs would let the test below pass
    // without checking anything.
    Collect("NFe", types_.at("TNFe"));
  }

  std::set<std::string> pairs;

 private:
  // Parts that are not elements, such as sequence and choice, are walked under the same parent, so
  // all branches of a choice are collected. An element without a name, as one that points
  // elsewhere by ref, is passed over. A type that contained itself would never end.
  void Collect(const std::string& parent, TZUZeXmlNode definition) {
    for (const TZUZeXmlNode part : ChildElements(definition)) {
      const std::string name = part.Attribute("name");
      if (part.Name() != "element") {
        Collect(parent, part);
      } else if (!name.empty()) {
        pairs.insert(parent + "/" + name);
        // An element with a named complex type goes on in that type; another one goes on in its
        // own content, which yields no pairs when it is simple.
        const auto type = types_.find(part.Attribute("type"));
        Collect(name, type == types_.end() ? part : type->second);
      }
    }
  }

  std::vector<TZUZeXmlDocument> schemas_;
  std::map<std::string, TZUZeXmlNode> types_;
};

// The set is changed in place, so that one sample after another thins it out. A pair knows just
// its direct parent: the same parent and child names in two places count as one.
void ErasePairs(TZUZeXmlNode parent, std::set<std::string>& pairs) {
  for (const TZUZeXmlNode child : ChildElements(parent)) {
    pairs.erase(std::string(parent.Name()).append("/").append(child.Name()));
    ErasePairs(child, pairs);
  }
}

using NFeLayout = test::PublishedFilesTest;

TEST_F(NFeLayout, TheSamplesFillEveryElementOfTheSchema) {
  std::set<std::string> unused = SchemaPairs().pairs;
  for (test::SampleNote& sample : test::SampleNotes()) {
    // The writer is used directly because the CSRT and its number are set on it and not on the
    // note. Without them their elements would remain in the set.
    TNFeXmlWriter writer(sample.note);
    writer.IdCSRT = 1;
    writer.CSRT = "secret";
    writer.GerarXml();
    ErasePairs(writer.Document.Root(), unused);
  }
  // What is left prints as parent/child, which names the elements that a sample still has to fill.
  EXPECT_THAT(unused, IsEmpty());
}

/// Each attribute and simple element as "path=value", in document order, without what the writer may change: accents,
/// runs of blanks, trailing decimal zeros, and amounts that are zero.
void Flatten(TZUZeXmlNode element, const std::string& parent, std::vector<std::string>& values) {
  const std::string path = parent + "/" + std::string(element.Name());
  // The set sorts the attributes, so their order in the document makes no difference.
  std::set<std::string> attributes;
  for (const TZUZeXmlAttribute& attribute : element.Attributes())
    attributes.insert(path + "@" + attribute.Name + "=" + attribute.Content);
  values.insert(values.end(), attributes.begin(), attributes.end());

  const TZUZeXmlNodeArray children = ChildElements(element);
  for (const TZUZeXmlNode child : children) Flatten(child, path, values);
  // An element with children has no value of its own; an empty one without children still counts,
  // as "path=".
  if (!children.empty()) return;
  std::string text = RemoverEspacosDuplos(TiraAcentos(Trim(element.Content())));
  // Amounts are known by a name starting with v, p or q, or by a point in the text. So vBC=100.00
  // becomes 100 and a zero amount is dropped, while a number such as nGuia=000123 keeps its zeros.
  const bool is_amount = Contains("vpq", element.Name().substr(0, 1)) || Contains(text, ".");
  if (const auto number = ParseDouble(text); number && is_amount) {
    if (*number == 0) return;
    text = FormatShortest(*number);
  }
  values.push_back(path + "=" + text);
}

std::vector<std::string> ValuesOf(const std::string& xml) {
  TZUZeXmlDocument document;
  document.LoadFromXml(xml);
  std::vector<std::string> values;
  Flatten(document.Root(), "", values);
  return values;
}

/// The entries of `from` that do not come in `to`; the path is cut to its last step.
std::vector<std::string> Lost(const std::vector<std::string>& from, std::vector<std::string> to) {
  std::vector<std::string> lost;
  for (const std::string& value : from) {
    if (const auto found = std::ranges::find(to, value); found != to.end()) {
      to.erase(found);
    } else {
      // The search for the slash runs backwards from the first equals sign, so a slash within the
      // value does no harm: "/NFe/infNFe/ide/cDV=9" is cut to "cDV=9".
      lost.push_back(value.substr(value.rfind('/', value.find('=')) + 1));
    }
  }
  return lost;
}

// Each document is compared in both directions, so a changed value appears twice: the old one as
// lost and the new one as added.
TEST_F(NFeLayout, NotesOfOtherSoftwareKeepEveryElementAndValue) {
  const struct {
    const char* file;
    std::vector<std::string> lost;
    std::vector<std::string> added;
  } cases[] = {
      // Anonymising left keys and check digits that do not fit the fields; the writer computes them anew.
      {"26180875335849000115550010000016871192213331-nfe.xml",
       {"cDV=9", "infProt@Id=ID26180875335849000115550010000016871192213331"},
       {"cDV=1"}},
      {"35180834128745000152550010000476121675985748-nfe.xml", {}, {}},
      {"41170706117473000150550010000463202612756525-procNFe.xml",
       {"infNFe@Id=NFe41170706117473000150550010000463202612756525",
        "Reference@URI=#NFei41170706117473000150550010000463202612756525"},
       {"infNFe@Id=NFe41170706117473000150550010000463201612756527",
        "Reference@URI=#NFe41170706117473000150550010000463201612756527"}},
      {"nfe_reforma_tributaria.xml",
       {"infNFe@Id=NFe15231207933914000154550010006643501427015088", "dhEmi=2025-07-01T10:00:01-00:00",
        "dhSaiEnt=2025-07-01T10:00:02-00:00", "cDV=8",
        "Reference@URI=#NFe15231207933914000154550010006643501427015088"},
       {"infNFe@Id=NFe15250700127786000102550010006643501427015081", "dhEmi=2025-07-01T10:00:01+00:00",
        "dhSaiEnt=2025-07-01T10:00:02+00:00", "cDV=1", "cPais=1058",
        "Reference@URI=#NFe15250700127786000102550010006643501427015081"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.file);
    const std::string original = platform::ReadFile(test::PublishedDocument(std::string("nfe/") + each.file));
    const std::string written = XmlOf(NoteOf(original));
    EXPECT_EQ(Lost(ValuesOf(original), ValuesOf(written)), each.lost);
    EXPECT_EQ(Lost(ValuesOf(written), ValuesOf(original)), each.added);
    // Whatever the first writing changed must then be stable: reading and writing the result again
    // gives the same text.
    EXPECT_EQ(XmlOf(NoteOf(written)), written);
  }
}

}  // namespace
}  // namespace zarvo::nfe
