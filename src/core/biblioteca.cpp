#include "core/biblioteca.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace core {

std::string vPastaOffline_Mes;
std::string vPastaOffline_Dia;
TDateTime vDataComputador = 0;

namespace {

bool EhBranco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || (c > 0 && c < ' ');
}

std::string Aparado(const std::string& s)
{
    size_t i = 0, f = s.size();
    while (i < f && EhBranco(s[i]))
        ++i;
    while (f > i && EhBranco(s[f - 1]))
        --f;
    return s.substr(i, f - i);
}

// Lengths of the callers count characters, not UTF-8 bytes.
int Caracteres(const std::string& s)
{
    return int(QString::fromStdString(s).size());
}

std::string Primeiros(const std::string& s, int n)
{
    return QString::fromStdString(s).left(n).toStdString();
}

int DiaDoAno(TDateTime dia)
{
    const TDataPartes p = DecodeDate(dia);
    return int(EncodeDate(p.ano, p.mes, p.dia) - EncodeDate(p.ano, 1, 1)) + 1;
}

} // namespace

// ---- order number

std::string Pedido_ChaveAno()
{
    const std::string ano = std::to_string(DecodeDate(shell::vDataHoje).ano);
    return ano.substr(ano.size() - 1);
}

std::string Pedido_ChaveDiaDoAno()
{
    return std::to_string(DiaDoAno(shell::vDataHoje));
}

std::string Pedido_ChaveDoDia(const std::string& loja, TDateTime dia)
{
    const std::string ano = std::to_string(DecodeDate(dia).ano);
    char d[8];
    std::snprintf(d, sizeof d, "%03d", DiaDoAno(dia));
    return loja + ano.substr(ano.size() - 1) + d;
}

std::string Pedido_ChaveDoDia()
{
    // TODO: the station's store code once the station configuration is in.
    return Pedido_ChaveDoDia("", shell::vDataHoje);
}

bool Pedido_GerarNumero(std::string& numero, TIBCTransaction* tr)
{
    numero.clear();
    if (!tr)
        return false;  // TODO: the main connection's procedure component
    const std::string chave = Pedido_ChaveDoDia();
    const TDateTime limite = Relogio::Atual().Agora() + PEDIDO_GERAR_LIMITE_MS / 86400000.0;
    for (;;) {
        try {
            TIBCStoredProc sp(*tr);
            sp.StoredProcName("GER_NUMERO");
            sp.ParamByName("VCHAVE_DO_DIA").AsString(chave);
            sp.ExecProc();
            numero = sp.ParamByName("NOVO_PEDIDO").AsString();
            return true;
        } catch (const Exception&) {
            if (Relogio::Atual().Agora() >= limite)
                return false;
            Sleep(PEDIDO_GERAR_PAUSA_MS);
        }
    }
}

// ---- folders and dates

std::string Pasta_LogOfflineNome(const std::string& servidor, const std::string& banco)
{
    std::string nome;
    if (!servidor.empty())
        nome = servidor + "-";
    nome += banco;
    for (size_t p; (p = nome.find("\\Mervan.gdb")) != std::string::npos;)
        nome.erase(p, 11);
    for (char& c : nome)
        if (c == ':' || c == '\\' || c == '/')
            c = '-';
    return nome;
}

void Pasta_LogOffline()
{
    // TODO: the main connection's server and database, the folder routine.
}

void DataComputador_Guardar()
{
    vDataComputador = Date();
}

int Data_QtdeDias(TDateTime inicio, TDateTime fim)
{
    const long long a = (long long)(inicio), b = (long long)(fim);
    return a > b ? 0 : int(b - a + 1);
}

std::string Data_TrabalhoAAAAMMDD()
{
    const TDataPartes p = DecodeDate(shell::vDataHoje);
    char s[16];
    std::snprintf(s, sizeof s, "%04d%02d%02d", p.ano, p.mes, p.dia);
    return s;
}

// ---- barcode, cursor, texts

std::string CodBarras_Normalizar(const std::string& codigo, bool mostrarMensagem)
{
    (void)mostrarMensagem;
    return Aparado(codigo);  // TODO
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
    std::string s = Aparado(texto);
    const int n = Caracteres(s);
    if (n < tamanho)
        s.insert(0, size_t(tamanho - n), '0');
    return s;
}

std::string Str_Completar(const std::string& preenchimento, int tamanho, const std::string& texto,
                          const std::string& lado)
{
    std::string s = Aparado(texto);
    std::string enchimento;
    for (int n = Caracteres(s); n < tamanho; ++n)
        enchimento += preenchimento;
    s = lado == "E" ? enchimento + s : s + enchimento;
    return Primeiros(s, tamanho);
}

std::string Str_SemPontuacao(const std::string& texto, bool semBrancos)
{
    static const std::string pontuacao = "()*+,-./:\\";
    std::string s;
    for (char c : texto)
        if (pontuacao.find(c) == std::string::npos && !(semBrancos && c == ' '))
            s += c;
    return Aparado(s);
}

} // namespace core
