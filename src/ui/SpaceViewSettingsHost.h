#pragma once
// What the space view-settings window asks of the windows around it: the navigator held
// while it is open, and the drawing made square. The program answers; tests record.
class SpaceViewSettingsHost {
 public:
  virtual ~SpaceViewSettingsHost() = default;

  virtual void EnableNavigator(bool enable) = 0;
  // The graph window made to hold a square drawing of the side.
  virtual void SetSquareDrawing(int side) = 0;
};
