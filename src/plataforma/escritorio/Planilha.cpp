// Planilha.cpp
#include "plataforma/escritorio/Planilha.h"
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QTemporaryFile>
#include <QUrl>
#include <xlsxwriter.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <locale.h>
#include <tuple>

namespace {

// Qt writes a PNG's density as 3780 dots per metre; the writer scales pictures by 96 / its dots per inch.
constexpr double DpiDoPng = 3780 * 0.0254;

// Turns a border constant into its place in m_bordas, 0 to 3. Any other number raises, so the
// index is never out of range.
int IndiceBorda(int borda)
{
    switch (borda) {
    case bpEsquerda: return 0;
    case bpTopo: return 1;
    case bpBaixo: return 2;
    case bpDireita: return 3;
    }
    throw EPlanilha("Borda " + std::to_string(borda) + " inexistente");
}

// Width in characters of the standard font as pixels on the sheet, as the writer counts them.
double PixelsDaLargura(double caracteres)
{
    // Below one character the width grows by 12 pixels per character, above it by 7 plus 5 of
    // margin. Both give 12 at width 1. Examples: 0.5 gives 6, 8.43 gives 59 + 5 = 64.
    if (caracteres <= 0)
        return 0;
    if (caracteres < 1)
        return std::floor(caracteres * 12 + 0.5);
    return std::floor(caracteres * 7 + 0.5) + 5;
}

// Characters, counted as code points of the UTF-8 text.
size_t Caracteres(const std::string& s)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted: "ação" has 6 bytes and
    // gives 4.
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Walks a format, handing every character outside quotes and escapes to troca.
template <class F>
std::string TrocarCodigos(const std::string& formato, F troca)
{
    // One pass, one character in and one out, so troca can swap two characters without undoing its
    // own work. Quoted text and the quotes themselves are copied as they are.
    std::string r;
    r.reserve(formato.size());
    bool aspas = false;
    for (size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        if (c == '"') {
            aspas = !aspas;
            r += c;
        } else if (aspas) {
            // A backslash, "_" or "*" makes the next character a literal, so both are copied and
            // the index jumps over the second.
            r += c;
        } else if ((c == '\\' || c == '_' || c == '*') && i + 1 < formato.size()) {
            r += c;
            r += formato[++i];
        } else if (c == '[') {
            // Colours and conditions keep their own words.
            const size_t fim = formato.find(']', i);
            // A bracket that never closes takes the rest of the format with it.
            const size_t ate = fim == std::string::npos ? formato.size() : fim + 1;
            r += formato.substr(i, ate - i);
            // One less than the end, because the for adds one.
            i = ate - 1;
        } else
            r += troca(c);
    }
    return r;
}

// Function names and references in capitals, as the spreadsheet shows them; quoted texts stay.
std::string FormulaParaGravar(const std::string& formula)
{
    // A doubled quote inside a quoted text switches aspas twice and so leaves the state as it was.
    // "=sum(a1:b2)" gives "SUM(A1:B2)".
    std::string r;
    bool aspas = false;
    for (char c : formula) {
        if (c == '"')
            aspas = !aspas;
        r += (!aspas && c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    // The leading "=" has to go because Avaliador's grammar has no place for it.
    if (!r.empty() && r[0] == '=')
        r.erase(0, 1);
    return r;
}

// The result of the simple formulas the exports write (sums, averages and counts of ranges, sums of cells,
// divisions), kept in the file: a spreadsheet program that does not recalculate on opening shows it as it is.
// Anything else gives no result.
class Avaliador {
public:
    // profundidade counts how many formulas are being evaluated one inside the other; Numero sets
    // its limit.
    Avaliador(const TFolhaPlanilha& folha, int profundidade = 0) : m_folha(folha), m_profundidade(profundidade) {}

    // Expects the form FormulaParaGravar gives: capitals and no "=". Recursive descent: Expressao
    // calls Termo, Termo calls Fator, and Falha leaves from any depth by exception, caught here.
    // True requires the whole text to be read, so "A1&B1" stops at "&" and answers false. When it
    // is false valor is not to be used.
    bool Avaliar(const std::string& formula, double& valor)
    {
        m_t = formula;
        m_i = 0;
        try {
            valor = Expressao();
            Brancos();
            return m_i == m_t.size() && std::isfinite(valor);
        } catch (const EPlanilha&) {
            return false;
        }
    }

private:
    [[noreturn]] static void Falha() { throw EPlanilha("fórmula"); }
    void Brancos()
    {
        while (m_i < m_t.size() && m_t[m_i] == ' ')
            ++m_i;
    }
    // Takes the character when it is the next one after the blanks. On false the blanks are gone
    // but nothing else has been read, so another character can be tried.
    bool Ve(char c)
    {
        Brancos();
        if (m_i < m_t.size() && m_t[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    // Accumulates from left to right, so 10-2-3 gives 5. Products are finished inside Termo before
    // they are added: 2+3*4 gives 14.
    double Expressao()
    {
        double v = Termo();
        for (;;) {
            if (Ve('+'))
                v += Termo();
            else if (Ve('-'))
                v -= Termo();
            else
                return v;
        }
    }
    double Termo()
    {
        double v = Fator();
        for (;;) {
            if (Ve('*'))
                v *= Fator();
            else if (Ve('/')) {
                const double d = Fator();
                // No quotient exists, so the whole formula counts as having no result.
                if (d == 0)
                    Falha();
                v /= d;
            } else
                return v;
        }
    }
    // Letters then digits: a reference (column, row); letters then "(": a function name.
    bool Referencia(int& linha, int& coluna)
    {
        // m_i moves past the reference only on success. "SUM(" begins with letters too but has no
        // digits after them, so it answers false and Fator can read the same letters as a function
        // name.
        Brancos();
        size_t j = m_i;
        long c = 0, l = 0;
        // Letters are base 26 without a zero: "AB" is 1 * 26 + 2 = 28. The limit in the condition
        // stops the reading soon after the value goes over, so a long run of letters or digits
        // cannot overflow.
        while (j < m_t.size() && std::isupper(static_cast<unsigned char>(m_t[j])) && c <= TFolhaPlanilha::UltimaColuna)
            c = c * 26 + (m_t[j++] - 'A' + 1);
        const size_t digitos = j;
        while (j < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[j])) && l <= TFolhaPlanilha::UltimaLinha)
            l = l * 10 + (m_t[j++] - '0');
        if (digitos == m_i || j == digitos || c > TFolhaPlanilha::UltimaColuna || l < 1 ||
            l > TFolhaPlanilha::UltimaLinha)
            return false;
        m_i = j;
        linha = int(l);
        coluna = int(c);
        return true;
    }
    // Tries in turn a sign, parentheses, a number, a cell and last a function. The order of the
    // last two matters, since both begin with letters.
    double Fator()
    {
        if (Ve('-'))
            return -Fator();
        if (Ve('(')) {
            const double v = Expressao();
            if (!Ve(')'))
                Falha();
            return v;
        }
        Brancos();
        if (m_i < m_t.size() && (std::isdigit(static_cast<unsigned char>(m_t[m_i])) || m_t[m_i] == '.')) {
            size_t fim = m_i;
            while (fim < m_t.size() && (std::isdigit(static_cast<unsigned char>(m_t[fim])) || m_t[fim] == '.'))
                ++fim;
            double v = 0;
            // from_chars ignores the locale, so the point is the decimal sign under Brazilian
            // settings too. It must use up everything collected: "1.2.3" fails.
            const auto [fimLido, erro] = std::from_chars(m_t.data() + m_i, m_t.data() + fim, v);
            if (erro != std::errc() || fimLido != m_t.data() + fim)
                Falha();
            m_i = fim;
            return v;
        }
        const size_t inicio = m_i;
        int linha, coluna;
        if (Referencia(linha, coluna)) {
            double v = 0;
            // A cell used directly as an operand has to have a number; a text there leaves the
            // formula without a result. Inside a range, below, texts are passed over.
            if (!Numero(m_folha.Celula(linha, coluna), v))
                Falha();
            return v;
        }
        size_t fim = m_i;
        while (fim < m_t.size() && std::isupper(static_cast<unsigned char>(m_t[fim])))
            ++fim;
        const std::string funcao = m_t.substr(inicio, fim - inicio);
        m_i = fim;
        int l1, c1, l2, c2;
        // One range of two corners is the only argument accepted; "SUM(A1)" or a list of ranges
        // gives no result.
        if (!Ve('(') || !Referencia(l1, c1) || !Ve(':') || !Referencia(l2, c2) || !Ve(')'))
            Falha();
        double soma = 0;
        int numeros = 0, preenchidas = 0, vazias = 0;
        // The corners may come in any order, so B2:A1 covers the same cells as A1:B2.
        for (int l = std::min(l1, l2); l <= std::max(l1, l2); ++l)
            for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
                const TCelulaPlanilha* cel = m_folha.Celula(l, c);
                double v = 0;
                // Blank is a cell never created or one without formula, number or text; a cell
                // with nothing but a format counts as blank.
                const bool vazia = !cel || (cel->Formula().empty() && cel->TipoValor() != TCelulaPlanilha::tcNumero &&
                                            cel->Text().empty());
                vazias += vazia;
                preenchidas += !vazia;
                // Texts count as filled but add nothing. For the cells 10, "x" and an empty one:
                // SUM 10, AVERAGE 10, COUNTA 2, COUNTBLANK 1. A formula without a result spoils
                // the whole range, whatever the function.
                if (!vazia && (cel->TipoValor() == TCelulaPlanilha::tcNumero || !cel->Formula().empty())) {
                    if (!Numero(cel, v))
                        Falha();
                    soma += v;
                    ++numeros;
                }
            }
        if (funcao == "SUM")
            return soma;
        // With no number in the range there is nothing to divide by, and the call ends in Falha
        // below.
        if (funcao == "AVERAGE" && numeros > 0)
            return soma / numeros;
        if (funcao == "COUNTA")
            return preenchidas;
        if (funcao == "COUNTBLANK")
            return vazias;
        Falha();
    }
    // A cell's number: empty is 0, a formula its result; a text has none.
    bool Numero(const TCelulaPlanilha* c, double& v)
    {
        v = 0;
        if (!c)
            return true;
        // A new Avaliador is needed because the text and position of this one are in use. The
        // depth limit ends circular references, such as A1 and B1 pointing at each other, which
        // would otherwise recurse without end; a longer honest chain gives no result either.
        if (!c->Formula().empty())
            return m_profundidade < 16 && Avaliador(m_folha, m_profundidade + 1).Avaliar(FormulaParaGravar(c->Formula()), v);
        if (c->TipoValor() == TCelulaPlanilha::tcNumero)
            v = c->Numero();
        return c->TipoValor() != TCelulaPlanilha::tcTexto || c->Text().empty();
    }

    const TFolhaPlanilha& m_folha;
    int m_profundidade;
    std::string m_t;
    // Position of the next character of m_t still to be read.
    size_t m_i = 0;
};

// What is shared while one workbook is written. The formats belong to livro and are released when
// it is closed; the map merely points at them, so a Gravador serves a single workbook.
struct Gravador {
    lxw_workbook* livro = nullptr;
    std::map<std::tuple<std::string, bool, bool, int, int, int, int>, lxw_format*> formatos;

    // Weights 1 to 4 as TBordaCelula accepts them; 0 falls through to no border.
    static uint8_t Estilo(int peso)
    {
        switch (peso) {
        case 1: return LXW_BORDER_HAIR;
        case 2: return LXW_BORDER_THIN;
        case 3: return LXW_BORDER_MEDIUM;
        case 4: return LXW_BORDER_THICK;
        }
        return LXW_BORDER_NONE;
    }

    // Cells that look the same share one format of the workbook. The key holds number format,
    // bold, italic and the border weights in the order left, top, bottom, right; positions 3 to 6
    // below are those weights.
    lxw_format* Formato(const TCelulaPlanilha& c)
    {
        const auto chave = std::make_tuple(c.NumberFormat(), c.Font().Bold(), c.Font().Italic(),
                                           c.Borders(bpEsquerda).Weight(), c.Borders(bpTopo).Weight(),
                                           c.Borders(bpBaixo).Weight(), c.Borders(bpDireita).Weight());
        // A cell with nothing set gets no format. GravarFolha depends on this null to leave out
        // cells that have neither content nor looks.
        if (c.NumberFormat() == "General" && !c.Font().Bold() && !c.Font().Italic() && !std::get<3>(chave) &&
            !std::get<4>(chave) && !std::get<5>(chave) && !std::get<6>(chave))
            return nullptr;
        auto& f = formatos[chave];
        // The map puts a null pointer for a new key, so the format is built the first time a
        // combination appears.
        if (!f) {
            f = workbook_add_format(livro);
            if (c.NumberFormat() != "General")
                format_set_num_format(f, c.NumberFormat().c_str());
            if (c.Font().Bold())
                format_set_bold(f);
            if (c.Font().Italic())
                format_set_italic(f);
            format_set_left(f, Estilo(std::get<3>(chave)));
            format_set_top(f, Estilo(std::get<4>(chave)));
            format_set_bottom(f, Estilo(std::get<5>(chave)));
            format_set_right(f, Estilo(std::get<6>(chave)));
        }
        return f;
    }
};

// Turns the writer's error code into an exception; onde says what was being written.
void Verificar(lxw_error e, const std::string& onde)
{
    if (e != LXW_NO_ERROR)
        throw EPlanilha(onde + ": " + lxw_strerror(e));
}

void GravarFolha(Gravador& g, const TFolhaPlanilha& folha)
{
    lxw_worksheet* ws = workbook_add_worksheet(g.livro, folha.Name().c_str());
    if (!ws)
        throw EPlanilha("Folha " + folha.Name() + " não criada");
    // Rows and columns count from 1 here and from 0 in the writer, hence the - 1 in this function.
    for (const auto& [linha, altura] : folha.AlturasDefinidas())
        Verificar(worksheet_set_row(ws, lxw_row_t(linha - 1), altura, nullptr), "altura da linha");
    for (const auto& [coluna, largura] : folha.LargurasDefinidas())
        Verificar(worksheet_set_column(ws, lxw_col_t(coluna - 1), lxw_col_t(coluna - 1), largura, nullptr),
                  "largura da coluna");
    for (const auto& [pos, c] : folha.CelulasUsadas()) {
        const lxw_row_t l = lxw_row_t(pos.first - 1);
        const lxw_col_t k = lxw_col_t(pos.second - 1);
        lxw_format* f = g.Formato(*c);
        lxw_error e = LXW_NO_ERROR;
        // The formula is tested first because a cell with one has type tcVazia and would otherwise
        // pass for an empty cell.
        if (!c->Formula().empty()) {
            const std::string formula = FormulaParaGravar(c->Formula());
            double resultado = 0;
            // The evaluated number goes into the file next to the formula; without one the formula
            // is written alone.
            e = Avaliador(folha).Avaliar(formula, resultado)
                    ? worksheet_write_formula_num(ws, l, k, formula.c_str(), f, resultado)
                    : worksheet_write_formula(ws, l, k, formula.c_str(), f);
        }
        else if (c->TipoValor() == TCelulaPlanilha::tcNumero)
            e = worksheet_write_number(ws, l, k, c->Numero(), f);
        else if (c->TipoValor() == TCelulaPlanilha::tcTexto && !c->Text().empty())
            // Always a text cell: nothing written here is read as a formula.
            e = worksheet_write_string(ws, l, k, c->Text().c_str(), f);
        else if (f)
            e = worksheet_write_blank(ws, l, k, f);
        Verificar(e, "célula");
    }
    const TImagensPlanilha& imagens = folha.Imagens();
    for (int i = 1; i <= imagens.Count(); ++i) {
        const TImagemPlanilha& im = imagens.Item(i);
        // The scales below divide by these sizes.
        if (im.LarguraOriginal() <= 0 || im.AlturaOriginal() <= 0)
            continue;
        lxw_image_options o{};
        // Points to pixels: 96 pixels and 72 points to the inch, a factor of 4/3.
        o.x_offset = int32_t(std::lround(im.DeslocamentoX() * 4 / 3));
        o.y_offset = int32_t(std::lround(im.DeslocamentoY() * 4 / 3));
        // Wanted pixels over original pixels, corrected by the density the writer divides by. A
        // picture 200 pixels wide shown at 150 points: 150 * 4 / 3 / 200 = 1, times 96.012 / 96,
        // gives 1.000125, which the writer turns back into 200 pixels.
        o.x_scale = im.Width() * 4 / 3 / im.LarguraOriginal() * DpiDoPng / 96;
        o.y_scale = im.Height() * 4 / 3 / im.AlturaOriginal() * DpiDoPng / 96;
        o.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
        Verificar(worksheet_insert_image_buffer_opt(ws, lxw_row_t(im.Linha() - 1), lxw_col_t(im.Coluna() - 1),
                                                    reinterpret_cast<const unsigned char*>(im.Bytes().data()),
                                                    im.Bytes().size(), &o),
                  "imagem");
    }
}

} // namespace

// ---- cells

void TBordaCelula::Weight(int peso)
{
    // Keeps the weight within what Gravador::Estilo can translate.
    if (peso < 0 || peso > 4)
        throw EPlanilha("Espessura de borda " + std::to_string(peso) + " inválida");
    m_peso = peso;
}

// A leading apostrophe marks the rest as text and is kept apart in m_prefixo: "'123" stores the
// text "123". Only the first one is taken off. Formula and number are cleared, so the cell holds
// one kind of content at a time.
void TCelulaPlanilha::Value(const std::string& texto)
{
    m_formula.clear();
    m_tipo = tcTexto;
    m_numero = 0;
    if (!texto.empty() && texto[0] == '\'') {
        m_prefixo = "'";
        m_texto = texto.substr(1);
    } else {
        m_prefixo.clear();
        m_texto = texto;
    }
}

void TCelulaPlanilha::Value(double numero)
{
    m_formula.clear();
    m_tipo = tcNumero;
    m_numero = numero;
    m_texto.clear();
    m_prefixo.clear();
}

// A date is stored as its serial number. The date format is set only over "General", so a format
// chosen earlier stays.
void TCelulaPlanilha::ValorData(TDateTime data)
{
    Value(double(data));
    if (m_formato == "General")
        m_formato = "dd/mm/yyyy";
}

// The type becomes tcVazia, so whoever reads a cell has to look at Formula() before the type. An
// empty f leaves an empty cell.
void TCelulaPlanilha::Formula(const std::string& f)
{
    m_formula = f;
    m_tipo = tcVazia;
    m_texto.clear();
    m_prefixo.clear();
    m_numero = 0;
}

// Never stored empty, so comparisons with "General" are enough to know that no format was chosen.
void TCelulaPlanilha::NumberFormat(const std::string& f)
{
    m_formato = f.empty() ? "General" : f;
}

std::string TCelulaPlanilha::NumberFormatLocal() const
{
    return Planilha_FormatoLocal(m_formato);
}

// The cell keeps just the invariant form; the local one is converted on the way in and on the way
// out.
void TCelulaPlanilha::NumberFormatLocal(const std::string& f)
{
    NumberFormat(Planilha_FormatoInvariante(f));
}

TBordaCelula& TCelulaPlanilha::Borders(int borda)
{
    return m_bordas[IndiceBorda(borda)];
}

const TBordaCelula& TCelulaPlanilha::Borders(int borda) const
{
    return m_bordas[IndiceBorda(borda)];
}

double TCelulaPlanilha::Top() const { return m_folha->Top(m_linha); }
double TCelulaPlanilha::Left() const { return m_folha->Left(m_coluna); }
double TCelulaPlanilha::RowHeight() const { return m_folha->RowHeight(m_linha); }
// Height belongs to the row, so this changes it for every cell of the same row.
void TCelulaPlanilha::RowHeight(double pontos) { m_folha->RowHeight(m_linha, pontos); }

// ---- pictures

TImagemPlanilha& TImagensPlanilha::Insert(const std::string& arquivo)
{
    QImage imagem;
    if (!imagem.load(QString::fromStdString(arquivo)) || imagem.isNull())
        throw EPlanilha("Imagem " + arquivo + " não pôde ser lida");
    // Whatever density the file came with is replaced by this one, the figure DpiDoPng is computed
    // from. The two must change together, or the scales in GravarFolha come out wrong.
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!imagem.save(&buffer, "PNG"))
        throw EPlanilha("Imagem " + arquivo + " não pôde ser convertida");
    auto im = std::unique_ptr<TImagemPlanilha>(new TImagemPlanilha(m_folha));
    im->m_bytes.assign(png.constData(), size_t(png.size()));
    im->m_larguraPx = imagem.width();
    im->m_alturaPx = imagem.height();
    // The first size is the natural one at 96 pixels to the inch: 200 pixels are 150 points.
    im->m_largura = imagem.width() * 0.75;
    im->m_altura = imagem.height() * 0.75;
    m_imagens.push_back(std::move(im));
    // The picture is held by pointer, so this reference stays good when more are inserted.
    return *m_imagens.back();
}

// The position is kept as a column plus an offset, so it follows later changes of the widths to
// its left.
double TImagemPlanilha::Left() const
{
    return m_folha.Left(m_coluna) + m_deslocX;
}

// Finds the last column that begins at or before the point and keeps the remainder. With columns
// of 48 points, 100 falls in column 3 (which begins at 96) with offset 4. A negative position
// becomes column 1, offset 0.
void TImagemPlanilha::Left(double pontos)
{
    m_coluna = 1;
    while (m_coluna < TFolhaPlanilha::UltimaColuna && m_folha.Left(m_coluna + 1) <= pontos)
        ++m_coluna;
    m_deslocX = std::max(0.0, pontos - m_folha.Left(m_coluna));
}

double TImagemPlanilha::Top() const
{
    return m_folha.Top(m_linha) + m_deslocY;
}

// The same search by rows. A row of height 0 is passed over, because the next one begins at the
// same point.
void TImagemPlanilha::Top(double pontos)
{
    m_linha = 1;
    while (m_linha < TFolhaPlanilha::UltimaLinha && m_folha.Top(m_linha + 1) <= pontos)
        ++m_linha;
    m_deslocY = std::max(0.0, pontos - m_folha.Top(m_linha));
}

// ---- sheets

TCelulaPlanilha& TFolhaPlanilha::Cells(int linha, int coluna)
{
    // Creates the cell on first use, so even reading through here adds one to the sheet. Celula
    // looks without creating and answers null.
    if (linha < 1 || linha > UltimaLinha || coluna < 1 || coluna > UltimaColuna)
        throw EPlanilha("Célula (" + std::to_string(linha) + ", " + std::to_string(coluna) + ") fora da planilha");
    auto& c = m_celulas[{linha, coluna}];
    if (!c)
        c = std::make_unique<TCelulaPlanilha>(*this, linha, coluna);
    return *c;
}

const TCelulaPlanilha* TFolhaPlanilha::Celula(int linha, int coluna) const
{
    const auto i = m_celulas.find({linha, coluna});
    return i == m_celulas.end() ? nullptr : i->second.get();
}

// Reads one address in either letter case: "ab12" is column 28, row 12. Letters alone, digits
// alone or anything left over, such as "A1:B2" or "$A$1", is refused.
TCelulaPlanilha& TFolhaPlanilha::Range(const std::string& endereco)
{
    size_t i = 0;
    long coluna = 0, linha = 0;
    while (i < endereco.size() && std::isalpha(static_cast<unsigned char>(endereco[i])) && coluna <= UltimaColuna)
        coluna = coluna * 26 + (std::toupper(static_cast<unsigned char>(endereco[i++])) - 'A' + 1);
    const size_t inicioLinha = i;
    while (i < endereco.size() && std::isdigit(static_cast<unsigned char>(endereco[i])) && linha <= UltimaLinha)
        linha = linha * 10 + (endereco[i++] - '0');
    if (inicioLinha == 0 || i == inicioLinha || i != endereco.size())
        throw EPlanilha("Endereço " + endereco + " inválido");
    // A number past the limit is cut to one above it, which still fits an int and which Cells
    // refuses. Row 0 is refused there as well.
    return Cells(int(std::min<long>(linha, UltimaLinha + 1)), int(std::min<long>(coluna, UltimaColuna + 1)));
}

double TFolhaPlanilha::RowHeight(int linha) const
{
    const auto i = m_alturas.find(linha);
    return i == m_alturas.end() ? AlturaPadrao : i->second;
}

// Points, 0 to 409; 0 is accepted.
void TFolhaPlanilha::RowHeight(int linha, double pontos)
{
    if (linha < 1 || linha > UltimaLinha || pontos < 0 || pontos > 409)
        throw EPlanilha("Altura de linha inválida");
    m_alturas[linha] = pontos;
}

double TFolhaPlanilha::ColumnWidth(int coluna) const
{
    const auto i = m_larguras.find(coluna);
    return i == m_larguras.end() ? LarguraPadrao : i->second;
}

// Width in characters, 0 to 255. AutoFit writes to m_larguras directly and keeps the upper limit
// by itself.
void TFolhaPlanilha::ColumnWidth(int coluna, double caracteres)
{
    if (coluna < 1 || coluna > UltimaColuna || caracteres < 0 || caracteres > 255)
        throw EPlanilha("Largura de coluna inválida");
    m_larguras[coluna] = caracteres;
}

double TFolhaPlanilha::Top(int linha) const
{
    // Starts as if every row had the standard height and corrects by the rows that were set, so
    // the cost does not grow with the row number. With a standard of 15 and row 2 at 30, row 4
    // begins at 45 + 15 = 60. The break needs the heights in ascending row order.
    double topo = (linha - 1) * AlturaPadrao;
    for (const auto& [l, h] : m_alturas) {
        if (l >= linha)
            break;
        topo += h - AlturaPadrao;
    }
    return topo;
}

double TFolhaPlanilha::Left(int coluna) const
{
    const double padrao = PixelsDaLargura(LarguraPadrao);
    // Added up in whole pixels per column, as the columns are rounded one by one on the sheet, and
    // turned into points at the end (0.75 point per pixel).
    double px = (coluna - 1) * padrao;
    for (const auto& [c, w] : m_larguras) {
        if (c >= coluna)
            break;
        px += PixelsDaLargura(w) - padrao;
    }
    return px * 0.75;
}

void TFolhaPlanilha::TColunas::AutoFit()
{
    // Widest estimate found for each column. Cells with a formula have type tcVazia and do not
    // count; a column with nothing to measure keeps its width.
    std::map<int, double> larguras;
    for (const auto& [pos, c] : m_folha.m_celulas) {
        double n = 0;
        if (c->TipoValor() == TCelulaPlanilha::tcTexto)
            n = double(Caracteres(c->Text()));
        else if (c->TipoValor() == TCelulaPlanilha::tcNumero) {
            const std::string& f = c->NumberFormat();
            // Dates are measured by their look and not by the serial number: 10 characters for
            // "dd/mm/yyyy", 16 with hours and minutes.
            if (f.find("yy") != std::string::npos)
                n = double(f.find("hh") != std::string::npos ? 16 : 10);
            else {
                // Digits with their thousands separators, the decimals and room for the parentheses.
                const size_t ponto = f.find('.');
                size_t casas = 0;
                while (ponto != std::string::npos && ponto + 1 + casas < f.size() && f[ponto + 1 + casas] == '0')
                    ++casas;
                char texto[400];
                // The buffer is enough for any double: up to 309 digits, the point and at most 30
                // decimals.
                const auto escrito = std::to_chars(texto, texto + sizeof texto, std::fabs(c->Numero()),
                                                   std::chars_format::fixed, int(std::min<size_t>(casas, 30)));
                const std::string digitos = escrito.ec == std::errc() ? std::string(texto, escrito.ptr) : "0";
                const size_t inteiros = std::min(digitos.find('.'), digitos.size());
                // 1234567.5 with "#,##0.00" is written "1234567.50", 10 characters; 7 whole digits
                // take (7 - 1) / 3 = 2 separators, and one more of room gives 13.
                n = double(digitos.size() + (f.find(',') != std::string::npos ? (inteiros - 1) / 3 : 0) + 1);
            }
        }
        // Bold letters are wider; a tenth is added for them.
        if (c->Font().Bold())
            n *= 1.1;
        if (n > 0)
            larguras[pos.second] = std::max(larguras[pos.second], n);
    }
    for (const auto& [coluna, n] : larguras)
        m_folha.m_larguras[coluna] = std::min(255.0, n + 1.5);
}

// ---- workbooks and the application

TFolhaPlanilha& TPastaPlanilha::Worksheets(int i)
{
    // Sheets count from 1, as Item does for workbooks.
    if (i < 1 || i > Count())
        throw EPlanilha("Folha " + std::to_string(i) + " inexistente");
    return *m_folhas[size_t(i - 1)];
}

TPastaPlanilha& TAplicacaoPlanilha::TPastas::Add()
{
    m_pastas.push_back(std::make_unique<TPastaPlanilha>());
    return *m_pastas.back();
}

TPastaPlanilha& TAplicacaoPlanilha::TPastas::Item(int i)
{
    if (i < 1 || i > Count())
        throw EPlanilha("Pasta de trabalho " + std::to_string(i) + " inexistente");
    return *m_pastas[size_t(i - 1)];
}

TFolhaPlanilha& TAplicacaoPlanilha::ActiveSheet()
{
    if (m_pastas.Count() == 0)
        throw EPlanilha("Nenhuma pasta de trabalho aberta");
    // The active sheet is the first one of the workbook added last.
    return m_pastas.Item(m_pastas.Count()).Worksheets(1);
}

// Showing means saving every workbook to a new file and then opening the files. All are written
// before the first is opened, so a workbook that cannot be written raises before any window
// appears. Each call with true writes new files.
void TAplicacaoPlanilha::Visible(bool v)
{
    if (!v) {
        m_visivel = false;
        return;
    }
    const QString pasta = QString::fromStdString(m_pasta.empty() ? QDir::tempPath().toStdString() : m_pasta);
    if (!QDir().mkpath(pasta))
        throw EPlanilha("Pasta " + pasta.toStdString() + " não pôde ser criada");
    std::vector<std::string> novos;
    for (int i = 1; i <= m_pastas.Count(); ++i) {
        // A name of its own for every workbook: an earlier one may still be open in the spreadsheet program.
        QTemporaryFile reserva(pasta + "/PlanilhaXXXXXX.xlsx");
        // The file has to outlive this object; left there, it also holds the name until
        // Planilha_Gravar renames the finished workbook over it.
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw EPlanilha("Arquivo em " + pasta.toStdString() + " não pôde ser criado");
        const std::string arquivo = reserva.fileName().toStdString();
        reserva.close();
        try {
            Planilha_Gravar(m_pastas.Item(i), arquivo);
        } catch (...) {
            std::filesystem::remove(arquivo);
            throw;
        }
        novos.push_back(arquivo);
    }
    for (const std::string& arquivo : novos) {
        // Noted before the opening, so the file is on the list even if no program opens it.
        m_gravados.push_back(arquivo);
        // AbrirArquivo, when set, takes the place of the desktop's own opening.
        const bool aberto = AbrirArquivo ? AbrirArquivo(arquivo)
                                         : QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(arquivo)));
        if (!aberto)
            throw EPlanilha("Nenhum programa abriu " + arquivo);
    }
    // Reached only when every file was opened.
    m_visivel = true;
}

// ---- formats and the file

std::string Planilha_FormatoInvariante(const std::string& formatoLocal)
{
    if (formatoLocal == "Geral")
        return "General";
    // Point and comma change places and the year letter becomes y: "#.##0,00" gives "#,##0.00" and
    // "dd/mm/aaaa" gives "dd/mm/yyyy".
    return TrocarCodigos(formatoLocal, [](char c) {
        if (c == '.')
            return ',';
        if (c == ',')
            return '.';
        if (c == 'a' || c == 'A')
            return 'y';
        return c;
    });
}

std::string Planilha_FormatoLocal(const std::string& formatoInvariante)
{
    if (formatoInvariante == "General")
        return "Geral";
    // The way back. Capitals are not restored: "YYYY" gives "aaaa", which returns as "yyyy".
    return TrocarCodigos(formatoInvariante, [](char c) {
        if (c == '.')
            return ',';
        if (c == ',')
            return '.';
        if (c == 'y' || c == 'Y')
            return 'a';
        return c;
    });
}

namespace {

// The writer prints its numbers with the C library, which follows the program's locale: under Brazilian
// settings a width or a value would reach the file as "1234,5", which no spreadsheet program reads. While the
// file is written this thread prints numbers as "C" does.
class NumerosInvariantes {
public:
    // Starts from a copy of the thread's current locale and replaces just the numeric part, so the
    // other categories stay as they were.
    NumerosInvariantes()
        : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(locale_t(0))))),
          m_antes(m_c ? uselocale(m_c) : locale_t(0))
    {
        // Nothing was switched at this point, and as the constructor does not finish, the
        // destructor will not run.
        if (!m_c)
            throw EPlanilha("Números da planilha não puderam ser preparados");
    }
    ~NumerosInvariantes()
    {
        // The old locale comes back first; one still in use must not be freed.
        uselocale(m_antes);
        freelocale(m_c);
    }
    // A copy would free the same locale twice.
    NumerosInvariantes(const NumerosInvariantes&) = delete;
    NumerosInvariantes& operator=(const NumerosInvariantes&) = delete;

private:
    // Declared before m_antes because members are initialised in this order and m_antes is
    // obtained by switching to m_c.
    locale_t m_c;
    locale_t m_antes;
};

} // namespace

void Planilha_Gravar(const TPastaPlanilha& pasta, const std::string& arquivo)
{
    // Lives to the end of the function, because workbook_close also prints numbers when it puts
    // the file together.
    const NumerosInvariantes numeros;
    // Written beside and renamed at the end, so that a failure leaves no half a workbook under the name.
    const std::string parcial = arquivo + ".parcial";
    Gravador g;
    lxw_workbook_options opcoes{};
    opcoes.tmpdir = nullptr;
    g.livro = workbook_new_opt(parcial.c_str(), &opcoes);
    if (!g.livro)
        throw EPlanilha("Arquivo " + arquivo + " não pôde ser criado");
    try {
        for (int i = 1; i <= pasta.Count(); ++i)
            GravarFolha(g, pasta.Worksheets(i));
    } catch (...) {
        // Closing is how the writer releases the workbook. It may leave a partial file, which is
        // removed next.
        workbook_close(g.livro);
        std::filesystem::remove(parcial);
        throw;
    }
    // The file is written here, and the workbook is released whether or not it succeeds, so
    // g.livro must not be used afterwards.
    const lxw_error e = workbook_close(g.livro);
    if (e != LXW_NO_ERROR) {
        std::filesystem::remove(parcial);
        throw EPlanilha("Arquivo " + arquivo + " não pôde ser gravado: " + lxw_strerror(e));
    }
    std::error_code erro;
    // The form with an error code does not raise, which leaves the chance to remove the partial
    // file. A file already under the name is replaced.
    std::filesystem::rename(parcial, arquivo, erro);
    if (erro) {
        std::filesystem::remove(parcial);
        throw EPlanilha("Arquivo " + arquivo + " não pôde ser gravado: " + erro.message());
    }
}
