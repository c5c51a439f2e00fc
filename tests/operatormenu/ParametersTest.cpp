// The parameters screen "parametros" built by its real builder over a store on a file: the texts
// it fills, the sliders' derived texts, what N stores (all of it in one frame, or nothing when an
// input is unreadable, naming it), and what Y reloads (the first snapshot's ceilings).
#include <gtest/gtest.h>

#include <string>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptParametros.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/InputField.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "store/Database.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"

namespace operatormenu_test {
namespace {

using engine::Key;
using engine::PlayerPrefs;
namespace om = operator_menu;

// Loads the parameters screen on its own over a prepared store, edits its fields and sliders, and
// compares what is shown with what is stored. SetUp writes its values before Open, because the
// screen fills its fields as it starts. Edits stay on the screen until a save, so each test reads
// the store back through Database or PlayerPrefs to see what really arrived.
class Parameters : public OperatorMenuTest {
 protected:
  void SetUp() override {
    OperatorMenuTest::SetUp();
    Database db;
    // Index 0 is the pool the screen calls Acum1: 321.5 here appears as "321,50" in TextAcum1Atu.
    db.SetAcumulado(0, 321.5);
    db.SetAcum2Max(1000);
    PlayerPrefs::SetString(kSigla, "AB1234");
    PlayerPrefs::CommitFrame();
  }
  // The scene is loaded at once, but its texts are read only after one frame has let the
  // components start.
  void Open() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(om::kSceneParametros));
    Step();
  }
  static engine::Slider* SliderOf(const char* name) { return Object(name)->GetComponent<engine::Slider>(); }
  static std::string FieldText(const std::string& name) {
    return Object(name)->GetComponent<engine::InputField>()->text();
  }
};

TEST_F(Parameters, TheScreenShowsTheStoredParameters) {
  Open();
  EXPECT_EQ(Variaveis::curScene, Variaveis::paramScene) << "the game below takes no key";
  EXPECT_EQ(TextOf("TextSigla"), "AB1234");
  // SetUp stores no target, so 40 is the default. TextRet shows 100 minus the slider: 40 gives
  // 60%, and 39 gives 61%.
  EXPECT_EQ(SliderOf("slDificul")->value(), 40);
  EXPECT_EQ(TextOf("TextRet"), "60%");
  EXPECT_EQ(TextOf("TextPerAcu"), "5,00");
  EXPECT_EQ(FieldText("TextAcum1Atu"), "321,50");
  EXPECT_EQ(FieldText("TextAcum1Min"), "100000,00");
  EXPECT_EQ(FieldText("TextAcum2Max"), "1000,00");
  EXPECT_EQ(FieldText("TextAcum3Max"), "1500,00");
}

TEST_F(Parameters, MovingTheContributionSliderUpdatesItsTextAndStoresNothing) {
  Open();
  // 7.25 has an exact float form, so the stored double can be compared for equality after the
  // save.
  SliderOf("sldPer")->SetValue(7.25f);
  EXPECT_EQ(TextOf("TextPerAcu"), "7,25");
  Press(Key::Left);
  EXPECT_EQ(TextOf("TextRet"), "61%") << "Left lowers the target by one";
  // Asks for the keys themselves, since reading a value could return a default and hide whether
  // anything was written.
  EXPECT_FALSE(PlayerPrefs::HasKey(kAcuPor));
  EXPECT_FALSE(PlayerPrefs::HasKey(kDificul));
  Press(Key::N);
  EXPECT_EQ(Database().AcuPor(), 7.25);
  EXPECT_EQ(Database().Dificul(), 39);
  EXPECT_TRUE(Logged("NOVA DIFICULDADE: 39"));
  EXPECT_EQ(TextOf("TextAviso"), "PARÂMETROS GRAVADOS");
}

TEST_F(Parameters, SavingTheSameTargetWritesNothingForIt) {
  // The stored target equals the slider's opening value, so the save finds no change and logs no
  // new target.
  PlayerPrefs::SetInt(kDificul, 40);
  Open();
  Tap("Salva");
  EXPECT_FALSE(Logged("NOVA DIFICULDADE"));
  EXPECT_EQ(Database().Dificul(), 40);
  EXPECT_EQ(Database().GetAcumulado(0), 321.5) << "the pools are stored";
}

TEST_F(Parameters, AllValuesAreStoredInTheSameFrame) {
  Open();
  Type("TextAcum1Atu", "400,75");
  // Whole numbers need no decimal part, and a comma is the decimal mark: "2500,5" is stored as
  // 2500.5.
  Type("TextAcum2Min", "800");
  Type("TextAcum3Max", "2500,5");
  Press(Key::N);
  Database db;
  db.GetAdmin();
  EXPECT_EQ(db.GetAcumulado(0), 400.75);
  EXPECT_EQ(db.acum2ini, 800);
  EXPECT_EQ(db.acum3max, 2500.5);
  // Reopened from the file, as after a crash right after the save.
  ReopenStore();
  // acum3max is a member filled by GetAdmin; without this second call the check would see the
  // value read before the store was reopened.
  db.GetAdmin();
  EXPECT_EQ(db.GetAcumulado(0), 400.75);
  EXPECT_EQ(db.acum3max, 2500.5);
}

TEST_F(Parameters, AnUnreadableInputStoresNothingAndIsNamed) {
  struct Case {
    const char* field;
    const char* text;
    const char* named;
  };
  // An empty text, a comma without digits and a negative number, each in a different pool.
  const Case cases[] = {{"TextAcum3Max", "", "ACUMULADO 3 MÁXIMO"},
                        {"TextAcum2Atu", ",", "ACUMULADO 2 ATUAL"},
                        {"TextAcum1Min", "-5", "ACUMULADO 1 INICIAL"}};
  for (const Case& c : cases) {
    Open();
    // A valid value in an earlier field: a save that wrote field by field would leave 999 in the
    // store before it met the bad one.
    Type("TextAcum1Atu", "999");  // before the bad input in the order of the save
    SliderOf("slDificul")->SetValue(70);
    Type(c.field, c.text);
    Press(Key::N);
    EXPECT_EQ(TextOf("TextAviso"), std::string("VALOR INVÁLIDO EM ") + c.named + ": NADA FOI GRAVADO") << c.field;
    EXPECT_EQ(Database().GetAcumulado(0), 321.5) << c.field << ": nothing stored";
    EXPECT_FALSE(PlayerPrefs::HasKey(kDificul)) << c.field;
    // Takes the screen down so that the next case opens on the stored values, not on this one's
    // edits.
    engine::SceneManager::UnloadAll();
  }
}

// Y treats the two kinds of value differently. The pool typed as 1 goes back to the stored 321.5,
// while the ceiling goes back to the 1000 read at opening, although 4444 has been saved since.
TEST_F(Parameters, YRestoresTheStoredPoolButTheCeilingsOfTheFirstSnapshot) {
  Open();
  Type("TextAcum1Atu", "1");
  Press(Key::Y);
  EXPECT_EQ(FieldText("TextAcum1Atu"), "321,50") << "the stored pool";
  Type("TextAcum2Max", "4444");
  Press(Key::N);
  // The fallback of 0 makes sure that 4444 can come only from the store.
  EXPECT_EQ(Database().GetDouble("Acum2Max", 0), 4444);
  Press(Key::Y);
  EXPECT_EQ(FieldText("TextAcum2Max"), "1000,00") << "the ceiling stored when the screen opened";
}

TEST_F(Parameters, BLeavesToTheGame) {
  Open();
  Press(Key::B);
  UntilClosed(om::kSceneParametros);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
}

}  // namespace
}  // namespace operatormenu_test
