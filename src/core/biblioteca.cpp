/*
 * Draws the day's order number, builds the off-line folder paths and supplies the small date,
 * text, cursor, picture and string-list helpers of the core. The main data module's components are
 * reached through the std::function hooks defined here, and the routines that use one test it
 * first and still answer when it is unset. Pasta_LogOffline has to run before the logo export,
 * which puts its file in vPastaOffline_Dia and gives up while that is empty. Picture reads go
 * through Cad_Foto_Abrir, which extends the shared SQL text; refused order numbers are asked again
 * until a time limit.
 */
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Parametros.h"
#include "estado/PastasSistema.h"
#include "estado/Sessao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/windows/Pastas.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace core {

std::string vPastaOffline_Mes;
std::string vPastaOffline_Dia;
TDateTime vDataComputador = 0;
std::function<TIBCStoredProc*()> Pedido_SpGeraPedido;
std::function<TVirtualTable*()> Acesso_Param01ModuloTabela;
std::function<TIBCQuery*()> Cad_Foto_Consulta;
std::string vSqlCadFoto;

namespace {

// A number as the station writes it (decimal comma, no thousands separator); anything else counts as zero.
double NumeroOuZero(const std::string& s)
{
    // std::from_chars accepts no leading plus sign, so one is taken off here; the minus sign is
    // left to it.
    std::string t = s;
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    // A point is not in the list, so "1.5" counts as zero while "1,5" becomes 1.5 once the comma
    // is turned below.
    if (t.empty() || t.find_first_not_of("0123456789,-eE") != std::string::npos)
        return 0;
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must have been read: "12-3" passes the character test but stops at the minus
    // sign and gives 0. A number out of range also gives 0.
    return (erro == std::errc() && fim == t.data() + t.size() && std::isfinite(v)) ? v : 0;
}

// The last digit of the day's year.
std::string DigitoDoAno(TDateTime dia) { return std::to_string(DecodeDate(dia).ano % 10); }

int DiaDoAno(TDateTime dia)
{
    // Rebuilding the date from its parts drops the time of day. 1 March 2026 lies 59 days after 1
    // January and gives 60; in the leap year 2024 it gives 61.
    const TDataPartes p = DecodeDate(dia);
    return int(EncodeDate(p.ano, p.mes, p.dia) - EncodeDate(p.ano, 1, 1)) + 1;
}

} // namespace

// ---- order number

bool vSemDataDeTrabalho = false;

TDateTime Data_DeTrabalho() { return vSemDataDeTrabalho ? Date() : estado::sessao.vDataHoje; }

std::string Pedido_ChaveAnoDe(TDateTime dia) { return DigitoDoAno(dia); }
// Not padded, unlike the day inside Pedido_ChaveDoDia: 5 February is "36" here and "036" there.
std::string Pedido_ChaveDiaDoAnoDe(TDateTime dia) { return std::to_string(DiaDoAno(dia)); }

std::string Pedido_ChaveAno() { return DigitoDoAno(Data_DeTrabalho()); }

std::string Pedido_ChaveDiaDoAno()
{
    return std::to_string(DiaDoAno(Data_DeTrabalho()));
}

std::string Pedido_ChaveDoDia(const std::string& loja, TDateTime dia)
{
    // The three digits keep the day part at a fixed width. Store "1" on 31 December 2025 gives "1"
    // + "5" + "365" = "15365".
    return loja + DigitoDoAno(dia) + IntParaStrZeros(DiaDoAno(dia), 3);
}

std::string Pedido_ChaveDoDia()
{
    return Pedido_ChaveDoDia(estado::estacao.vCfg_LOJA, Data_DeTrabalho());
}

namespace {

// One call of GER_NUMERO; raises what the database raised.
std::string GerarNumero(TIBCStoredProc& sp, const std::string& chave)
{
    // The component is reused from one call to the next, so it is closed before its parameter is
    // set again.
    sp.Close();
    // The main module's component reads its parameters from the database at its first use.
    if (!sp.FindParam("VCHAVE_DO_DIA"))
        sp.PrepareSQL();
    sp.ParamByName("VCHAVE_DO_DIA").AsString(chave);
    sp.ExecProc();
    return sp.ParamByName("NOVO_PEDIDO").AsString();
}

} // namespace

long vGerNumero_Recusas = 0;

bool Pedido_GerarNumero(std::string& numero, TIBCTransaction* tr)
{
    numero.clear();
    const std::string chave = Pedido_ChaveDoDia();
    // Two stations asking at once: the database refuses one, which asks again shortly after. A database
    // that stays unreachable is given a few seconds, then the user is told.
    const TDateTime limite = Relogio::Atual().Agora() + PEDIDO_GERAR_LIMITE_MS / 86400000.0;
    // Keeps the reason of the latest refusal only; that is the one the final message shows.
    std::string erro;
    // The limit is tested after a failed attempt, so at least one attempt is made even if the
    // clock jumps. With a pause of 50 ms in 5000 ms there are at most about 100 attempts, fewer
    // when the database answers slowly.
    for (;;) {
        try {
            if (tr) {
                // A query of the save's transaction: its statement stays prepared for the next save.
                TIBCQuery q(*tr);
                q.SQL("select NOVO_PEDIDO from GER_NUMERO(:VCHAVE_DO_DIA)");
                q.ParamByName("VCHAVE_DO_DIA").AsString(chave);
                q.Open();
                numero = q.FieldByName("NOVO_PEDIDO").AsString();
                q.Close();
            } else {
                // Without the hook or its component waiting cannot help, so the loop is left at
                // once for the message instead of retrying.
                TIBCStoredProc* sp = Pedido_SpGeraPedido ? Pedido_SpGeraPedido() : nullptr;
                if (!sp)
                    break;
                numero = GerarNumero(*sp, chave);
            }
            return true;
        } catch (const Exception& e) {
            erro = e.what();
        }
        if (Relogio::Atual().Agora() >= limite)
            break;
        // Counts only refusals that are followed by another attempt; the one that hits the limit
        // is not included.
        ++vGerNumero_Recusas;
        Sleep(PEDIDO_GERAR_PAUSA_MS);
    }
    Msg_Erro("Não foi possível gerar o número do pedido (chave " + chave + ").\r\n" + Erro_Traduzir(erro),
             cCaixaPadrao);
    return false;
}

// ---- folders and dates

std::string Pasta_LogOfflineNome(const std::string& servidor, const std::string& banco)
{
    std::string nome;
    if (!servidor.empty())
        nome = servidor + "-";
    nome += banco;
    // Must come before the separators are replaced, since the search text begins with a backslash;
    // 11 is its length. Server "srv" and "C:\Dados\Mervan.gdb" become "srv-C:\Dados" here and
    // "srv-C--Dados" after the loop below.
    for (size_t p; (p = nome.find("\\Mervan.gdb")) != std::string::npos;)
        nome.erase(p, 11);
    for (char& c : nome)
        if (c == ':' || c == '\\' || c == '/')
            c = '-';
    return nome;
}

void Pasta_LogOffline()
{
    // The stations keep the program in the work folder; here the program's own folder may be read-only.
    std::string pasta = estado::pastas.vPastaRaiz;
    // A root ending in a backslash would otherwise give a doubled separator.
    while (!pasta.empty() && pasta.back() == '\\')
        pasta.pop_back();
    pasta += "\\Log\\Off-line";
    TIBCConnection* principal = Db_ConexaoPrincipal ? Db_ConexaoPrincipal() : nullptr;
    // With no main connection the name stays empty and the month folder sits directly under
    // "Off-line".
    const std::string nome = principal ? Pasta_LogOfflineNome(principal->Server(), principal->Database()) : "";
    if (!nome.empty())
        pasta += "\\" + nome;
    const TDataPartes d = DecodeDate(estado::sessao.vDataHoje);
    // For 5 February 2026 the month folder ends in "\2026-02" and the day folder adds "\05" to it.
    vPastaOffline_Mes = pasta + "\\" + IntParaStrZeros(d.ano, 4) + "-" + IntParaStrZeros(d.mes, 2);
    vPastaOffline_Dia = vPastaOffline_Mes + "\\" + IntParaStrZeros(d.dia, 2);
    // The day folder brings every level above it.
    Pasta_Criar(vPastaOffline_Dia, true, false, 5);
}

void DataComputador_Guardar()
{
    vDataComputador = Date();
}

int Data_QtdeDias(TDateTime inicio, TDateTime fim)
{
    // The casts drop the time of day, so whole days are compared: from the 3rd at 23:00 to the 4th
    // at 01:00 counts 2 days, and the same day counts 1.
    const long long a = (long long)(inicio), b = (long long)(fim);
    return a > b ? 0 : int(b - a + 1);
}

std::string Data_TrabalhoAAAAMMDD()
{
    const TDataPartes p = DecodeDate(estado::sessao.vDataHoje);
    return IntParaStrZeros(p.ano, 4) + IntParaStrZeros(p.mes, 2) + IntParaStrZeros(p.dia, 2);
}

// ---- barcode, cursor, texts

bool Acesso_Param01Modulo(const std::string& pModulo, std::string& valor)
{
    valor.clear();
    TVirtualTable* t = Acesso_Param01ModuloTabela ? Acesso_Param01ModuloTabela() : nullptr;
    if (t && t->Active() && t->Locate("lkModulo_Nome", TValor(pModulo))) {
        // The value is handed over even when the row is switched off, so valor may be filled
        // although the answer is false.
        valor = t->FieldByName("lkModulo_Valor").AsString();
        return t->FieldByName("Entrar").AsString() == "S";
    }
    // Reached also when the table is unset or closed, not only when the name is not found.
    return estado::Empresa_Perfil("ZUV") && pModulo == "Fidelidade";
}

std::string CodBarras_Normalizar(const std::string& codigo, bool mostrarMensagem)
{
    std::string c = Trim(codigo);
    if (estado::parametros.vPar_DesabilitarValidacaoDeEAN) {
        std::erase(c, ' ');
        return c;
    }
    // An empty code passes without a message. "7891" passes as a non-zero number, while "0000" and
    // "ABC" both count as zero and are refused.
    if (c.empty() || NumeroOuZero(c) != 0)
        return c;
    if (mostrarMensagem)
        Msg_Erro("O código de barras \"" + c + "\"\r\nnão é um padrão de código válido!", cCaixaPadrao);
    return "";
}

void Cursor_Espera(bool ligado)
{
    if (Screen)
        Screen->Cursor(ligado ? crHourGlass : crDefault);
}

void Cursor_EsperaSql(bool ligado)
{
    if (Screen)
        Screen->Cursor(ligado ? crSQLWait : crDefault);
}

std::string Str_ZerosAEsquerda(const std::string& texto, int tamanho)
{
    return ZerosEsquerda(Trim(texto), tamanho);
}

std::string Str_Completar(const std::string& preenchimento, int tamanho, const std::string& texto,
                          const std::string& lado)
{
    std::string s = Trim(texto);
    std::string enchimento;
    // Counts characters, not bytes, so an accented letter takes one place. "ab" with "*", length 5
    // and lado "E" gives "***ab".
    for (int n = TextoTamanho(s); n < tamanho; ++n)
        enchimento += preenchimento;
    s = lado == "E" ? enchimento + s : s + enchimento;
    // The cut matters for a text longer than the length, which received no filling: "abcdef" with
    // length 4 gives "abcd".
    return TextoCopia(s, 1, tamanho);
}

std::string Str_SemPontuacao(const std::string& texto, bool semBrancos)
{
    static const std::string pontuacao = "()*+,-./:\\";
    std::string s;
    for (char c : texto)
        if (pontuacao.find(c) == std::string::npos && !(semBrancos && c == ' '))
            s += c;
    // Trimming comes last because removing marks can uncover blanks at the ends: "( 12 )" becomes
    // " 12 " and then "12".
    return Trim(s);
}

// ---- pictures and the store logo

bool Cad_Foto_Abrir(TIBCQuery& pQuery, const std::string& pTabela, const std::string& pValorChave)
{
    if (!estado::sessao.vDbTemCad_Foto)
        return true;
    // The conditions added below start with "and", so vSqlCadFoto has to end inside a where
    // clause; the ordering must stay the last piece.
    std::string sql = vSqlCadFoto + "\r\n";
    if (!Trim(pTabela).empty())
        sql += "   and (cf.Tabela=" + Sql_Texto(UpperCase(pTabela)) + ")\r\n";
    if (!Trim(pValorChave).empty())
        sql += "   and (cf.ValorChave=" + Sql_Texto(pValorChave) + ")\r\n";
    sql += "Order by cf.Id ";
    return Sql_Abrir(pQuery, sql, true);
}

bool Cad_Foto_Carregar(TComponent*, TImage* pImage, const std::string& pTabela, const std::string& pValorChave)
{
    if (!estado::sessao.vDbTemCad_Foto)
        return true;
    TIBCQuery* consulta = Cad_Foto_Consulta ? Cad_Foto_Consulta() : nullptr;
    // An unset hook answers false too, without any error box.
    if (!consulta)
        return false;
    TIBCQuery& q = *consulta;
    if (!Cad_Foto_Abrir(q, pTabela, pValorChave))
        return false;
    FotoNoControle(q, "Foto", pImage, false, false);
    return true;
}

bool Cad_Foto_SalvarArquivo(TIBCQuery& pQuery, std::string& pArquivo, const std::string& pTabela,
                            const std::string& pValorChave)
{
    // Tested before anything else, so an exported picture costs no further database read.
    if (FileExists(pArquivo))
        return true;
    // The flag is tested here as well because Cad_Foto_Abrir answers true without opening the
    // query when the table is missing.
    if (!estado::sessao.vDbTemCad_Foto || !Cad_Foto_Abrir(pQuery, pTabela, pValorChave) || pQuery.IsEmpty())
        return false;
    // A stored picture that cannot be decoded exports nothing; the graphic's write never leaves half a file.
    std::unique_ptr<TJPEGImage> foto;
    if (!FotoDaQuery(pQuery, "Foto", foto, false))
        return false;
    try {
        TImage imagem(nullptr);
        imagem.Picture().Grafico(std::move(foto));
        imagem.Picture().SaveToFile(CaminhoReal(pArquivo));
    } catch (const EAbort&) {
        // EAbort derives from Exception, so it needs its own handler first or the silent cancel
        // would be turned into a plain false.
        throw;
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool Loja01_LogomarcaCarregar(TComponent* pIgnorado, TImage* pImage, const std::string& pLoja)
{
    return Cad_Foto_Carregar(pIgnorado, pImage, "Loja01", pLoja);
}

bool Loja01_LogomarcaArquivo(TComponent*, std::string& pArquivo, const std::string& pLoja)
{
    pArquivo.clear();
    // The store code becomes part of a file name: digits only, so it can never leave the day folder.
    if (pLoja.empty() || pLoja.find_first_not_of("0123456789") != std::string::npos || vPastaOffline_Dia.empty())
        return false;
    pArquivo = vPastaOffline_Dia + "\\" + "LogomarcaLj" + pLoja + ".jpg";
    Pasta_Criar(vPastaOffline_Dia, true, false, 5);
    // The result is not needed: whether the file was already there, exported now or not exported,
    // the test below decides.
    if (TIBCQuery* consulta = Cad_Foto_Consulta ? Cad_Foto_Consulta() : nullptr)
        Cad_Foto_SalvarArquivo(*consulta, pArquivo, "Loja01", pLoja);
    return FileExists(pArquivo);
}

// ---- string lists and XML text

void Lista_AdicionarLinha(TStrings& pLista, const std::string& pTexto)
{
    pLista.Add(Cp1252ParaUtf8(Utf8ParaCp1252(pTexto)));
}

void Lista_CopiarLinhas(const TStrings& pOrigem, TStrings& pDestino, bool pLimpar)
{
    // A copy taken before the target is emptied; without it, copying a list onto itself with
    // pLimpar would lose every line.
    const std::vector<std::string> linhas = pOrigem.Linhas();
    if (pLimpar)
        pDestino.Clear();
    pDestino.BeginUpdate();
    for (const std::string& linha : linhas)
        Lista_AdicionarLinha(pDestino, linha);
    pDestino.EndUpdate();
}

void Xml_TagSubstituir(std::string& pXml, const std::string& pTag, const std::string& pConteudo)
{
    const std::string abre = "<" + pTag + ">", fecha = "</" + pTag + ">";
    const size_t inicio = pXml.find(abre), fim = pXml.find(fecha);
    if (inicio == std::string::npos || fim == std::string::npos || fim < inicio)
        return;
    // The piece includes its content, so only identical copies are replaced: with "9",
    // "<a>1</a><a>2</a><a>1</a>" becomes "<a>9</a><a>2</a><a>9</a>".
    const std::string trecho = pXml.substr(inicio, fim + fecha.size() - inicio);
    const std::string novo = abre + pConteudo + fecha;
    std::string resultado;
    size_t de = 0;
    // The search runs over the old text and resumes after each piece, so new content that itself
    // contains the piece is not replaced again and the loop ends.
    for (size_t p; (p = pXml.find(trecho, de)) != std::string::npos; de = p + trecho.size())
        resultado.append(pXml, de, p - de).append(novo);
    resultado.append(pXml, de);
    pXml = std::move(resultado);
}

} // namespace core
