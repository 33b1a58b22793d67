// bibliotecaCsv.cpp
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace core {

namespace {

// Shared by all TArquivoCsv objects, so one row at a time can be under construction in the
// program; it goes to whichever file is given to the next Csv_GravaLinha.
std::string g_linha;          // the line being assembled
// Set at the start of Csv_Abre, even when the opening then fails.
bool g_confirmar = false;     // given to Csv_Abre, read by Csv_Fecha

// The parameter is unsigned char because isdigit is undefined for the negative values that
// accented bytes can have. An empty string does not count as digits.
bool SoDigitos(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A field that would break the line's columns goes between quotes, its quotes doubled.
std::string Campo(const std::string& s)
{
    // Plain fields go out unquoted. The text a;"b" becomes "a;""b""".
    if (s.find_first_of(";\"\r\n") == std::string::npos)
        return s;
    std::string r = "\"";
    for (char c : s) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

// A spreadsheet would run it as a formula: kept as text. A negative number is no formula and stays a number.
std::string ComoTexto(const std::string& s)
{
    if (s.empty() || (s[0] != '=' && s[0] != '+' && s[0] != '-' && s[0] != '@'))
        return s;
    // "-12,5" passes as a number, while "-5+3" and a lone "-" get the apostrophe; a leading "+"
    // gets it in all cases.
    const bool numero = s[0] == '-' && s.find_first_of("0123456789") != std::string::npos
        && s.find_first_not_of("0123456789,.", 1) == std::string::npos;
    return numero ? s : "'" + s;
}

void Adicionar(const std::string& campo)
{
    // An empty line means that no field was added yet, so an empty first field is stored as a
    // space. Without it the next field would slide into the first column: "" and then "x" give "
    // ;x".
    if (g_linha.empty())
        g_linha = campo.empty() ? " " : campo;
    else
        g_linha += ";" + campo;
}

std::string Numero(int casas, double valor)
{
    const double t = Trunca(valor, casas);
    // The first call only measures. The second is told size + 1 because it also writes the
    // terminator, which falls on the string's own final null.
    std::string s(size_t(std::snprintf(nullptr, 0, "%.*f", casas, t)), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.*f", casas, t);
    // Zeros are trimmed only behind a decimal point, so 100 with no decimals is not cut to 1.
    // 12.50 becomes 12.5, and 3.00 becomes 3. and then 3.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    // The comma comes last because the trimming above looks for a point.
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string DataTexto(TDateTime valor)
{
    std::string s = Data_Texto(valor);
    // A value at midnight is written as a date alone; otherwise hours and minutes follow and
    // seconds are dropped, so 14:05:30 adds " 14:05".
    if (Data_SoHora(valor) != 0) {
        const THoraPartes h = DecodeTime(valor);
        char buf[8];
        std::snprintf(buf, sizeof buf, " %02d:%02d", h.hora, h.minuto);
        s += buf;
    }
    return s;
}

} // namespace

// ---- the file

TArquivoCsv::TArquivoCsv() = default;
TArquivoCsv::~TArquivoCsv() = default;  // an unfinished file is dropped: the old one stays

bool TArquivoCsv::Criar(const std::string& pNome)
{
    // Drops an unfinished earlier file first, so after a failed open the object is closed and
    // Escrever throws. QSaveFile writes beside the target and replaces it only on commit.
    m_arquivo.reset();
    auto f = std::make_unique<QSaveFile>(QString::fromStdString(CaminhoReal(pNome)));
    if (!f->open(QIODevice::WriteOnly))
        return false;
    m_arquivo = std::move(f);
    m_nome = pNome;
    return true;
}

void TArquivoCsv::Escrever(const std::string& pBytes)
{
    if (!m_arquivo)
        throw Exception("O arquivo CSV não está aberto.");
    // A short write counts as a failure just like the -1 of an error.
    if (m_arquivo->write(pBytes.data(), qint64(pBytes.size())) != qint64(pBytes.size()))
        throw Exception("Falha ao gravar \"" + m_nome + "\": " + m_arquivo->errorString().toStdString());
}

void TArquivoCsv::Fechar()
{
    if (!m_arquivo)
        throw Exception("O arquivo CSV não está aberto.");
    // Ownership leaves the member before the commit, so the object is closed even when the commit
    // fails, and a second Fechar throws.
    auto f = std::move(m_arquivo);
    if (!f->commit())
        throw Exception("Falha ao gravar \"" + m_nome + "\": " + f->errorString().toStdString());
}

// ---- the routines

bool Csv_Abre(TForm* pForm, TArquivoCsv& pArquivo, std::string& pArquivoNome, bool pConfirmar)
{
    g_confirmar = pConfirmar;
    try {
        // The dialog appears only when no name was given; pArquivoNome then hands the chosen name,
        // with any added extension, back to the caller.
        if (pArquivoNome.empty() && !Dlg_SalvarArquivo(pForm, pArquivoNome, "Excel (Csv)|*.Csv"))
            return false;
        std::string extensao;
        Arquivo_Extensao(pArquivoNome, extensao);
        // Another extension is kept and the new one added after it: dados.txt becomes
        // dados.txt.CSV.
        if (extensao != "csv")
            pArquivoNome += ".CSV";
        if (!pArquivo.Criar(pArquivoNome))
            return false;
        // Throws away fields left by an export that broke off, which would otherwise open the
        // first row of this file.
        g_linha.clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Csv_AdicionaTexto(const std::string& pTexto)
{
    // ComoTexto has to run first: once Campo has put quotes round the text, its leading character
    // can no longer be seen.
    Adicionar(Campo(ComoTexto(pTexto)));
}

void Csv_AdicionaTextos(const std::string& pTexto1, const std::string& pTexto2)
{
    Csv_AdicionaTexto(pTexto1);
    Csv_AdicionaTexto(pTexto2);
}

void Csv_AdicionaNumero(int pCasas, double pValor)
{
    // printf takes a negative precision as if none were given and would print six decimals, so it
    // is refused here; no field is added to the row.
    if (pCasas < 0) {
        Msg_Erro("numero de casas decimais não pode ser inferior a zero!", cCaixaPadrao);
        return;
    }
    Adicionar(Numero(pCasas, pValor));
}

void Csv_AdicionaData(TDateTime pValor)
{
    Adicionar(DataTexto(pValor));
}

void Csv_AdicionaRotuloData(const std::string& pRotulo, TDateTime pValor)
{
    Csv_AdicionaTexto(pRotulo);
    Csv_AdicionaData(pValor);
}

bool Csv_GravaLinha(TArquivoCsv& pArquivo)
{
    const std::string linha = std::move(g_linha);
    // A moved-from string has no promised content, so it is cleared explicitly. This happens
    // before the write, so a row whose write throws is not sent again with the next one.
    g_linha.clear();
    pArquivo.Escrever(Utf8ParaCp1252(linha) + "\r\n");
    return true;
}

bool Csv_ExportaDataSet(TArquivoCsv& pArquivo, TDataSet& pDataSet, bool, bool)
{
    struct Coluna {
        int indice;
        std::string nome;
        TFieldType tipo;
    };
    // The export walks the data set's own cursor, so the current record is noted here and put back
    // on both ways out.
    const int registro = pDataSet.RecNo();
    pDataSet.DisableControls();
    try {
        std::vector<Coluna> colunas;
        for (int i = 0; i < pDataSet.FieldCount(); ++i) {
            if (!pDataSet.Fields(i).Visible())
                continue;
            // The heading and the rows both run over this list, which keeps them in step when
            // hidden fields are left out.
            colunas.push_back({i, Ds_CampoNome(pDataSet, i), Ds_CampoTipo(pDataSet, i)});
            Csv_AdicionaTexto(Ds_CampoRotulo(pDataSet, i));
        }
        Csv_GravaLinha(pArquivo);

        const TDateTime dataMinima = EncodeDate(1800, 1, 1);
        for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next()) {
            for (const Coluna& c : colunas) {
                TField& campo = pDataSet.Fields(c.indice);
                if (campo.IsNull()) {
                    // Null still adds an empty field, or the values after it would move one column
                    // to the left.
                    Adicionar("");
                    continue;
                }
                switch (c.tipo) {
                case ftSmallint:
                case ftInteger: Adicionar(Numero(0, campo.AsFloat())); break;
                case ftFloat: Adicionar(Numero(4, campo.AsFloat())); break;
                case ftCurrency: Adicionar(Numero(2, campo.AsFloat())); break;
                // Numbers as the database gives them (large integers and decimals): written whole, never as text.
                case ftLargeint:
                case ftWord:
                case ftAutoInc:
                case ftBCD:
                case ftFMTBcd: Adicionar(campo.AsString()); break;
                case ftDate:
                case ftDateTime:
                case ftTimeStamp:
                    // Dates up to and including 1 January 1800 are written as empty.
                    Adicionar(campo.AsDateTime() > dataMinima ? DataTexto(campo.AsDateTime()) : "");
                    break;
                case ftBlob:
                case ftMemo:
                case ftWideMemo:
                    // A memo or blob field named Foto, in any letter case, keeps its column but
                    // not its content.
                    Adicionar(SameText(c.nome, "Foto") ? "" : Campo(ComoTexto(campo.AsString())));
                    break;
                default: {
                    // Trimming serves the test alone and the text is written as stored: "007" goes
                    // out as '007, and so does a single "0" as '0.
                    const std::string texto = campo.AsString();
                    const std::string aparado = Trim(texto);
                    // Leading zeros survive in a spreadsheet only as text.
                    if (!aparado.empty() && aparado[0] == '0' && SoDigitos(aparado))
                        Adicionar(Campo("'" + texto));
                    else
                        Adicionar(Campo(ComoTexto(texto)));
                }
                }
            }
            Csv_GravaLinha(pArquivo);
        }
    } catch (...) {
        // The same two steps as after the loop, needed here because the exception goes on to the
        // caller; without them the bound controls would stay disabled.
        pDataSet.RecNo(registro);
        pDataSet.EnableControls();
        throw;
    }
    pDataSet.RecNo(registro);
    pDataSet.EnableControls();
    return true;
}

bool Csv_Fecha(TForm* pForm, TArquivoCsv& pArquivo)
{
    // Writes a row the caller left pending; the test avoids a blank row at the end of the file.
    if (!g_linha.empty())
        Csv_GravaLinha(pArquivo);
    pArquivo.Fechar();
    // Reached only after a successful commit, since Fechar throws otherwise.
    if (g_confirmar)
        Msg_InformacaoForm(pForm, "Arquivo foi gravado com sucesso!", cCaixaPequena);
    return true;
}

// ---- WhatsApp

bool WhatsApp_AbreConversa(const std::string& pTelefone, const std::string& pTexto)
{
    const std::string servidor = Registro_EstacaoTexto("WhatsApp_Servidor", "web.whatsapp.com");
    // The phone is encoded too: a stray "&" or "#" from a record must not change the query.
    const std::string endereco = "https://" + servidor + "/send?phone=55"
        + Url_Codificar(LimpaTelefone(pTelefone, false)) + "&text=" + Url_Codificar(pTexto);
    Windows_AbrirUrl(endereco);
    // Gives the browser time to come up before the caller carries on.
    Relogio::Atual().Dormir(1000);
    // True means that no call threw, not that the conversation was opened.
    return true;
}

} // namespace core
