#pragma once
// What the navigator window asks of the windows beside it: the parameter panel, the view
// settings and the label editor. Its list logic asks through NavigatorHost, which the
// navigator answers itself. The program answers; tests record.
class NavigatorWindowHost {
 public:
  virtual ~NavigatorWindowHost() = default;

  // --- the parameter panel ---
  // The parameters in use, shown.
  virtual void ShowParameterPanel() = 0;
  // Shown at its normal size (not minimised), as it is.
  virtual void RestoreParameterPanel() = 0;
  virtual void HideParameterPanel() = 0;
  // After entries were dropped: an open panel lists the parameters still in use, or closes.
  virtual void RefreshParametersInUse() = 0;
  // Shown in interval mode.
  virtual void ShowIntervalPanel() = 0;

  // --- the view settings, opened at (left, top) ---
  virtual void ShowPlaneViewSettings(int left, int top) = 0;
  virtual void ShowSpaceViewSettings(int left, int top) = 0;
  // The plane's closed while it is open (its bounds applied as at any close).
  virtual void CloseViewSettings() = 0;

  // The label editor shown (a document without labels gets one).
  virtual void ShowLabelEditor() = 0;
};
