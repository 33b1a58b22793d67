// Planilha.h - the spreadsheet application that exports talk to: an in-memory workbook of sheets and cells that,
// once made visible, is written as an .xlsx file and opened with the desktop's spreadsheet program.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Any failure of the application (a cell outside the sheet, an unknown edge, a picture it cannot read, a file
// it cannot write or open); the callers turn it into their own message.
class EPlanilha : public Exception {
public:
    using Exception::Exception;
};

// Edges of a cell's Borders, numbered as the automation numbers them.
enum TBordaPlanilha : int { bpEsquerda = 7, bpTopo = 8, bpBaixo = 9, bpDireita = 10 };

// Line weights of an edge: 0 none, 1 hairline, 2 thin, 3 medium, 4 thick.
class TBordaCelula {
public:
    int Weight() const { return m_peso; }
    // Refuses a weight outside 0..4.
    void Weight(int peso);

private:
    int m_peso = 0;
};

class TFontePlanilha {
public:
    bool Bold() const { return m_negrito; }
    void Bold(bool v) { m_negrito = v; }
    bool Italic() const { return m_italico; }
    void Italic(bool v) { m_italico = v; }

private:
    bool m_negrito = false, m_italico = false;
};

class TFolhaPlanilha;

class TCelulaPlanilha {
public:
    enum Tipo { tcVazia, tcTexto, tcNumero };

    TCelulaPlanilha(TFolhaPlanilha& folha, int linha, int coluna) : m_folha(&folha), m_linha(linha), m_coluna(coluna) {}

    int Row() const { return m_linha; }
    int Column() const { return m_coluna; }

    // A text is always kept as text, never read as a number, date or formula; a leading apostrophe only says
    // so and is kept apart as the PrefixCharacter.
    void Value(const std::string& texto);
    void Value(const char* texto) { Value(std::string(texto)); }
    void Value(double numero);
    // A date-time number; a cell still in the general format takes "dd/mm/yyyy" as a typed date does.
    void ValorData(TDateTime data);
    Tipo TipoValor() const { return m_tipo; }
    const std::string& Text() const { return m_texto; }
    double Numero() const { return m_numero; }
    const std::string& PrefixCharacter() const { return m_prefixo; }

    // A formula ("=SUM(A1:A3)") in place of the value; the empty text clears it.
    const std::string& Formula() const { return m_formula; }
    void Formula(const std::string& f);

    // The format in the writer's invariant codes ("#,##0.00", "dd/mm/yyyy"), "General" by default.
    const std::string& NumberFormat() const { return m_formato; }
    void NumberFormat(const std::string& f);
    // The same format in the Brazilian codes ("#.##0,00", "dd/mm/aaaa"), converted once here.
    std::string NumberFormatLocal() const;
    void NumberFormatLocal(const std::string& f);

    TFontePlanilha& Font() { return m_fonte; }
    const TFontePlanilha& Font() const { return m_fonte; }
    // One edge; any other number throws EPlanilha.
    TBordaCelula& Borders(int borda);
    const TBordaCelula& Borders(int borda) const;

    // Position of the cell's top-left corner on the sheet, in points, from the heights and widths before it.
    double Top() const;
    double Left() const;
    // The height of the cell's row, in points.
    double RowHeight() const;
    void RowHeight(double pontos);

private:
    TFolhaPlanilha* m_folha;
    int m_linha, m_coluna;
    Tipo m_tipo = tcVazia;
    std::string m_texto, m_prefixo, m_formula;
    double m_numero = 0;
    std::string m_formato = "General";
    TFontePlanilha m_fonte;
    TBordaCelula m_bordas[4];
};

// A picture laid over the sheet: its size and place in points. Its place holds on to the cell under its
// top-left corner, so that rows and columns that grow later carry it along.
class TImagemPlanilha {
public:
    const std::string& Bytes() const { return m_bytes; }
    // The picture's own size in pixels.
    int LarguraOriginal() const { return m_larguraPx; }
    int AlturaOriginal() const { return m_alturaPx; }
    double Width() const { return m_largura; }
    void Width(double pontos) { m_largura = pontos; }
    double Height() const { return m_altura; }
    void Height(double pontos) { m_altura = pontos; }
    // The shape that places the picture: Left and Top of the sheet, in points.
    TImagemPlanilha& ShapeRange() { return *this; }
    double Left() const;
    void Left(double pontos);
    double Top() const;
    void Top(double pontos);
    // The cell of the top-left corner and the distance into it, in points.
    int Coluna() const { return m_coluna; }
    int Linha() const { return m_linha; }
    double DeslocamentoX() const { return m_deslocX; }
    double DeslocamentoY() const { return m_deslocY; }

private:
    friend class TImagensPlanilha;
    explicit TImagemPlanilha(const TFolhaPlanilha& folha) : m_folha(folha) {}
    const TFolhaPlanilha& m_folha;
    std::string m_bytes;  // PNG
    int m_larguraPx = 0, m_alturaPx = 0;
    double m_largura = 0, m_altura = 0;
    int m_coluna = 1, m_linha = 1;
    double m_deslocX = 0, m_deslocY = 0;
};

class TImagensPlanilha {
public:
    explicit TImagensPlanilha(const TFolhaPlanilha& folha) : m_folha(folha) {}
    // Reads the picture file now (it may be deleted afterwards); at its own size in points, at the sheet's
    // top-left corner. Throws EPlanilha for a file that is missing or no picture.
    TImagemPlanilha& Insert(const std::string& arquivo);
    int Count() const { return int(m_imagens.size()); }
    TImagemPlanilha& Item(int i) { return *m_imagens.at(size_t(i - 1)); }
    const TImagemPlanilha& Item(int i) const { return *m_imagens.at(size_t(i - 1)); }

private:
    const TFolhaPlanilha& m_folha;
    std::vector<std::unique_ptr<TImagemPlanilha>> m_imagens;
};

class TFolhaPlanilha {
public:
    static constexpr int UltimaLinha = 1048576;
    static constexpr int UltimaColuna = 16384;
    static constexpr double AlturaPadrao = 15;   // points
    static constexpr double LarguraPadrao = 8.43;  // characters of the standard font

    explicit TFolhaPlanilha(std::string nome) : m_nome(std::move(nome)) {}
    TFolhaPlanilha(const TFolhaPlanilha&) = delete;
    TFolhaPlanilha& operator=(const TFolhaPlanilha&) = delete;

    const std::string& Name() const { return m_nome; }
    // The cell, made on first use; rows and columns from 1; outside the sheet throws EPlanilha.
    TCelulaPlanilha& Cells(int linha, int coluna);
    // The cell if it was ever used, else nullptr.
    const TCelulaPlanilha* Celula(int linha, int coluna) const;
    // The cell of an address of one cell ("C5", letters in any case).
    TCelulaPlanilha& Range(const std::string& endereco);

    double RowHeight(int linha) const;
    void RowHeight(int linha, double pontos);
    double ColumnWidth(int coluna) const;
    void ColumnWidth(int coluna, double caracteres);
    double Top(int linha) const;
    double Left(int coluna) const;

    class TColunas {
    public:
        // Every used column as wide as its widest shown text.
        void AutoFit();

    private:
        friend class TFolhaPlanilha;
        explicit TColunas(TFolhaPlanilha& f) : m_folha(f) {}
        TFolhaPlanilha& m_folha;
    };
    TColunas& Columns() { return m_colunas; }
    TImagensPlanilha& Pictures() { return m_imagens; }

    // The used cells in row order, then column order.
    const std::map<std::pair<int, int>, std::unique_ptr<TCelulaPlanilha>>& CelulasUsadas() const { return m_celulas; }
    const std::map<int, double>& AlturasDefinidas() const { return m_alturas; }
    const std::map<int, double>& LargurasDefinidas() const { return m_larguras; }
    const TImagensPlanilha& Imagens() const { return m_imagens; }

private:
    std::string m_nome;
    std::map<std::pair<int, int>, std::unique_ptr<TCelulaPlanilha>> m_celulas;
    std::map<int, double> m_alturas, m_larguras;
    TImagensPlanilha m_imagens{*this};
    TColunas m_colunas{*this};
};

class TPastaPlanilha {
public:
    TPastaPlanilha() { m_folhas.push_back(std::make_unique<TFolhaPlanilha>("Plan1")); }
    int Count() const { return int(m_folhas.size()); }
    // Sheets from 1; throws EPlanilha for another number.
    TFolhaPlanilha& Worksheets(int i);
    const TFolhaPlanilha& Worksheets(int i) const { return const_cast<TPastaPlanilha*>(this)->Worksheets(i); }

private:
    std::vector<std::unique_ptr<TFolhaPlanilha>> m_folhas;
};

class TAplicacaoPlanilha {
public:
    class TPastas {
    public:
        TPastaPlanilha& Add();
        int Count() const { return int(m_pastas.size()); }
        // Workbooks from 1; throws EPlanilha for another number.
        TPastaPlanilha& Item(int i);

    private:
        std::vector<std::unique_ptr<TPastaPlanilha>> m_pastas;
    };

    TPastas& Workbooks() { return m_pastas; }
    // The first sheet of the last workbook added; throws EPlanilha without a workbook.
    TFolhaPlanilha& ActiveSheet();

    // Folder where the workbooks are written when the application becomes visible.
    const std::string& PastaArquivos() const { return m_pasta; }
    void PastaArquivos(const std::string& pasta) { m_pasta = pasta; }

    bool Visible() const { return m_visivel; }
    // True: every workbook is written whole to a new file of PastaArquivos and opened with the desktop; a
    // file that cannot be written whole is removed. Throws EPlanilha.
    void Visible(bool v);
    // The files written, in order.
    const std::vector<std::string>& ArquivosGravados() const { return m_gravados; }

    // How a written workbook is opened: empty, the desktop opens the file's URL (QDesktopServices); tests put
    // their own here. False when nothing opened it.
    static inline std::function<bool(const std::string& arquivo)> AbrirArquivo;

private:
    TPastas m_pastas;
    std::string m_pasta;
    bool m_visivel = false;
    std::vector<std::string> m_gravados;
};

// Number and date formats between the Brazilian codes and the writer's ("#.##0,00" <-> "#,##0.00",
// "aaaa" <-> "yyyy"); quoted texts and escaped characters stay as they are.
std::string Planilha_FormatoInvariante(const std::string& formatoLocal);
std::string Planilha_FormatoLocal(const std::string& formatoInvariante);

// Writes the workbook as an .xlsx file (the whole file or none). Throws EPlanilha.
void Planilha_Gravar(const TPastaPlanilha& pasta, const std::string& arquivo);
