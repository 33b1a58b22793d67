// Grids.h - the data grid: rows of any item model, columns bound to field names.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;
class TDataSet;
class TDBGrid;

// The header role in which a model names the field of each column; without it the display header is the name.
constexpr int PapelNomeDoCampo = 0x0100 + 1;  // Qt::UserRole + 1

class TColumnTitle {
public:
    std::string Caption() const { return m_titulo; }
    void Caption(const std::string& s);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);
    TColor Color() const { return m_cor; }
    void Color(TColor c);

private:
    friend class TColumn;
    std::function<void()> m_mudou;
    std::string m_titulo;
    TAlignment m_alinhamento = taLeftJustify;
    TColor m_cor = clBtnFace;
};

class TColumn {
public:
    std::string FieldName() const { return m_campo; }
    void FieldName(const std::string& f);
    TColumnTitle& Title() { return m_titulo; }
    int Width() const { return m_largura; }
    void Width(int w);
    bool Visible() const { return m_visivel; }
    void Visible(bool v);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);
    bool ReadOnly() const { return m_soLeitura; }
    void ReadOnly(bool v);
    TColor Color() const { return m_cor; }
    void Color(TColor c);
    TFont& Font() { return m_fonte; }
    // The values the cell's editor offers in a drop-down list; empty: a plain editor.
    const std::vector<std::string>& PickList() const { return m_lista; }
    void PickList(std::vector<std::string> l) { m_lista = std::move(l); }
    int Index() const;
    TDBGrid* Grid() const { return m_grade; }

private:
    friend class TDBGridColumns;
    friend class TDBGrid;
    explicit TColumn(TDBGrid* g);
    void Mudou(bool estrutura);
    TDBGrid* m_grade;
    std::string m_campo;
    TColumnTitle m_titulo;
    int m_largura = 64;
    bool m_visivel = true, m_soLeitura = false;
    TAlignment m_alinhamento = taLeftJustify;
    TColor m_cor = clWindow;
    TFont m_fonte;
    std::vector<std::string> m_lista;
};

class TDBGridColumns {
public:
    int Count() const { return int(m_colunas.size()); }
    TColumn* Items(int i) const { return m_colunas.at(size_t(i)).get(); }
    TColumn* operator[](int i) const { return Items(i); }
    TColumn* Add();
    void Delete(int i);
    void Clear();
    // The first column bound to the field, letter case ignored; -1 when none.
    int IndexOf(const std::string& campo) const;

private:
    friend class TDBGrid;
    friend class TColumn;
    explicit TDBGridColumns(TDBGrid* g) : m_grade(g) {}
    TDBGrid* m_grade;
    std::vector<std::unique_ptr<TColumn>> m_colunas;
};

enum TDBGridOption : unsigned { dgEditing = 1, dgTitles = 2, dgIndicator = 4, dgColLines = 8, dgRowLines = 16,
                                dgRowSelect = 32, dgAlwaysShowSelection = 64, dgMultiSelect = 128 };
using TDBGridOptions = unsigned;

enum TGridDrawStateItem : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

// The colours of one cell: the grid passes the column's, the handler may change them.
using TCoresCelulaEvent = std::function<void(TObject* Sender, int Row, TColumn* Column, TGridDrawState State,
                                             TColor& Fundo, TColor& Fonte)>;
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

using TDBGridClickEvent = std::function<void(TColumn* Column)>;
// Draws one data cell on the grid's Canvas; Rect is the cell in the canvas's coordinates.
using TDrawColumnCellEvent = std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                                TGridDrawState State)>;

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;

    // The rows shown; the grid does not own the model, and a model freed first leaves the grid empty.
    // Without columns of its own the grid shows every column of the model.
    QAbstractItemModel* Modelo() const;
    void Modelo(QAbstractItemModel* m);
    TDBGridColumns& Columns() { return m_colunas; }
    TDBGridOptions Options() const { return m_opcoes; }
    void Options(TDBGridOptions o);
    bool ReadOnly() const { return m_soLeitura; }
    void ReadOnly(bool v);
    // Tab and Shift+Tab move between the cells (true, as made) or always leave the grid, its row kept.
    bool TabNasCelulas() const;
    void TabNasCelulas(bool v);

    // The current row (0 = first; -1 in an empty grid) and the selected column.
    int Row() const;
    void Row(int r);
    int RowCount() const;
    int SelectedIndex() const;
    void SelectedIndex(int i);
    TColumn* SelectedColumn() const;
    // The value shown in a cell of a column.
    std::string Celula(int row, int coluna) const;
    // A cell's rectangle in the grid's client coordinates.
    TRect CellRect(int coluna, int row) const;
    int DefaultRowHeight() const;
    void DefaultRowHeight(int h);
    // The titles' font; with the classic drawing style the titles are painted in FixedColor.
    TFont& TitleFont() { return m_fonteTitulo; }
    TColor FixedColor() const { return m_corFixa; }
    void FixedColor(TColor c);
    TGridDrawingStyle DrawingStyle() const { return m_estiloDesenho; }
    void DrawingStyle(TGridDrawingStyle e);

    // The current row moved (by the user or by Row): a dataset shown in the grid moves its record here.
    std::function<void(int Row)> AoMudarLinha;
    TDBGridClickEvent OnCellClick;
    TDBGridClickEvent OnTitleClick;
    TNotifyEvent OnColEnter;
    TCoresCelulaEvent OnCoresCelula;
    // With DefaultDrawing the grid paints the cell before OnDrawColumnCell; without it the handler paints
    // it whole (DefaultDrawColumnCell draws the value in the canvas's colours).
    TDrawColumnCellEvent OnDrawColumnCell;
    bool DefaultDrawing() const { return m_desenhoPadrao; }
    void DefaultDrawing(bool v);
    TCanvas& Canvas();
    // The value of the column's cell in the row being drawn, in the canvas's font over its brush colour.
    void DefaultDrawColumnCell(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    // The row whose cell is being drawn (-1 outside drawing).
    int LinhaDesenhada() const { return m_linhaDesenhada; }

    // The dataset whose model the grid shows (a dataset model), nullptr for any other model. A dataset model
    // and the grid follow each other's current row.
    TDataSet* DataSet() const;
    // The editor of the current cell open (true) or closed, its value kept.
    bool EditorMode() const;
    void EditorMode(bool v);
    // The open cell editor's widget, nullptr when none (keys typed while editing go to OnKeyDown first).
    QWidget* Editor() const;

    // Layer side.
    bool TeclaPropriaVcl(Word vk) override;
    int ColunaDoModelo(int coluna) const;
    void Estrutura();
    void Aparencia();

private:
    class Modelo_;
    class Delegado;
    TDBGridColumns m_colunas;
    Modelo_* m_proxy;
    TDBGridOptions m_opcoes = dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines;
    bool m_soLeitura = false;
    TFont m_fonteTitulo;
    TColor m_corFixa = clBtnFace;
    TGridDrawingStyle m_estiloDesenho = gdsThemed;
    void AplicarTitulos();
    int m_colunaAnterior = -1;
    int m_linhaAnterior = -1;
    bool m_desenhoPadrao = true;
    int m_linhaDesenhada = -1;
    std::unique_ptr<TBitmap> m_tela;
    class Ligacao;
    Ligacao* m_ligacao = nullptr;
    void SeguirDataSet();
};
