#include "esquema/Estacao.h"
#include "plataforma/windows/Registro.h"
#include <variant>

std::vector<std::string> Estacao_GravarPadrao(const std::string& pasta, const std::string& loja)
{
    using Valor = std::variant<std::string, int, bool>;
    const std::pair<const char*, Valor> valores[] = {
        {"LOJA", loja},
        {"USER", std::string("SYSDBA")},
        {"LOCAL_SERVER", 1},
        {"CAMINHO", pasta},
        // No server: the connection opens CAMINHO through the embedded engine.
        {"BancoEmbutido", true},
        {"CONSISTIR_ESTOQUE", false},
        {"Caixa_Num", 1},
        {"NFCe", false},
        // A thermal printer whose port is a file of the work root: the demo's receipts land there.
        {"NFePrint_Drive", 3},
        {"NFePrint_DevicePorta", std::string("C:\\Mervan\\Impressoras\\Recibos.prn")},
        {"NFePrint_DeviceBaud", 9600},
        {"NFePrint_PaginaDeCodigo", 0},
        {"NFeGeral_TpDanfe", 1},
        {"NFeGeral_FormaEmis", 1},
        {"NFeGeral_Salvar", false},
        {"NFeWebServ_TpAmb", 2},
        {"NFeWebServ_Visualizar", false},
        {"NFeWebServ_AjustarAut", false},
        {"NFeWebServ_Aguardar", 0},
        {"NFeWebServ_Tentativas", 5},
        {"NFeWebServ_Intervalo", 1000},
        {"POSSUI_IF", std::string("N")},
        {"COPIAS_TEF", 1},
        {"COPIAS_ORCAMENTO", 1},
        {"SAT", false},
        {"SAT_Modelo", 0},
        {"SAT_UTF8", false},
        {"SAT_PagCod", 0},
    };
    TRegistry reg;
    if (!reg.OpenKey("\\Software\\Quintorra\\Mervan", true))
        throw Exception("the station configuration " + Registro_Arquivo() + " cannot be written");
    std::vector<std::string> gravados;
    for (const auto& [nome, valor] : valores) {
        if (reg.ValueExists(nome))
            continue;
        if (const auto* s = std::get_if<std::string>(&valor))
            reg.WriteString(nome, *s);
        else if (const auto* i = std::get_if<int>(&valor))
            reg.WriteInteger(nome, *i);
        else
            reg.WriteBool(nome, std::get<bool>(valor));
        gravados.push_back(nome);
    }
    reg.CloseKey();
    return gravados;
}
