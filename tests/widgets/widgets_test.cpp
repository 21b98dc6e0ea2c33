#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/widgets/test_dialog.h"
#include "widgets/arrow_pair.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/line_edit.h"
#include "widgets/list_box.h"
#include "widgets/list_view.h"
#include "widgets/picture_button.h"
#include "widgets/push_button.h"
#include "widgets/style.h"

namespace vlm {
namespace {

using testing::Click;
using testing::ClickWith;
using testing::Key;
using testing::MouseButton;
using testing::TestDialog;
using testing::Text;

// Dialog (100, 50): a widget at dialog (16, 24) is clicked at surface (116 + dx, 74 + dy).

TEST(FlatCheckBox, PressFlipsThenClicksIfItsSoundIsOnThenRunsTheHandler) {
  for (bool sound : {true, false}) {
    TestDialog dialog;
    FlatCheckBox box({16, 24, 97, 19}, "Sound");
    dialog.Add(box);
    std::vector<std::string> calls;
    box.SetClickSound(sound);
    box.SetKlikPlayer([&] { calls.push_back("klik"); });
    box.OnClick([&] { calls.push_back(box.Checked() ? "handler:on" : "handler:off"); });

    dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 120, 80));
    EXPECT_TRUE(box.Checked());
    dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 120, 80));
    dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 120, 80, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(box.Checked());  // only the left button flips
    Click(dialog, 120, 80);
    EXPECT_FALSE(box.Checked());
    if (sound) {
      EXPECT_THAT(calls, ::testing::ElementsAre("klik", "handler:on", "klik", "handler:off"));
    } else {
      EXPECT_THAT(calls, ::testing::ElementsAre("handler:on", "handler:off"));
    }
  }
}

TEST(FlatCheckBox, IsNotATabStop) {
  TestDialog dialog;
  FlatCheckBox box({16, 24, 97, 19}, "Sound");
  PushButton ok({80, 184, 75, 25}, "OK", kResultOk);
  dialog.Add(box);
  dialog.Add(ok);
  dialog.OnShow();
  EXPECT_EQ(dialog.FocusedWidget(), &ok);
  dialog.HandleEvent(Key(SDLK_TAB));
  EXPECT_EQ(dialog.FocusedWidget(), &ok);
  Click(dialog, 120, 80);  // a click does not take the focus either
  EXPECT_EQ(dialog.FocusedWidget(), &ok);
}

TEST(PushButton, ClosesWithItsResultUnlessTheHandlerWithholdsIt) {
  const struct {
    int result;
    bool handlerAllows;
    bool closes;
  } cases[] = {{kResultOk, true, true}, {kResultOk, false, false}, {kResultNone, true, false}};
  for (const auto& c : cases) {
    TestDialog dialog;
    PushButton button({144, 192, 75, 25}, "Next >>", c.result);
    dialog.Add(button);
    int runs = 0;
    button.OnClick([&] {
      ++runs;
      return c.handlerAllows;
    });
    Click(dialog, 250, 250);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialog.Closed(), c.closes);
    if (c.closes) {
      EXPECT_EQ(dialog.Result(), c.result);
    }
  }
}

TEST(PushButton, ClickNeedsPressAndReleaseOnItAndAnEnabledButton) {
  TestDialog dialog;
  PushButton button({144, 192, 75, 25}, "OK", kResultOk);
  dialog.Add(button);
  EXPECT_EQ(dialog.CursorAt(250, 250), Cursor::Hand);
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 250, 250));
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // released elsewhere
  EXPECT_FALSE(dialog.Closed());
  button.SetEnabled(false);
  Click(dialog, 250, 250);
  EXPECT_FALSE(dialog.Closed());
  button.SetEnabled(true);
  dialog.SetFocus(&button);
  dialog.HandleEvent(Key(SDLK_SPACE));
  EXPECT_TRUE(dialog.Closed());
}

// A picture button that closed its dialog on the press left the release to the page behind,
// which took it for a click on whatever lay under the button.
TEST(PictureButton, RunsOnReleaseOverItAfterAPressOnIt) {
  TestDialog dialog;
  PictureButton button({98, 142, 70, 30});
  int clicks = 0;
  button.OnClick([&] { ++clicks; });
  dialog.Add(button);
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 220, 200));
  EXPECT_EQ(clicks, 0);
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 220, 200));
  EXPECT_EQ(clicks, 1);
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 220, 200));
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));    // released elsewhere
  dialog.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 220, 200));  // a release without a press
  EXPECT_EQ(clicks, 1);
}

TEST(PushButton, HighlightsWhileTheMouseIsOverIt) {
  TestDialog dialog;
  PushButton button({144, 192, 75, 25}, "OK", kResultOk);
  dialog.Add(button);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 250;
  move.motion.y = 250;
  dialog.HandleEvent(move);
  EXPECT_TRUE(button.Hovered());
  move.motion.x = 110;
  dialog.HandleEvent(move);
  EXPECT_FALSE(button.Hovered());

  move.motion.x = 250;  // clicked while lit: the next opening shows it dark until the mouse moves
  dialog.HandleEvent(move);
  Click(dialog, 250, 250);
  ASSERT_TRUE(dialog.Closed());
  dialog.Reopen();
  dialog.OnShow();
  EXPECT_FALSE(button.Hovered());
}

TEST(PushButton, CaptionStaysInsideItsRim) {
  const struct {
    const char* caption;
    bool keepsDialogSize;
  } cases[] = {{"OK", true}, {"Next >>", true}, {"New player", true}, {"Delete player", false}};
  for (const auto& c : cases) {
    const PushButton button({144, 88, 75, 25}, c.caption);
    const TextStyle lettering = button.CaptionStyle();
    EXPECT_LE(TextWidth(c.caption, lettering) + 1, 75 - 2 * 4) << c.caption;  // + its shadow
    EXPECT_EQ(lettering.px == style::kDialogText.px, c.keepsDialogSize) << c.caption;
  }
}

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.Add(list);
    for (const char* name : {"Eve", "bob", "Ann", "Dan", "Cleo"}) list.Add(name);
  }
  // Surface point of row r (no scrolling).
  void ClickRow(int r) { Click(dialog, 120, 52 + 32 + r * 13 + 6); }
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < list.Count(); ++i) {
      if (list.Selected(i)) rows.push_back(i);
    }
    return rows;
  }
  TestDialog dialog;
  ListBox list{{8, 32, 144, 177}, ListBox::Selection::Extended, true};
};

TEST_F(ListBoxTest, SortsRowsOnInsertionIgnoringCase) {
  EXPECT_THAT(list.Rows(), ::testing::ElementsAre("Ann", "bob", "Cleo", "Dan", "Eve"));
}

TEST_F(ListBoxTest, CtrlAddsAndShiftSelectsARun) {
  ClickRow(1);
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(1));
  ClickWith(dialog, SDLK_LCTRL, 120, 52 + 32 + 3 * 13 + 6);
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(1, 3));
  EXPECT_EQ(list.Current(), 3);
  ClickWith(dialog, SDLK_LCTRL, 120, 52 + 32 + 1 * 13 + 6);  // Ctrl again removes
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(3));
  ClickWith(dialog, SDLK_LSHIFT, 120, 52 + 32 + 0 * 13 + 6);  // run from the last Ctrl click
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(0, 1));
  ClickRow(4);  // a plain click starts over
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(4));
  ClickWith(dialog, SDLK_RSHIFT, 120, 52 + 32 + 2 * 13 + 6);
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(2, 3, 4));
}

TEST_F(ListBoxTest, CurrentRowAndSelectionAreApartWhenSetByTheProgram) {
  list.SetCurrent(2);
  EXPECT_THAT(SelectedRows(), ::testing::IsEmpty());
  list.SetSelected(4, true);
  EXPECT_EQ(list.Current(), 2);
  list.Delete(0);  // rows below move up with their marks
  EXPECT_EQ(list.Current(), 1);
  EXPECT_THAT(SelectedRows(), ::testing::ElementsAre(3));
  list.Delete(3);
  list.Delete(2);
  list.Delete(1);
  EXPECT_EQ(list.Current(), 0);
  list.Delete(0);
  EXPECT_EQ(list.Current(), -1);
  EXPECT_EQ(list.FirstSelected(), -1);
}

TEST_F(ListBoxTest, SingleSelectionKeepsOneRow) {
  TestDialog single;
  ListBox players({16, 48, 97, 137}, ListBox::Selection::Single, false);
  single.Add(players);
  for (const char* name : {"Cleo", "Ann", "Bob"}) players.Add(name);
  EXPECT_THAT(players.Rows(), ::testing::ElementsAre("Cleo", "Ann", "Bob"));
  int clicks = 0;
  players.OnClick([&] { ++clicks; });
  ClickWith(single, SDLK_LCTRL, 120, 50 + 49 + 13 + 6);
  ClickWith(single, SDLK_LCTRL, 120, 50 + 49 + 2 * 13 + 6);
  EXPECT_EQ(players.ItemIndex(), 2);
  EXPECT_EQ(players.SelectedCount(), 1);
  single.SetFocus(&players);
  single.HandleEvent(Key(SDLK_UP));
  EXPECT_EQ(players.ItemIndex(), 1);
  EXPECT_EQ(clicks, 3);
}

TEST_F(ListBoxTest, OverflowingRowsScrollByWheelKeysAndBar) {
  for (int i = 0; i < 20; ++i) list.Add("Z" + std::to_string(10 + i));  // 25 rows, 13 fit
  EXPECT_TRUE(list.ScrollBarShown());
  EXPECT_EQ(list.VisibleRows(), 13);
  list.MouseWheel(1);
  EXPECT_EQ(list.TopRow(), 3);
  list.MouseWheel(100);
  EXPECT_EQ(list.TopRow(), 12);  // no further than the last whole page
  dialog.SetFocus(&list);
  dialog.HandleEvent(Key(SDLK_HOME));
  EXPECT_EQ(list.TopRow(), 0);
  dialog.HandleEvent(Key(SDLK_END));
  EXPECT_EQ(list.Current(), 24);
  EXPECT_EQ(list.TopRow(), 12);
  // The bar's up arrow, at the list's top-right corner inside its border.
  Click(dialog, 100 + 8 + 144 - 8, 50 + 32 + 5);
  EXPECT_EQ(list.TopRow(), 11);
  ClickRow(0);  // the rows under the pointer are those from the top row on
  EXPECT_EQ(list.Current(), 11);
}

TEST(LineEdit, TypingStopsAtTheLengthLimit) {
  TestDialog dialog;
  LineEdit name({24, 68, 185, 21}, "Player", 30);
  dialog.Add(name);
  dialog.OnShow();
  ASSERT_EQ(dialog.FocusedWidget(), &name);
  EXPECT_EQ(name.SelectionLength(), 6u);  // focus by opening selects all
  dialog.HandleEvent(Text("abcdefghijklmnopqrstuvwxyz0123"));
  EXPECT_EQ(name.Text(), "abcdefghijklmnopqrstuvwxyz0123");
  dialog.HandleEvent(Text("!"));  // a 31st character cannot be typed
  EXPECT_EQ(name.Text().size(), 30u);
  dialog.HandleEvent(Key(SDLK_BACKSPACE));
  dialog.HandleEvent(Text("é!"));  // characters, not bytes, count
  EXPECT_EQ(name.Text(), "abcdefghijklmnopqrstuvwxyz012é");
  EXPECT_EQ(Utf8Length(name.Text()), 30u);
}

TEST(LineEdit, CaretAndSelectionEditing) {
  TestDialog dialog;
  LineEdit name({24, 68, 185, 21}, "Player", 30);
  dialog.Add(name);
  dialog.SetFocus(&name);
  dialog.HandleEvent(Key(SDLK_END));
  dialog.HandleEvent(Key(SDLK_LEFT, SDL_KEYDOWN, KMOD_SHIFT));
  dialog.HandleEvent(Key(SDLK_LEFT, SDL_KEYDOWN, KMOD_SHIFT));
  EXPECT_EQ(name.SelectionStart(), 4u);
  EXPECT_EQ(name.SelectionLength(), 2u);
  dialog.HandleEvent(Text("x"));
  EXPECT_EQ(name.Text(), "Playx");
  dialog.HandleEvent(Key(SDLK_HOME));
  dialog.HandleEvent(Key(SDLK_DELETE));
  EXPECT_EQ(name.Text(), "layx");
  EXPECT_EQ(name.Caret(), 0u);
  dialog.HandleEvent(Text("\t\n"));  // control characters are not typed
  EXPECT_EQ(name.Text(), "layx");
}

TEST(Dialog, EnterTheFocusedWidgetHasNoUseForGoesToTheDefaultButton) {
  TestDialog dialog;
  LineEdit name({24, 68, 185, 21}, "Player", 30);
  PushButton cancel({16, 184, 75, 25}, "Cancel", kResultCancel);
  PushButton create({144, 184, 75, 25}, "Create", kResultOk);
  dialog.Add(name);
  dialog.Add(cancel);
  dialog.Add(create);
  dialog.SetDefaultWidget(&create);
  dialog.SetFocus(&cancel);  // a focused button takes Enter itself
  dialog.HandleEvent(Key(SDLK_RETURN));
  EXPECT_EQ(dialog.Result(), kResultCancel);

  dialog.Reopen();
  dialog.SetFocus(&name);
  create.SetEnabled(false);  // a disabled default does nothing
  dialog.HandleEvent(Key(SDLK_RETURN));
  EXPECT_FALSE(dialog.Closed());
  create.SetEnabled(true);
  dialog.HandleEvent(Key(SDLK_KP_ENTER));
  EXPECT_EQ(dialog.Result(), kResultOk);
}

TEST(ArrowPair, LeftHalfStepsDownRightHalfUp) {
  TestDialog dialog;
  ArrowPair arrows({64, 160, 113, 17});
  dialog.Add(arrows);
  std::vector<int> steps;
  arrows.OnStep([&](int step) { steps.push_back(step); });
  Click(dialog, 100 + 64 + 10, 50 + 165);
  Click(dialog, 100 + 64 + 100, 50 + 165);
  EXPECT_THAT(steps, ::testing::ElementsAre(-1, 1));
}

TEST(DropDown, PressOpensTheListAndAnItemChoosesAndCloses) {
  TestDialog dialog;
  DropDown players({20, 40, 60, 21});
  dialog.Add(players);
  players.SetItems({"2", "3", "4"});
  players.SetItemIndex(0);
  int changes = 0;
  players.OnChange([&] { ++changes; });
  Click(dialog, 130, 100);  // the box (dialog 30, 50)
  ASSERT_TRUE(players.Open());
  // Items lie under the box: item 2 at dialog y 61 + 1 + 2 * 15.
  Click(dialog, 130, 50 + 61 + 1 + 2 * 15 + 5);
  EXPECT_FALSE(players.Open());
  EXPECT_EQ(players.Text(), "4");
  EXPECT_EQ(changes, 1);
  Click(dialog, 130, 100);
  Click(dialog, 300, 270);  // a press elsewhere only closes the list
  EXPECT_FALSE(players.Open());
  EXPECT_EQ(players.Text(), "4");
  EXPECT_EQ(changes, 1);
}

TEST(DropDown, AnOpenListBelowTheDialogsEdgeIsDrawnWholeAndChoosable) {
  TestDialog dialog;  // bottom edge at surface y 290
  DropDown players({20, 225, 60, 21});
  dialog.Add(players);
  players.SetItems({"2", "3", "4"});
  players.SetItemIndex(0);
  Click(dialog, 130, 50 + 230);
  ASSERT_TRUE(players.Open());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_FillRect(surface, nullptr, 0);
  dialog.Draw(surface);
  // Inside the last item, which lies wholly below the dialog: the list's light ground.
  const int y = 50 + 246 + 1 + 2 * 15 + 12;
  const Uint16 pixel = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(surface->pixels) +
                                                       y * surface->pitch)[100 + 20 + 55];
  const SDL_Color ground = style::kParchmentLight;
  EXPECT_EQ(pixel, SDL_MapRGB(surface->format, ground.r, ground.g, ground.b));
  SDL_FreeSurface(surface);
  Click(dialog, 130, y);
  EXPECT_EQ(players.Text(), "4");
}

TEST(ListView, PressSelectsAWholeRowAndBelowTheRowsNone) {
  TestDialog dialog;
  ListView sessions({10, 10, 200, 120}, {{"Players", 51}, {"Session name", 100}});
  dialog.Add(sessions);
  sessions.AddRow({"1/2", "Castle"});
  sessions.AddRow({"2/2", "Keep"});
  const int firstRowY = 50 + 10 + 1 + ListView::kHeaderHeight;
  Click(dialog, 200, firstRowY + ListView::kRowHeight + 3);
  EXPECT_EQ(sessions.Selected(), 1);
  EXPECT_EQ(sessions.Current(), 1);
  Click(dialog, 200, firstRowY - 5);  // the header selects nothing new
  EXPECT_EQ(sessions.Selected(), 1);
  Click(dialog, 200, firstRowY + 5 * ListView::kRowHeight);
  EXPECT_EQ(sessions.Selected(), -1);
  EXPECT_EQ(sessions.Current(), 1);
}

// The rows' clip was still set while the scroll bar was drawn, so a long session list showed
// no bar.
TEST(ListView, RowsThatOverflowShowTheScrollBar) {
  auto strip = [](int rows) {
    TestDialog dialog;
    ListView list({10, 10, 200, 120}, {{"Players", 51}, {"Session name", 100}});
    dialog.Add(list);
    for (int r = 0; r < rows; ++r) list.AddRow({"1/2", "Keep " + std::to_string(r)});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
    dialog.Draw(surface);
    // The column where the bar goes, below the header.
    std::vector<Uint16> pixels;
    const int x = 100 + 10 + 200 - 1 - ScrollBar::kWidth / 2;
    for (int y = 50 + 10 + 1 + ListView::kHeaderHeight; y < 50 + 10 + 119; ++y)
      pixels.push_back(reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(surface->pixels) +
                                                       y * surface->pitch)[x]);
    SDL_FreeSurface(surface);
    return pixels;
  };
  EXPECT_NE(strip(30), strip(2));
}

TEST(DialogTimer, RunsOnlyWhileStartedAndOncePerLateTick) {
  TestDialog dialog;
  int fired = 0;
  DialogTimer timer(500, [&] {
    ++fired;
    return true;
  });
  dialog.AddTimer(timer);
  dialog.Tick(0);
  timer.Start();
  dialog.Tick(10);  // arms: counts from here
  dialog.Tick(500);
  EXPECT_EQ(fired, 0);
  dialog.Tick(510);
  dialog.Tick(3000);  // late: fires once
  EXPECT_EQ(fired, 2);
  timer.Stop();
  dialog.Tick(9000);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace vlm
