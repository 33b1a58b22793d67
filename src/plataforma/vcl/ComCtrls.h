// ComCtrls.h - page controls with tab sheets, and progress bars.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Controls.h"
#include <memory>
#include <string>
#include <vector>

class TPageControl;

// A page of a page control: its tab shows the caption; new TTabSheet(pageControl) adds the page.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    TPageControl* PageControl() const;
    void PageControl(TPageControl* p);
    bool TabVisible() const { return m_abaVisivel; }
    void TabVisible(bool v);
    int PageIndex() const;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarVisivelVcl() override {}
    void AplicarCorVcl() override { PreencherFundo(); }

private:
    std::string m_titulo;
    bool m_abaVisivel = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    int PageCount() const { return int(m_paginas.size()); }
    TTabSheet* Pages(int i) const { return m_paginas.at(size_t(i)); }
    TTabSheet* ActivePage() const;
    void ActivePage(TTabSheet* p);
    int ActivePageIndex() const;
    void ActivePageIndex(int i);
    // The user chose another tab (a page set by code fires nothing).
    TNotifyEvent OnChange;

protected:
    void InserirFilhoVcl(TControl* c) override;
    void RemoverFilhoVcl(TControl* c) override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> m_paginas;
    bool m_porCodigo = false;
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    int Min() const;
    void Min(int v);
    int Max() const;
    void Max(int v);
    int Position() const;
    void Position(int v);
    int Step() const { return m_passo; }
    void Step(int v) { m_passo = v; }
    void StepIt() { Position(Position() + m_passo); }
    void StepBy(int d) { Position(Position() + d); }

private:
    int m_passo = 10;
};

// A progress gauge counted as Progress of MaxValue.
class TGauge : public TProgressBar {
public:
    using TProgressBar::TProgressBar;
    int Progress() const { return Position(); }
    void Progress(int v) { Position(v); }
    int MaxValue() const { return Max(); }
    void MaxValue(int v) { Max(v); }
};

// A whole number with up and down arrows.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* AOwner);
    int Value() const;
    void Value(int v);
    int MinValue() const;
    void MinValue(int v);
    int MaxValue() const;
    void MaxValue(int v);
    int Increment() const;
    void Increment(int v);
    void SelectAll();
    TNotifyEvent OnChange;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
};

class TStatusBar;

class TStatusPanel {
public:
    std::string Text() const { return m_texto; }
    void Text(const std::string& s);
    int Width() const { return m_largura; }
    void Width(int w);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);

private:
    friend class TStatusBar;
    explicit TStatusPanel(TStatusBar* b) : m_barra(b) {}
    TStatusBar* m_barra;
    std::string m_texto;
    int m_largura = 50;
    TAlignment m_alinhamento = taLeftJustify;
};

// A bar of text panels at the bottom of a window; the last panel takes the rest of the width.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    int PanelCount() const { return int(m_paineis.size()); }
    TStatusPanel* Panels(int i) const { return m_paineis.at(size_t(i)); }
    TStatusPanel* AddPanel();
    void ClearPanels();
    // One text over the whole bar instead of the panels.
    bool SimplePanel() const { return m_simples; }
    void SimplePanel(bool v) { m_simples = v; Invalidate(); }
    std::string SimpleText() const { return m_textoSimples; }
    void SimpleText(const std::string& s) { m_textoSimples = s; Invalidate(); }
    // Where a panel is drawn, in client coordinates.
    TRect PanelRect(int i) const;

protected:
    void PintarVcl(QPainter& p) override;
    void AplicarCorVcl() override { PreencherFundo(); }

private:
    std::vector<TStatusPanel*> m_paineis;
    bool m_simples = false;
    std::string m_textoSimples;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// A button of a tool bar; separators are gaps of their Width.
class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* AOwner);
    TToolButtonStyle Style() const { return m_estilo; }
    void Style(TToolButtonStyle s);
    bool Down() const;
    void Down(bool v);
    TPicture& Glyph() { return m_figura; }
    void Click() override;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;

private:
    TToolButtonStyle m_estilo = tbsButton;
    TPicture m_figura;
};

// A bar that places its visible buttons from the left, in creation order, each as wide as it is.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);
    // Lays the buttons out again (the layer does it when one is added, shown, hidden or resized).
    void Dispor();
    bool ShowCaptions() const { return m_legendas; }
    void ShowCaptions(bool v);

protected:
    void InserirFilhoVcl(TControl* c) override;
    void FilhoMudouVcl(TControl*) override { Dispor(); }
    void TamanhoMudouVcl() override;
    void AplicarCorVcl() override { PreencherFundo(); }

private:
    bool m_legendas = false;
    bool m_dispondo = false;
};

enum TDateTimeKind { dtkDate, dtkTime };

// A date and time chosen with a calendar drop-down; of kind dtkTime, a time of day typed as "HH:mm:ss".
class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);
    TDateTime DateTime() const;
    void DateTime(TDateTime d);
    TDateTime Date() const;
    void Date(TDateTime d);
    // The time of day alone.
    TDateTime Time() const { return DateTime() - Date(); }
    void Time(TDateTime t);
    TDateTimeKind Kind() const { return m_tipo; }
    void Kind(TDateTimeKind k);
    TNotifyEvent OnChange;

private:
    TDateTimeKind m_tipo = dtkDate;
};

class TListView;

// A column of a list view: its title and width in pixels.
class TListColumn {
public:
    std::string Caption() const { return m_titulo; }
    void Caption(const std::string& s);
    int Width() const { return m_largura; }
    void Width(int w);
    int Index() const;

private:
    friend class TListColumns;
    explicit TListColumn(TListView* lv) : m_lista(lv) {}
    TListView* m_lista;
    std::string m_titulo;
    int m_largura = 50;
};

class TListColumns {
public:
    int Count() const { return int(m_colunas.size()); }
    TListColumn* Items(int i) const { return m_colunas.at(size_t(i)).get(); }
    TListColumn* operator[](int i) const { return Items(i); }
    TListColumn* Add();
    void Clear();

private:
    friend class TListView;
    friend class TListColumn;
    explicit TListColumns(TListView* lv) : m_lista(lv) {}
    TListView* m_lista;
    std::vector<std::unique_ptr<TListColumn>> m_colunas;
};

// The background brush of a list view: its colour, or a picture repeated over the whole background.
class TListViewBrush : public TBrush {
public:
    // The brush's picture (owned by the brush), nullptr when none.
    TBitmap* Bitmap() const { return m_bitmap.get(); }
    // Gives the brush a picture (nullptr takes it away); the list view shows each change of it.
    void Bitmap(std::unique_ptr<TBitmap> b);

private:
    std::unique_ptr<TBitmap> m_bitmap;
};

// A list of items in columns.
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* AOwner);
    TListColumns& Columns() { return m_colunas; }
    TListViewBrush& Brush() { return m_pincel; }

    // The rows shown, each a caption (column 0) and its sub-items; the selection stays on its row number
    // while that row exists. The list is a view: its owner keeps the values and shows them again.
    void Linhas(const std::vector<std::vector<std::string>>& linhas);
    // One row's texts and colours anew (the rows before it made empty when missing), the other rows as they are:
    // an owner that knows what changed shows only that.
    void LinhaDefinir(int linha, const std::vector<std::string>& textos);
    // Keeps the first n rows.
    void LinhasManter(int n);
    int ItemsCount() const;
    // A cell's text; empty outside the rows and columns.
    std::string Texto(int linha, int coluna) const;
    // The selected row, -1 when none; selecting scrolls to it.
    int ItemIndex() const;
    void ItemIndex(int linha);
    // Scrolls the row into view; the selection stays.
    void RolarAte(int linha);
    // The width in pixels that the text takes in a cell, margins included.
    int LarguraDoTexto(const std::string& texto) const;
    // A click on a column's title.
    std::function<void(TObject* Sender, TListColumn* Column)> OnColumnClick;
    // Asked for each row when the rows are shown: its background and text colours (the list's own by default).
    std::function<void(TObject* Sender, int Item, TColor& Fundo, TColor& Fonte)> OnCustomDrawItem;
    // The colours a row was painted with; clNone when the list's own.
    TColor CorDeFundo(int linha) const;
    TColor CorDaFonte(int linha) const;

    // Layer side.
    void AplicarColunas();

private:
    void AplicarFundo();
    // Asks the owner for a row's colours and shows them.
    void CoresDaLinha(int linha);
    std::vector<std::pair<TColor, TColor>> m_cores;
    TListColumns m_colunas{this};
    TListViewBrush m_pincel;
};
