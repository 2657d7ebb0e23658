#pragma once
/// The main window: the menu of commands, the preview of both strips over a checkerboard with
/// two zoom buttons, and the settings area whose tab pages host the setting panels.
/// The window holds the one live design as its own public fields (TDigitDesign), so the panels
/// write `Form_Main->DigitWidth` and ask `Form_Main` for the matching render.
/// Lifetime: the constructor sets Form_Main and then runs FormCreate (the design becomes live);
/// closing runs FormClose (the design is released and every later render does nothing).

#include "settings/DigitSettings.h"

#include <QMainWindow>

#include <array>

class QAction;
class QFileDialog;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class TCheckerboardImage;
class TFixedTabWidget;
class TFPImageBaseSetting;
class TFPImageFontSetting;
class TFPIndividualSetting;
class TStripImage;

class TForm_Main : public QMainWindow, public tallymint::TDigitDesign {
  Q_OBJECT
public:
  explicit TForm_Main(QWidget *parent = nullptr);
  ~TForm_Main() override;

  // --- Rendering. Each renders into the work strip(s) and copies the result into the
  // preview; while the design is not live it does nothing at all.
  void MakeDigitImageBase();
  void MakeDigitTextImage();
  void GenerateDigitImage();
  /// Renders that actually ran, per strip (GenerateDigitImage counts for both).
  int BaseRenderCount = 0;
  int TextRenderCount = 0;

  // --- Commands.
  /// Brings the design to its defaults, refreshes every panel and renders both strips.
  /// Leaves the active tabs, the hidden space tab and the zoom as they are.
  void SettingReset();
  void SettingLoad();
  void SettingSave();
  void ExportCounterImageZelkoN();
  void ExportCounterImageZelko2();

  /// The per-character panel of character `index` (0..14), or null outside that range.
  TFPIndividualSetting *IndividualPanel(int index) const;
  /// The tab page of character `index` (0..14), or null outside that range.
  QWidget *IndividualTabItem(int index) const;

  // --- Components, from the top of the window down.
  QMenuBar *MenuBar1 = nullptr;
  QMenu *MenuItem_File = nullptr;
  QMenu *MenuItem_ImageExport = nullptr;
  QMenu *MenuItem_Reset = nullptr;
  QMenu *MenuItem3 = nullptr;
  QAction *MenuItem_File_separator = nullptr;

  QAction *Action_File_Load = nullptr;
  QAction *Action_File_Save = nullptr;
  QAction *Action_File_Exit = nullptr;
  QAction *Action_ImageExport_ZelkoN = nullptr;
  QAction *Action_ImageExport_Zelko2 = nullptr;
  QAction *Action_Reset_Reset = nullptr;
  QAction *Action_About = nullptr;

  QWidget *Panel1 = nullptr;
  QGroupBox *GroupBox_ExportImage = nullptr;
  QScrollArea *ScrollBox1 = nullptr;
  TCheckerboardImage *Image_BackNull = nullptr;
  TStripImage *Image_DigitImage_Back = nullptr;
  TStripImage *Image_DigitTextImage = nullptr;
  QWidget *Layout1 = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;

  TFixedTabWidget *TabControl_Setting = nullptr;
  QWidget *TabItem_Setting_1_Base = nullptr;
  QWidget *TabItem_Setting_2_Number = nullptr;
  TFPImageBaseSetting *FPImageBaseSetting1 = nullptr;
  TFPImageFontSetting *FPImageFontSetting1 = nullptr;
  TFixedTabWidget *TabControl_Number = nullptr;

  QWidget *TabItem_Number_Number0 = nullptr;
  QWidget *TabItem_Number_Number1 = nullptr;
  QWidget *TabItem_Number_Number2 = nullptr;
  QWidget *TabItem_Number_Number3 = nullptr;
  QWidget *TabItem_Number_Number4 = nullptr;
  QWidget *TabItem_Number_Number5 = nullptr;
  QWidget *TabItem_Number_Number6 = nullptr;
  QWidget *TabItem_Number_Number7 = nullptr;
  QWidget *TabItem_Number_Number8 = nullptr;
  QWidget *TabItem_Number_Number9 = nullptr;
  QWidget *TabItem_Symbol_Minus = nullptr;
  QWidget *TabItem_Symbol_Space = nullptr;
  QWidget *TabItem_Symbol_Dot = nullptr;
  QWidget *TabItem_Symbol_Percent = nullptr;
  QWidget *TabItem_Symbol_Slash = nullptr;

  TFPIndividualSetting *FPIndividualSetting_Number0 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number1 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number2 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number3 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number4 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number5 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number6 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number7 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number8 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Number9 = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Minus = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Space = nullptr;
  TFPIndividualSetting *FPIndividualSetting_DecimalPoint = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Percent = nullptr;
  TFPIndividualSetting *FPIndividualSetting_Slash = nullptr;

  // Non-visual: the file dialogs of the settings-file and export commands.
  QFileDialog *OpenDialog1 = nullptr;
  QFileDialog *SaveDialog1 = nullptr;

public slots:
  void Action_File_LoadExecute();
  void Action_File_SaveExecute();
  void Action_File_ExitExecute();
  void Action_ImageExport_ZelkoNExecute();
  void Action_ImageExport_Zelko2Execute();
  void Action_Reset_ResetExecute();
  void Action_AboutExecute();
  void Button1Click();
  void Button2Click();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void FormCreate();
  void FormClose();

  void createMenus();
  void createPreview();
  void createSettingTabs();
  void createCharacterTabs();
  void setPreviewScale(int scale);
  /// Sizes the checkerboard and the scroll box's content to the strips and the scale; the
  /// view starts in the middle whenever that size changes.
  void fitPreview();
};

/// The one main window of the application; set before its creation handler runs.
extern TForm_Main *Form_Main;
