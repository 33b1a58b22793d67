// bibliotecaExcel.cpp
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <cmath>
#include <memory>

namespace core {

// Row and column of the cell last handed to the writers of texts, numbers, dates, borders and
// photos. They are set before the attempt, so after a failure they still point at the cell that
// was being written. Excel_EscreveFormula and Excel_Moldura leave them as they were.
int Excel_Linha = 0;
int Excel_Coluna = 0;

namespace {

const char* const ErroDesconhecido = "Aconteceu um erro desconhecido durante a \r\nconversão de dados para o Ms-Excel";

// Photo cells: row height in points and the blanks that keep the fitted column wide enough for the picture.
constexpr double AlturaLinhaFoto = 30;
constexpr int LarguraColunaFoto = 30;

// The application that owns the open workbook. Excel_Abre replaces it when it succeeds, which
// destroys the previous one and with it whatever the caller still points to inside it.
std::unique_ptr<TAplicacaoPlanilha> g_excel;

TAplicacaoPlanilha& Aplicacao()
{
    // Throwing here lets Automacao turn a write without an open workbook into the error box and
    // false, instead of a null dereference.
    if (!g_excel)
        throw EPlanilha("Nenhuma planilha aberta");
    return *g_excel;
}

// Looked up again at each call, so a write goes to whichever sheet is active at that moment.
TFolhaPlanilha& Folha()
{
    return Aplicacao().ActiveSheet();
}

TFolhaPlanilha& PrimeiraFolha()
{
    return Aplicacao().Workbooks().Item(1).Worksheets(1);
}

// Runs a step against the application; any failure ends in the unknown-error box and false.
template <class F>
bool Automacao(F passo)
{
    try {
        // A false returned by the step passes through without a box; the box belongs to exceptions
        // alone.
        return passo();
    } catch (const std::exception&) {
        Excel_Erro(ErroDesconhecido);
        return false;
    }
}

// As the program converts a number: blanks around, a sign, digits with one decimal separator, an exponent.
bool TextoConverte(const std::string& texto)
{
    const std::string t = Trim(texto);
    size_t i = 0, digitos = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digitos;
    if (i < t.size() && t[i] == SeparadorDecimal()) {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++digitos;
    }
    // Digits on both sides of the separator are counted together: with a comma as separator, "5,"
    // and ",5" pass, while ",", "-" and an empty text do not.
    if (digitos == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t expoente = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++expoente;
        // An exponent mark needs at least one digit after it: "1e3" converts, "1e" and "1e+" do
        // not.
        if (expoente == 0)
            return false;
    }
    // Anything left over after the number refuses the text, as in "12/05" or "12 kg".
    return i == t.size();
}

// A text that reads as a number once its thousands points are dropped.
bool TextoEhNumero(const std::string& texto)
{
    // The position of the points is not checked: "1.234,50" is tested as "1234,50", and a code
    // such as "10.20.30" is tested as "102030" and counts as a number too.
    std::string semPontos;
    for (char c : texto)
        if (c != '.')
            semPontos += c;
    return TextoConverte(semPontos);
}

// The spreadsheet would take it for a formula.
bool IniciaFormula(const std::string& texto)
{
    return !texto.empty() && (texto[0] == '=' || texto[0] == '+' || texto[0] == '-' || texto[0] == '@');
}

// The format is built in the Brazilian codes and reaches the writer in its own.
void FormatoNumero(TCelulaPlanilha& c, int casas)
{
    // With zero places nothing is set, so the cell keeps the format it already had.
    if (casas > 0)
        c.NumberFormatLocal(Excel_TextoFormatoNumero(casas));
}

// Styles: 0 bold, 1 italic, 2 both, 3 plain; another value changes nothing. Styles 0 and 1 add to
// what the cell has, so bold on an italic cell gives both. Style 3 is the one that clears.
void EstiloDaFonte(TCelulaPlanilha& c, int estilo)
{
    switch (estilo) {
    case 0: c.Font().Bold(true); break;
    case 1: c.Font().Italic(true); break;
    case 2:
        c.Font().Bold(true);
        c.Font().Italic(true);
        break;
    case 3:
        c.Font().Bold(false);
        c.Font().Italic(false);
        break;
    }
}

// Turns the callers' thickness codes 0 to 3 into border weights 1 to 4. An unknown code gets
// weight 2, the same as thickness 1.
int PesoDaEspessura(int espessura)
{
    switch (espessura) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    }
    return 2;
}

// Code 2, the count of all cells, has no single function: Excel_FormulaColuna builds it from two.
const char* NomeDaFuncao(int formula)
{
    switch (formula) {
    case 0: return "Sum";
    case 1: return "Average";
    case 3: return "CountA";
    case 4: return "CountBlank";
    }
    return "";
}

// Decides which writer a field's value goes through in ExportaTabela and whether its column gets a
// total.
enum class TipoColuna { Inteiro, Decimal, Data, Foto, Texto };

TipoColuna TipoDaColuna(const TField& campo)
{
    switch (campo.DataType()) {
    case ftSmallint:
    case ftInteger: return TipoColuna::Inteiro;
    case ftFloat:
    case ftCurrency:
    // The database layer gives NUMERIC columns as BCD: they are the money and quantity columns.
    case ftBCD:
    case ftFMTBcd: return TipoColuna::Decimal;
    case ftDate:
    case ftDateTime: return TipoColuna::Data;
    // A blob is taken for a picture by its field name alone; the other blobs are written as text.
    case ftBlob: return SameText(campo.FieldName(), "Foto") ? TipoColuna::Foto : TipoColuna::Texto;
    default: return TipoColuna::Texto;
    }
}

// Side 4 is all four sides, and thickness 1 becomes weight 2.
bool BordasFinas(int linha, int coluna)
{
    return Excel_Borda(linha, coluna, 4, 1);
}

// The family's one export: the fields given, in their order, from the dataset's first record to its end.
bool ExportaTabela(int pLinha, int pColuna, TDataSet& ds, const std::vector<TField*>& campos, bool pTotais,
                   bool pLinhaEmBranco)
{
    // Read before the loop moves the dataset, so that the caller gets its current record back.
    const int registro = ds.RecNo();
    // The destructor puts the record back on every way out, the early returns included. It
    // swallows exceptions because one leaving a destructor would end the program.
    struct Restaura {
        TDataSet& ds;
        int registro;
        ~Restaura()
        {
            try {
                if (registro > 0 && ds.Active())
                    ds.RecNo(registro);
            } catch (const std::exception&) {
            }
        }
    } restaura{ds, registro};

    try {
        std::vector<int> numericas;  // 1-based positions
        for (size_t i = 0; i < campos.size(); ++i) {
            const TipoColuna t = TipoDaColuna(*campos[i]);
            if (t == TipoColuna::Inteiro || t == TipoColuna::Decimal)
                numericas.push_back(int(i) + 1);
        }

        int linha = pLinha;
        for (size_t i = 0; i < campos.size(); ++i) {
            const int coluna = pColuna + int(i);
            // Header labels are bold (style 0). The border comes first and the text is skipped if
            // it fails, so one failure shows one box.
            if (!BordasFinas(linha, coluna) || !Excel_EscreveCelula(linha, coluna, campos[i]->DisplayLabel(), 0))
                return false;
        }

        // Bounds of the summed range. With the header on row 5 and three records they end as 6 and
        // 8; with no records the last row stays 5, below the first, and the totals use that to
        // detect an empty table.
        const int primeira = linha + 1;
        int ultima = linha;
        ds.First();
        while (!ds.Eof()) {
            ++linha;
            for (size_t i = 0; i < campos.size(); ++i) {
                TField& campo = *campos[i];
                const int coluna = pColuna + int(i);
                if (!BordasFinas(linha, coluna))
                    return false;
                // A null value leaves its cell empty, but the border is already drawn, so the grid
                // has no gaps.
                if (campo.IsNull())
                    continue;
                bool ok = true;
                switch (TipoDaColuna(campo)) {
                case TipoColuna::Inteiro: ok = Excel_EscreveNumero(linha, coluna, 0, campo.AsFloat()); break;
                case TipoColuna::Decimal: ok = Excel_EscreveNumero(linha, coluna, 2, campo.AsFloat()); break;
                case TipoColuna::Data:
                    // A date up to and including 1 January 1800 is treated as no date: the cell
                    // stays blank and the export goes on.
                    if (campo.AsDateTime() > EncodeDate(1800, 1, 1))
                        ok = Excel_EscreveData(linha, coluna, campo.AsDateTime());
                    break;
                case TipoColuna::Foto: ok = Excel_EscreveFoto(linha, coluna, campo); break;
                case TipoColuna::Texto: ok = Excel_EscreveCelula(linha, coluna, campo.AsString(), 3); break;
                }
                if (!ok)
                    return false;
            }
            ultima = linha;
            ds.Next();
        }

        if (pTotais) {
            // From here the row is the total's, and the frame below uses it as its last one. With
            // the last record on row 8 the total goes to row 9, or to row 10 with the blank row.
            linha += pLinhaEmBranco ? 2 : 1;
            if (!Excel_EscreveCelula(linha, pColuna, "Total: ", 3))
                return false;
            for (int n : numericas) {
                // The positions count from 1, hence the minus one: a table starting at column 2
                // has its third field in column 4. With records on rows 6 to 8 that column
                // receives "=Sum(D6:D8)".
                const int coluna = pColuna + n - 1;
                std::string letra;
                if (!Excel_ColunaLetra(coluna, letra))
                    throw EPlanilha("Coluna fora da planilha");
                // A table without records sums nothing: a zero instead of a range that would climb into the
                // header.
                const bool ok = ultima >= primeira ? Excel_FormulaColuna(linha, coluna, 0, letra, primeira, ultima, 0)
                                                   : Excel_EscreveNumero(linha, coluna, 0, 0);
                if (!ok)
                    return false;
            }
        }

        // The frame goes last because its medium lines replace the thin outer borders drawn with
        // the cells. The 0 fills a parameter that Excel_Moldura ignores. Without fields there is
        // nothing to frame and the export counts as done.
        return campos.empty() || Excel_Moldura(pLinha, pColuna, linha, 0, pColuna + int(campos.size()) - 1);
    } catch (const std::exception&) {
        // Reached by failures of the dataset itself or of a column letter. The cell writers have
        // already shown their own box and returned false, so the user does not see two.
        Excel_Erro(ErroDesconhecido);
        return false;
    }
}

// Keeps the dataset's field order. The pointers belong to the dataset and must not outlive its
// fields.
std::vector<TField*> CamposVisiveis(TDataSet& ds)
{
    std::vector<TField*> campos;
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i).Visible())
            campos.push_back(&ds.FieldByName(Ds_CampoNome(ds, i)));
    return campos;
}

} // namespace

// Null until an Excel_Abre succeeds. The caller does not own the pointer and must fetch it again
// after another Excel_Abre.
TAplicacaoPlanilha* Excel_Aplicacao()
{
    return g_excel.get();
}

void Excel_Erro(const std::string& pMensagem)
{
    // The wait panel that Excel_Abre put up is taken down before the box asks for the user's
    // attention.
    Aguarde_Exibir(false);
    Msg_Erro(pMensagem, cCaixaPadrao);
}

bool Excel_Abre()
{
    // The panel stays up after a successful opening; Excel_Mostra or Excel_Erro takes it down, so
    // a caller that opens a workbook has to reach one of them.
    Aguarde_Exibir(true);
    try {
        const std::string pasta = Pasta_LogTemp();
        // Workbooks shown on an earlier day are done with: without this the temporary folder keeps every one.
        Arquivo_ApagarAntigos(pasta, "Planilha??????.xlsx");
        // Built aside and moved into place once it has its workbook: if a step throws, the
        // application opened earlier remains the current one.
        auto app = std::make_unique<TAplicacaoPlanilha>();
        app->PastaArquivos(CaminhoReal(pasta));
        app->Workbooks().Add();
        g_excel = std::move(app);
        return true;
    } catch (const std::exception&) {
        Excel_Erro("Versão do Ms-Excel\r\nIncompatível");
        return false;
    }
}

bool Excel_Mostra(bool pAutoAjuste)
{
    // The columns are fitted after all the writing because their width depends on the contents,
    // and before the workbook is shown.
    const bool ok = Automacao([&] {
        if (pAutoAjuste)
            Folha().Columns().AutoFit();
        Aplicacao().Visible(true);
        return true;
    });
    // Outside the guarded step, so the panel also goes away when showing fails.
    Aguarde_Exibir(false);
    return ok;
}

// The apostrophe is the spreadsheet's mark for a text: "007" is stored as "'007" and "-" as "'-",
// while "Total: " goes in unchanged.
bool Excel_EscreveCelula(int pLinha, int pColuna, const std::string& pTexto, int pEstilo)
{
    Excel_Linha = pLinha;
    Excel_Coluna = pColuna;
    return Automacao([&] {
        TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        // Numbers stay texts with their leading zeros and separators; formulas only come from
        // Excel_EscreveFormula.
        const std::string valor = TextoEhNumero(pTexto) || IniciaFormula(pTexto) ? "'" + pTexto : pTexto;
        EstiloDaFonte(c, pEstilo);
        c.Value(valor);
        return true;
    });
}

// The value takes the next column to the right and is written as text, even when it looks like a
// number. A label that fails stops the value from being tried.
bool Excel_EscreveRotuloValor(int pLinha, int pColuna, const std::string& pRotulo, const std::string& pValor)
{
    return Excel_EscreveCelula(pLinha, pColuna, pRotulo, 0) && Excel_EscreveCelula(pLinha, pColuna + 1, pValor, 3);
}

// Takes four columns in a row: label, start, " até " and end. The first failure stops the rest.
bool Excel_EscrevePeriodo(int pLinha, int pColuna, const std::string& pRotulo, TDateTime pInicio, TDateTime pFim)
{
    return Excel_EscreveCelula(pLinha, pColuna, pRotulo, 0) && Excel_EscreveData(pLinha, pColuna + 1, pInicio) &&
           Excel_EscreveCelula(pLinha, pColuna + 2, " até ", 0) && Excel_EscreveData(pLinha, pColuna + 3, pFim);
}

std::string Excel_TextoFormatoNumero(int pCasas)
{
    if (pCasas <= 0)
        return "";
    // Two places give "#.##0,00_);(#.##0,00)": negatives appear in parentheses, and "_)" leaves
    // the width of a closing parenthesis after positives so that the digits line up.
    const std::string positivo = "#.##0," + std::string(size_t(pCasas), '0');
    return positivo + "_);(" + positivo + ")";
}

void Excel_FormatoNumero(int pLinha, int pColuna, int pCasas)
{
    if (pCasas <= 0)
        return;
    Automacao([&] {
        FormatoNumero(Folha().Cells(pLinha, pColuna), pCasas);
        return true;
    });
}

bool Excel_EscreveNumero(int pLinha, int pColuna, int pCasas, double pValor)
{
    Excel_Linha = pLinha;
    Excel_Coluna = pColuna;
    // Refused before the cell is touched, with a message of its own. Excel_FormatoNumero, by
    // contrast, silently ignores a negative count.
    if (pCasas < 0) {
        Msg_Erro("numero de casas decimais não pode ser inferior a zero!", cCaixaPadrao);
        return false;
    }
    return Automacao([&] {
        TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        FormatoNumero(c, pCasas);
        c.Value(pValor);
        return true;
    });
}

bool Excel_EscreveData(int pLinha, int pColuna, TDateTime pValor)
{
    Excel_Linha = pLinha;
    Excel_Coluna = pColuna;
    return Automacao([&] {
        TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        double dia;
        // The fraction of a TDateTime is its time of day: 45000 shows the date alone, 45000.5 also
        // shows 12:00. The year is "aaaa" because the format is given in the Brazilian codes.
        c.NumberFormatLocal(std::modf(pValor, &dia) == 0 ? "dd/mm/aaaa" : "dd/mm/aaaa hh:mm");
        c.ValorData(pValor);
        return true;
    });
}

// The text goes in as a formula, without the apostrophe that Excel_EscreveCelula would put before
// "=".
bool Excel_EscreveFormula(int pLinha, int pColuna, const std::string& pFormula, int pCasas)
{
    return Automacao([&] {
        TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        FormatoNumero(c, pCasas);
        c.Formula(pFormula);
        return true;
    });
}

bool Excel_FormulaColuna(int pLinha, int pColuna, int pFormula, const std::string& pLetra, int pDe, int pAte,
                         int pCasas)
{
    int casas = pCasas;
    // The counting codes 2 to 4 give whole numbers: a negative number of places becomes zero, and
    // a positive one is refused with a message.
    if (pFormula >= 2 && pFormula <= 4) {
        if (casas < 0)
            casas = 0;
        else if (casas != 0) {
            Msg_Erro("Função de contagem não podem ter casas decimais!", cCaixaPadrao);
            return false;
        }
    }
    const std::string faixa = pLetra + std::to_string(pDe) + ":" + pLetra + std::to_string(pAte);
    std::string formula;
    if (pFormula == 2)
        formula = "=CountA(" + faixa + ")+CountBlank(" + faixa + ")";
    else
        formula = std::string("=") + NomeDaFuncao(pFormula) + "(" + faixa + ")";
    return Excel_EscreveFormula(pLinha, pColuna, formula, casas);
}

// For rows that need not be adjacent, such as subtotals. Column C with rows 4 and 9 gives "=(C4+
// C9)" for code 0, "=((C4+ C9)/2)" for code 1 and "=2" for code 2. A row listed twice counts
// twice.
bool Excel_FormulaLinhas(int pLinha, int pColuna, int pFormula, const std::string& pLetra,
                         const TDynamicIntArray& pLinhas, int pCasas)
{
    std::string soma;
    if (pLinhas.empty())
        soma = "0";
    else {
        for (size_t i = 0; i < pLinhas.size(); ++i)
            soma += (i ? "+ " : "") + pLetra + std::to_string(pLinhas[i]);
        soma = "(" + soma + ")";
    }
    const std::string quantidade = std::to_string(pLinhas.size());
    switch (pFormula) {
    case 0: return Excel_EscreveFormula(pLinha, pColuna, "=" + soma, pCasas);
    case 1: return Excel_EscreveFormula(pLinha, pColuna, "=(" + soma + "/" + quantidade + ")", pCasas);
    case 2: return Excel_EscreveFormula(pLinha, pColuna, "=" + quantidade, pCasas);
    }
    // Another code writes nothing and shows no message; the caller sees only the false.
    return false;
}

bool Excel_ExportaVirtualTable(int pLinha, int pColuna, TVirtualTable& pTabela, bool pTotais, bool pLinhaEmBranco)
{
    return ExportaTabela(pLinha, pColuna, pTabela, CamposVisiveis(pTabela), pTotais, pLinhaEmBranco);
}

bool Excel_ExportaVirtualTableSimples(int pLinha, int pColuna, TVirtualTable& pTabela)
{
    return Excel_ExportaVirtualTable(pLinha, pColuna, pTabela, false, false);
}

bool Excel_ExportaClientDataSet(int pLinha, int pColuna, TClientDataSet& pDados, bool pTotais, bool pLinhaEmBranco)
{
    return ExportaTabela(pLinha, pColuna, pDados, CamposVisiveis(pDados), pTotais, pLinhaEmBranco);
}

bool Excel_ExportaDBGrid(int pLinha, int pColuna, TDBGrid* pGrid, bool pTotais, bool pLinhaEmBranco)
{
    // A missing grid and a grid without a dataset end in the same error box.
    TDataSet* ds = pGrid ? pGrid->DataSet() : nullptr;
    if (!ds) {
        Excel_Erro(ErroDesconhecido);
        return false;
    }
    std::vector<TField*> campos;
    // The loop walks the dataset's fields, so the exported columns follow the dataset's order even
    // where the grid shows them in another.
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField& campo = ds->Fields(i);
        // A grid without columns of its own shows the dataset's visible fields.
        if (pGrid->Columns().Count() == 0 ? campo.Visible() : DBGrid_ColunaVisivel(pGrid, campo.FieldName()))
            campos.push_back(&campo);
    }
    return ExportaTabela(pLinha, pColuna, *ds, campos, pTotais, pLinhaEmBranco);
}

bool Excel_Borda(int pLinha, int pColuna, int pLado, int pEspessura)
{
    Excel_Linha = pLinha;
    Excel_Coluna = pColuna;
    return Automacao([&] {
        TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        const int peso = PesoDaEspessura(pEspessura);
        // Sides: 0 bottom, 1 left, 2 right, 3 top, 4 all. Another value draws nothing and still
        // returns true.
        switch (pLado) {
        case 0: c.Borders(bpBaixo).Weight(peso); break;
        case 1: c.Borders(bpEsquerda).Weight(peso); break;
        case 2: c.Borders(bpDireita).Weight(peso); break;
        case 3: c.Borders(bpTopo).Weight(peso); break;
        case 4:
            for (int borda : {bpTopo, bpBaixo, bpEsquerda, bpDireita})
                c.Borders(borda).Weight(peso);
            break;
        }
        return true;
    });
}

// Draws the outer edge alone and leaves the inner borders as they are. The unnamed parameter is
// ignored.
bool Excel_Moldura(int pLinhaIni, int pColunaIni, int pLinhaFim, int, int pColunaFim)
{
    return Automacao([&] {
        TFolhaPlanilha& f = Folha();
        // A border weight, not a thickness code: it does not pass through PesoDaEspessura, where
        // code 3 would give 4.
        constexpr int media = 3;
        for (int l = pLinhaIni; l <= pLinhaFim; ++l) {
            for (int c = pColunaIni; c <= pColunaFim; ++c) {
                if (l == pLinhaIni)
                    f.Cells(l, c).Borders(bpTopo).Weight(media);
                if (l == pLinhaFim)
                    f.Cells(l, c).Borders(bpBaixo).Weight(media);
            }
            f.Cells(l, pColunaIni).Borders(bpEsquerda).Weight(media);
            f.Cells(l, pColunaFim).Borders(bpDireita).Weight(media);
        }
        return true;
    });
}

void Excel_Estilo(int pLinha, int pColuna, int pEstilo)
{
    Automacao([&] {
        EstiloDaFonte(Folha().Cells(pLinha, pColuna), pEstilo);
        return true;
    });
}

bool Excel_EscreveFoto(int pLinha, int pColuna, TField& pCampo)
{
    Excel_Linha = pLinha;
    Excel_Coluna = pColuna;
    // No photo is not a failure: the cell is left alone and the caller continues.
    if (pCampo.IsNull())
        return true;
    const std::string arquivo = Pasta_LogTemp() + "ImgTmp.jpg";
    // Every photo passes through the same file name, so each call removes its file on the way out,
    // after the picture has been inserted or a step has failed.
    struct Apaga {
        const std::string& arquivo;
        ~Apaga() { Arquivo_Apagar(arquivo, false); }
    } apaga{arquivo};
    const bool linhaPronta = Automacao([&] {
        Arquivo_GravarInteiro(arquivo, pCampo.AsBytes());
        std::string letra;
        if (!Excel_ColunaLetra(pColuna, letra))
            throw EPlanilha("Coluna fora da planilha");
        PrimeiraFolha().Range(letra + std::to_string(pLinha)).RowHeight(AlturaLinhaFoto);
        return true;
    });
    // 30 / 2.4 is 12.5, cut to 12 blanks. They are real cell contents, which gives the column
    // fitting something to measure, since the picture is placed over the sheet by coordinates.
    if (!linhaPronta || !Excel_EscreveCelula(pLinha, pColuna, std::string(size_t(LarguraColunaFoto / 2.4), ' '), 3))
        return false;
    return Automacao([&] {
        const TCelulaPlanilha& c = Folha().Cells(pLinha, pColuna);
        // Two points of margin above plus 26 of picture leave two below within the 30-point row.
        Excel_InserirImagem(PrimeiraFolha(), arquivo, 26, c.Left() + 2, c.Top() + 2);
        return true;
    });
}

void Excel_InserirImagem(TFolhaPlanilha& pFolha, const std::string& pArquivo, double pAltura, double pEsquerda,
                         double pTopo)
{
    try {
        TImagemPlanilha& im = pFolha.Pictures().Insert(CaminhoReal(pArquivo));
        // The width follows the original proportions: an 800 by 600 picture at height 26 becomes
        // about 34.7 wide.
        im.Width(pAltura * im.LarguraOriginal() / im.AlturaOriginal());
        im.Height(pAltura);
        im.ShapeRange().Left(pEsquerda);
        im.ShapeRange().Top(pTopo);
    } catch (const std::exception&) {
        // A photo that cannot be shown leaves its cell blank; the export goes on.
    }
}

bool Excel_ColunaLetra(int pColuna, std::string& pLetra)
{
    pLetra.clear();
    // Out of range, the letter comes back empty along with the false.
    if (pColuna < 1 || pColuna > TFolhaPlanilha::UltimaColuna)
        return false;
    // The letters have no zero, hence the n - 1: 26 gives "Z", and 28 gives "B" first, then 27 /
    // 26 = 1 puts "A" in front, making "AB".
    for (int n = pColuna; n > 0; n = (n - 1) / 26)
        pLetra.insert(pLetra.begin(), char('A' + (n - 1) % 26));
    return true;
}

} // namespace core
