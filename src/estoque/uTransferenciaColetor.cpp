// uTransferenciaColetor.cpp
#include "estoque/uTransferenciaColetor.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uEmpresaPerfil.h"
#include <QString>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace estoque {

// Turns a collector file into products and sizes in two stages that share only the company flags.
// LerArquivoColetor splits the text into lines, hands each to LerLinhaColetor, adds up the
// quantities by code and passes refused lines to AnotarCritica. TColetorProdutos then works code
// by code: ObterItemColetor cuts the code into product and size, going through the barcode tables
// when the code does not have 8 characters. It does not confirm that the pair is on file;
// ProdutoGradeExiste is a separate call for that.
TColetorEmpresa Coletor_Empresa()
{
    TColetorEmpresa e;
    e.NomeXW = shell::vEmpresa.rfind("XW", 0) == 0;
    e.NomeXWEspaco = shell::vEmpresa.rfind("XW ", 0) == 0;
    e.PerfilQGW = shell::Empresa_Perfil("QGW");
    e.PerfilKWZ = shell::Empresa_Perfil("KWZ");
    return e;
}

void AnotarCritica(TColetorCriticas& c, const std::string& pEntrada)
{
    // The first entry is tested apart because 0 % 5 is also 0 and would open the text with a line
    // break. The count is read before it grows: at 5 the sixth entry starts a new line, at 6 the
    // seventh follows " | ".
    if (c.Quantidade == 0)
        c.Texto = pEntrada;
    else
        c.Texto += (c.Quantidade % 5 == 0 ? "\r\n" : " | ") + pEntrada;
    ++c.Quantidade;
}

std::string Coletor_Entrada(const std::string& pCodigo, double pQtde)
{
    return pCodigo + " Qt. " + core::CompletaEspacosEsquerda(core::FormataFloatCasas(0, pQtde), 3);
}

namespace {

// An optional sign and digits only.
bool Inteiro(const std::string& t)
{
    size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    // Refuses an empty text and a sign standing alone.
    if (i >= t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return true;
}

// Blanks inside the number go too, so "1 0" is read as 10.
std::string SemBrancos(const std::string& t)
{
    std::string r;
    for (char c : t)
        if (c != ' ' && c != '\t')
            r += c;
    return r;
}

} // namespace

bool LerLinhaColetor(const std::string& pLinha, const TColetorEmpresa& pEmpresa, std::string& pCodigo, double& pQtde)
{
    std::string s = Trim(pLinha);
    // Without this, the quantity of "123;5;" would be "5;" and the line refused. "123;" loses its
    // only separator here and is refused below.
    if (!s.empty() && s.back() == ';')
        s.pop_back();
    // The first ";" splits the line, so a third field stays in the quantity and fails the
    // whole-number test.
    const size_t p = s.find(';');
    if (p == std::string::npos)
        return false;
    const std::string qt = SemBrancos(s.substr(p + 1));
    if (!Inteiro(qt))
        return false;
    pQtde = core::TextoParaFloatPadrao(qt, 0);
    pCodigo = s.substr(0, p);
    // "123456" becomes "23456001": the first character is dropped and "001" takes the size's
    // place, giving the 8 characters ObterItemColetor cuts directly. With the "XW " name the code
    // is zero-filled instead, "1234" to "001234", and goes on as a 6-character barcode, a length
    // CodigoDeBarrasParaCodigo takes because NomeXW is then true as well.
    if (!pEmpresa.NomeXWEspaco && core::TextoTamanho(pCodigo) == 6)
        pCodigo = core::TextoCopia(pCodigo, 2, 5) + "001";
    else if (pEmpresa.NomeXWEspaco)
        pCodigo = core::ZerosEsquerda(pCodigo, 6);
    return true;
}

void LerArquivoColetor(const std::string& pArquivo, const TColetorEmpresa& pEmpresa, TColetorArquivo& r)
{
    // Emptied before the file is opened, so a failed open does not leave the codes of an earlier
    // reading behind.
    r.Codigos.clear();
    r.Quantidades.clear();
    r.Criticas.Limpar();
    std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
    if (!f)
        throw Exception("Não foi possível ler o arquivo '" + pArquivo + "'.");
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Converted before the split. CR and LF never occur inside a multibyte UTF-8 character, so
    // cutting at those bytes keeps characters whole.
    const std::string texto = Cp1252ParaUtf8(bytes);
    // Where each code already stands, by the code case-folded (letter case does not count, accents included): a
    // file of thousands of lines is read without searching the arrays line by line.
    std::unordered_map<std::string, size_t> indice;
    const auto linha = [&](const std::string& l) {
        if (Trim(l).empty())
            return;
        std::string codigo;
        double qt = 0;
        if (!LerLinhaColetor(l, pEmpresa, codigo, qt)) {
            AnotarCritica(r.Criticas, Trim(l));
            return;
        }
        // The size before the append is the position the new code will take, so this must run
        // before the two adds below. Both arrays grow together and share that index. "ab1;2"
        // followed by "AB1;3" leaves one entry, "ab1", with 5.
        const auto [i, novo] = indice.try_emplace(QString::fromStdString(codigo).toCaseFolded().toStdString(),
                                                   r.Codigos.size());
        if (!novo) {
            r.Quantidades[i->second] += qt;
        } else {
            core::ArrayAdicionaString(r.Codigos, codigo);
            core::ArrayAdicionaFloat(r.Quantidades, qt);
        }
    };
    size_t ini = 0;
    for (size_t i = 0; i < texto.size(); ++i)
        if (texto[i] == '\r' || texto[i] == '\n') {
            linha(texto.substr(ini, i - ini));
            // CR LF counts as one line end; a CR or an LF alone ends a line too.
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
            ini = i + 1;
        }
    // The last line may have no line end after it.
    if (ini < texto.size())
        linha(texto.substr(ini));
}

// The lookups run under the import's own wait window: no wait cursor of their own, code after code.
TColetorProdutos::TColetorProdutos(TIBCConnection& pBanco, const TColetorEmpresa& pEmpresa)
    : m_empresa(pEmpresa), m_barra(pBanco), m_relacionado(pBanco), m_existe(pBanco)
{
}

// Changes pCodigo only when a row is found; the cuts are made on a copy. A query that does not
// open counts as not found.
bool TColetorProdutos::CodigoDeBarrasParaCodigo(std::string& pCodigo)
{
    std::string c = pCodigo;
    const int n = core::TextoTamanho(c);
    if (!(n >= 9 || (n == 6 && m_empresa.NomeXW) || (n == 5 && m_empresa.PerfilQGW)))
        return false;
    // Longer labels carry the stored barcode inside them: 16 characters give the six from the
    // ninth, "1234567890123456" becoming "901234". Lengths 9 to 11, 13 and 14 are searched as they
    // are, and so is 12 unless the KWZ rule applies, which puts "0" in front and drops the last
    // character.
    if (n == 16)
        c = core::TextoCopia(c, 9, 6);
    else if (n == 15 || n >= 17)
        c = core::TextoCopia(c, 3, 12);
    else if (n == 12 && c.rfind("00", 0) != 0 && m_empresa.PerfilKWZ)
        c = "0" + core::TextoCopia(c, 1, 11);
    TIBCQuery& q = m_barra;
    const bool achou = core::Sql_Abrir(q, "select first 1 CODPROD, NUMERO from QTDA01 where CODBARRA = :CODIGO",
                                       {{"CODIGO", TValor(c)}}, false, true) &&
                       !q.Eof();
    if (achou)
        pCodigo = Trim(q.FieldByName("CODPROD").AsString()) + Trim(q.FieldByName("NUMERO").AsString());
    q.Close();
    if (achou)
        return true;
    // Asked only when QTDA01 had no match. Here CODCLIE supplies the size part.
    TIBCQuery& r = m_relacionado;
    const bool relacionado = core::Sql_Abrir(r, "select first 1 CODPROD, CODCLIE from DEVI01 where DEFEITO = :CODIGO",
                                             {{"CODIGO", TValor(c)}}, false, true) &&
                             !r.Eof();
    if (relacionado)
        pCodigo = Trim(r.FieldByName("CODPROD").AsString()) + Trim(r.FieldByName("CODCLIE").AsString());
    r.Close();
    return relacionado;
}

bool TColetorProdutos::ObterItemColetor(const std::string& pCodigo, std::string& pCodProd, std::string& pGrade)
{
    std::string c = pCodigo;
    if (core::TextoTamanho(c) != 8 && !CodigoDeBarrasParaCodigo(c))
        return false;
    // The same 5 + 3 cut serves a resolved barcode, whose c now holds the product followed by the
    // size, so it relies on product codes of five characters.
    pCodProd = core::TextoCopia(c, 1, 5);
    pGrade = core::TextoCopia(c, 6, 3);
    return true;
}

bool TColetorProdutos::ProdutoGradeExiste(const std::string& pCodProd, const std::string& pGrade)
{
    TIBCQuery& q = m_existe;
    const bool existe =
        core::Sql_Abrir(q,
                        "select first 1 1 from PROD01 p inner join QTDA01 q on (q.CODPROD = p.CODPROD)\r\n"
                        "where (p.CODPROD = :CODPROD) and (q.NUMERO = :NUMERO) and (p.DTECE in ('A', 'F'))",
                        {{"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pGrade)}}, false, true) &&
        !q.Eof();
    q.Close();
    return existe;
}

} // namespace estoque
