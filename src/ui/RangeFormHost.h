#pragma once
// What the plane view-settings window asks of the windows around it: the navigator held
// while it is open, the parameter panel out of the way, and the graph window sized for
// "更新". The program answers; tests record.
class RangeFormHost {
 public:
  virtual ~RangeFormHost() = default;

  virtual void EnableNavigator(bool enable) = 0;
  // The navigator's menus follow the coordinate system.
  virtual void RefreshNavigatorMenus() = 0;
  // "終了" with the memo shown: the navigator lays it out again.
  virtual void LayoutNavigatorMemo() = 0;
  // Hidden while the window is open; shown again afterwards when its timer was busy.
  virtual void HideParameterPanel() = 0;
  virtual void ReshowParameterPanel() = 0;
  // The graph window made to hold a drawing of the size, left of the navigator.
  virtual void SetDrawingSize(int width, int height) = 0;
  virtual void RepaintGraph() = 0;
};
